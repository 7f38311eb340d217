/*
 * Checks the level clock of a running kitchen shift: what it shows, how it ticks, and what follows
 * when it runs out, pauses, or gains or loses seconds. A Shift builds the scene and sets the shift
 * state to a running career level. A test then sets countdown.left and either calls SetTimerText
 * directly or starts the tick and advances the engine. The shift controller joins the scene where
 * the ending matters, because it runs the delayed result. Mode, score and shift state are shared
 * globals, so tests set them after building the Shift and before acting on the clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ShiftTestScene.hpp"
#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "clocks/ClockFill.hpp"
#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"

namespace {

// One career shift in the small kitchen, running, level 5 of the first world.
// With the shift controller, which ends the shift when the clock reports 00:00.
struct Shift {
    // Declared before the engine, so the long clips are in place when the engine is built and are
    // put back after it is gone.
    ScopedLongClips clips;
    TestEngine t;
    LevelTimer* clock = nullptr;
    LevelGenerator* kitchen = nullptr;

    // With the controller, reaching 00:00 can run the whole ending. Tests that pass no argument
    // stay above zero, or check the clock alone.
    explicit Shift(bool withKitchen = false) {
        t.Add(ShiftSceneText() + (withKitchen ? "object LevelGenerator\n  + LevelGenerator\n" : ""));
        t.engine->Frames(1);  // every component's first frame
        clock = FindComponent<LevelTimer>("LevelTimer");
        kitchen = FindComponent<LevelGenerator>("LevelGenerator");
        // These globals outlive a single test, so each new Shift sets them again instead of
        // relying on what the last one left.
        GlobalVariables::GameplayMode = GameMode::Career;
        GlobalVariables::numberOfWorldSelected = 1;
        GlobalVariables::currentLevel = 5;
        ShiftState::Current().gameStarted = true;
        ShiftState::Current().gameActive = true;
        t.Logs();
    }
    // A missing label gives a text that no expected time matches, so the test fails with a
    // readable message instead of crashing.
    std::string Shown() const { return clock->timerText() ? clock->timerText()->text : "<no label>"; }
    Animator* ClockAnim() const { return FindComponent<Animator>("ClockHolder"); }
    float Fill() const { return clock->timerImage()->fillAmount(); }
    // Reads the object's own flag and not its parents', so an object under a hidden parent can
    // still count as active. A name that is not found counts as inactive.
    bool Active(const char* name) const {
        auto* o = Find(name);
        return o && o->activeSelf();
    }
    std::string Label(const char* name) const {
        auto* l = FindComponent<Text>(name);
        return l ? l->text : "<no label>";
    }
};

// The shift length the kitchen scene gives the clock.
constexpr float kShiftLength = 120;

// The clock without the shift controller, for ticking, pausing and time changes while the shift
// still has time left.
class LevelClock : public ::testing::Test {
protected:
    Shift s;
    LevelTimer& clock() { return *s.clock; }
};

// The clock with the shift controller, for what happens at 00:00.
class LevelClockEnding : public ::testing::Test {
protected:
    Shift s{true};
    LevelTimer& clock() { return *s.clock; }
};

// 120 seconds read as 02:00, and a full clock has a fill of 1.
TEST_F(LevelClock, StartsFromTheSceneShiftLength) {
    ASSERT_NE(s.clock, nullptr);
    EXPECT_FLOAT_EQ(clock().countdown.length, kShiftLength);
    EXPECT_EQ(s.Shown(), "02:00");
    EXPECT_FLOAT_EQ(s.Fill(), 1);
}

// Fractions of a second are dropped, not rounded: 90.7 shows 01:30. At one second or more the
// shift must stay active, which the loop checks after each text.
TEST_F(LevelClock, ShowsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{125, "02:05"}, {60, "01:00"},  {59, "00:59"},   {9, "00:09"},    {1, "00:01"},
                 {600, "10:00"}, {601, "10:01"}, {3599, "59:59"}, {90.7f, "01:30"}};
    for (auto c : cases) {
        clock().countdown.left = c.seconds;
        clock().SetTimerText();
        EXPECT_EQ(s.Shown(), c.shown) << c.seconds;
        EXPECT_TRUE(ShiftState::Current().gameActive) << c.seconds;
    }
    // 125 is 2 * 60 + 5, so the two number fields must agree with the label.
    clock().countdown.left = 125;
    clock().SetTimerText();
    EXPECT_EQ(clock().minutes, 2);
    EXPECT_EQ(clock().seconds, 5);
}

TEST(LevelClockTimeUp, NoTimeLeftEndsTheShift) {
    // Less than one whole second counts as time up, so 0.5 already ends the shift. The negative
    // values stand for penalties that overshoot: -61 must still read 00:00 and not a negative
    // minute.
    for (float left : {0.0f, 0.5f, -1.0f, -61.0f}) {
        Shift s(true);
        // All three powers are switched on first, so that finding them off afterwards shows the
        // ending cleared them.
        ShiftState::Current().hintsPowerActive = ShiftState::Current().tipsMasterPowerActive =
            ShiftState::Current().happyTimePowerActive = true;
        // The countdown must be playing beforehand, or the later check that it is silent would
        // prove nothing.
        SoundManager::Do(&SoundManager::Play_TimeCountDown);
        s.clock->countdown.left = left;
        s.clock->SetTimerText();
        EXPECT_EQ(s.Shown(), "00:00") << left;
        EXPECT_FALSE(ShiftState::Current().gameActive) << left;
        EXPECT_FALSE(ShiftState::Current().hintsPowerActive || ShiftState::Current().tipsMasterPowerActive ||
                     ShiftState::Current().happyTimePowerActive)
            << left;
        EXPECT_FALSE(SoundSource("TimeCountDown")->isPlaying()) << left;
        // Passing false asks that each button be untappable. Negating a call with true would be
        // satisfied by a single untappable one.
        EXPECT_TRUE(KitchenButtonsTappable(false)) << left;
        // The wait for the result runs as a coroutine on the controller, not on the clock.
        EXPECT_TRUE((s.kitchen->RunningCoroutines("EndOfShift") > 0)) << left;
        EXPECT_FALSE(s.Active("WinMenu") || s.Active("LoseMenu")) << "the result waits half a second";
    }
}

TEST(LevelClockTimeUp, EachModeEndsItsOwnWay) {
    {
        // Each mode gets its own block, so the first engine is destroyed before the next one is
        // built.
        Shift s(true);
        GlobalVariables::GameplayMode = GameMode::Championship;
        s.clock->countdown.left = 0;
        s.clock->SetTimerText();
        EXPECT_TRUE(s.t.Logged("Chef Championship MODE"));
        // In this mode time-up neither starts the career ending nor opens the time attack menu.
        EXPECT_FALSE((s.kitchen->RunningCoroutines("EndOfShift") > 0));
        EXPECT_FALSE(s.Active("TimeAttackEndMenu"));
    }
    {
        Shift s(true);
        GlobalVariables::GameplayMode = GameMode::TimeAttack;
        // The end menu must show this amount unchanged as its final text.
        ShiftState::Current().mealEarningFinal = 340;
        SoundManager::Do(&SoundManager::Play_GameplayMusic);
        s.clock->countdown.left = 0;
        s.clock->SetTimerText();
        EXPECT_TRUE(s.t.Logged("TimeAttack MODE"));
        EXPECT_FALSE((s.kitchen->RunningCoroutines("EndOfShift") > 0));
        // Time attack opens its menu within the SetTimerText call, with no frame in between,
        // unlike the career result, which waits.
        EXPECT_TRUE(s.Active("TimeAttackEndMenu"));
        EXPECT_EQ(s.Label("TimeAttackFinalText"), "340");
        EXPECT_FALSE(SoundSource("GameplayMusic")->isPlaying());
        EXPECT_EQ(SoundSource("Win")->playCount(), 1);
    }
}

// The first second is taken off after a full second, not at the start: half a second in, the clock
// still has 120, and at one second it has 119.
TEST_F(LevelClock, TicksOnceASecondWhileTheShiftRuns) {
    clock().StartLevelTimer();
    s.t.engine->Advance(0.5);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength);
    s.t.engine->Advance(0.5);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength - 1);
    EXPECT_EQ(s.Shown(), "01:59");
    EXPECT_NEAR(s.Fill(), (kShiftLength - 1) / kShiftLength, 1e-5);
    s.t.engine->Advance(3);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength - 4);
    EXPECT_EQ(s.Shown(), "01:56");
}

// The colour follows the fill, which is seconds left divided by 120. The steps stop on both sides
// of each limit: 80 and 79 seconds around 0.66, 40 and 39 around 0.33.
TEST_F(LevelClock, FillTurnsYellowThenRed) {
    clock().StartLevelTimer();
    s.t.engine->Advance(40);  // 80 left: 0.667
    EXPECT_EQ(clock().timerImage()->color, clock().MyGreen);
    s.t.engine->Advance(1);  // 79 left: 0.658
    // Any fill in the middle band gives the same yellow, so 0.5 serves as a sample here. The exact
    // colour is pinned by the threshold test.
    EXPECT_EQ(clock().timerImage()->color, ClockFillColour(0.5f, clock().MyGreen));
    s.t.engine->Advance(39);  // 40 left: 0.333
    EXPECT_EQ(clock().timerImage()->color, ClockFillColour(0.5f, clock().MyGreen));
    s.t.engine->Advance(1);  // 39 left: 0.325
    EXPECT_EQ(clock().timerImage()->color, Color::Red());
}

// Both limits belong to the upper band: 0.66 is still green and 0.33 still yellow. Green is passed
// in by the caller, while yellow and red come from the function itself.
TEST(ClockFill, ColourThresholds) {
    const Color green{0.01961f, 0.97255f, 0.4549f, 1};
    const Color yellow{1, 0.9215686f, 0.0156863f, 1};
    const struct {
        float fill;
        Color colour;
    } cases[] = {{1, green},      {0.66f, green},          {0.6599f, yellow}, {0.5f, yellow},
                 {0.33f, yellow}, {0.3299f, Color::Red()}, {0, Color::Red()}};
    for (auto c : cases) EXPECT_EQ(ClockFillColour(c.fill, green), c.colour) << c.fill;
}

// From 12, the first tick leaves 11 and changes nothing. The second leaves 10 and starts both the
// animation and the sound.
TEST_F(LevelClock, LastTenSecondsStartOnTheTickThatLeavesTen) {
    clock().countdown.left = 12;
    clock().StartLevelTimer();
    s.t.engine->Advance(1);
    EXPECT_EQ(s.ClockAnim()->currentState(), "ClockIdle");
    EXPECT_EQ(SoundSource("TimeCountDown")->playCount(), 0);
    s.t.engine->Advance(1);
    EXPECT_FLOAT_EQ(clock().countdown.left, 10);
    EXPECT_EQ(s.ClockAnim()->currentState(), "ClockLastTenSecondsAndEnd");
    EXPECT_TRUE(SoundSource("TimeCountDown")->isPlaying());
    s.t.engine->Advance(2);
    // Two more ticks, down to 8, must not start the sound again.
    EXPECT_EQ(SoundSource("TimeCountDown")->playCount(), 1);
}

// The animation and the sound start under different conditions. Taking two seconds off starts the
// animation at 9 or 10, but the sound needs a tick that lands on 10. From 12 the change itself
// reaches 10 and the next tick leaves 9, so the sound stays off.
TEST(LevelClockLastTen, AJumpOverTenPlaysNoCountdown) {
    for (float from : {11.0f, 12.0f}) {
        Shift s;
        s.clock->countdown.left = from;
        s.clock->StartLevelTimer();
        s.clock->AddOrRemoveTime(-2);  // 9, or exactly 10 without a tick
        EXPECT_EQ(s.ClockAnim()->currentState(), "ClockLastTenSecondsAndEnd") << from;
        s.t.engine->Advance(3);
        // Two seconds removed plus three ticks make five: 11 ends at 6 and 12 at 7.
        EXPECT_FLOAT_EQ(s.clock->countdown.left, from - 5) << from;
        EXPECT_EQ(SoundSource("TimeCountDown")->playCount(), 0) << from;
    }
}

// ---- Result screen ---------------------------------------------------------

struct ResultCase {
    int goal;
    int score;
    int stars;  // 0: lost
};

// Meeting the goal wins one star; going more than 10 percent over gives two, more than 30 percent
// three. A goal of 15 puts the limits at 16.5 and 19.5, so 16 earns one star, 17 two, 19 two and
// 20 three. Rounding those limits up would cost 17 and 20 a star.
TEST(LevelClockResult, StarsByTheGoalsMargins) {
    const ResultCase cases[] = {
        {1000, 999, 0}, {1000, 1000, 1}, {1000, 1100, 1}, {1000, 1101, 2}, {1000, 1300, 2}, {1000, 1301, 3},
        {15, 14, 0},    {15, 15, 1},     {15, 16, 1},     {15, 17, 2},     {15, 19, 2},     {15, 20, 3},
    };
    for (auto c : cases) {
        Shift s(true);
        ScopedLevelTable table(c.goal);
        ShiftState::Current().score = c.score;
        ShiftState::Current().tipsEarningsFinal = 0;
        // Called directly, this shows the result at once, so no time has to be advanced.
        s.kitchen->ShowWinLosePopUpWithDelay();
        const bool won = c.stars > 0;
        std::string what = std::to_string(c.score) + "/" + std::to_string(c.goal);
        EXPECT_EQ(s.Active("WinMenu"), won) << what;
        EXPECT_EQ(s.Active("LoseMenu"), !won) << what;
        EXPECT_EQ(ShiftState::Current().winGame, won) << what;
        EXPECT_EQ(MenuManager::popupType, PopupType::NoBackAction) << what;
        // StarsFor gives at least one star even for a score below the goal, so its answer cannot
        // be used to tell a win from a loss.
        EXPECT_EQ(LevelTimer::StarsFor(c.score, c.goal), std::max(c.stars, 1)) << what;
        if (!won) continue;
        EXPECT_EQ(s.Active("Star2Holder"), c.stars >= 2) << what;
        EXPECT_EQ(s.Active("Star3Holder"), c.stars == 3) << what;
        auto* state = FindComponent<GlobalVariables>("GlobalVariables");
        ASSERT_TRUE(state);
        // The size is asserted before indexing. Level 5 is stored at index 4, and the star count
        // is kept as text.
        ASSERT_EQ(state->world1Stars.size(), 60u);
        EXPECT_EQ(state->world1Stars[4], std::to_string(c.stars)) << what;
    }
}

TEST(LevelClockResult, LabelsShowMealsTipsAndTheColouredScore) {
    {
        Shift s(true);
        ScopedLevelTable table(1000);
        ShiftState::Current().score = 1250;
        ShiftState::Current().tipsEarningsFinal = 200;
        s.kitchen->ShowWinLosePopUpWithDelay();
        // Meal earnings are the score without the tips: 1250 - 200 = 1050. The losing case below
        // works the same way: 900 - 120 = 780.
        EXPECT_EQ(ShiftState::Current().mealEarningFinal, 1050);
        EXPECT_EQ(s.Label("IngredientsScoreWinText"), "1050");
        EXPECT_EQ(s.Label("TipsScoreWinText"), "200");
        // The colour tag wraps the score alone and leaves the goal plain. It is green for a win
        // and red for a loss.
        EXPECT_EQ(s.Label("GoalFinalWinText"), "<color=#00ff00ff>1250</color>/1000");
    }
    {
        Shift s(true);
        ScopedLevelTable table(1000);
        ShiftState::Current().score = 900;
        ShiftState::Current().tipsEarningsFinal = 120;
        s.kitchen->ShowWinLosePopUpWithDelay();
        EXPECT_EQ(s.Label("IngredientsScoreLoseText"), "780");
        EXPECT_EQ(s.Label("TipsScoreLoseText"), "120");
        EXPECT_EQ(s.Label("GoalFinalLoseText"), "<color=#ff0000ff>900</color>/1000");
    }
}

TEST(LevelClockResult, SoundsAndChannelOfEachEnding) {
    for (bool win : {true, false}) {
        Shift s(true);
        RecordingHost host;
        // Set after the scene's first frame, so messages sent during start-up are not recorded.
        HostActivity::SetCurrent(&host);
        ScopedLevelTable table(1000);
        // A score equal to the goal is the smallest win.
        ShiftState::Current().score = win ? 1000 : 10;
        SoundManager::Do(&SoundManager::Play_GameplayMusic);
        SoundManager::Do(&SoundManager::Play_CustomerMad);
        SoundManager::Do(&SoundManager::Play_TimeCountDown);
        // A leftover resume position is planted here, because the ending has to clear it as well
        // as stop the sound.
        SoundManager::resumeCountdownTime = 2.5f;
        s.kitchen->ShowWinLosePopUpWithDelay();
        // The host is a local object, so it is detached before it goes out of scope at the end of
        // the loop body.
        HostActivity::SetCurrent(nullptr);
        EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "ADShowNative 108") << win;
        EXPECT_FALSE(SoundSource("GameplayMusic")->isPlaying()) << win;
        EXPECT_FALSE(SoundSource("CustomerMad")->isPlaying()) << win;
        EXPECT_FALSE(SoundSource("TimeCountDown")->isPlaying()) << win;
        EXPECT_EQ(SoundManager::resumeCountdownTime, 0) << win;
        EXPECT_EQ(SoundSource("Win")->playCount(), win ? 1 : 0);
        EXPECT_EQ(SoundSource("Lose")->playCount(), win ? 0 : 1);
    }
}

TEST(LevelClockResult, HidesSmokeAndHints) {
    Shift s(true);
    ScopedLevelTable table(1000);
    ShiftState::Current().score = 1500;
    SetActive(Find("AnimationHolder/SmokeHolder/SmokeParticleMidle"), true);
    // The nesting is slot, then its button, then the hint as the button's first child. All 14
    // hints are switched on so that hiding them can be seen.
    for (int i = 0; i < 14; ++i) SetActive(ChildOf(ChildOf(ChildOf(Find("IngredientsHolder"), i), 0), 0), true);
    s.kitchen->ShowWinLosePopUpWithDelay();
    EXPECT_FALSE(s.Active("SmokeParticleRight"));
    EXPECT_FALSE(s.Active("SmokeParticleLeft"));
    EXPECT_FALSE(s.Active("SmokeParticleMidle"));
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE(ChildOf(ChildOf(ChildOf(Find("IngredientsHolder"), i), 0), 0)->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ChildOf(ChildOf(ChildOf(Find("SideFoodsHolder"), i), 0), 0)->activeSelf());
}

// A win must set both the stored value and the global flag; a loss must leave both unset.
TEST(LevelClockResult, OnlyAWonTutorialStoresTutorialPassed) {
    for (bool win : {true, false}) {
        Shift s(true);
        ScopedLevelTable table(1000);
        ShiftState::Current().tutorial = true;
        ShiftState::Current().score = win ? 1200 : 300;
        s.kitchen->ShowWinLosePopUpWithDelay();
        EXPECT_EQ(Store::Current().GetInt("tutorialPassed"), win ? 1 : 0) << win;
        EXPECT_EQ(GlobalVariables::tutorialPassed, win) << win;
    }
}

TEST(LevelClockResult, ALevelBeyondTheTableUsesTheNearestRecord) {
    Shift s(true);
    ScopedLevelTable table(1000);
    // The table built above holds 60 levels, so 75 lies past its end. The result must still find a
    // goal: 999 loses by one point and the label shows 1000.
    GlobalVariables::currentLevel = 75;
    ShiftState::Current().score = 999;
    s.kitchen->ShowWinLosePopUpWithDelay();
    EXPECT_TRUE(s.Active("LoseMenu"));
    EXPECT_EQ(s.Label("GoalFinalLoseText"), "<color=#ff0000ff>999</color>/1000");
}

// A world's last level has no next level: its win screen offers restart in
// the next button's place; a loss there, or a win before it, changes nothing.
TEST(LevelClockResult, TheWorldsLastLevelOffersRestartInPlaceOfNext) {
    // The three rows separate the two conditions: last level won, last level lost, and the level
    // before it won. The buttons change in the first row alone.
    struct Case {
        int level, score;
        bool adapted;
    } const cases[] = {{60, 1500, true}, {60, 500, false}, {59, 1500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", score " + std::to_string(c.score));
        Shift s(true);
        ScopedLevelTable table(1000);
        GlobalVariables::currentLevel = c.level;
        ShiftState::Current().score = c.score;
        GameObject* buttons = Find("WinMenu/AnimationHolder/WinHolder/AnimationHolder/ButtonsHolder");
        ASSERT_NE(buttons, nullptr);
        GameObject* next = buttons->Find("ButtonNext");
        GameObject* restart = buttons->Find("ButtonRestart");
        ASSERT_TRUE(next && restart);
        // Copied before the result opens, because the win screen may move the restart button to
        // the next button's place.
        const Vec2 nextAt = next->rect.anchoredPosition, restartAt = restart->rect.anchoredPosition;
        // If both buttons stood at the same x, a moved button could not be told from an unmoved
        // one.
        ASSERT_NE(nextAt.x, restartAt.x);
        s.kitchen->ShowWinLosePopUpWithDelay();
        EXPECT_EQ(next->activeSelf(), !c.adapted);
        EXPECT_EQ(buttons->Find("ButtonRestartBG")->activeSelf(), !c.adapted);
        EXPECT_TRUE(restart->activeSelf());
        EXPECT_FLOAT_EQ(restart->rect.anchoredPosition.x, c.adapted ? nextAt.x : restartAt.x);
        EXPECT_FLOAT_EQ(restart->rect.anchoredPosition.y, c.adapted ? nextAt.y : restartAt.y);
    }
}

// The tick to zero shows 00:00 at once, while the win menu needs the further half second.
TEST(LevelClockResult, TimeUpShowsTheResultHalfASecondLater) {
    Shift s(true);
    ScopedLevelTable table(1000);
    ShiftState::Current().score = 1000;
    s.clock->countdown.left = 1;
    s.clock->StartLevelTimer();
    s.t.engine->Advance(1);
    EXPECT_EQ(s.Shown(), "00:00");
    EXPECT_FALSE(s.Active("WinMenu"));
    s.t.engine->Advance(0.5);
    EXPECT_TRUE(s.Active("WinMenu"));
    // The tick has to be finished too, or the clock would go on counting below zero behind the
    // result.
    EXPECT_EQ(s.clock->RunningCoroutines("TimerDecrease"), 0);
}

// ---- Pause and resume ------------------------------------------------------

TEST_F(LevelClock, PauseStopsTheClockAndItsCountdown) {
    RecordingHost host;
    HostActivity::SetCurrent(&host);
    clock().countdown.left = 12;
    clock().StartLevelTimer();
    s.t.engine->Advance(2);  // 10 left: the countdown plays
    // The tick at three seconds leaves 9, and the sound that began at two seconds is now 1.2
    // seconds in. That position is what the pause must save.
    s.t.engine->Advance(1.2);
    clock().PauseGame();
    HostActivity::SetCurrent(nullptr);
    EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "ADShowNative 101 | TestADInterstitial");
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_TRUE(clock().isPause);
    EXPECT_EQ(clock().RunningCoroutines("TimerDecrease"), 0);
    EXPECT_EQ(s.ClockAnim()->speed, 0);
    EXPECT_NEAR(SoundManager::resumeCountdownTime, 1.2, 1e-3);
    EXPECT_EQ(FindComponent<Animator>("Tips/Tip/Coins")->speed, 0);
    s.t.engine->Advance(5);
    // Five seconds pass under the pause without a tick.
    EXPECT_FLOAT_EQ(clock().countdown.left, 9);
}

// Resuming undoes each part of the pause: flags, animation speed, sound position and tick. The
// saved sound position is used once and then reset to 0.
TEST_F(LevelClock, ResumeContinuesWhereThePauseLeftOff) {
    clock().countdown.left = 12;
    clock().StartLevelTimer();
    s.t.engine->Advance(3.2);  // 9 left; the countdown is 1.2 s in
    clock().PauseGame();
    s.t.engine->Advance(4);
    // Marks a customer as waiting at the first counter, so that resuming has a patience timer to
    // restart.
    ShiftState::Current().counters[0].customerActive = true;
    clock().SetGameActive();
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_FALSE(clock().isPause);
    EXPECT_EQ(s.ClockAnim()->speed, 1);
    EXPECT_TRUE(SoundSource("TimeCountDown")->isPlaying());
    EXPECT_NEAR(SoundSource("TimeCountDown")->time(), 1.2, 1e-3);
    EXPECT_EQ(SoundManager::resumeCountdownTime, 0);
    EXPECT_EQ(FindComponent<Animator>("Tips/Tip/Coins")->speed, 1);
    EXPECT_EQ(FindComponent<CustomerTimer>("CustomerTimerBar")->RunningCoroutines("TimerDecrease"), 1);
    s.t.engine->Advance(1);
    EXPECT_FLOAT_EQ(clock().countdown.left, 8);
}

// The smoke is hidden as soon as the pause begins. After resuming it returns late: still hidden at
// 0.4 seconds, visible at 0.6.
TEST_F(LevelClock, PausingAMadCustomerHidesTheSmokeUntilHalfASecondAfterResuming) {
    ShiftState::Current().counters[0].isMadCustomer = true;
    clock().StartLevelTimer();
    clock().PauseGame();
    EXPECT_TRUE(s.t.Logged("isMadCustomer True"));
    EXPECT_FALSE(s.Active("SmokeParticleRight"));
    EXPECT_FALSE(s.Active("SmokeParticleLeft"));
    clock().SetGameActive();
    s.t.engine->Advance(0.4);
    EXPECT_FALSE(s.Active("SmokeParticleRight"));
    s.t.engine->Advance(0.2);
    EXPECT_TRUE(s.Active("SmokeParticleRight"));
    EXPECT_TRUE(s.Active("SmokeParticleLeft"));
}

// With gameStarted false, the resume call must leave even isPause as it was and start no tick.
TEST_F(LevelClock, ResumeBeforeTheShiftStartedChangesNothing) {
    ShiftState::Current().gameStarted = false;
    ShiftState::Current().gameActive = false;
    clock().isPause = true;
    clock().SetGameActive();
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_TRUE(clock().isPause);
    EXPECT_EQ(clock().RunningCoroutines("TimerDecrease"), 0);
    s.t.engine->Advance(2);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength);
}

// Resuming makes the shift active again, but a freeze hold still keeps the tick from starting, so
// all 120 seconds remain.
TEST_F(LevelClock, ResumeDuringAFreezeLeavesTheClockStopped) {
    clock().StartLevelTimer();
    clock().PauseGame();
    ShiftState::Current().Hold(ShiftState::kFreezeHold);
    clock().SetGameActive();
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_EQ(clock().RunningCoroutines("TimerDecrease"), 0);
    s.t.engine->Advance(3);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength);
}

// Starting a clock that already runs must neither add a second tick nor restart the current
// second. Half a second plus 3.5 makes four ticks, leaving 116; a restarted second would leave
// 117.
TEST_F(LevelClock, ResumingARunningShiftKeepsOneSecondPerTick) {
    clock().StartLevelTimer();
    s.t.engine->Advance(0.5);
    clock().SetGameActive();
    clock().StartLevelTimer();
    EXPECT_EQ(clock().RunningCoroutines("TimerDecrease"), 1);
    s.t.engine->Advance(3.5);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength - 4);
}

// The resume call comes during the half-second wait. It must not revive the shift, and the result
// must still arrive exactly once.
TEST_F(LevelClockEnding, AShiftWhoseTimeIsUpStaysOver) {
    ScopedLevelTable table(1000);
    ShiftState::Current().score = 1000;
    clock().countdown.left = 1;
    clock().StartLevelTimer();
    s.t.engine->Advance(1);
    clock().SetGameActive();  // a resume button pressed over the result
    EXPECT_FALSE(ShiftState::Current().gameActive);
    s.t.engine->Advance(3);
    EXPECT_FLOAT_EQ(clock().countdown.left, 0);
    EXPECT_EQ(SoundSource("Win")->playCount(), 1);
}

// In this mode pausing and resuming switch the flags but leave animation speeds alone, and
// resuming starts no tick.
TEST_F(LevelClock, ChampionshipPauseLeavesTheKitchenAlone) {
    GlobalVariables::GameplayMode = GameMode::Championship;
    clock().PauseGame();
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_TRUE(clock().isPause);
    EXPECT_EQ(s.ClockAnim()->speed, 1);
    EXPECT_EQ(FindComponent<Animator>("Tips/Tip/Coins")->speed, 1);
    clock().SetGameActive();
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_EQ(clock().RunningCoroutines("TimerDecrease"), 0);
}

// ---- Time attack bonus and penalty ----------------------------------------

TEST_F(LevelClock, AddedSecondsShowGreenAndStopAtTheShiftLength) {
    clock().countdown.left = 50;
    // Writing countdown.left does not move the picture, so the fill is set to match 50 of 120
    // seconds before the change.
    clock().timerImage()->SetFillAmount(50.0f / kShiftLength);
    clock().AddOrRemoveTime(2);
    // The object keeps its name whatever the amount; its text is replaced with the signed number
    // of seconds.
    auto* label = FindComponent<Text>("AddTimeSecHolder/+10");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "+2");
    EXPECT_EQ(label->color, clock().Add2GreenMain);
    EXPECT_EQ(label->outlineColor, clock().Add2GreenOutline);
    EXPECT_EQ(FindComponent<Animator>("AddTimeSecHolder")->currentState(), "AddTime");
    EXPECT_FLOAT_EQ(clock().countdown.left, 52);
    EXPECT_EQ(s.Shown(), "00:52");
    EXPECT_NEAR(s.Fill(), 52.0 / kShiftLength, 1e-5);
    EXPECT_EQ(s.ClockAnim()->currentState(), "ClockIdle");

    // 119 + 2 would be 121, so the gain is cut off at the shift length of 120.
    clock().countdown.left = kShiftLength - 1;
    clock().AddOrRemoveTime(2);
    EXPECT_FLOAT_EQ(clock().countdown.left, kShiftLength);
}

// Dropping from 11 to 9 starts the last-seconds animation without waiting for a tick. The label
// differs from a bonus in sign, text colour and outline.
TEST_F(LevelClock, RemovedSecondsShowRed) {
    clock().countdown.left = 11;
    clock().AddOrRemoveTime(-2);
    auto* label = FindComponent<Text>("AddTimeSecHolder/+10");
    EXPECT_EQ(label->text, "-2");
    EXPECT_EQ(label->color, clock().Remove2RedMain);
    EXPECT_EQ(label->outlineColor, Color::White());
    EXPECT_FLOAT_EQ(clock().countdown.left, 9);
    EXPECT_EQ(s.Shown(), "00:09");
    EXPECT_EQ(s.ClockAnim()->currentState(), "ClockLastTenSecondsAndEnd");
}

// The seconds change at once, from 40 to 42, but label and fill are left as they were while the
// shift is not active.
TEST_F(LevelClock, APausedClockTakesTheChangeButShowsItLater) {
    ShiftState::Current().gameActive = false;
    clock().countdown.left = 40;
    clock().AddOrRemoveTime(2);
    EXPECT_FLOAT_EQ(clock().countdown.left, 42);
    EXPECT_EQ(s.Shown(), "02:00");
    EXPECT_FLOAT_EQ(s.Fill(), 1);
}

TEST_F(LevelClockEnding, APenaltyPastZeroEndsTheShiftAtOnce) {
    GlobalVariables::GameplayMode = GameMode::TimeAttack;
    clock().countdown.left = 1;
    clock().timerImage()->SetFillAmount(1.0f / kShiftLength);
    clock().StartLevelTimer();
    clock().AddOrRemoveTime(-2);
    // The upper end is capped but the lower end is not: 1 - 2 stays at -1. Just the label and the
    // fill stop at zero.
    EXPECT_FLOAT_EQ(clock().countdown.left, -1);
    EXPECT_EQ(s.Shown(), "00:00");
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_TRUE(s.Active("TimeAttackEndMenu"));
    EXPECT_FLOAT_EQ(s.Fill(), 0);
    EXPECT_EQ(clock().timerImage()->color, Color::Red());
}

}  // namespace
