/*
 * Checks what a shift looks like before and just after it starts, and what is left when the player
 * leaves it. Opening the kitchen with a mode, level and world applies the difficulty, stores the
 * unlock markers, picks the pictures and fills the pop-ups, and the tests read the results from
 * the scene, the store and the shared state. Tables of levels drive the parts that change with
 * progress. The later tests follow the start sequence second by second and then the choice of what
 * to load next.
 */
#include <cctype>

#include "KitchenFixture.hpp"
#include "characters/AnimEvents.hpp"
#include "kitchen/WorldPictures.hpp"

namespace {

// The kitchen's picture record of a world (1, 2, or 0 for the third).
inline const WorldPictures& W(int world) {
    // Stands in for a missing record: the check below reports the failure, and the caller still
    // gets a valid reference instead of a null pointer. Being static, it outlives the call.
    static const WorldPictures none;
    const WorldPictures* record = WorldPictures::For(world);
    EXPECT_NE(record, nullptr) << "world " << world;
    return record ? *record : none;
}

// One row of the expected table. The unlocked counts also say which buttons are open, as the items
// open in the order of their numbers.
struct Difficulty {
    int level;
    int largest;  // maxNumberOfIngredientsPerOrder
    int types;  // maxNumberOfCharachters
    int unlocked;  // numberOfUnlockedIngredients
    int sideFoods;  // numberOfUnlockedSideFoods
};

class DifficultyByLevel : public KitchenTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(DifficultyByLevel, TheShiftSetUpAppliesTheTable) {
    const Difficulty d = GetParam();
    // The level functions are checked first and without a kitchen, so a failure shows whether the
    // table or its use in the set-up is wrong.
    EXPECT_EQ(LevelGenerator::IngredientsPerOrderForLevel(d.level), d.largest);
    EXPECT_EQ(LevelGenerator::CharactersForLevel(d.level), d.types);
    EXPECT_EQ(LevelGenerator::UnlockedIngredientsForLevel(d.level), d.unlocked);
    EXPECT_EQ(LevelGenerator::UnlockedSideFoodsForLevel(d.level), d.sideFoods);

