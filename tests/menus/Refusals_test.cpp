// Every control that costs coins shows its price, and every refused tap is
// answered with a message the player reads; played through the real binary.

#include <gtest/gtest.h>

#include <string>

#include "DriverSession.hpp"

namespace {

constexpr const char* kPowerUps = "Canvas/MainMenu/AnimationHolder/PowerUpsHolder/";
constexpr const char* kBoosts = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder/";
constexpr const char* kGoalStart = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart";
constexpr const char* kMessage = "Canvas/PopUps/PopUpMessage";
constexpr const char* kMessageBody = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
constexpr const char* kChooser = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/";

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
std::string Title(Session& s) { return s(std::string("text ") + kMessageBody + "HeaderHolder/TextHeader"); }
std::string Said(Session& s) { return s(std::string("text ") + kMessageBody + "ContentHolder/TextBG/TextMessage"); }

// A career level's goal pop-up, the shift not yet started.
void OpenLevel(Session& s, int level, int coins) {
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(s("set GlobalVariables.currentLevel " + std::to_string(level)), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("wait 2.5"), "ok");
    if (s("active Canvas/PopUps/PopUpUnlocked") == "1") {  // what the level opens comes first
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/ButtonContinue"), "ok");
        ASSERT_EQ(s("wait 2"), "ok");
    }
    ASSERT_EQ(s("active Canvas/PopUps/PopUpGoal"), "1");
    ASSERT_EQ(s("set GlobalVariables.coins " + std::to_string(coins)), "ok");
}

void StartShift(Session& s, int level, int coins) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel(s, level, coins));
    ASSERT_EQ(s(std::string("tap ") + kGoalStart), "ok");
    ASSERT_EQ(s("wait 2"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
}

// Closes the message by its 确定 or by the back key, and waits for it to go.
void CloseMessage(Session& s, bool byBackKey) {
    ASSERT_EQ(s(byBackKey ? std::string("back") : std::string("tap ") + kMessageBody + "ButtonOk"), "ok");
    ASSERT_EQ(s("wait 1.5"), "ok");
    EXPECT_EQ(s(std::string("active ") + kMessage), "0");
}

}  // namespace

// Too few coins for a power-up in the shift or a boost on the goal pop-up:
// the message says the price and the balance; in the shift the clock holds
// while it is up, and closing it (确定 or the back key) goes on where the
// player was.
TEST(Refusals, TooFewCoinsSaysThePriceAndTheBalance) {
    struct Case {
        const char* what;
        std::string control;
        bool inShift;
        const char* price;
    };
    const Case cases[] = {
        {"time freeze", std::string(kPowerUps) + "StopTimeImage", true, "500"},
        {"add time", std::string(kPowerUps) + "AddTimeImage", true, "500"},
        {"hint boost", std::string(kBoosts) + "BoostHint/BoostButton", false, "1000"},
    };
    for (const Case& c : cases)
        for (bool byBackKey : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byBackKey ? ", closed by the back key" : ", closed by 确定"));
            Session s(std::string("refuse-coins-") + (byBackKey ? "back" : "ok"));
            if (c.inShift) {
                ASSERT_NO_FATAL_FAILURE(StartShift(s, 30, 120));
                ASSERT_EQ(s("set LevelTimer.counterTime 50"), "ok");  // add time is allowed now
            } else {
                ASSERT_NO_FATAL_FAILURE(OpenLevel(s, 12, 120));
            }
            const std::string popupType = s("get MenuManager.popupType");
            ASSERT_EQ(s("tap " + c.control), "ok");
            s("frames 1");
            ASSERT_EQ(s(std::string("active ") + kMessage), "1") << "the refusal is answered";
            EXPECT_EQ(Title(s), "金币不足");
            EXPECT_TRUE(Has(Said(s), c.price) && Has(Said(s), "120")) << Said(s);
            EXPECT_EQ(s("active " + std::string(kMessageBody) + "ButtonStart"), "0") << "nothing to start here";
            EXPECT_EQ(s.Int("get GlobalVariables.coins"), 120);
            if (c.inShift) {
                EXPECT_EQ(s("get LevelGenerator.gameActive"), "false");
                const std::string left = s("text LevelTimer/TimeText");
                s("wait 3");
                EXPECT_EQ(s("text LevelTimer/TimeText"), left) << "the clock holds under the message";
                EXPECT_EQ(s("active Canvas/PopUps/PopUpPause"), "0");
            }
            ASSERT_NO_FATAL_FAILURE(CloseMessage(s, byBackKey));
            EXPECT_EQ(s("get MenuManager.popupType"), popupType) << "back where the player was";
            EXPECT_EQ(s("scene"), "GamePlay");
            if (c.inShift) {
                EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");
                const std::string left = s("text LevelTimer/TimeText");
                s("wait 2.2");
                EXPECT_NE(s("text LevelTimer/TimeText"), left) << "the clock runs again";
            } else {
                EXPECT_EQ(s("active Canvas/PopUps/PopUpGoal"), "1") << "the goal pop-up stays for the start";
                ASSERT_EQ(s(std::string("tap ") + kGoalStart), "ok");
                s("wait 2");
                EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");
            }
        }
}

