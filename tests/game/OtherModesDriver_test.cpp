// The boosts, the time power-ups, the time attack and the Chef Championship
// with its cool-down, played through the real game binary and its scripted
// driver; the cool-down across quits and launches on one data folder.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "DriverSession.hpp"

namespace {

// The constants that end in a slash are prefixes for a child's name; kChefTab has none because the
// tab itself is tapped and listed as a button.
constexpr const char* kGoal = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/";
constexpr const char* kChooser = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/";
constexpr const char* kChefTab =
    "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/ChefDeselected";
constexpr const char* kBoard = "Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard/";

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A career shift at a level with every boost and power-up, the goal pop-up open.
void OpenCareerShift(Session& s, int coins) {
    // An ASSERT that fails in a helper leaves only the helper, so callers wrap these calls in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.currentLevel 50"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    // The unlock pop-up comes before the goal pop-up and is closed only if it is there, since a
    // tap on an inactive button would not help the test on.
    if (s("active Canvas/PopUps/PopUpUnlocked") == "1") {
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/ButtonContinue"), "ok");
        s("wait 1");
    }
    ASSERT_EQ(s("active Canvas/PopUps/PopUpGoal"), "1");
    // Set only now, with the pop-up open, so the balance is exact whatever the start-up did to it.
    // The "sent" that follows empties the record of reports, so that later readings hold only what
    // the test itself causes.
    ASSERT_EQ(s("set GlobalVariables.coins " + std::to_string(coins)), "ok");
    s("sent");
}

// Taps the open order as a player reading it would: the burger bottom up, then the side dishes.
void ServeTheOrder(Session& s) {
    // The list is read once, before the first tap, so the loop does not depend on how the game
    // changes it while the burger is built. The ids go straight into the object names: 4 becomes
    // Ingredient4.
    for (int id : s.Ints("get LevelGenerator.ingredientsList"))
        ASSERT_EQ(s("tap IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"), "ok");
    for (int side : s.Ints("get LevelGenerator.sideFoodOrders"))
        ASSERT_EQ(s("tap SideFoodsHolder/SideFood" + std::to_string(side) + "/Button"), "ok");
}

void StartShift(Session& s) {
    ASSERT_EQ(s(std::string("tap ") + "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart"), "ok");
    // The shift does not become active on the tap itself; the check after this wait makes sure
    // that later steps act on a running shift.
    ASSERT_EQ(s("wait 1.6"), "ok");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");
}

// The three boosts bought on the goal pop-up, then the game ended before the
// shift starts, however it ends: the next start gives the 3300 coins back.
// Once the shift has started they are played and stay paid.
TEST(BoostsDriven, BoostsOfAShiftThatNeverStartedComeBackWhateverEndsTheGame) {
    struct Case {
        const char* name;
        int signal;  // 0: the driver's input ends
        bool started;
        const char* coinsAfter;
    };
    // The prices are 1000, 1500 and 800, so 5000 coins fall to 1700. The first three endings must
    // bring back 5000, while a kill during the shift leaves 1700.
    const Case cases[] = {{"Killed", SIGKILL, false, "5000"},
                          {"Terminated", SIGTERM, false, "5000"},
                          {"InputEnded", 0, false, "5000"},
                          {"KilledInTheShift", SIGKILL, true, "1700"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s("boost-unplayed");
        ASSERT_NO_FATAL_FAILURE(OpenCareerShift(s, 5000));
        for (const char* entry : {"BoostHint", "BoostTipMaster", "BoostHappyTime"})
            ASSERT_EQ(s(std::string("tap ") + kGoal + "PowerslHolder/" + entry + "/BoostButton"), "ok");
        // Reads the stored value, not the one in memory: the payment has to be on disk before the
        // kill, or the next launch would find 5000 without any refund.
        ASSERT_EQ(s("pref coins"), "1700");
        if (c.started) {
            ASSERT_NO_FATAL_FAILURE(StartShift(s));
        }
        // Signal 0 sends nothing, and Close then ends the game by ending its input.
        if (c.signal) ::kill(s.pid(), c.signal);
        s.Close();
        // Starts on the same data folder, so this launch finds what the ended game stored. The
        // balance is checked both in memory and in the store, and the record of unplayed boosts
        // must be gone.
        Session next(s.dir(), true);
        ASSERT_EQ(next("frames 2"), "ok");
        EXPECT_EQ(next("get GlobalVariables.coins"), c.coinsAfter);
        EXPECT_EQ(next("pref coins"), c.coinsAfter);
        EXPECT_EQ(next("pref BoostsPaidUnplayed"), "missing");
        next("quit");
        next.Close();
        // A third launch shows that the refund is not repeated: if the record had survived, 5000
        // would grow to 8300.
        Session third(s.dir(), true);
        ASSERT_EQ(third("frames 2"), "ok");
        EXPECT_EQ(third("pref coins"), c.coinsAfter) << "given back once";
    }
}

TEST(BoostsDriven, EachBoostIsBoughtWithExactlyEnoughCoinsAndRefusedWithOneLess) {
    struct Case {
        const char* entry;
        int price;
        const char* flag;
        const char* analytics;
    };
    const Case cases[] = {{"BoostHint", 1000, "hintsPowerActive", "HintPower"},
                          {"BoostTipMaster", 1500, "tipsMasterPowerActive", "TipMasterPower"},
                          {"BoostHappyTime", 800, "happyTimePowerActive", "HappyTimePower"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Session s("boost");
        // One coin short, for example 999 for the hint. The tap itself is answered with ok, so the
        // refusal has to be read from the flag, the unchanged balance, the warning state and the
        // empty list of reports.
        ASSERT_NO_FATAL_FAILURE(OpenCareerShift(s, c.price - 1));
        const std::string button = std::string("tap ") + kGoal + "PowerslHolder/" + c.entry + "/BoostButton";
        ASSERT_EQ(s(button), "ok");
        EXPECT_EQ(s(std::string("get LevelGenerator.") + c.flag), "false");
        EXPECT_EQ(s("get GlobalVariables.coins"), std::to_string(c.price - 1));
        EXPECT_EQ(s(std::string("state ") + kGoal + "CoinsHolder"), "NotEnoughCoins");
        EXPECT_EQ(s("sent"), "");

        ASSERT_EQ(s("set GlobalVariables.coins " + std::to_string(c.price)), "ok");
        ASSERT_EQ(s(button), "ok");
        // The boost is already bought, so this tap must change nothing: the balance stays at 0 and
        // the single report below would appear twice if it had counted as a purchase.
        ASSERT_EQ(s(button), "ok");  // a second tap
        EXPECT_EQ(s(std::string("get LevelGenerator.") + c.flag), "true");
        EXPECT_EQ(s("pref coins"), "0");
        EXPECT_EQ(s(std::string("active ") + kGoal + "PowerslHolder/" + c.entry + "/BoostBought"), "1");
        EXPECT_EQ(s("sent"), std::string("FlurryLevelStartBoostUsed ") + c.analytics);
        // The stored balance is 0 already; the label on the pop-up is given a second to reach it.
        s("wait 1");
        EXPECT_EQ(s(std::string("text ") + kGoal + "CoinsHolder/NumberOfCoinsGoal"), "0");

        ASSERT_NO_FATAL_FAILURE(StartShift(s));
        // An order starts with the lower bun, ingredient 1, so that is where the arrow must point
        // when the shift begins.
        if (std::string(c.entry) == "BoostHint") {
            const auto burger = s.Ints("get LevelGenerator.ingredientsList");
            ASSERT_FALSE(burger.empty());
            EXPECT_EQ(s("active IngredientsHolder/Ingredient1/Button/HintArrow"), "1");
        }
        if (std::string(c.entry) == "BoostHappyTime") {
            // From the next customer on: serve the first one.
            ASSERT_NO_FATAL_FAILURE(ServeTheOrder(s));
            // Read directly after the last tap with no wait between, so no second has yet been
            // taken off the new customer's time.
            EXPECT_EQ(s("get CustomerTimer.counterTime"), "13");
        }
        // Time is up: the flag does not outlive the shift.
        ASSERT_EQ(s("set LevelTimer.counterTime 1"), "ok");
        s("wait 1.2");
        EXPECT_EQ(s(std::string("get LevelGenerator.") + c.flag), "false");
    }
}

TEST(PowerUpsDriven, AFreezeHeldAcrossAPauseAndAddTimeAtFiftyNineButNotSixty) {
    Session s("powerups");
    // 1500 coins cover both power-ups at 500 each and leave 500: the freeze takes the balance to
    // 1000, and the added time to 500.
    ASSERT_NO_FATAL_FAILURE(OpenCareerShift(s, 1500));
    ASSERT_NO_FATAL_FAILURE(StartShift(s));
    s("sent");
    s("wait 2");
    ASSERT_EQ(s("tap StopTimeImage"), "ok");
    EXPECT_EQ(s("get LevelGenerator.timeFreezeActive"), "true");
    EXPECT_EQ(s("pref coins"), "1000");
    EXPECT_EQ(s("sent"), "FlurryInGamePowerUsed TimeFreeze");
    s("wait 1.1");
    // The clock's text during the freeze is the reference for the readings that follow; it must
    // stay the same through the pause and just after it, and differ a second after the ice has
    // gone.
    const std::string frozenAt = s("text LevelTimer/TimeText");
    ASSERT_EQ(s("tap ButtonPause"), "ok");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpPause"), "1");
    // With the 1.1 s before it, this makes 10.1 s since the tap. The freeze may not end during the
    // pause, yet it is over within 0.1 s of the resume.
    s("wait 9");
    EXPECT_EQ(s("get LevelGenerator.timeFreezeActive"), "true") << "the ice stays on while paused";
    EXPECT_EQ(s("state IceHolderBg"), "IceShown");
    EXPECT_EQ(s("text LevelTimer/TimeText"), frozenAt);
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpPause/AnimationHolder/Body/ButtonsHolder/ButtonResume"), "ok");
    s("wait 0.1");
    EXPECT_EQ(s("get LevelGenerator.timeFreezeActive"), "false");
    EXPECT_EQ(s("state IceHolderBg"), "IceDeparting");
    EXPECT_EQ(s("text LevelTimer/TimeText"), frozenAt);
    s("wait 1");
    EXPECT_NE(s("text LevelTimer/TimeText"), frozenAt) << "the clock runs again";

    // At exactly 60 the purchase is refused, so the clock and the 1000 coins stay as they are. At
    // 59 it is allowed: 59 + 10 = 69, shown as 01:09.
    ASSERT_EQ(s("set LevelTimer.counterTime 60"), "ok");
    ASSERT_EQ(s("tap AddTimeImage"), "ok");
    EXPECT_EQ(s("get LevelTimer.counterTime"), "60");
    EXPECT_EQ(s("pref coins"), "1000");
    // The refusal says it is for the last minute; the shift goes on once it is closed.
    EXPECT_EQ(s("active Canvas/PopUps/PopUpMessage"), "1");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk"), "ok");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");
    ASSERT_EQ(s("set LevelTimer.counterTime 59"), "ok");
    // Clears the record, so the report read at the end belongs to the accepted purchase alone.
    s("sent");
    ASSERT_EQ(s("tap AddTimeImage"), "ok");
    EXPECT_EQ(s("get LevelTimer.counterTime"), "69");
    EXPECT_EQ(s("text AddTimeSecHolder/+10"), "+10");
    EXPECT_EQ(s("text LevelTimer/TimeText"), "01:09");
    EXPECT_EQ(s("pref coins"), "500");
    EXPECT_EQ(s("sent"), "FlurryInGamePowerUsed AddTime");
}

// Launches to the main menu at the given wall-clock moment, the guided first
// level already played, with nothing in front of the home screen.
void ToMainMenu(Session& s, const std::string& moment) {
    // The clock is set before the first wait, so the menu comes up at the given moment. Driver
    // time runs on during waits, and the menu is reached at least six seconds later. Tests that
    // need an exact time therefore pass a moment ten seconds early and set the clock again
    // afterwards.
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("clock " + moment), "ok");
    ASSERT_EQ(s("wait 6"), "ok");
    ASSERT_EQ(s("scene"), "MainScene");
    ASSERT_EQ(s("set GlobalVariables.tutorialPassed true"), "ok");
    if (s("active Canvas/PopUps/PopUpRate") == "1") {
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonNoThanks"), "ok");
        s("wait 1");
    }
}

void OpenWorldChooser(Session& s) {
    ASSERT_EQ(s("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay"), "ok");
    // Steps one frame at a time, at most 120, instead of waiting a fixed time. Hardly any game
    // time is spent after the chooser appears, which lets tests compare the countdown to the
    // second.
    for (int frame = 0; frame < 120 && s("active Canvas/Menus/WorldChooserMenu") != "1"; ++frame) s("frames 1");
    ASSERT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
    s("frames 1");
}

// The child called Available is the cover of the resting tab with its countdown, so it must be
// inactive when the tab is open. The button list is checked too, as the tab must also be wired to
// a MenuManager operation and not merely look open.
bool ChefTabOpen(Session& s) {
    return s(std::string("active ") + kChefTab + "/Available") == "0" &&
        Has(s("buttons"), std::string(kChefTab) + " MenuManager.");
}

std::string RestShown(Session& s) { return s(std::string("text ") + kChefTab + "/Available/TimerText"); }

TEST(TimeAttackDriven, StartedFromTheModeTabEndedByAPenaltyPastZero) {
    Session s("timeattack");
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
    ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
    ASSERT_EQ(s(std::string("tap ") + kChooser + "ModesHolder/DeselectedHolder/TimeAttackDeselected"), "ok");
    ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
    s("wait 4");
    ASSERT_EQ(s("scene"), "GamePlay");
    EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "2");
    EXPECT_EQ(s("text Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "计时赛");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 1.6");

    // A served order puts two seconds on the clock.
    ASSERT_FALSE(s.Ints("get LevelGenerator.ingredientsList").empty());
    // 30 plus the two seconds of a served order gives 32. The label's object is named +10 but
    // shows the actual change, here +2 and later -2.
    ASSERT_EQ(s("set LevelTimer.counterTime 30"), "ok");
    ASSERT_NO_FATAL_FAILURE(ServeTheOrder(s));
    EXPECT_EQ(s("get LevelTimer.counterTime"), "32");
    EXPECT_EQ(s("text AddTimeSecHolder/+10"), "+2");
    // Time for the next order to come, since the wrong tap below relies on a fresh one.
    s("wait 1.5");

    // One second left, then a wrong tap: -2 takes the clock to -1 and ends the shift at once.
    ASSERT_EQ(s("set LevelTimer.counterTime 1"), "ok");
    ASSERT_EQ(s.Ints("get LevelGenerator.ingredientsList").front(), 1) << "a new order starts with the lower bun";
    ASSERT_EQ(s("tap IngredientsHolder/Ingredient2/Button"), "ok");
    EXPECT_EQ(s("get LevelTimer.counterTime"), "-1");
    EXPECT_EQ(s("text AddTimeSecHolder/+10"), "-2");
    EXPECT_EQ(s("text LevelTimer/TimeText"), "00:00");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "false");
    s("wait 0.5");
    ASSERT_EQ(s("active Canvas/PopUps/TimeAttackEndMenu"), "1");
    EXPECT_EQ(s("text TimeAttackFinalText"), s("get LevelGenerator.mealEarningFinal"));
    // One order was served, so equal texts cannot simply be two zeros.
    EXPECT_NE(s("text TimeAttackFinalText"), "0");