    ASSERT_NO_FATAL_FAILURE(Open({1, d.level}));
    EXPECT_EQ(lg->orders.maxNumberOfIngredientsPerOrder, d.largest);
    EXPECT_EQ(lg->orders.maxNumberOfCharachters, d.types);
    EXPECT_EQ(GlobalVariables::numberOfUnlockedIngredients, d.unlocked);
    EXPECT_EQ(GlobalVariables::numberOfUnlockedSideFoods, d.sideFoods);
    EXPECT_EQ(lg->orders.maxNumberOfSideFoodOrders, d.sideFoods);
    for (int id = 1; id <= 14; ++id) {
        const std::string slot = "IngredientsHolder/Ingredient" + std::to_string(id);
        // Button and lock are opposites: with 7 unlocked, slot 7 shows its button and slot 8 its
        // lock.
        EXPECT_EQ(Obj(slot + "/Button")->activeSelf(), id <= d.unlocked) << slot;
        EXPECT_EQ(Obj(slot + "/Lock")->activeSelf(), id > d.unlocked) << slot;
    }
    for (int s = 1; s <= 4; ++s) {
        const std::string slot = "SideFoodsHolder/SideFood" + std::to_string(s);
        EXPECT_EQ(Obj(slot + "/Button")->activeSelf(), s <= d.sideFoods) << slot;
        if (s <= d.sideFoods) {
            // White leaves the picture untinted; the colour of a locked dish is not checked.
            EXPECT_EQ(Get<Image>(Obj(slot + "/Button"))->color, Color::White());
        }
    }
}

// Many rows sit right before and at a change: from level 9 to 10 both the largest burger and the
// unlocked ingredients go from 5 to 6. Level 75 lies beyond the last level, 60, and must keep the
// highest values.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, DifficultyByLevel,
    ::testing::Values(Difficulty{1, 5, 2, 5, 0}, Difficulty{4, 5, 2, 5, 0}, Difficulty{5, 5, 3, 5, 0},
                      Difficulty{6, 5, 3, 5, 1}, Difficulty{9, 5, 3, 5, 1}, Difficulty{10, 6, 3, 6, 1},
                      Difficulty{13, 6, 3, 6, 1}, Difficulty{14, 6, 3, 7, 1}, Difficulty{15, 6, 4, 7, 1},
                      Difficulty{17, 6, 4, 7, 1}, Difficulty{18, 6, 4, 8, 1}, Difficulty{19, 6, 4, 8, 1},
                      Difficulty{20, 7, 4, 8, 1}, Difficulty{21, 7, 4, 8, 1}, Difficulty{22, 7, 4, 9, 1},
                      Difficulty{24, 7, 4, 9, 1}, Difficulty{25, 7, 5, 9, 1}, Difficulty{26, 7, 5, 10, 1},
                      Difficulty{29, 7, 5, 10, 1}, Difficulty{30, 8, 5, 11, 1}, Difficulty{34, 8, 5, 12, 1},
                      Difficulty{35, 8, 6, 12, 1}, Difficulty{38, 8, 6, 13, 1}, Difficulty{40, 9, 6, 13, 1},
                      Difficulty{41, 9, 6, 13, 1}, Difficulty{42, 9, 6, 14, 1}, Difficulty{44, 9, 6, 14, 1},
                      Difficulty{45, 9, 7, 14, 1}, Difficulty{46, 9, 7, 14, 2}, Difficulty{49, 9, 7, 14, 2},
                      Difficulty{50, 10, 7, 14, 3}, Difficulty{53, 10, 7, 14, 3}, Difficulty{54, 10, 7, 14, 4},
                      Difficulty{60, 10, 7, 14, 4}, Difficulty{75, 10, 7, 14, 4}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The keys are the complete list for the case: one of the five known markers that is not named
// here must be absent from the store.
struct Unlocks {
    int mode;
    int level;
    std::vector<std::string> keys;  // stored as 1
};

class UnlocksByLevel : public KitchenTest, public ::testing::WithParamInterface<Unlocks> {};

TEST_P(UnlocksByLevel, StoresTheMarkersAndOpensThePowerUps) {
    const Unlocks u = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open({u.mode, u.level}));
    for (const char* key : {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime", "BoostMagnet", "BoostHappines"}) {
        const bool want = std::find(u.keys.begin(), u.keys.end(), key) != u.keys.end();
        // Checks presence as well as value, since reading a missing key as a number would not tell
        // "not unlocked" from "stored as 0".
        EXPECT_EQ(t->store->HasKey(key), want) << key;
        if (want) {
            EXPECT_EQ(t->store->GetInt(key), 1) << key;
        }
    }
    // Taken from the store, which the loop has just compared with the case, so the power-up
    // buttons are checked against what was really saved.
    const bool freeze = t->store->HasKey("PowerUpFreezeTime");
    const bool addTime = t->store->HasKey("PowerUpAddTime");
    EXPECT_EQ(Get<Button>(Obj("StopTimeImage"))->interactable, freeze);
    EXPECT_EQ(Obj("LockedStopTime")->activeSelf(), !freeze);
    EXPECT_EQ(Get<Image>(Obj("StopTimeImage"))->color == Color::White(), freeze);
    EXPECT_EQ(Get<Button>(Obj("AddTimeImage"))->interactable, addTime);
    EXPECT_EQ(Obj("LockedAddTime")->activeSelf(), !addTime);
}

// The career rows stand before and at each opening level: 8, 11, 21, 32 and 48. At level 50 the
// championship stores the three boosts but neither of the two power-ups, while the time attack at
// level 25 has the same markers as the career would.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, UnlocksByLevel,
    ::testing::Values(Unlocks{1, 7, {}}, Unlocks{1, 8, {"BoostHints"}}, Unlocks{1, 10, {"BoostHints"}},
                      Unlocks{1, 11, {"BoostHints", "PowerUpFreezeTime"}},
                      Unlocks{1, 20, {"BoostHints", "PowerUpFreezeTime"}},
                      Unlocks{1, 21, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime"}},
                      Unlocks{1, 31, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime"}},
                      Unlocks{1, 32, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime", "BoostMagnet"}},
                      Unlocks{1, 47, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime", "BoostMagnet"}},
                      Unlocks{
                          1, 48, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime", "BoostMagnet", "BoostHappines"}},
                      Unlocks{2, 25, {"BoostHints", "PowerUpFreezeTime", "PowerUpAddTime"}},
                      Unlocks{0, 50, {"BoostHints", "BoostMagnet", "BoostHappines"}}),
    [](const auto& info) {
    // The mode is part of the name because test names within a suite must be unique, and levels
    // alone could repeat between modes.
    return std::string(info.param.mode == 0       ? "Championship"
                           : info.param.mode == 2 ? "TimeAttack"
                                                  : "Career") +
        "Level" + std::to_string(info.param.level);
    });

// The first three fields are the situation, the last two the flags expected after loading.
struct TutorialCase {
    int world;
    int level;
    bool passed;
    bool tutorial;
    bool tipsTutorial;
};

class TutorialFlags : public KitchenTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TutorialFlags, OnlyTheFirstLevelOfTheFirstWorldGuides) {
    const TutorialCase c = GetParam();
    // Values left by an earlier shift; only the first world decides afresh.
    beforeLoad = [] {
        // Runs before the scene loads. The flags are set to the opposite of what a later level of
        // the first world gives, so a kept value and a decided one can be told apart.
        ShiftState::Current().tutorial = true;
        ShiftState::Current().tipsTutorial = false;
    };
    ASSERT_NO_FATAL_FAILURE(Open({1, c.level, c.world, c.passed}));
    EXPECT_EQ(ShiftState::Current().tutorial, c.tutorial);
    EXPECT_EQ(ShiftState::Current().tipsTutorial, c.tipsTutorial);
}

// In world 1 the guide needs level 1 not yet passed; level 2, or level 1 already passed, turns it
// off and the tips guide on. The rows for worlds 2 and 0 come out with the values set before
// loading, even at level 5.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialFlags,
                         ::testing::Values(TutorialCase{1, 1, false, true, false},
                                           TutorialCase{1, 2, false, false, true},
                                           TutorialCase{1, 1, true, false, true},
                                           TutorialCase{2, 1, false, true, false},
                                           TutorialCase{0, 5, true, true, false}));

TEST_F(KitchenTest, TheKitchenIsDressedInTheSelectedWorld) {
    struct WorldCase {
        int world;
        std::string prefix;
    };
    // World 0 is the third world, so its pictures come from the "world3/" folder.
    for (const WorldCase& w : {WorldCase{1, "world1/"}, WorldCase{2, "world2/"}, WorldCase{0, "world3/"}}) {
        SCOPED_TRACE(w.prefix);
        // Opens a fresh kitchen for each world within one test; the wrapper stops the loop if one
        // of them fails to open.
        ASSERT_NO_FATAL_FAILURE(Open({1, 30, w.world}));
        EXPECT_EQ(SpriteOf("MainMenu/AnimationHolder/BG"), w.prefix + "kitchen_bg");
        EXPECT_EQ(SpriteOf("MainMenu/AnimationHolder/BG/BGBlur"), w.prefix + "kitchen_bg_blur");
        EXPECT_EQ(SpriteOf("RestorantHolder"), w.prefix + "restaurant");
        EXPECT_EQ(SpriteOf("Tray"), w.prefix + "tray");
        EXPECT_EQ(SpriteOf("Plate"), w.prefix + "plate");
        EXPECT_EQ(SpriteOf("LeftLegImage"), w.prefix + "table_leg");
        EXPECT_EQ(SpriteOf("RightLegImage"), w.prefix + "table_leg");
        EXPECT_EQ(SpriteOf("TableHolderImage"), w.prefix + "table");
        EXPECT_EQ(SpriteOf("BurgerPosterImage"), w.prefix + "burger_poster");
        EXPECT_EQ(SpriteOf("IngredientsHolder/Ingredient14"), w.prefix + "slot");
        EXPECT_EQ(SpriteOf("SideFoodsHolder/SideFood4"), w.prefix + "slot");
        EXPECT_EQ(SpriteOf(ChildOf(Obj("TableHolder"), 7)), w.prefix + "shelf");
        if (w.world != 1) {
            EXPECT_EQ(SpriteOf(ChildOf(Obj("TableHolder"), 8)), w.prefix + "shelf");
        }
        // The button on the table and the item on the burger have different pictures of the same
        // ingredient; the plain one is checked in the sprite list below.
        EXPECT_EQ(SpriteOf("IngredientsHolder/Ingredient3/Button"), w.prefix + "ingredient_patty_table");
        EXPECT_EQ(SpriteOf("SideFoodsHolder/SideFood2/Button"), w.prefix + "side_soda");
        ASSERT_EQ(lg->IngredientsSprites.size(), 14u);
        // The list counts from 0 and ids from 1, so index 2 is ingredient 3.
        EXPECT_EQ(lg->IngredientsSprites[2].name, w.prefix + "ingredient_patty");
        EXPECT_EQ(lg->IngredientsSprites[13].name, w.prefix + "ingredient_avocado");
        ASSERT_EQ(lg->SideFoodSprites.size(), 4u);
        EXPECT_EQ(lg->SideFoodSprites[3].name, w.prefix + "side_ice_cream");
    }
}

TEST_F(KitchenTest, AnUnknownWorldLeavesTheKitchenUndressedButPlayable) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 30, 7}));
    EXPECT_TRUE(lg->IngredientsSprites.empty());
    EXPECT_TRUE(t->Logged("no pictures for world 7"));
    // Orders must be made although the sprite lists are empty, so showing them may not rely on an
    // entry for each id.
    for (int n = 0; n < 20; ++n) lg->GenerateNewOrder();
    // Fails only if both halves are empty; an order of side dishes alone is allowed.
    EXPECT_FALSE(lg->orders.ingredientsList.empty() && lg->orders.sideFoodOrders.empty());
}

