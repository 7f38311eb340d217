// Whole shifts through the real game binary and its scripted driver: the
// script reads each order from the kitchen and taps the buttons, as a player
// would, until the clock runs out.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DriverSession.hpp"

namespace {

// The slot number, 1 to 4, is appended to this path.
constexpr const char* kTips = "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips/Tip";
constexpr const char* kWinButtons = "Canvas/PopUps/WinMenu/AnimationHolder/WinHolder/AnimationHolder/ButtonsHolder/";
constexpr const char* kLoseButtons = "Canvas/PopUps/LoseMenu/AnimationHolder/Body/ButtonsHolder/";

// Returns void so that the ASSERT macros can be used; callers wrap it in ASSERT_NO_FATAL_FAILURE,
// because a fatal check in here would otherwise not stop the test. The level is set before the
// scene is loaded, the same order that KitchenTest::Open keeps.
void StartCareerShift(Session& s, int level) {
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.currentLevel " + std::to_string(level)), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("frames 2"), "ok");
    ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGame"), "ok");
    EXPECT_NE(s("sent").find("ADShowNative 108"), std::string::npos) << "a shift start asks for a native advert";
    ASSERT_EQ(s("wait 1.6"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
}

// Serves every order and collects every tip until the shift ends.
int PlayUntilTimeIsUp(Session& s) {
    int served = 0;
    // The cap ends the loop if gameActive never turns false. At 1.1 seconds a round, 300 rounds
    // are 330 seconds, well past the two-minute clock.
    for (int round = 0; round < 300 && s("get LevelGenerator.gameActive") == "true"; ++round) {
        // Both lists are read before the first tap, so the loops below walk the order as it was
        // placed, whatever the taps change in the kitchen.
        const auto burger = s.Ints("get LevelGenerator.ingredientsList");
        const auto sides = s.Ints("get LevelGenerator.sideFoodOrders");
        bool ok = true;
        if (s("get LevelGenerator.mainFoodFoodChecked") == "false")
            for (int id : burger) ok &= s("tap IngredientsHolder/Ingredient" + std::to_string(id) + "/Button") == "ok";
        // `&=` does not short-circuit: after a failed tap the remaining ones are still sent, and
        // ok stays false so the order is not counted.
        for (int side : sides) ok &= s("tap SideFoodsHolder/SideFood" + std::to_string(side) + "/Button") == "ok";
        if (ok && s("get LevelGenerator.sideFoodChecked") == "true") ++served;
        // Replies are ignored, since a slot may hold no tip.
        for (int slot = 1; slot <= 4; ++slot) s(std::string("tap ") + kTips + std::to_string(slot));
        s("wait 1.1");
    }
    return served;
}

TEST(KitchenDriver, AServedShiftIsWonStarredAndLeadsToTheNextLevel) {
    Session s("kitchen-win");
    ASSERT_NO_FATAL_FAILURE(StartCareerShift(s, 12));
    const auto first = s.Ints("get LevelGenerator.ingredientsList");
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first.front(), 1);
    EXPECT_EQ(s("get LevelGenerator.sideFoodOrders"), "") << "the first order is a burger alone";

    const int served = PlayUntilTimeIsUp(s);
    EXPECT_GT(served, 40);
    s("wait 1");
    ASSERT_EQ(s("active Canvas/PopUps/WinMenu"), "1");
    EXPECT_EQ(s("active Canvas/PopUps/LoseMenu"), "0");

    const int score = s.Int("get LevelGenerator.score");
    const int tips = s.Int("get LevelGenerator.tipsEarningsFinal");
    const int meals = s.Int("get LevelGenerator.mealEarningFinal");
    // Also sets the star margin checked below: 70 * 13 is 910, so the score has to be at least 92
    // for score * 10 to exceed it.
    const int goal = 70;  // level 12 of the shipped table
    EXPECT_GT(tips, 0) << "collected tips count";
    EXPECT_EQ(meals + tips, score);
    EXPECT_EQ(s.Int("text IngredientsScoreWinText"), meals);
    EXPECT_EQ(s.Int("text TipsScoreWinText"), tips);
    // The score is wrapped in a green colour tag and the goal follows it plain: a score of 100
    // would read <color=#00ff00ff>100</color>/70. A lost shift uses red.
    EXPECT_EQ(s("text GoalFinalWinText"),
              "<color=#00ff00ff>" + std::to_string(score) + "</color>/" + std::to_string(goal));
    // Equality holds because this session begins without coins.
    EXPECT_EQ(s.Int("get GlobalVariables.coins"), score) << "every point earned is a coin";
    EXPECT_EQ(s.Int("pref coins"), score);

    // Served this well the shift is far past the three stars' margin (more than
    // 30 % over the goal): the win screen shows three, and the ledger keeps
    // what it shows.
    ASSERT_GT(score * 10, goal * 13);
    // Counted from the screen, so that the ledger entry can be compared with what the player was
    // shown.
    int stars = 0;
    for (const char* star : {"Star1Holder", "Star2Holder", "Star3Holder"})
        stars += s(std::string("active ") + star) == "1";
    EXPECT_EQ(stars, 3);
    const std::string ledger = s("pref AllLevels");
    std::vector<std::string> world1;
    // '%' ends the first world's part and '!' separates its levels. getline yields no extra entry
    // for a trailing '!', so the count is exactly the number of levels.
    std::istringstream part(ledger.substr(0, ledger.find('%')));
    for (std::string entry; std::getline(part, entry, '!');) world1.push_back(entry);
    ASSERT_EQ(world1.size(), 60u);
    // Entries count from 0, so level 12 is at index 11.
    EXPECT_EQ(world1[11], std::to_string(stars));

    ASSERT_EQ(s(std::string("tap ") + kWinButtons + "ButtonNext"), "ok");
    s("wait 4");
    EXPECT_EQ(s("scene"), "GamePlay");
    EXPECT_EQ(s("get GlobalVariables.currentLevel"), "13");
    EXPECT_EQ(s("get LevelGenerator.score"), "0");
    // The next level is loaded but not begun: it waits for its own StartGame.
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "false");
    EXPECT_EQ(s("get LevelGenerator.firstOrder"), "true") << "a fresh kitchen";
}

TEST(KitchenDriver, AnUnservedShiftIsLostAndRestartsOrGoesHome) {
    Session s("kitchen-lose");
    ASSERT_NO_FATAL_FAILURE(StartCareerShift(s, 12));
    // Outlasts the two-minute clock with nothing served.
    s("wait 122");
    ASSERT_EQ(s("active Canvas/PopUps/LoseMenu"), "1");
    EXPECT_EQ(s("text IngredientsScoreLoseText"), "0");
    EXPECT_EQ(s("text GoalFinalLoseText"), "<color=#ff0000ff>0</color>/70");
    const std::string ledger = s("pref AllLevels");
    EXPECT_EQ(ledger.substr(0, 5), "0!-1!") << "a lost level earns no stars";

    ASSERT_EQ(s(std::string("tap ") + kLoseButtons + "ButtonRestart"), "ok");
    EXPECT_NE(s("sent").find("ADShowNative 108"), std::string::npos);
    s("wait 4");
    EXPECT_EQ(s("scene"), "GamePlay");
    EXPECT_EQ(s("get GlobalVariables.currentLevel"), "12");
    ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGame"), "ok");
    // The second call must not start another countdown. After the 3 seconds below, a second clock
    // taking its own ticks would leave less than 01:59.
    ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGame"), "ok");  // double tap on start
    s("wait 3");
    EXPECT_EQ(s("text LevelTimer/TimeText"), "01:59") << "one clock, ticking once a second";
    // Together with the 3 seconds above this makes 123, enough for the restarted clock to run out
    // as well.
    s("wait 120");
    ASSERT_EQ(s("active Canvas/PopUps/LoseMenu"), "1");

    ASSERT_EQ(s(std::string("tap ") + kLoseButtons + "ButtonHome"), "ok");
    s("wait 4");
    EXPECT_EQ(s("scene"), "MainScene");
    EXPECT_EQ(s("get GlobalVariables.SceneToLoad"), "0");
    EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "1");
    EXPECT_EQ(s("get GlobalVariables.numberOfWorldSelected"), "1");
}

}  // namespace