// With enough coins and a minute or more on the clock, add time says when it
// can be used and takes nothing; under a minute it is bought.
TEST(Refusals, AddTimeBeforeTheLastMinuteSaysOnlyInTheLastMinute) {
    Session s("refuse-add-time");
    ASSERT_NO_FATAL_FAILURE(StartShift(s, 30, 1000));
    ASSERT_EQ(s("set LevelTimer.counterTime 75"), "ok");
    ASSERT_EQ(s(std::string("tap ") + kPowerUps + "AddTimeImage"), "ok");
    s("frames 1");
    ASSERT_EQ(s(std::string("active ") + kMessage), "1");
    EXPECT_EQ(Title(s), "还不能加时");
    EXPECT_EQ(Said(s), "加时只能在最后一分钟使用。");
    EXPECT_EQ(s.Int("get GlobalVariables.coins"), 1000);
    EXPECT_EQ(s("get LevelTimer.counterTime"), "75");
    ASSERT_NO_FATAL_FAILURE(CloseMessage(s, false));
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");

    ASSERT_EQ(s("set LevelTimer.counterTime 50"), "ok");
    ASSERT_EQ(s(std::string("tap ") + kPowerUps + "AddTimeImage"), "ok");
    s("frames 1");
    EXPECT_EQ(s(std::string("active ") + kMessage), "0");
    EXPECT_EQ(s.Int("get GlobalVariables.coins"), 500);
    EXPECT_EQ(s("get LevelTimer.counterTime"), "60");
}

// Starting a locked world says how many stars it needs and how many are still
// missing; the world chooser stays, and the back key or 确定 goes back to it.
TEST(Refusals, StartingALockedWorldSaysTheStarsItNeeds) {
    Session s("refuse-world");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    ASSERT_EQ(s("load MainScene"), "ok");
    s("wait 2");
    ASSERT_EQ(s("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay"), "ok");
    for (int frame = 0; frame < 240 && s("active Canvas/Menus/WorldChooserMenu") != "1"; ++frame) s("frames 1");
    s("wait 1");
    struct Case {
        const char* title;
        const char* needed;
        bool byBackKey;
    };
    for (const Case& c : {Case{"第二章未开启", "150", false}, Case{"第三章未开启", "310", true}}) {
        SCOPED_TRACE(c.title);
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ArrowRight"), "ok");
        s("wait 1.5");
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("frames 1");
        ASSERT_EQ(s(std::string("active ") + kMessage), "1");
        EXPECT_EQ(Title(s), c.title);
        EXPECT_TRUE(Has(Said(s), c.needed) && Has(Said(s), std::string("还差 ") + c.needed)) << Said(s);
        EXPECT_EQ(s("active Canvas/Menus/LevelChooserMenu"), "0");
        ASSERT_NO_FATAL_FAILURE(CloseMessage(s, c.byBackKey));
        EXPECT_EQ(s("get MenuManager.popupType"), "6") << "the world chooser is in front again";
        EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
    }
}

// The price on each control that costs coins is what a tap on it charges.
TEST(Prices, EveryControlThatCostsCoinsShowsWhatItCharges) {
    {
        SCOPED_TRACE("the boosts on the goal pop-up");
        Session s("prices-boosts");
        ASSERT_NO_FATAL_FAILURE(OpenLevel(s, 48, 5000));
        int coins = 5000;
        for (const char* boost : {"BoostHint", "BoostTipMaster", "BoostHappyTime"}) {
            SCOPED_TRACE(boost);
            const int price = s.Int(std::string("text ") + kBoosts + boost + "/BoostPrice");
            ASSERT_EQ(s(std::string("tap ") + kBoosts + boost + "/BoostButton"), "ok");
            s("frames 1");
            coins -= price;
            EXPECT_EQ(s.Int("get GlobalVariables.coins"), coins);
        }
    }
    {
        SCOPED_TRACE("the power-ups in the shift");
        Session s("prices-power-ups");
        ASSERT_NO_FATAL_FAILURE(StartShift(s, 30, 2000));
        ASSERT_EQ(s("set LevelTimer.counterTime 50"), "ok");
        int coins = 2000;
        for (const char* powerUp : {"StopTimeImage", "AddTimeImage"}) {
            SCOPED_TRACE(powerUp);
            const std::string shown = s(std::string("text ") + kPowerUps + powerUp + "/Price/Amount");
            ASSERT_EQ(s(std::string("active ") + kPowerUps + powerUp + "/Price"), "1") << shown;
            ASSERT_EQ(s(std::string("tap ") + kPowerUps + powerUp), "ok");
            s("frames 1");
            coins -= std::stoi(shown);
            EXPECT_EQ(s.Int("get GlobalVariables.coins"), coins);
        }
    }
}