// ---- The start pop-ups' contents.

class StartPopUps : public KitchenTest {
protected:
    // Ends in a slash, ready for the label paths appended below.
    static constexpr const char* kUnlock = "Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/";
    // Provides the labels these tests read, for a scene without them. It is handed to Open as a
    // hook, so the objects are there when the set-up fills in its texts. In the description the
    // indentation nests the objects and a plus sign adds a component.
    void Labels() {
        AddIfMissing("TextHeaderGoalLevel", "object TextHeaderGoalLevel\n  + Text\n");
        AddIfMissing("StartGoalText", "object StartGoalText\n  + Text\n");
        AddIfMissing(std::string(kUnlock) + "HeaderHolder/TextHeader",
                     "object Canvas\n"
                     "  object PopUps\n"
                     "    object PopUpUnlocked\n"
                     "      object AnimationHolder\n"
                     "        object Body\n"
                     "          object HeaderHolder\n"
                     "            object TextHeader\n"
                     "              + Text\n"
                     "          object ContentHolder\n"
                     "            object TextBG\n"
                     "              object TextMessage\n"
                     "                + Text\n"
                     "            object ItemBG\n"
                     "              object Item\n"
                     "                + Image\n");
    }
};

TEST_F(StartPopUps, ACareerLevelShowsItsGoal) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}, 1, [this] { Labels(); }));
    // The table counts from 0, so level 12 is entry 11.
    const auto level = LevelsParser::Level(11);
    // A level that unlocks something has a different pop-up to fill; this makes sure the example
    // is still a plain one.
    ASSERT_EQ(level.levelUnlockedItem, 0);
    EXPECT_EQ(TextOf("TextHeaderGoalLevel"), "关卡 12");
    EXPECT_EQ(TextOf("StartGoalText"), std::to_string(level.levelGoal));
    // The counter starts as score over goal; the time attack, which has no goal, shows the score
    // alone.
    EXPECT_EQ(TextOf("MainGoalText"), "0/" + std::to_string(level.levelGoal));
    EXPECT_FALSE(ShiftState::Current().gameStarted) << "the start pop-ups are still to come";
    // Marks the shift as started, the step that the time attack takes by itself while opening.
    lg->StartGameChange();
    EXPECT_TRUE(ShiftState::Current().gameStarted);
}

