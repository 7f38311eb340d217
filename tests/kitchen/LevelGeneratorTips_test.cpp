/*
 * Checks how tips behave on the kitchen counter, from creation through tap, collect animation and
 * payment to removal, and then how the score, coins and goal text follow each payment. The fixture
 * opens a level and swaps the customer list for fixed amounts, so a customer type chosen by a test
 * decides the tip it gets. Tests share ShiftState::Current(), whose score, numberOfTips and
 * tipsEarningsFinal are compared before and after steps. Time moves only where a test advances the
 * engine, so an expectation placed right after a call checks its immediate effect. The last two
 * tests use the base fixture directly and open their own modes.
 */
#include "KitchenFixture.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Layout.hpp"
#include "engine/Store.hpp"

namespace {

class Tips : public KitchenTest {
protected:
    void SetUp() override {
        // A fatal failure inside Open would return only from Open; the wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(Open({1, 12}));
        // Customer types 0..6 tipping these amounts.
        CharacterParser::ListOfCharacters.clear();
        // The index in this list is the type passed to NewTip, so type 0 tips 10 and type 6 tips
        // 30.
        for (int amount : {10, 11, 20, 21, 25, 26, 30})
            CharacterParser::ListOfCharacters.push_back({"type", amount, 12});
    }
    GameObject* Animated(GameObject* tip) { return ChildOf(tip, 0); }
    // Counts the active ones among the first four children of the animated object, so the result
    // is between 0 and 4.
    int PilesShown(GameObject* tip) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += ChildOf(Animated(tip), i)->activeSelf() ? 1 : 0;
        return n;
    }
    // Finds the new tip by comparing the tips before and after the call. Null means that no tip
    // was added to the counter, which is the expected result when all slots are taken.
    GameObject* NewTip(int type) {
        ShiftState::Current().counters[0].currentCharacter = type;
        // The qualifier is needed because inside this class the plain name Tips means the class
        // itself, which hides the inherited function.
        auto before = KitchenTest::Tips();
        lg->CreateTip();
        for (auto* tip : KitchenTest::Tips())
            if (std::find(before.begin(), before.end(), tip) == before.end()) return tip;
        return nullptr;
    }
    // Removes tips without collecting them, then runs a frame so the next tip is created in a
    // later frame than the removals.
    void ClearCounter() {
        for (auto* tip : KitchenTest::Tips()) Destroy(tip);
        t->engine->Frames(1);
    }
};

TEST_F(Tips, CoinPilesGrowWithTheAmount) {
    // The upper bounds are inclusive: 10 shows one pile, 11 and 20 two, 21 and 25 three, 26 and 30
    // four.
    const int piles[] = {1, 2, 2, 3, 3, 4, 4};
    for (int type = 0; type < 7; ++type) {
        GameObject* tip = NewTip(type);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(Get<TipsCollect>(tip)->tipsAmount, CharacterParser::ListOfCharacters[size_t(type)].maxTip);
        EXPECT_EQ(PilesShown(tip), piles[type]) << "amount " << CharacterParser::ListOfCharacters[size_t(type)].maxTip;
        EXPECT_EQ(StateOf(Animated(tip)), "TipsArriving");
        ClearCounter();
    }
}

TEST_F(Tips, ATipIsPaidWhenItsCollectAnimationPaysOutAndThenLeavesTheCounter) {
    GameObject* tip = NewTip(0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ShiftState::Current().numberOfTips, 1);
    t->engine->Advance(0.5);
    // Read after the tip was created, so the later difference of 10 comes from collecting it.
    const int score = ShiftState::Current().score;
    EXPECT_TRUE(Press(std::string(kTips) + "/Tip1"));
    EXPECT_FALSE(Press(std::string(kTips) + "/Tip1")) << "a tip being collected cannot be tapped again";
    EXPECT_EQ(StateOf(Animated(tip)), "TipsCollectedShort");
    EXPECT_EQ(ShiftState::Current().score, score) << "paid by the animation, not by the tap";
    t->engine->Advance(0.7);
    EXPECT_EQ(ShiftState::Current().score, score + 10);
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 10);
    EXPECT_TRUE(KitchenTest::Tips().empty());
    EXPECT_EQ(ShiftState::Current().numberOfTips, 0) << "one tip collected, one less on the counter";
}

