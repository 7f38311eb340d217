// What a play-test met at the edges of the screens, played through the real
// binary: the back key on the pop-ups that have a close or cancel, one pop-up
// at a time at launch, a way back from the championship's opening pop-up, and
// locked levels, boosts and power-ups that say when they open.

#include <gtest/gtest.h>

#include <string>

#include "DriverSession.hpp"

namespace {

constexpr const char* kChooser = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/";
constexpr const char* kMessage = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
constexpr const char* kReward = "Canvas/PopUps/DailyReward/";

void ToMainMenu(Session& s, const std::string& moment) {
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("clock " + moment), "ok");
    ASSERT_EQ(s("wait 6"), "ok");
    ASSERT_EQ(s("scene"), "MainScene");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
}

void OpenWorldChooser(Session& s) {
    ASSERT_EQ(s("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay"), "ok");
    for (int frame = 0; frame < 120 && s("active Canvas/Menus/WorldChooserMenu") != "1"; ++frame) s("frames 1");
    ASSERT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
    s("frames 1");
}

std::string Message(Session& s) { return s(std::string("text ") + kMessage + "ContentHolder/TextBG/TextMessage"); }

}  // namespace

// The third launch, on the next day: the daily reward greets the player alone;
// the back key collects it (nothing lost), the rate prompt comes after it, and
// the back key closes the prompt unanswered.
TEST(RoughEdgesDriven, AtLaunchTheRewardComesFirstAndTheBackKeyClosesEachPopUp) {
    const auto dir = FreshDataDir("edges-launch");
    for (const char* day : {"2026-03-12", "2026-03-13"}) {
        Session s(dir, true);
        ASSERT_EQ(s(std::string("clock ") + day + " 10:00:00"), "ok");
        s("wait 5");
        s("quit");
    }
    Session s(dir, true);
    ASSERT_EQ(s("clock 2026-03-14 10:00:00"), "ok");
    s("wait 5");
    const int before = s.Int("pref coins");
    ASSERT_EQ(s(std::string("active ") + kReward + "AnimationHolder"), "1") << "the reward is shown";
    EXPECT_EQ(s("state Canvas/PopUps/PopUpRate"), "Closed") << "and nothing over it";
    EXPECT_NE(s("get MenuManager.popupType"), "9");
    EXPECT_EQ(s(std::string("active ") + kReward + "AnimationHolder/Body/DaysHolder/Day1/Collected"), "1")
        << "yesterday's card is marked collected";
    EXPECT_EQ(s(std::string("active ") + kReward + "AnimationHolder/Body/DaysHolder/Day3/Collected"), "0");
    ASSERT_EQ(s("get DailyRewards.LevelReward"), "2");

    ASSERT_EQ(s("back"), "ok");
    s("wait 3");
    EXPECT_EQ(s.Int("pref coins"), before + 200) << "the back key collects the day";
    EXPECT_EQ(s(std::string("text ") + kReward + "AnimationHolder/Body/CoinsHolder/AnimationHolder/Text"), "200")
        << "the label stays on the day's amount";
    EXPECT_EQ(s(std::string("active ") + kReward + "AnimationHolder"), "0");
    EXPECT_EQ(s("state Canvas/PopUps/PopUpRate"), "Open") << "then the rate prompt";
    EXPECT_EQ(s("get MenuManager.popupType"), "9");

    ASSERT_EQ(s("back"), "ok");
    s("wait 2");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpRate"), "0") << "the back key closes the prompt";
    EXPECT_EQ(s("get MenuManager.popupType"), "1");
    EXPECT_NE(s("pref alreadyRated"), "1") << "unanswered: it may ask on a later launch";
    EXPECT_EQ(s.Int("pref coins"), before + 200);
    s("quit");
}