TEST_F(StartPopUps, ALevelThatUnlocksAnItemFillsTheUnlockPopUpForTheWorld) {
    struct Case {
        int world;
        std::string picture;
    };
    // Level 6 brings the first side dish, so the same unlock is shown in three worlds with
    // different pictures.
    for (const Case& c :
         {Case{1, "world1/unlock_fries"}, Case{2, "world2/unlock_fries"}, Case{0, "world3/unlock_fries"}}) {
        ASSERT_NO_FATAL_FAILURE(Open({1, 6, c.world}, 1, [this] { Labels(); }));
        const auto level = LevelsParser::Level(5);
        // Item numbers count from 1, with 0 for none; the picture names above belong to item 1.
        ASSERT_EQ(level.levelUnlockedItem, 1);
        // The table holds a title and a message for each world. World 0 falls to the last branch
        // and takes the texts of the third.
        const std::string& title = c.world == 1 ? level.levelUnlockedTitleWorld1
            : c.world == 2                      ? level.levelUnlockedTitleWorld2
                                                : level.levelUnlockedTitleWorld3;
        const std::string& message = c.world == 1 ? level.levelUnlockedMessageWorld1
            : c.world == 2                        ? level.levelUnlockedMessageWorld2
                                                  : level.levelUnlockedMessageWorld3;
        EXPECT_EQ(TextOf(std::string(kUnlock) + "HeaderHolder/TextHeader"), title);
        EXPECT_EQ(TextOf(std::string(kUnlock) + "ContentHolder/TextBG/TextMessage"), message);
        EXPECT_EQ(SpriteOf(std::string(kUnlock) + "ContentHolder/ItemBG/Item"), c.picture);
    }
}