TEST_F(Tips, TipsFillTheFourSlotsAndAFifthIsPaidAtOnce) {
    for (int i = 0; i < 4; ++i) {
        GameObject* tip = NewTip(0);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->name(), "Tip" + std::to_string(i + 1));
        EXPECT_EQ(tip->rect.anchoredPosition.x, lg->tipsPositions[size_t(i)].x);
        EXPECT_EQ(tip->rect.anchoredPosition.y, lg->tipsPositions[size_t(i)].y);
    }
    EXPECT_EQ(ShiftState::Current().numberOfTips, 4);

    // The four waiting tips are worth 10 each and the fifth 30, so a gain of 30 can't come from
    // paying one of those already lying there.
    const int score = ShiftState::Current().score;
    EXPECT_EQ(NewTip(6), nullptr) << "no tip beyond the four slots";
    EXPECT_EQ(KitchenTest::Tips().size(), 4u);
    EXPECT_EQ(ShiftState::Current().numberOfTips, 4);
    EXPECT_EQ(ShiftState::Current().score, score + 30) << "the customer's tip is not lost";
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 30);

    // A collected tip frees its own slot, and the next tip takes it.
    Press(std::string(kTips) + "/Tip2");
    t->engine->Advance(1.2);
    EXPECT_EQ(KitchenTest::Tips().size(), 3u);
    EXPECT_EQ(ShiftState::Current().numberOfTips, 3);
    // Slot index 1 is free while three tips remain. A slot picked from the count would be index 3,
    // where Tip4 still lies.
    GameObject* next = NewTip(1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->name(), "Tip2");
    EXPECT_EQ(next->rect.anchoredPosition.x, lg->tipsPositions[1].x);
    EXPECT_EQ(ShiftState::Current().numberOfTips, 4);
}

TEST_F(Tips, FourTipsEachHaveTheirOwnPlaceOnTheCounter) {
    std::vector<Rect> places;
    for (int i = 0; i < 4; ++i) {
        GameObject* tip = NewTip(i);
        ASSERT_NE(tip, nullptr);
        places.push_back(ScreenRect(tip));
    }
    for (size_t a = 0; a < places.size(); ++a)
        for (size_t b = a + 1; b < places.size(); ++b) {
            // Width shared by the two rectangles; negative means a gap. Spans 0 to 50 and 60 to
            // 110 give 50 - 60 = -10. Rectangles overlap only if both width and height are
            // positive, so touching edges pass.
            float w =
                std::min(places[a].x + places[a].w, places[b].x + places[b].w) - std::max(places[a].x, places[b].x);
            float h =
                std::min(places[a].y + places[a].h, places[b].y + places[b].h) - std::max(places[a].y, places[b].y);
            EXPECT_TRUE(w <= 0 || h <= 0) << "tips " << a + 1 << " and " << b + 1 << " overlap";
        }
}

TEST_F(Tips, AtTheShiftsEndATipBeingCollectedIsPaidAndTheOthersLeaveUnpaid) {
    ASSERT_NE(NewTip(0), nullptr);
    ASSERT_NE(NewTip(1), nullptr);
    GameObject* collecting = NewTip(2);
    ASSERT_NE(collecting, nullptr);
    t->engine->Advance(0.5);
    ASSERT_TRUE(Press(std::string(kTips) + "/Tip3"));  // tapped just before the end
    const int score = ShiftState::Current().score;
    auto* clock = Ensure<LevelTimer>("LevelTimer");
    ASSERT_NE(clock, nullptr);
    // Ends the shift at once by emptying the countdown and refreshing the text. No engine time
    // passes before the score check, so the payment of 20 must happen within that call.
    clock->countdown.left = 0;
    clock->SetTimerText();
    EXPECT_EQ(ShiftState::Current().score, score + 20) << "the tapped tip is paid before the result is read";
    EXPECT_FALSE(Press(std::string(kTips) + "/Tip1")) << "the shift is over";
    // Lets the interrupted collect animation run on, which would reveal a second payment for the
    // same tip.
    t->engine->Advance(1.2);
    EXPECT_TRUE(KitchenTest::Tips().empty()) << "nothing lies under the result screen";
    EXPECT_EQ(ShiftState::Current().numberOfTips, 0);
    EXPECT_EQ(ShiftState::Current().score, score + 20) << "paid once; the untouched tips pay nothing";
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 20);
}

