// The rush kitchen on screen: the stools, grill and tray each level has, the
// taps reaching the shift, and what the screen shows of it.

#include <algorithm>

#include "KitchenFixture.hpp"
#include "engine/Layout.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/RushTable.hpp"
#include "state/Wallet.hpp"

namespace {

// Ends in a slash, so that the helpers below can append a child's name directly.
constexpr const char* kRush = "Canvas/MainMenu/AnimationHolder/RushKitchen/";

// Each test opens a level with OpenRush, usually starts it with StartRush, then presses real
// buttons by their scene path and compares two things: the shift's own state, read through S(),
// and what the screen shows, read through Shown, TextOf and SpriteOf. OpenRush must come first,
// because it is what sets rush.
class RushKitchenTest : public KitchenTest {
protected:
    // The level is handed over through beforeLoad, which has to be set before Open is called. An
    // ASSERT in a helper leaves only that helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OpenRush(int level) {
        beforeLoad = [level] { GlobalVariables::rushLevel = level; };
        ASSERT_NO_FATAL_FAILURE(Open({3, 1}));
        rush = RushKitchen::InScene();
        ASSERT_NE(rush, nullptr);
        ASSERT_NE(rush->shift(), nullptr);
    }
    void StartRush() {
        lg->StartGame();
        t->engine->Advance(1.6);
        ASSERT_TRUE(rush->running());
    }
    // Dereferences without a check, so it may be used only after OpenRush has found both the
    // kitchen and its shift.
    const RushShift& S() const { return *rush->shift(); }
    std::string Stool(int i) const { return std::string(kRush) + "Counters/Counter" + std::to_string(i) + "/"; }
    // A path that leads to no object counts as not shown. An EXPECT_FALSE on it therefore passes
    // for an object that is absent as well as for one that is switched off.
    bool Shown(const std::string& path) const {
        GameObject* o = Obj(path);
        return o && o->activeInHierarchy();
    }
    // Game time passes until the stool has a customer (at most a shift).
    bool WaitForCustomer(int i) {
        // At most 240 steps of half a second, 120 seconds in all. The seat is looked at before
        // each step, so no time passes if someone already sits there.
        for (int step = 0; step < 240 && !S().counters()[size_t(i)].seated; ++step) t->engine->Advance(0.5);
        return S().counters()[size_t(i)].seated;
    }
    bool TapIngredient(int id) { return Press("IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"); }
    std::string GrillSlot(int s) const { return std::string(kRush) + "Grill/Slot" + std::to_string(s); }
    // The figure a line of the result pop-up shows.
    int ResultFigure(const std::string& line) const {
        // The text must start with a number, which may have a minus sign, as the bin line does. An
        // empty text is reported and read as 0, because std::stoi would throw on it.
        const std::string shown = TextOf("Canvas/PopUps/RushResultMenu/AnimationHolder/Lines/" + line);
        EXPECT_FALSE(shown.empty()) << line;
        return shown.empty() ? 0 : std::stoi(shown);
    }
    // What the pop-up lists as earned and paid adds up to the total it shows.
    void ExpectTheResultAddsUp() const {
        // The bin line is already negative, so a plain sum is right: meals 40, tips 10, combos 3
        // and bins -5 list 48, which the total must show.
        const int listed = ResultFigure("RushMeals") + ResultFigure("RushTips") + ResultFigure("RushCombos") +
            ResultFigure("RushBinned");
        EXPECT_EQ(listed, ResultFigure("RushTotal"));
    }
    // One round of a quick player: tips collected, burnt patties binned, each
    // seated order built, patties cooked on the grill when the order is at one.
    void PlayARound(int stools) {
        // Burnt patties go first, because each one blocks its slot until it is binned. Without a
        // grill the loop does not run.
        for (int s = 0; S().hasGrill() && s < int(S().grill().size()); ++s)
            if (S().grill()[size_t(s)].state == RushShift::Slot::Burnt) Press(GrillSlot(s));
        for (int i = 0; i < stools; ++i) {
            const auto& c = S().counters()[size_t(i)];
            // The tip comes before the seat check because a stool with a tip on it stays closed.
            // Once it is collected, someone from the queue may sit down.
            if (c.tipWaiting) Press(Stool(i) + "Tip");
            if (!c.seated) continue;
            Press(Stool(i) + "Select");
            // Ends when the customer is served and leaves the stool, or when Due() is 0 because
            // the burger is finished. Side dishes are not tapped in this loop.
            while (S().counters()[size_t(i)].seated && S().counters()[size_t(i)].customer.Due()) {
                const int due = S().counters()[size_t(i)].customer.Due();
                // Anything but a patty is tapped straight onto the plate, and so is the patty on
                // levels without a grill.
                if (due != RushShift::kPatty || !S().hasGrill()) {
                    // Leaving on a failed press matters: the due item would stay the same and the
                    // loop would never end.
                    if (!TapIngredient(due)) break;
                    continue;
                }
                const auto& grill = S().grill();
                const auto done = std::find_if(grill.begin(), grill.end(),
                                               [](const auto& g) { return g.state == RushShift::Slot::Done; });
                if (done != grill.end()) {
                    // The iterator's distance from the start is the slot number. The press moves
                    // the done patty to the selected customer's plate, where it is the item due.
                    if (!Press(GrillSlot(int(done - grill.begin())))) break;
                    continue;
                }
                // A new patty is started only when none is cooking, so two customers who both wait
                // for one do not fill the grill with patties that would burn.
                if (std::none_of(grill.begin(), grill.end(),
                                 [](const auto& g) { return g.state == RushShift::Slot::Cooking; }))
                    TapIngredient(RushShift::kPatty);
                // No game time passes within a round, so waiting here would be endless. The caller
                // advances the clock and a later round picks up the patty.
                break;
            }
        }
    }
    RushKitchen* rush = nullptr;
};