TEST_F(StartPopUps, EveryUnlockPictureOfTheLevelTableExists) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 1}));
    for (int n = 1; n <= 60; ++n) {
        const int item = LevelsParser::Level(n - 1).levelUnlockedItem;
        // Nothing is unlocked at this level, and item 0 would lead to an index below the start of
        // the list.
        if (item == 0) continue;
        // Pointers to the three lists, so one loop covers the worlds without copying their
        // pictures.
        for (auto* pictures : {&W(1).unlocked, &W(2).unlocked, &W(0).unlocked}) {
            // Fatal, because the next check reads this entry: item 4 needs at least four pictures
            // and uses index 3.
            ASSERT_LE(item, int(pictures->size())) << "level " << n;
            EXPECT_FALSE((*pictures)[size_t(item - 1)].empty());
        }
    }
}

TEST_F(StartPopUps, TheTimeAttackIsStartedAtOnceWithoutPatience) {
    ASSERT_NO_FATAL_FAILURE(Open({2, 12}, 1, [this] { Labels(); }));
    // No start pop-up is waited for here, unlike the career, where the shift is not yet started
    // after opening.
    EXPECT_TRUE(ShiftState::Current().gameStarted);
    EXPECT_EQ(TextOf("TextHeaderGoalLevel"), "计时赛");
    EXPECT_EQ(TextOf("MainGoalText"), "0");
    EXPECT_FALSE(Obj("CustomerTimer")->activeSelf());
    EXPECT_FALSE(Obj("ChampionshipHolder")->activeSelf());
    // The full kitchen is open although level 12 of the career would give 6 ingredients and 1 side
    // dish.
    EXPECT_EQ(GlobalVariables::numberOfUnlockedIngredients, 14);
    EXPECT_EQ(GlobalVariables::numberOfUnlockedSideFoods, 4);
}