    ASSERT_EQ(s("tap Canvas/PopUps/TimeAttackEndMenu/AnimationHolder/Body/ButtonsHolder/ButtonRestart"), "ok");
    s("wait 4");
    EXPECT_EQ(s("scene"), "GamePlay");
    EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "2");
    EXPECT_EQ(s("text LevelTimer/TimeText"), "02:00") << "a fresh clock";
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 1.6");
    // The second shift ends by the clock running out rather than by a penalty, and must reach the
    // same end menu.
    ASSERT_EQ(s("set LevelTimer.counterTime 1"), "ok");
    s("wait 1.5");
    ASSERT_EQ(s("active Canvas/PopUps/TimeAttackEndMenu"), "1");
    ASSERT_EQ(s("tap Canvas/PopUps/TimeAttackEndMenu/AnimationHolder/Body/ButtonsHolder/ButtonHome"), "ok");
    s("wait 4");
    EXPECT_EQ(s("scene"), "MainScene");
}

// Not ready after all: the time attack's opening pop-up goes back to the
// world chooser, with the time attack's tab, by its cross or the back key,
// as the career's goal pop-up goes back to the level selector. Once the shift
// has started the cross is gone.
TEST(TimeAttackDriven, TheOpeningPopUpLeadsBackToTheWorldChooserByItsCrossOrTheBackKey) {
    const std::string cross = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonClose";
    // Each way gets a session of its own, so the back key is not tested on what the cross left
    // behind.
    for (const std::string& way : {"tap " + cross, std::string("back")}) {
        SCOPED_TRACE(way);
        Session s("timeattack-back");
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ModesHolder/DeselectedHolder/TimeAttackDeselected"), "ok");
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "GamePlay");
        ASSERT_EQ(s("active Canvas/PopUps/PopUpMessage"), "1");
        EXPECT_EQ(s("active " + cross), "1");
        ASSERT_EQ(s(way), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "MainScene");
        EXPECT_EQ(s("active Canvas/Menus/WorldChooserMenu"), "1");
        EXPECT_EQ(s(std::string("active ") + kChooser + "ModesHolder/SelectedHolder/TimeAttackSelected"), "1");
        EXPECT_EQ(s(std::string("active ") + kChooser + "ModesHolder/SelectedHolder/CareerSelected"), "0");
        // The mode survives the way back, which is why the start button further down leads into
        // the time attack again without choosing the tab.
        EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "2");
        EXPECT_EQ(s("get MenuManager.popupType"), "6") << "the back key then closes the world chooser";

        // Started again, the shift starts: the cross goes with the pop-up.
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "GamePlay");
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
        // Read without a wait, so the cross must be gone as soon as the start is tapped, not when
        // the pop-up has finished closing.
        EXPECT_EQ(s("active " + cross), "0");
    }
}

