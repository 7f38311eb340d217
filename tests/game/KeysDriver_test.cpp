// The game played with keys alone through the real binary and its driver:
// the ring over the menus' buttons, the keys shown on the kitchen's buttons,
// and a gamepad's buttons handed to the game headless.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "DriverSession.hpp"

namespace {

constexpr const char* kChooser = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/";

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Moves the ring with Tab until it is on the button whose path ends so.
void TabTo(Session& s, const std::string& end) {
    for (int i = 0; i < 30 && !EndsWith(s("focus"), end); ++i) ASSERT_EQ(s("key Tab"), "ok");
    ASSERT_TRUE(EndsWith(s("focus"), end)) << s("focus");
}

// The key a kitchen button shows on its cap.
std::string CapOf(Session& s, const std::string& button) {
    EXPECT_EQ(s("active " + button + "/KeyCap"), "1") << button;
    return s("text " + button + "/KeyCap/Label");
}

// Builds every order by the keys on the buttons until the shift is over.
int ServeByKeys(Session& s) {
    int served = 0;
    for (int round = 0; round < 300 && s("get LevelGenerator.gameActive") == "true"; ++round) {
        bool ok = true;
        if (s("get LevelGenerator.mainFoodFoodChecked") == "false")
            for (int id : s.Ints("get LevelGenerator.ingredientsList"))
                ok &= s("key " + CapOf(s, "IngredientsHolder/Ingredient" + std::to_string(id) + "/Button")) == "ok";
        for (int side : s.Ints("get LevelGenerator.sideFoodOrders"))
            ok &= s("key " + CapOf(s, "SideFoodsHolder/SideFood" + std::to_string(side) + "/Button")) == "ok";
        if (ok && s("get LevelGenerator.sideFoodChecked") == "true") ++served;
        s("wait 1.1");
    }
    return served;
}

}  // namespace