TEST_F(Tips, AnUncollectedTipLeavesByItselfUnpaid) {
    ASSERT_NE(NewTip(2), nullptr);
    const int score = ShiftState::Current().score;
    // Brackets the waiting time: the tip is still there after 6 seconds and gone by 7.2.
    t->engine->Advance(6.0);
    EXPECT_EQ(KitchenTest::Tips().size(), 1u);
    t->engine->Advance(1.2);
    EXPECT_TRUE(KitchenTest::Tips().empty());
    EXPECT_EQ(ShiftState::Current().score, score);
    EXPECT_EQ(ShiftState::Current().numberOfTips, 0);
}

TEST_F(Tips, UnderTipMasterTipsCollectThemselvesAfterOneSecond) {
    // Must be set before the tips are created, as their buttons are expected to be disabled from
    // the start.
    ShiftState::Current().tipsMasterPowerActive = true;
    GameObject* small = NewTip(0);
    GameObject* large = NewTip(6);
    ASSERT_TRUE(small && large);
    EXPECT_FALSE(Get<Button>(small)->interactable);
    EXPECT_FALSE(Press(std::string(kTips) + "/Tip2"));
    // The two advances bracket the one-second delay: nothing is collected at 0.95, and both
    // animations are running at 1.05.
    t->engine->Advance(0.95);
    EXPECT_NE(StateOf(Animated(large)), "TipsCollected");
    t->engine->Advance(0.1);
    EXPECT_EQ(StateOf(Animated(small)), "TipsCollectedShort");
    EXPECT_EQ(StateOf(Animated(large)), "TipsCollected") << "the long animation above 20";
    t->engine->Advance(1.1);
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 40);
    EXPECT_TRUE(KitchenTest::Tips().empty());
    EXPECT_EQ(ShiftState::Current().numberOfTips, 0);
}

// SetUp has already opened the level, so this opens it again with a leftover count of 3.
TEST_F(Tips, TheCounterCountStartsFromTheTipsLyingThere) {
    // Tips never outlive their scene; a count carried over from an earlier
    // shift must not make the new shift think its counter is full.
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}, 1, [] { ShiftState::Current().numberOfTips = 3; }));
    EXPECT_EQ(ShiftState::Current().numberOfTips, 0);
}

TEST_F(Tips, ScorePaysCoinsAndShowsTheGoal) {
    // Levels are indexed from zero here, so index 11 belongs to the level opened as 12.
    const int goal = LevelsParser::Level(11).levelGoal;
    ASSERT_GT(goal, 5);
    EXPECT_EQ(TextOf("MainGoalText"), "0/" + std::to_string(goal));
    GlobalVariables::coins = 100;
    // Starts three below the goal: adding 2 stops one short, adding 1 reaches it exactly, and
    // adding 4 goes past it.
    ShiftState::Current().score = goal - 3;
    lg->AddPointsToScore(2);
    EXPECT_EQ(TextOf("MainGoalText"), std::to_string(goal - 1) + "/" + std::to_string(goal));
    EXPECT_EQ(StateOf("GoalHolder"), "GoalIdle");
    EXPECT_EQ(TextOf("CoinsText"), "102");
    // The stored coins must match the displayed total right after the payment, without a separate
    // save.
    EXPECT_EQ(t->store->GetInt("coins"), 102);

    lg->AddPointsToScore(1);
    EXPECT_EQ(StateOf("GoalHolder"), "GoalReach") << "the payment that reaches the goal";
    EXPECT_EQ(TextOf("MainGoalText"), "<color=green>" + std::to_string(goal) + "</color>/" + std::to_string(goal));
    // Gives the goal animation time to return to idle, so a replay caused by the next payment
    // would be visible.
    t->engine->Advance(2);
    lg->AddPointsToScore(4);
    EXPECT_EQ(StateOf("GoalHolder"), "GoalIdle") << "played once only";
    EXPECT_EQ(TextOf("MainGoalText"), "<color=green>" + std::to_string(goal + 4) + "</color>/" + std::to_string(goal));
}