// A tap on the resting championship tab says how long the rest still runs.
// The open tab shows its name alone; the resting one its name over the
// countdown (the two labels apart, which the screens test measures).
TEST(ChampionshipDriven, ATapOnTheRestingTabSaysHowLongIsLeft) {
    Session s("rest-note");
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
    ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
    ASSERT_TRUE(ChefTabOpen(s));
    EXPECT_EQ(s(std::string("active ") + kChefTab + "/Label"), "1");
    ASSERT_EQ(s("back"), "ok");
    s("wait 2");
    // Setting the mode and loading the kitchen skips the tab and its start button; only the rest
    // that follows a submission matters here.
    ASSERT_EQ(s("set GlobalVariables.GameplayMode 0"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    s("wait 3");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 1.6");
    // A single ingredient is enough for the submission to start the rest.
    ASSERT_EQ(s("tap IngredientsHolder/Ingredient1/Button"), "ok");
    ASSERT_EQ(s("tap ChampionshipHolder/SubmitHolder"), "ok");
    // Lets the judging finish, so that the back key acts on the leaderboard and leads home.
    s("wait 7");
    ASSERT_EQ(s("back"), "ok");
    s("wait 4");
    ASSERT_EQ(s("scene"), "MainScene");
    ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
    ASSERT_FALSE(ChefTabOpen(s));
    EXPECT_EQ(s(std::string("active ") + kChefTab + "/Label"), "0");
    EXPECT_EQ(s(std::string("active ") + kChefTab + "/Available/RestName"), "1");
    const std::string note = std::string(kChooser) + "ModesHolder/RestMessage";
    // The note must be hidden before the tap, or finding it active afterwards would prove nothing.
    EXPECT_EQ(s("active " + note), "0");
    ASSERT_EQ(s(std::string("tap ") + kChefTab + "/Available"), "ok");
    EXPECT_EQ(s("active " + note), "1");
    // No wait lies between the two readings, so the note and the tab's countdown show the same
    // second.
    EXPECT_EQ(s("text " + note + "/RestMessageText"), "锦标赛休息中，还剩 " + RestShown(s));
    s("wait 3");
    EXPECT_EQ(s("active " + note), "0") << "the note goes by itself";
    EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "1") << "the tab stays unselected";
}

// Each launch has its own block, so one game has ended before the next starts on the same folder.
// The path is copied into device because it must outlive the first session.
TEST(ChampionshipDriven, BuiltUndoneJudgedAndPaidThenRestingTwoHoursAcrossLaunches) {
    std::filesystem::path device;
    {
        Session s("championship");
        device = s.dir();
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:59:00"));
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        EXPECT_TRUE(ChefTabOpen(s)) << "never played: open";
        ASSERT_EQ(s(std::string("tap ") + kChefTab), "ok");
        ASSERT_EQ(s(std::string("tap ") + kChooser + "ButtonStart"), "ok");
        s("wait 4");
        ASSERT_EQ(s("scene"), "GamePlay");
        EXPECT_EQ(s("text Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "厨师锦标赛");
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
        s("wait 1.6");

        for (int id : {1, 4, 6, 2})
            ASSERT_EQ(s("tap IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"), "ok");
        ASSERT_EQ(s("tap SideFoodsHolder/SideFood3/Button"), "ok");
        // The order records the side dish as 22 and not by its button number 3, after the
        // ingredients in the order they were tapped.
        EXPECT_EQ(s("get LevelGenerator.championshipallMealsOrder"), "1 4 6 2 22");
        ASSERT_EQ(s("tap ChampionshipHolder/UndoHolder"), "ok");
        // Must be ignored: if it counted, 2 would go along with 22 and leave "1 4 6".
        ASSERT_EQ(s("tap ChampionshipHolder/UndoHolder"), "ok");  // during the first one's wait
        s("wait 0.3");
        EXPECT_EQ(s("get LevelGenerator.championshipallMealsOrder"), "1 4 6 2");
        ASSERT_EQ(s("tap ChampionshipHolder/UndoHolder"), "ok");
        s("wait 0.3");
        // With 2 taken off as well, the order is no longer ended and accepts more: 9 and then 2
        // give "1 4 6 9 2".
        EXPECT_EQ(s("get LevelGenerator.championshipEndOrder"), "false");
        ASSERT_EQ(s("tap IngredientsHolder/Ingredient9/Button"), "ok");
        ASSERT_EQ(s("tap IngredientsHolder/Ingredient2/Button"), "ok");
        EXPECT_EQ(s("get LevelGenerator.championshipallMealsOrder"), "1 4 6 9 2");

        // The clock has moved on since 09:59:00, so it is set again right before the submission.
        // The later launches reckon the rest from exactly ten o'clock.
        ASSERT_EQ(s("clock 2026-03-14 10:00:00"), "ok");
        ASSERT_EQ(s("tap ChampionshipHolder/SubmitHolder"), "ok");
        // The two hours, in seconds, and the moment are stored on the submission itself, before
        // the judges have finished, so leaving early does not avoid the rest.
        EXPECT_EQ(s("pref ChefTimer"), "7200");
        EXPECT_EQ(s("pref VremeQuit"), "3/14/2026 10:00:00 AM");
        s("wait 0.3");
        EXPECT_EQ(s("active Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder"), "1");
        s("wait 6.5");
        EXPECT_EQ(s("state Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard"),
                  "ChampionshipLeaderBoardShown");
        EXPECT_EQ(s("get MenuManager.popupType"), "4");
        // Looks for the player's row on the three places. If none has it, place stays -1 and the
        // ASSERT stops the test before it is used as an index into prize.
        int place = -1;
        for (int p = 0; p < 3; ++p) {
            const char* holders[] = {"FirstPlaceHolder", "SecondPlaceHolder", "ThirdPlaceHolder"};
            if (s(std::string("text ") + kBoard + holders[p] + "/Name" + std::to_string(p + 1)) == "你") place = p;
        }
        ASSERT_GE(place, 0);
        const int prize[] = {500, 100, 50};
        // The folder is new and nothing else was earned, so the stored balance is the prize alone,
        // for example 100 for second place.
        EXPECT_EQ(s.Int("pref coins"), prize[place]);

        ASSERT_EQ(s("back"), "ok");  // the leaderboard's back key goes home
        s("wait 4");
        ASSERT_EQ(s("scene"), "MainScene");
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        EXPECT_FALSE(ChefTabOpen(s));
        const std::string shown = RestShown(s);
        // Several seconds have passed since the submission, and the check accepts the full two
        // hours or any time in the minute below instead of fixing the second.
        EXPECT_TRUE(shown == "02:00:00" || shown.rfind("01:59:", 0) == 0) << shown;
        ASSERT_EQ(s("quit"), "ok");
    }
    {
        // 30 minutes after the championship.
        Session s(device, true);
        // Comes up ten seconds early and then sets the exact time: 7200 - 1800 = 5400 seconds,
        // shown as 01:30:00. After two more seconds it must read 01:29:58.
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 10:29:50"));
        ASSERT_EQ(s("clock 2026-03-14 10:30:00"), "ok");
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        EXPECT_EQ(RestShown(s), "01:30:00");
        EXPECT_FALSE(ChefTabOpen(s));
        s("wait 2");
        EXPECT_EQ(RestShown(s), "01:29:58");
        ASSERT_EQ(s("quit"), "ok");
    }
    {
        // An hour after the championship, with pauses, the menu's clock never shown.
        Session s(device, true);
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 10:59:50"));
        ASSERT_EQ(s("clock 2026-03-14 11:00:00"), "ok");
        // Pausing and resuming twice and then quitting gives the game several occasions to store
        // the rest. None of them may take off time that an earlier one has already taken off.
        ASSERT_EQ(s("pause"), "ok");
        ASSERT_EQ(s("resume"), "ok");
        s("wait 10");
        ASSERT_EQ(s("pause"), "ok");
        ASSERT_EQ(s("resume"), "ok");
        ASSERT_EQ(s("quit"), "ok");
    }
    // 3610 seconds have passed since ten o'clock, so 7200 - 3610 = 3590 are left. Taking the first
    // hour off twice would leave nothing.
    EXPECT_EQ(RunDriver({"pref ChefTimer", "pref VremeQuit"}, device).replies,
              (std::vector<std::string>{"3590", "3/14/2026 11:00:10 AM"}))
        << "the rest an hour in, not the time served counted twice";
    {
        Session s(device, true);
        // A minute before the end: the menu counts it down and opens the tab.
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 11:58:50"));
        // 7200 - 7140 leaves 60 seconds. The wait of 60.5 s then takes the countdown just past its
        // end with the chooser still open, so the tab must open without the menu being entered
        // again.
        ASSERT_EQ(s("clock 2026-03-14 11:59:00"), "ok");
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        EXPECT_EQ(RestShown(s), "00:01:00");
        EXPECT_FALSE(ChefTabOpen(s));
        s("wait 60.5");
        EXPECT_EQ(RestShown(s), "00:00:00");
        EXPECT_TRUE(ChefTabOpen(s));
        ASSERT_EQ(s("quit"), "ok");
    }
    {
        // Three hours after the championship: open again.
        Session s(device, true);
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 12:59:50"));
        ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
        EXPECT_TRUE(ChefTabOpen(s));
        // The championship counts as played, so the tab is open because the rest is over and not
        // because there never was one.
        EXPECT_EQ(s("pref ChefPlayed"), "1");
        ASSERT_EQ(s(std::string("tap ") + kChefTab), "ok");
        EXPECT_EQ(s("get GlobalVariables.GameplayMode"), "0");
    }
}

TEST(KitchenBackKeyDriven, BackKeyStateThreeOpensTheKitchensShopInEveryMode) {
    for (const char* mode : {"0", "1", "2"}) {
        SCOPED_TRACE(mode);
        Session s("kitchen-shop");
        ASSERT_TRUE(s.running());
        // Set before the load, so the kitchen scene comes up in the mode under test.
        ASSERT_EQ(s(std::string("set GlobalVariables.GameplayMode ") + mode), "ok");
        ASSERT_EQ(s("load GamePlay"), "ok");
        s("wait 3");
        // Both operations are called directly, so the same steps start the shift in all three
        // modes without tapping through their different opening pop-ups.
        ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGame"), "ok");
        ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGameChange"), "ok");
        s("wait 2");
        // Puts the menu into state 3 by hand, as the back key decides by this value what to do.
        // Opening the shop must then change it to 1.
        ASSERT_EQ(s("set MenuManager.popupType 3"), "ok");
        ASSERT_EQ(s("back"), "ok");
        s("wait 1");
        EXPECT_EQ(s("active Canvas/PopUps/ShopHolder"), "1");
        EXPECT_EQ(s("get MenuManager.popupType"), "1");
        EXPECT_EQ(s("text Canvas/PopUps/ShopHolder/AnimationHolder/Body/CoinsRow/CoinShopText"),
                  s("get GlobalVariables.coins"));
        // Modes 1 and 2 expect false while the shop is open, and mode 0 expects true; after
        // closing, all three expect true.
        EXPECT_EQ(s("get LevelGenerator.gameActive"), std::string(mode) == "0" ? "true" : "false")
            << "the shift is paused behind the shop, the championship has no clock to pause";
        ASSERT_EQ(s("tap Canvas/PopUps/ShopHolder/AnimationHolder/Body/ButtonClose"), "ok");
        s("wait 1");
        EXPECT_EQ(s("state Canvas/PopUps/ShopHolder"), "Closed");
        EXPECT_EQ(s("get LevelGenerator.gameActive"), "true") << "closing the shop resumes the shift";
    }
}

TEST(ChampionshipDriven, APlayerWhoNeverPlayedItFindsItOpenAfterAQuitAndARelaunch) {
    std::filesystem::path device;
    {
        Session s("never-played");
        device = s.dir();
        ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:00:00"));
        ASSERT_EQ(s("quit"), "ok");
    }
    // Half an hour later on the same folder. A quit without a championship must not leave a rest
    // behind that this launch would count down.
    Session s(device, true);
    ASSERT_NO_FATAL_FAILURE(ToMainMenu(s, "2026-03-14 09:30:00"));
    ASSERT_NO_FATAL_FAILURE(OpenWorldChooser(s));
    EXPECT_TRUE(ChefTabOpen(s));
}

}  // namespace