TEST_F(StartPopUps, TheChampionshipKitchenHasNoClockGoalOrPowerUps) {
    ASSERT_NO_FATAL_FAILURE(Open({0, 12}, 1, [this] { Labels(); }));
    EXPECT_FALSE(Obj("PowerUpsHolder")->activeSelf());
    EXPECT_FALSE(Obj("LevelTimerHolder")->activeSelf());
    EXPECT_FALSE(Obj("HeaderHolder/GoalHolder")->activeSelf());
    EXPECT_FALSE(Obj("MainMenu/AnimationHolder/HeaderHolder/CoinHolderlHolder")->activeSelf());
    EXPECT_TRUE(Obj("ChampionshipHolder")->activeSelf());
    EXPECT_FALSE(Obj("OrderBubble")->activeSelf()) << "no customer, no order";
    EXPECT_FALSE(Obj("CustomerTimer")->activeSelf());
    // The tray stands where it waits on the table in the other modes.
    GameObject* tray = Obj("FoodDeliveryHolder");
    // An enabled animator could move the tray again after it was placed; switched off, the
    // position below lasts.
    EXPECT_FALSE(Get<Animator>(tray)->enabled);
    const Vec2 onTable{0, 420};
    EXPECT_EQ(tray->rect.anchoredPosition, onTable);
    // A second look after some time, as an animation would show only once frames have passed.
    t->engine->Advance(1);
    EXPECT_EQ(tray->rect.anchoredPosition, onTable) << "the tray stands still";
    EXPECT_EQ(GlobalVariables::numberOfUnlockedIngredients, 14);
    EXPECT_EQ(GlobalVariables::numberOfUnlockedSideFoods, 4);
    EXPECT_TRUE(Obj("IngredientsHolder/Ingredient14/Button")->activeSelf());
    EXPECT_TRUE(Obj("SideFoodsHolder/SideFood4/Button")->activeSelf());

    lg->StartGame();
    EXPECT_TRUE(lg->orders.ingredientsList.empty()) << "no orders in the championship";
    // The championship has the same start wait as the other modes, though no order comes; after it
    // the buttons respond.
    t->engine->Advance(1.6);
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_TRUE(Get<Button>(Obj("IngredientsHolder/Ingredient9/Button"))->interactable);
    // By now 3.6 s have passed since the start. In the career the tray is already arriving at
    // about 2.1 s, so a movement left over from there would show.
    t->engine->Advance(2);
    EXPECT_EQ(tray->rect.anchoredPosition, onTable) << "the tray does not arrive from off the screen";
}

// ---- Starting the shift.

class Starting : public KitchenTest {
protected:
    // Null until OpenCareer has run, and tied to the kitchen it opened.
    LevelTimer* clock = nullptr;
    CustomerTimer* patience = nullptr;
    void OpenCareer(int level = 12) {
        // The timers are fetched in the hook, before the kitchen is set up completely, so they
        // belong to the scene when the start sequence looks for them.
        ASSERT_NO_FATAL_FAILURE(Open({1, level}, 5, [this] {
            clock = Ensure<LevelTimer>("LevelTimer");
            patience = Ensure<CustomerTimer>("CustomerTimerBar");
        }));
        // A failure here ends only this helper, so the tests wrap the call to stop as well.
        ASSERT_TRUE(clock && patience);
    }
};