TEST_F(KitchenTest, TheGoalTextByMode) {
    ASSERT_NO_FATAL_FAILURE(Open({2, 12}));
    EXPECT_EQ(TextOf("MainGoalText"), "0");
    lg->AddPointsToScore(9);
    EXPECT_EQ(TextOf("MainGoalText"), "9");
    EXPECT_EQ(StateOf("GoalHolder"), "GoalIdle");

    ASSERT_NO_FATAL_FAILURE(Open({0, 12}));
    // A marker text: if this mode wrote the goal text at all, the marker would be lost.
    Get<Text>(Obj("MainGoalText"))->text = "untouched";
    lg->AddPointsToScore(9);
    EXPECT_EQ(TextOf("MainGoalText"), "untouched");
    // The score is 9 and not 18, so opening the second level started it from zero again.
    EXPECT_EQ(ShiftState::Current().score, 9);
}

// The guided first level stops the shift at the first tip until the player
// has collected it.
TEST_F(KitchenTest, TheTipsTutorialFreezesTheShiftUntilTheTipIsTapped) {
    LevelTimer* clock = nullptr;
    CustomerTimer* patience = nullptr;
    // The callback creates both timers during Open, so they exist before the shift starts.
    ASSERT_NO_FATAL_FAILURE(Open({1, 1, 1, false}, 3, [&] {
        clock = Ensure<LevelTimer>("LevelTimer");
        patience = Ensure<CustomerTimer>("CustomerTimerBar");
    }));
    ASSERT_TRUE(clock && patience);
    ASSERT_TRUE(ShiftState::Current().tutorial);
    // This flag turns true only once the tip is tapped, so it must start false for the freeze to
    // happen.
    ASSERT_FALSE(ShiftState::Current().tipsTutorial);
    lg->StartGame();
    EXPECT_TRUE(IngredientHint(1)) << "the tutorial shows the hints";
    t->engine->Advance(1.6);
    ASSERT_TRUE(ShiftState::Current().gameActive);
    ServeOrder();

    EXPECT_FALSE(ShiftState::Current().gameActive);
    // The countdown coroutine itself must be stopped, not merely left running without effect.
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 0);
    EXPECT_EQ(StateOf("TipsTutorialHolder"), "TipsTutorialArriving");
    // The speed is checked only if the clock has an animator with a controller.
    if (auto* clockAnim = Get<Animator>(Obj("ClockHolder")); clockAnim && !clockAnim->controller.empty()) {
        EXPECT_EQ(clockAnim->speed, 0);
    }
    auto tips = KitchenTest::Tips();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0]->TryFind("ArrowTips"), nullptr);

    const float clockLeft = clock->countdown.left;
    // Far longer than the 7.2 seconds within which an ordinary untouched tip leaves.
    t->engine->Advance(20);
    EXPECT_EQ(KitchenTest::Tips().size(), 1u) << "the tutorial's tip does not leave by itself";
    EXPECT_EQ(clock->countdown.left, clockLeft);
    EXPECT_EQ(patience->countdown.left, CustomerTimer::patience);

    EXPECT_TRUE(Press(std::string(kTips) + "/Tip1"));
    // No time has advanced since the tap, so the tap itself resumes the shift, not the later
    // payment.
    EXPECT_TRUE(ShiftState::Current().tipsTutorial);
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_EQ(StateOf("TipsTutorialHolder"), "TipsTutorialDeparting");
    // Leaves time for the departing animation to end and hide the holder, and for both countdowns
    // to drop measurably.
    t->engine->Advance(2.1);
    EXPECT_EQ(t->engine->FindObject("ArrowTips"), nullptr);
    EXPECT_LT(clock->countdown.left, clockLeft) << "the clock runs again";
    EXPECT_LT(patience->countdown.left, CustomerTimer::patience) << "so does the patience";
    EXPECT_FALSE(Obj("TipsTutorialHolder")->activeSelf());
}

}  // namespace