TEST(KeysDriven, ACareerShiftFromTheMainMenuToItsWinByKeysAlone) {
    Session s("keys-career");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("scene"), "MainScene");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    EXPECT_EQ(s("focus"), "none") << "no ring before a key";
    ASSERT_EQ(s("key Return"), "ok");
    EXPECT_TRUE(EndsWith(s("focus"), "MainMenu/AnimationHolder/ButtonPlay")) << "the first Return shows the ring";
    EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "0") << "and presses nothing";
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    EXPECT_EQ(s("focus"), std::string(kChooser) + "ButtonStart");
    ASSERT_EQ(s("key space"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    ASSERT_TRUE(EndsWith(s("focus"), "LevelsHolder/Level01")) << s("focus");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("scene"), "GamePlay");
    EXPECT_EQ(s("focus"), "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 1.6"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
    // The keyboard's two rows are the slots' two rows.
    EXPECT_EQ(CapOf(s, "IngredientsHolder/Ingredient1/Button"), "Q");

    // Escape holds the shift on its pause screen, P goes on.
    ASSERT_EQ(s("key Escape"), "ok");
    ASSERT_EQ(s("wait 1"), "ok");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpPause"), "1");
    EXPECT_EQ(s("focus"), "Canvas/PopUps/PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonResume");
    ASSERT_EQ(s("key P"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpPause"), "0");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");

    EXPECT_GT(ServeByKeys(s), 20);
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("active Canvas/PopUps/WinMenu"), "1");
    EXPECT_TRUE(EndsWith(s("focus"), "ButtonsHolder/ButtonNext")) << s("focus");
    EXPECT_NE(s("pref AllLevels").substr(0, 1), "0") << "the level's stars are kept";
}

TEST(KeysDriven, TheChampionshipBuiltUndoneAndSubmittedByKeys) {
    Session s("keys-championship");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(s("call Canvas MenuManager StartWorldChooser"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    ASSERT_NO_FATAL_FAILURE(TabTo(s, "DeselectedHolder/ChefDeselected"));
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 1"), "ok");
    ASSERT_NO_FATAL_FAILURE(TabTo(s, "AnimationHolder/ButtonStart"));
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("scene"), "GamePlay");
    ASSERT_EQ(s("get GlobalVariables.GameplayMode"), "0");
    ASSERT_EQ(s("key Return"), "ok");  // the opening pop-up's start has the ring
    ASSERT_EQ(s("wait 2"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
    s("key Q");  // the lower bun
    s("key W");  // the upper bun...
    ASSERT_EQ(s("wait 1"), "ok");
    EXPECT_EQ(CapOf(s, "ChampionshipHolder/UndoHolder"), "Z");
    ASSERT_EQ(s("key Z"), "ok");  // ...taken back
    ASSERT_EQ(s("wait 1"), "ok");
    for (const char* k : {"R", "T", "W"}) ASSERT_EQ(s(std::string("key ") + k), "ok");
    ASSERT_EQ(s("wait 1"), "ok");
    EXPECT_EQ(CapOf(s, "ChampionshipHolder/SubmitHolder"), "X");
    ASSERT_EQ(s("key X"), "ok");
    ASSERT_EQ(s("wait 8"), "ok");
    EXPECT_EQ(s("active Canvas/PopUps/ChefChampionshipMenu"), "1");
    EXPECT_TRUE(EndsWith(s("focus"), "ButtonHome")) << s("focus");
}

TEST(KeysDriven, TheDriversKeysAndGamepadButtonsAreCheckedAndAGamepadPlaysHeadless) {
    Session s("keys-checked");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    struct Case {
        const char* command;
        const char* reply;  // the start of it
    } cases[] = {{"key", "error: unknown key"},
                 {"key Hyperspace", "error: unknown key"},
                 {"key super+q", "error: unknown modifier"},
                 {"pad z", "error: unknown gamepad button"},
                 {"pad attach", "error: the virtual gamepad needs the window"},
                 {"key shift+F5", "ok"},
                 {"pad dpdown", "ok"}};
    for (const Case& c : cases) EXPECT_EQ(s(c.command).rfind(c.reply, 0), 0u) << c.command << ": " << s("log");
    EXPECT_TRUE(EndsWith(s("focus"), "MainMenu/AnimationHolder/ButtonPlay"));
    ASSERT_EQ(s("pad a"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
    ASSERT_EQ(s("pad b"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "0") << "B is the back key";
}

// The settings' switch hides the keys' caps, across launches; the keys
// still work.
TEST(KeysDriven, TheKeyCapsHiddenInTheSettingsStayHiddenAfterARelaunch) {
    const std::string cap = "IngredientsHolder/Ingredient1/Button/KeyCap";
    const std::string toSettings = "tap Canvas/Menus/MainMenu/AnimationHolder/ButtonSettings";
    const std::string caps = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/KeyCapsRow/KeyCapsSwitch";
    std::filesystem::path dir;
    {
        Session s("keys-caps");
        ASSERT_TRUE(s.running());
        dir = s.dir();
        ASSERT_EQ(s("wait 3"), "ok");
        ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
        ASSERT_EQ(s(toSettings), "ok");
        ASSERT_EQ(s("wait 1"), "ok");
        EXPECT_EQ(s("sprite " + caps), "ui/toggle_on");
        ASSERT_EQ(s("tap " + caps), "ok");
        EXPECT_EQ(s("sprite " + caps), "ui/toggle_off");
        EXPECT_EQ(s("pref Key caps shown"), "0");
        ASSERT_EQ(s("quit"), "ok");
    }
    Session s(dir, true);
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.currentLevel 12"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    EXPECT_EQ(s("active " + cap), "0") << "hidden";
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 1.6"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
    const auto burger = s.Ints("get LevelGenerator.ingredientsList");
    ASSERT_FALSE(burger.empty());
    ASSERT_EQ(burger.front(), 1);
    ASSERT_EQ(s("key q"), "ok");
    EXPECT_EQ(s("get LevelGenerator.currentIndexOfIngredient"), "1") << "the lower bun taken by its key";
}

namespace {

// Rush level 5 (three stools at its peak), its goal pop-up started by Enter:
// the first Enter shows the ring on the start button, the second presses it.
void StartRushLevel5ByEnter(Session& s) {
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(s("set GlobalVariables.GameplayMode 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.rushLevel 5"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 4"), "ok");
}

}  // namespace

// In the rush the number row's keys pick a customer and the grill's places,
// each shown on a cap; the patty button is the career's slot key.
TEST(KeysDriven, TheRushsStoolsAndGrillByTheNumberRow) {
    const std::string rush = "Canvas/MainMenu/AnimationHolder/RushKitchen/";
    Session s("keys-rush");
    ASSERT_NO_FATAL_FAILURE(StartRushLevel5ByEnter(s));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CapOf(s, rush + "Counters/Counter" + std::to_string(i) + "/Select"), std::to_string(i + 1));
    EXPECT_EQ(CapOf(s, rush + "Grill/Slot0"), "4");
    ASSERT_EQ(s("active " + rush + "Counters/Counter0/SelectedArrow"), "1") << "the first customer, picked at once";
    ASSERT_EQ(s("wait 3"), "ok");  // the others sit down
    for (int i : {1, 0}) {
        if (s("active " + rush + "Counters/Counter" + std::to_string(i) + "/CustomerPlace") != "1") continue;
        ASSERT_EQ(s("key " + std::to_string(i + 1)), "ok");
        EXPECT_EQ(s("active " + rush + "Counters/Counter" + std::to_string(i) + "/SelectedArrow"), "1")
            << "key " << i + 1;
    }
    const std::string empty = s("text " + rush + "Grill/Slot0/State");
    ASSERT_EQ(s("key " + CapOf(s, "IngredientsHolder/Ingredient3/Button")), "ok");  // a patty on the grill
    EXPECT_NE(s("text " + rush + "Grill/Slot0/State"), empty);
}

namespace {

// The first counter's order or sides in the shift's JSON line.
std::vector<int> FirstCounters(const std::string& shift, const char* name) {
    const auto json = nlohmann::json::parse(shift, nullptr, false);
    if (json.is_discarded() || !json.contains("counters") || json["counters"].empty()) return {};
    return json["counters"][0].value(name, std::vector<int>{});
}

}  // namespace

// A served customer leaves a tip on the stool, which takes no one until it is
// taken: the stool's own key takes it, as a tap on the coins does.
TEST(KeysDriven, ARushStoolsKeyTakesTheTipWaitingOnIt) {
    const std::string stool = "Canvas/MainMenu/AnimationHolder/RushKitchen/Counters/Counter0/";
    Session s("keys-rush-tip");
    ASSERT_NO_FATAL_FAILURE(StartRushLevel5ByEnter(s));
    ASSERT_EQ(s("key 1"), "ok");
    const std::string shift = s("shift");
    const std::vector<int> order = FirstCounters(shift, "order");
    ASSERT_FALSE(order.empty()) << shift;
    for (int id : order) {
        const std::string slot = "IngredientsHolder/Ingredient" + std::to_string(id) + "/Button";
        ASSERT_EQ(s("key " + CapOf(s, slot)), "ok");
        // A patty goes on the grill first and comes to the plate by its place's key once done.
        for (int i = 0; i < 40 && s("shift").find("\"state\":\"cooking\"") != std::string::npos; ++i) s("wait 0.5");
        if (s("shift").find("\"state\":\"done\"") != std::string::npos) {
            ASSERT_EQ(s("key 4"), "ok");
        }
    }
    for (int side : FirstCounters(shift, "sides"))
        ASSERT_EQ(s("key " + CapOf(s, "SideFoodsHolder/SideFood" + std::to_string(side) + "/Button")), "ok");
    ASSERT_EQ(s("wait 0.5"), "ok");
    ASSERT_EQ(s("active " + stool + "Tip"), "1") << "served: " << s("shift");
    EXPECT_NE(s("active " + stool + "Tip/KeyCap"), "1") << "the stool's cap says it";
    ASSERT_EQ(s("key 1"), "ok");
    EXPECT_EQ(s("active " + stool + "Tip"), "0") << "the tip taken by the stool's key";
}

// A mode tab chosen by Enter leaves the ring on the chooser's start, and the
// time attack's opening pop-up started by Enter hands it to the first slot, not
// to a power-up beside it (locked at first: a second Enter would only say so).
TEST(KeysDriven, TheTimeAttackChosenAndStartedByEnterLeavesTheRingOnTheFirstSlot) {
    Session s("keys-time-attack");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(s("call Canvas MenuManager StartWorldChooser"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    ASSERT_NO_FATAL_FAILURE(TabTo(s, "DeselectedHolder/TimeAttackDeselected"));
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 1"), "ok");
    EXPECT_EQ(s("focus"), std::string(kChooser) + "ButtonStart");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("get GlobalVariables.GameplayMode"), "2");
    ASSERT_EQ(s("key Return"), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    EXPECT_TRUE(EndsWith(s("focus"), "IngredientsHolder/Ingredient1/Button")) << s("focus");
    ASSERT_EQ(s("key Return"), "ok");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpMessage"), "0") << "no \"locked\" message";
}

// On the desktop the back key on the main menu asks to quit, also once the day's
// reward was collected by a tap rather than by the back key.
TEST(KeysDriven, EscapeOnTheMainMenuAsksToQuitAfterTheRewardWasTapped) {
    const auto dir = FreshDataDir("keys-reward-escape");
    const std::vector<std::string> desktop = {"--agreed", "--desktop-host", "--seed", "7"};
    {
        Session first(dir, desktop);
        ASSERT_EQ(first("clock 2026-03-09 12:00:00"), "ok");
        ASSERT_EQ(first("wait 4"), "ok");
        ASSERT_EQ(first("quit"), "ok");
    }
    Session s(dir, desktop);
    ASSERT_EQ(s("clock 2026-03-10 12:00:00"), "ok");
    ASSERT_EQ(s("wait 4"), "ok");
    ASSERT_EQ(s("tap DailyReward/AnimationHolder/Body/ButtonCollect"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("state DailyReward"), "Hidden");
    ASSERT_EQ(s("active QuitQuestion"), "0");
    ASSERT_EQ(s("key Escape"), "ok");
    ASSERT_EQ(s("wait 1"), "ok");
    EXPECT_EQ(s("active QuitQuestion"), "1");
}