TEST_F(Starting, TheFirstOrderComesAtOnceAndTheShiftRunsOneAndAHalfSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(OpenCareer());
    // Pausing is possible only once the shift runs; the same button is checked again after the
    // wait.
    EXPECT_FALSE(Get<Button>(Obj("ButtonPause"))->interactable);
    lg->StartGame();
    EXPECT_FALSE(lg->orders.ingredientsList.empty());
    EXPECT_EQ(lg->orders.numberOfSideFoodOrders, 0);
    EXPECT_TRUE(TapIngredient(1)) << "the first order can be built during the wait";
    // Just short of the 1.5 s: neither the shift nor its clock may have begun.
    t->engine->Advance(1.4);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 0);
    // Now 1.55 s in. Shift, customer, both countdowns and the pause button must have switched on
    // together.
    t->engine->Advance(0.15);
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive);
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 1);
    EXPECT_EQ(patience->RunningCoroutines("TimerDecrease"), 1);
    EXPECT_TRUE(Get<Button>(Obj("ButtonPause"))->interactable);
    // The tray follows later than the shift: hidden at 1.55 s, arriving at 2.1 s and at rest by
    // 2.7 s.
    EXPECT_EQ(StateOf("FoodDeliveryHolder"), "TrayHidden");
    t->engine->Advance(0.55);
    EXPECT_EQ(StateOf("FoodDeliveryHolder"), "TrayArriving");
    t->engine->Advance(0.6);
    EXPECT_EQ(StateOf("FoodDeliveryHolder"), "TrayIdle");
}

TEST_F(Starting, ASecondStartInTheSameShiftStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenCareer());
    lg->StartGame();
    const auto firstOrder = lg->orders.ingredientsList;
    // Moves the index to 1, so that a restarted order would be noticed by its return to 0.
    TapIngredient(1);
    t->engine->Advance(0.2);
    lg->StartGame();  // a double tap on the start control
    EXPECT_EQ(lg->orders.ingredientsList, firstOrder);
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 1) << "the order being built is kept";
    // The first start is still waiting at this point; a second coroutine would later start a
    // second pair of countdowns.
    EXPECT_EQ(lg->RunningCoroutines("StartGameCoorutine"), 1);
    t->engine->Advance(3);
    // By now the shift runs and the start coroutine's wait is long over, so this repeat meets a
    // different state from the first and must be dropped too.
    lg->StartGame();
    t->engine->Advance(3);
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 1) << "one level clock";
    EXPECT_EQ(patience->RunningCoroutines("TimerDecrease"), 1) << "one patience countdown";
    // Started 1.5 s in, the clock has ticked at 2.5, 3.5, 4.5 and 5.5 s.
    EXPECT_FLOAT_EQ(clock->countdown.left, clock->countdown.length - 4) << "the clock ticks once a second";
    EXPECT_EQ(lg->orders.ingredientsList, firstOrder) << "no second order stream";
}

// ---- Leaving the shift.

struct Leaving {
    std::string msg;
    int level;
    int sceneToLoad;
    int world;
};

class LeavingTheShift : public KitchenTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheShift, SetsWhatTheLoadingCurtainLoadsNext) {
    const Leaving c = GetParam();
    // Level 12 of world 2 in the time attack, so a changed level, world or mode can be seen for
    // each choice.
    ASSERT_NO_FATAL_FAILURE(Open({2, 12, 2}));
    GlobalVariables::SceneToLoad = SceneTarget::TimeAttack;
    // From here on the shared state is filled with leftovers that a new shift must not inherit.
    // They live outside the kitchen, so nothing but the leaving step would clear them.
    ShiftState::Current().score = 321;
    ShiftState::Current().winGame = true;
    ShiftState::Current().gameActive = true;
    ShiftState::Current().counters[0].isMadCustomer = true;
    ShiftState::Current().hintsPowerActive = ShiftState::Current().tipsMasterPowerActive =
        ShiftState::Current().happyTimePowerActive = true;
    AnimEvents::startShowned = true;
    lg->ShowIngredientHint(4, true);
    lg->ShowSideFoodHint(2, true);

    lg->StartLoadingSceneFromGameplay(c.msg);
    EXPECT_EQ(GlobalVariables::currentLevel, c.level);
    EXPECT_EQ(GlobalVariables::SceneToLoad, c.sceneToLoad);
    EXPECT_EQ(GlobalVariables::numberOfWorldSelected, c.world);
    // Going home puts the mode back to career; the other choices stay in the time attack.
    EXPECT_EQ(GlobalVariables::GameplayMode,
              c.sceneToLoad == SceneTarget::MainMenu ? GameMode::Career : GameMode::TimeAttack);
    EXPECT_EQ(ShiftState::Current().score, 0);
    EXPECT_FALSE(ShiftState::Current().winGame);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_FALSE(ShiftState::Current().counters[0].isMadCustomer);
    EXPECT_FALSE(ShiftState::Current().hintsPowerActive || ShiftState::Current().tipsMasterPowerActive ||
                 ShiftState::Current().happyTimePowerActive);
    EXPECT_FALSE(AnimEvents::startShowned);
    // The arrows were lit by hand above and must go out together with the boost flags.
    EXPECT_FALSE(IngredientHint(4));
    EXPECT_FALSE(SideHint(2));