// The championship's opening pop-up goes back to the world chooser, with the
// championship's tab, by its cross or the back key, as the time attack's does.
TEST(RoughEdgesDriven, TheChampionshipsOpeningPopUpLeadsBackToTheWorldChooser) {
    const std::string cross = std::string(kMessage) + "ButtonClose";
    for (const std::string& way : {"tap " + cross, std::string("back")}) {
        SCOPED_TRACE(way);
        Session s("edges-chef");
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ModesHolder/DeselectedHolder/ChefDeselected"), "ok");
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "GamePlay");
        ASSERT_EQ(s("get GlobalVariables.GameplayMode"), "0");
        ASSERT_EQ(s("active Canvas/PopUps/PopUpMessage"), "1");
        EXPECT_EQ(s("active " + cross), "1");
        ASSERT_EQ(s(way), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "MainScene");
        EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
        EXPECT_EQ(s(std::string("active ") + kChooser + "ModesHolder/SelectedHolder/ChefSelected"), "1");
        EXPECT_EQ(s("pref ChefTimer"), "missing") << "no championship was played: no rest";

        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("wait 4");
        ASSERT_EQ(s("tap " + std::string(kMessage) + "ButtonStart"), "ok");
        EXPECT_EQ(s("active " + cross), "0") << "once building starts the cross is gone";
    }
}

// A locked level, boost or power-up says when it opens, in the message pop-up.
TEST(RoughEdgesDriven, LockedLevelsBoostsAndPowerUpsSayWhenTheyOpen) {
    Session s("edges-locks");
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
    ASSERT_EQ(s("set GlobalVariables.GameplayMode 1"), "ok");
    ASSERT_EQ(s("set GlobalVariables.numberOfWorldSelected 1"), "ok");
    ASSERT_EQ(s("call Canvas MenuManager StartModeOrLevelSelector"), "ok");
    s("wait 2");
    const std::string lock = "LevelsHolder/Level05/Locked";
    ASSERT_EQ(s("active " + lock), "1");
    ASSERT_EQ(s("tap " + lock), "ok");
    s("wait 0.5");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpMessage"), "1");
    EXPECT_EQ(s(std::string("text ") + kMessage + "HeaderHolder/TextHeader"), "第 5 关未开启");
    EXPECT_EQ(Message(s), "赢得第 4 关就能开启它。");
    EXPECT_EQ(s("scene"), "MainScene") << "and nothing starts";
    ASSERT_EQ(s("back"), "ok");
    s("wait 1.2");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpMessage"), "0");

    // Level 5 in the kitchen: every boost and both power-ups are locked.
    ASSERT_EQ(s("set GlobalVariables.currentLevel 5"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    s("wait 3");
    const std::string boosts = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder/";
    struct Case {
        const char* boost;
        const char* title;
        const char* text;
    } const cases[] = {
        {"BoostHint", "提示未开放", "第 8 关开放。"},
        {"BoostTipMaster", "小费大师未开放", "第 32 关开放。"},
        {"BoostHappyTime", "欢乐时光未开放", "第 48 关开放。"},
    };
    ASSERT_EQ(s("set GlobalVariables.coins 5000"), "ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        ASSERT_EQ(s("tap " + boosts + c.boost + "/BoostButton"), "ok");
        EXPECT_EQ(s(std::string("text ") + kMessage + "HeaderHolder/TextHeader"), c.title);
        EXPECT_EQ(Message(s), c.text);
        EXPECT_EQ(s("get GlobalVariables.coins"), "5000") << "nothing bought";
        ASSERT_EQ(s(std::string("tap ") + kMessage + "ButtonOk"), "ok");
        s("wait 1.2");
    }
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 2");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
    ASSERT_EQ(s("tap LockedStopTime"), "ok");
    EXPECT_EQ(Message(s), "第 11 关开放。");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "false") << "the shift holds while the message is up";
    ASSERT_EQ(s(std::string("tap ") + kMessage + "ButtonOk"), "ok");
    s("wait 1.2");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");
    ASSERT_EQ(s("tap LockedAddTime"), "ok");
    EXPECT_EQ(Message(s), "第 21 关开放。");
    s("quit");
}