TEST_F(RushKitchenTest, EachLevelHasItsStoolsGrillAndTray) {
    struct Case {
        int level, stools;
        bool grill, tray;
    };
    // The levels sit where something changes: the grill is there at 3, the third stool at 5 and
    // the tray at 8. Levels 12 and 30 check that all of it stays.
    const Case cases[] = {{1, 2, false, false}, {3, 2, true, false}, {5, 3, true, false},
                          {8, 3, true, true},   {12, 3, true, true}, {30, 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NO_FATAL_FAILURE(OpenRush(c.level));
        // All three stools are looked at each time, so a level with 2 stools must also hide the
        // one with index 2.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(Stool(i) + "Select"), i < c.stools) << i;
        EXPECT_EQ(Shown(std::string(kRush) + "Grill"), c.grill);
        EXPECT_EQ(Shown(std::string(kRush) + "Tray"), c.tray);
        EXPECT_EQ(Shown(std::string(kRush) + "Queue"), true);
        // The one customer's counter of the career is gone.
        EXPECT_FALSE(Shown("RestorantHolder/CustomerPlace"));
        EXPECT_FALSE(Shown("RestorantHolder/OrderBubble"));
        EXPECT_FALSE(Shown("FoodDeliveryHolder"));
        // The buttons of the ingredients the level's orders draw from, and no more.
        const int offered = RushTable::Get().Level(c.level).ingredients;
        EXPECT_TRUE(Shown("IngredientsHolder/Ingredient" + std::to_string(offered) + "/Button"));
        // 14 is the highest ingredient button looked for, so a level that offers all of them has
        // no next button to check.
        if (offered < 14) {
            EXPECT_FALSE(Shown("IngredientsHolder/Ingredient" + std::to_string(offered + 1) + "/Button"));
        }
        EXPECT_EQ(TextOf("TextHeaderGoalLevel"), "急速 第" + std::to_string(c.level) + "关");
        EXPECT_EQ(TextOf("StartGoalText"), std::to_string(S().goal(1)));
        EXPECT_FALSE(Shown("PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder")) << "no boosts in the rush";
    }
}

TEST_F(RushKitchenTest, TheGoalPopUpListsTheStarsGoalsAndWhatTheLevelBrings) {
    const std::string plan = "PopUpGoal/AnimationHolder/Body/ContentHolder/RushPlan/";
    const char* grill = "烤架：肉饼要先烤熟";
    const char* tray = "保温盘：烤好的肉饼可以先放着";
    const char* peak = "第三个座位：高峰时开放";
    const char* always = "第三个座位：整个班次都开放";
    const char* doubles = "双层肉饼";
    const struct {
        int level;
        std::vector<std::string> lines;
    } cases[] = {{1, {"两个座位，只做汉堡"}}, {3, {grill}},
                 {5, {grill, peak}},          {8, {grill, tray, peak}},
                 {10, {grill, tray, always}}, {11, {grill, tray, always, doubles}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rush level " + std::to_string(c.level));
        ASSERT_NO_FATAL_FAILURE(OpenRush(c.level));
        ASSERT_NE(Obj(plan), nullptr);
        // activeSelf reads the object's own switch, so the check does not depend on whether the
        // pop-up around it has come in yet.
        ASSERT_TRUE(Obj(plan)->activeSelf()) << "the pop-up has the rush's plan";
        EXPECT_EQ(TextOf(plan + "StarGoals"),
                  "一星 " + std::to_string(S().goal(1)) + "　二星 " + std::to_string(S().goal(2)) + "\n三星 " +
                      std::to_string(S().goal(3)) + "，最多走掉一位客人");
        // The four line objects must exist on every level. Those beyond the expected list have to
        // be inactive, so that no text from the layout is left showing.
        for (size_t i = 0; i < 4; ++i) {
            const std::string line = plan + "Brings/Line" + std::to_string(i);
            ASSERT_NE(Obj(line), nullptr);
            EXPECT_EQ(Obj(line)->activeSelf(), i < c.lines.size()) << line;
            if (i < c.lines.size()) {
                EXPECT_EQ(TextOf(line), c.lines[i]);
            }
        }
    }
}

TEST_F(RushKitchenTest, ATappedStoolIsSelectedAndTheButtonsBuildItsOwnPlate) {
    ASSERT_NO_FATAL_FAILURE(OpenRush(1));
    ASSERT_NO_FATAL_FAILURE(StartRush());
    ASSERT_TRUE(WaitForCustomer(0));
    ASSERT_TRUE(WaitForCustomer(1));
    // The glow is either on or off here, so being shown is turned into 1 or 0 for the comparisons
    // below.
    auto glow = [&](int i) { return Shown(Stool(i) + "SelectedGlow") ? 1.0f : 0.0f; };
    auto bubble = [&](int i) { return Get<Image>(Obj(Stool(i) + "Bubble"))->color; };

    ASSERT_TRUE(Press(Stool(1) + "Select"));
    EXPECT_EQ(S().selected(), 1);
    EXPECT_GT(glow(1), 0.5f);
    EXPECT_EQ(glow(0), 0);
    EXPECT_TRUE(Shown(Stool(1) + "SelectedArrow"));
    EXPECT_FALSE(Shown(Stool(0) + "SelectedArrow"));
    EXPECT_EQ(bubble(1), rush->selectedBubble);
    EXPECT_EQ(bubble(0), Color::White());

    // Read before the tap, because a right tap moves Due() on to the next layer.
    const int first = S().counters()[1].customer.Due();
    ASSERT_TRUE(TapIngredient(first));
    EXPECT_EQ(S().counters()[1].customer.burgerBuilt, 1);
    // Ingredient ids start at 1 and the sprite list at 0, so ingredient 1 has sprite 0.
    EXPECT_EQ(SpriteOf(Stool(1) + "Plate/Stack/Item1"), lg->IngredientsSprites[size_t(first - 1)].name);
    EXPECT_LT(Get<Image>(Obj(Stool(1) + "Bubble/Burger/Item1"))->color.a, 1) << "a built layer fades in the bubble";
    EXPECT_EQ(Get<Image>(Obj(Stool(1) + "Bubble/Burger/Item2"))->color.a, 1) << "the layer due stands out";
    EXPECT_EQ(SpriteOf(Stool(0) + "Plate/Stack/Item1"), "ui/empty") << "the other plate is untouched";

    // Switching keeps the plate; a wrong tap for the other customer reddens their bubble only.
    ASSERT_TRUE(Press(Stool(0) + "Select"));
    EXPECT_EQ(S().selected(), 0);
    EXPECT_GT(glow(0), 0.5f);
    EXPECT_EQ(SpriteOf(Stool(1) + "Plate/Stack/Item1"), lg->IngredientsSprites[size_t(first - 1)].name);
    const int due = S().counters()[0].customer.Due();
    // Any id other than the due one will do. Nothing has been put on this plate yet, so the lower
    // bun, 1, is due and 2 is tapped.
    const int wrong = due == 1 ? 2 : 1;
    const float patience = S().counters()[0].customer.patience.left;
    ASSERT_TRUE(TapIngredient(wrong));
    // A wrong tap costs about a second of patience. The limit of 0.9 leaves room for rounding.
    EXPECT_LT(S().counters()[0].customer.patience.left, patience - 0.9f);
    EXPECT_EQ(bubble(0), rush->wrongBubble);
    EXPECT_EQ(bubble(1), Color::White());
    t->engine->Advance(0.5);
    EXPECT_EQ(bubble(0), rush->selectedBubble) << "the red passes";
}

TEST_F(RushKitchenTest, WhoWaitsAtTheDoorIsWhoStepsUpToTheStool) {
    // Level 12 has three stools for the whole shift, so a queue means that all three are taken.
    ASSERT_NO_FATAL_FAILURE(OpenRush(12));
    ASSERT_NO_FATAL_FAILURE(StartRush());
    const std::string door = std::string(kRush) + "Queue/Waiting0";
    for (int step = 0; step < 240 && S().queue().empty(); ++step) t->engine->Advance(0.5);
    ASSERT_FALSE(S().queue().empty()) << "nobody came to wait";
    ASSERT_TRUE(Shown(door));
    // Kept now, because the sprite at the door changes once this customer walks to a stool. It is
    // compared with the head on the stool at the end.
    const std::string head = SpriteOf(door);
    EXPECT_NE(head.find("/head"), std::string::npos) << head;
    // Serve the stool whose customer has least patience left: the front of the queue takes it.
    int stool = 0;
    // Everyone is seated at this point, so all three patience values belong to real customers. On
    // a tie the lower stool stays chosen.
    for (int i = 1; i < 3; ++i)
        if (S().counters()[size_t(i)].customer.patience.left < S().counters()[size_t(stool)].customer.patience.left)
            stool = i;
    ASSERT_TRUE(Press(Stool(stool) + "Select"));
    for (int step = 0; step < 12 && S().counters()[size_t(stool)].seated; ++step) {
        const int due = S().counters()[size_t(stool)].customer.Due();
        // The burger is finished but the customer still sits, so only side dishes are missing;
        // they are tapped after the loop.
        if (due == 0) break;
        if (due == RushShift::kPatty) {
            TapIngredient(RushShift::kPatty);
            // A little more than the cooking time, so the patty is surely done. The grill was
            // empty before, so it lies in the first slot.
            t->engine->Advance(RushTable::Get().cookSeconds + 0.1);
            ASSERT_TRUE(Press(std::string(kRush) + "Grill/Slot0"));
        } else {
            ASSERT_TRUE(TapIngredient(due));
        }
    }
    for (int side : S().counters()[size_t(stool)].customer.sides)
        Press("SideFoodsHolder/SideFood" + std::to_string(side) + "/Button");
    // The stool stays closed while a tip lies on it, so nobody could step up from the door until
    // it is collected.
    if (S().counters()[size_t(stool)].tipWaiting) {
        ASSERT_TRUE(Press(Stool(stool) + "Tip"));
    }
    t->engine->Advance(0.1);
    ASSERT_TRUE(S().counters()[size_t(stool)].seated) << "the front of the queue stepped up";
    EXPECT_EQ(SpriteOf(Stool(stool) + "CustomerPlace/CharacterHolder/AnimationHolder/HeadBG/Head"), head);
}

TEST_F(RushKitchenTest, TheGrillShowsEachPattyCookingDoneAndBurnt) {
    ASSERT_NO_FATAL_FAILURE(OpenRush(3));
    ASSERT_NO_FATAL_FAILURE(StartRush());
    const std::string slot = std::string(kRush) + "Grill/Slot0/";
    EXPECT_EQ(TextOf(slot + "State"), "空");
    EXPECT_FALSE(Shown(slot + "Patty"));
    ASSERT_TRUE(TapIngredient(RushShift::kPatty)) << "the patty button cooks on the grill";
    ASSERT_EQ(S().grill()[0].state, RushShift::Slot::Cooking);
    EXPECT_TRUE(Shown(slot + "Patty"));
    EXPECT_EQ(TextOf(slot + "State"), "烤 4s");
    // The patty's state is shown by tinting one image: tinted while raw, plain white when done,
    // and nearly black when burnt.
    const Color raw = Get<Image>(Obj(slot + "Patty"))->color;
    EXPECT_NE(raw, Color::White());

    t->engine->Advance(RushTable::Get().cookSeconds + 0.1);
    ASSERT_EQ(S().grill()[0].state, RushShift::Slot::Done);
    // Only the first character is compared, since more text may follow it. In UTF-8 this character
    // takes 3 bytes, hence substr(0, 3).
    EXPECT_EQ(TextOf(slot + "State").substr(0, 3), "好");
    EXPECT_EQ(Get<Image>(Obj(slot + "Patty"))->color, Color::White());

    // Counts from shortly after the patty was done, so the extra tenth puts it past the end of its
    // good time.
    t->engine->Advance(S().goodSeconds() + 0.1);
    ASSERT_EQ(S().grill()[0].state, RushShift::Slot::Burnt);
    EXPECT_EQ(TextOf(slot + "State"), "焦了");
    const Color burnt = Get<Image>(Obj(slot + "Patty"))->color;
    EXPECT_LT(burnt.r + burnt.g + burnt.b, 1.0f);

    // Binning costs its coins (never more than the shift has earned), through the wallet.
    Wallet::Change(100 - GlobalVariables::coins, "test");
    // Worked out before the press, since binning lowers the score. A score of 0, for example,
    // makes the binning free.
    const int cost = std::min(RushTable::Get().binCost, S().score());
    // The slot's path was given a trailing slash for its children. It is cut off here to press the
    // slot itself.
    ASSERT_TRUE(Press(slot.substr(0, slot.size() - 1)));
    EXPECT_EQ(S().grill()[0].state, RushShift::Slot::Empty);
    EXPECT_FALSE(Shown(slot + "Patty"));
    EXPECT_EQ(S().result().binned, cost);
    EXPECT_EQ(GlobalVariables::coins, 100 - cost);
    EXPECT_EQ(TextOf("CoinsText"), std::to_string(100 - cost));
}

TEST_F(RushKitchenTest, AHeldOrPausedShiftStopsTheRush) {
    ASSERT_NO_FATAL_FAILURE(OpenRush(5));
    ASSERT_NO_FATAL_FAILURE(StartRush());
    t->engine->Advance(2);
    const float left = S().clock().left;
    ShiftState::Current().Hold(ShiftState::kFreezeHold);
    t->engine->Advance(3);
    // Compared for equality, not just nearness: while the hold is on, the shift's clock must not
    // move at all.
    EXPECT_FLOAT_EQ(S().clock().left, left);
    ShiftState::Current().Release(ShiftState::kFreezeHold);
    t->engine->Advance(1);
    // The second is made up of many frames, so a small difference is allowed.
    EXPECT_NEAR(S().clock().left, left - 1, 0.05);
    // The pause screen holds it too, and the clock shows the rush's time.
    ASSERT_NE(FindComponent<LevelTimer>("LevelTimer"), nullptr);
    FindComponent<LevelTimer>("LevelTimer")->PauseGame();
    const float paused = S().clock().left;
    t->engine->Advance(2);
    EXPECT_FLOAT_EQ(S().clock().left, paused);
    // The clock rounds up, so 57.3 seconds left is shown as 58 and zero appears only when the time
    // is really over.
    EXPECT_EQ(TextOf("LevelTimer/TimeText"), LevelTimer::FormatClock(int(std::ceil(paused))));
    FindComponent<LevelTimer>("LevelTimer")->SetGameActive();
    t->engine->Advance(1);
    EXPECT_LT(S().clock().left, paused);
    // In the rush only the shift's own clock may run. The timer's countdown has to stay at its
    // full length although seconds of play have passed.
    EXPECT_NEAR(FindComponent<LevelTimer>("LevelTimer")->countdown.left,
                FindComponent<LevelTimer>("LevelTimer")->countdown.length, 1e-3)
        << "the career's clock does not count in the rush";
}

TEST_F(RushKitchenTest, TheEndShowsTheResultAndPaysWhatTheShiftEarned) {
    ASSERT_NO_FATAL_FAILURE(OpenRush(1));
    // Empties the wallet, so that whatever is in it at the end came from this shift and can be
    // compared with the score.
    Wallet::Change(-GlobalVariables::coins, "test");
    ASSERT_NO_FATAL_FAILURE(StartRush());
    // Serves whoever sits, as a quick player would, and collects the tips.
    for (int step = 0; step < 400 && !S().finished(); ++step) {
        PlayARound(2);
        t->engine->Advance(0.5);
    }
    ASSERT_TRUE(S().finished());
    t->engine->Advance(1);
    const RushShift::Result& r = S().result();
    EXPECT_GT(r.served, 3);
    EXPECT_TRUE(Shown("Canvas/PopUps/RushResultMenu"));
    const std::string lines = "Canvas/PopUps/RushResultMenu/AnimationHolder/Lines/";
    EXPECT_EQ(TextOf(lines + "RushMeals"), std::to_string(r.meals));
    EXPECT_EQ(TextOf(lines + "RushTips"), std::to_string(r.tips));
    EXPECT_EQ(TextOf(lines + "RushCombos"), std::to_string(r.combos));
    EXPECT_EQ(TextOf(lines + "RushWalkouts"), std::to_string(r.walkouts));
    EXPECT_EQ(TextOf(lines + "RushBestCombo"), std::to_string(r.bestCombo));
    EXPECT_EQ(TextOf(lines + "RushTotal"), std::to_string(r.score));
    // Level 1 has no grill, so there is nothing to burn and this line must read plain 0.
    EXPECT_EQ(TextOf(lines + "RushBinned"), "0") << "nothing burnt, nothing paid";
    ExpectTheResultAddsUp();
    // Each caption ends right-aligned where its figure starts left-aligned: English colons carry no space of
    // their own, so the two need a gap between their rectangles or they read as "Meals:51".
    for (const char* line :
         {"RushMeals", "RushTips", "RushCombos", "RushBinned", "RushWalkouts", "RushBestCombo", "RushTotal"}) {
        SCOPED_TRACE(line);
        const GameObject* caption = Obj(lines + line + "Caption");
        const GameObject* figure = Obj(lines + line);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(figure, nullptr);
        const Rect c = ScreenRect(caption), f = ScreenRect(figure);
        // The gap runs from the caption's right edge to the figure's left edge. A caption at 100
        // that is 80 wide ends at 180, so its figure must start at 196 or later.
        EXPECT_GE(f.x - (c.x + c.w), 16.f);
    }
    // Star s shows when at least s stars were earned, so 2 stars light the first two and leave the
    // third off.
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(Shown("Canvas/PopUps/RushResultMenu/AnimationHolder/StarsHolder/Star" + std::to_string(s)),
                  r.stars >= s);
    EXPECT_EQ(GlobalVariables::coins, r.score) << "each meal and tip was paid as it came";
    EXPECT_FALSE(TapIngredient(1)) << "nothing is tapped under the result";
}

TEST_F(RushKitchenTest, TheResultTakesOffWhatTheBinsCostSoItsLinesAddUp) {
    ASSERT_NO_FATAL_FAILURE(OpenRush(3));
    Wallet::Change(-GlobalVariables::coins, "test");
    ASSERT_NO_FATAL_FAILURE(StartRush());
    const int binCost = RushTable::Get().binCost;
    // A bin never costs more than the shift has earned. Playing until the score is twice the price
    // makes sure the full price is taken below.
    for (int step = 0; step < 240 && !S().finished() && S().score() < 2 * binCost; ++step) {
        PlayARound(2);
        t->engine->Advance(0.5);
    }
    ASSERT_GE(S().score(), 2 * binCost) << "the shift earned enough for a bin to cost its full price";
    // A patty left on the grill burns and is binned.
    const int before = S().result().binned;
    ASSERT_TRUE(TapIngredient(RushShift::kPatty));
    const auto& grill = S().grill();
    // Time passes without anyone playing, so the patty is not taken off and has up to 30 seconds
    // to cook and burn. The slots are read anew at each step through the reference.
    for (int step = 0; step < 60; ++step) {
        if (std::any_of(grill.begin(), grill.end(), [](const auto& g) { return g.state == RushShift::Slot::Burnt; }))
            break;
        t->engine->Advance(0.5);
    }
    const auto burnt =
        std::find_if(grill.begin(), grill.end(), [](const auto& g) { return g.state == RushShift::Slot::Burnt; });
    // Must hold before the iterator is turned into a slot number; at the end of the list it would
    // name a slot that does not exist.
    ASSERT_NE(burnt, grill.end());
    ASSERT_TRUE(Press(GrillSlot(int(burnt - grill.begin()))));
    EXPECT_EQ(S().result().binned, before + binCost);
    for (int step = 0; step < 600 && !S().finished(); ++step) {
        PlayARound(2);
        t->engine->Advance(0.5);
    }
    ASSERT_TRUE(S().finished());
    t->engine->Advance(1);
    ASSERT_TRUE(Shown("Canvas/PopUps/RushResultMenu"));
    const RushShift::Result& r = S().result();
    EXPECT_GT(r.meals, 0);
    // The shift keeps the cost as a positive number, while the pop-up shows it with a minus: 5
    // coins binned read as -5.
    EXPECT_EQ(ResultFigure("RushBinned"), -r.binned);
    EXPECT_EQ(ResultFigure("RushTotal"), r.score);
    ExpectTheResultAddsUp();
    // Starting from an empty wallet, coins and score agree only if every payment and every bin
    // cost went through both.
    EXPECT_EQ(GlobalVariables::coins, r.score) << "the wallet holds what the total says";
}

}  // namespace