    // The second tap must do nothing: after "next" the level is 13 and may not move on to 14.
    lg->StartLoadingSceneFromGameplay(c.msg);  // a second tap on the same control
    EXPECT_EQ(GlobalVariables::currentLevel, c.level);
}

// The message is compared without regard to case. An unknown one acts like a restart, with the
// same level, scene and world, and going home also selects world 1.
INSTANTIATE_TEST_SUITE_P(Choices, LeavingTheShift,
                         ::testing::Values(Leaving{"restart", 12, 2, 2}, Leaving{"RESTART", 12, 2, 2},
                                           Leaving{"home", 12, 0, 1}, Leaving{"Home", 12, 0, 1},
                                           Leaving{"hOmE", 12, 0, 1}, Leaving{"next", 13, 2, 2},
                                           Leaving{"NEXT", 13, 2, 2}, Leaving{"elsewhere", 12, 2, 2}),
                         [](const auto& info) {
    std::string name = info.param.msg;
    // Test names may hold only letters, digits and underscores. The cast matters because isalnum
    // is undefined for negative character values.
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    // The index keeps the names distinct even if a message were listed twice.
    return name + std::to_string(info.index);
});

TEST_F(KitchenTest, NextAfterTheWorldsLastLevelPlaysItAgain) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 60}));
    lg->StartLoadingSceneFromGameplay("next");
    // Level 60 is the last, so there is no 61 to go to and the number stays.
    EXPECT_EQ(GlobalVariables::currentLevel, 60);
}

}  // namespace

// A boost still locked on the goal pop-up says at which level it opens, in
// its price's place; an open one shows its price.
TEST_F(KitchenTest, LockedBoostsSayAtWhichLevelTheyOpen) {
    const std::string row = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder/";
    // One level and the label expected on each boost's lock.
    struct Case {
        int level;
        const char* hint;  // "" once open
        const char* tipMaster;
        const char* happyTime;
    };
    // The boosts open at 8, 32 and 48. Level 3 has the three locked, level 12 only the first open,
    // and level 50 has passed the last threshold.
    const Case cases[] = {
        {3, "第8关开放", "第32关开放", "第48关开放"}, {12, "", "第32关开放", "第48关开放"}, {50, "", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ASSERT_NO_FATAL_FAILURE(Open({1, c.level}));
        // Pairs each boost's object name with its label, so the same checks run for the three rows
        // of the pop-up.
        const std::pair<const char*, const char*> boosts[] = {
            {"BoostHint", c.hint}, {"BoostTipMaster", c.tipMaster}, {"BoostHappyTime", c.happyTime}};
        for (auto [name, opensAt] : boosts) {
            GameObject* lock = Obj(row + name + "/BoostLock");
            GameObject* price = Obj(row + name + "/BoostPrice");
            // Both objects must exist before their state is read; the name in the message tells
            // which row is incomplete.
            ASSERT_TRUE(lock && price) << name;
            if (*opensAt) {
                EXPECT_TRUE(lock->activeSelf()) << name;
                EXPECT_EQ(TextOf(row + name + "/BoostLock/OpensAt"), opensAt) << name;
                // Lock and price share one place in the row, so exactly one of them may be active.
                EXPECT_FALSE(price->activeSelf()) << name;
            } else {
                EXPECT_FALSE(lock->activeSelf()) << name;
                EXPECT_TRUE(price->activeSelf()) << name;
            }
        }
    }
}
