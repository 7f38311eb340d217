/*
 * Drives one CustomerTimer through simulated seconds and checks the patience left, the fill and
 * colour of the bar, the customer's face and the mad sound. StartCustomerTimer marks the counter
 * as occupied and runs the TimerDecrease coroutine, which takes one second off per tick;
 * ResetCustomerTimer refills the bar and starts the next countdown 0.7 s later. The test and the
 * timer share ShiftState::Current(), so a pause is made by writing gameActive or by a hold. Steps
 * of time add up within a test, so changing one moves the later checks against the ticks.
 */
#include <gtest/gtest.h>

#include "ShiftTestScene.hpp"
#include "clocks/ClockFill.hpp"
#include "clocks/CustomerTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Image.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "state/GlobalVariables.hpp"

namespace {

class Patience : public ::testing::Test {
protected:
    // Declared before the engine, so it is constructed first and destroyed last and covers the
    // engine's whole life.
    ScopedLongClips clips;
    TestEngine t;
    CustomerTimer* bar = nullptr;

    void SetUp() override {
        t.Add(ShiftSceneText());
        t.engine->Frames(1);
        bar = FindComponent<CustomerTimer>("CustomerTimerBar");
        ASSERT_TRUE(bar);
        GlobalVariables::GameplayMode = GameMode::Career;
        // Patience runs down only while the shift is active, so the tests begin with a running
        // shift and switch it off themselves where they need to.
        ShiftState::Current().gameStarted = true;
        ShiftState::Current().gameActive = true;
        t.Logs();
    }
    std::string Face() const { return bar->Character()->currentState(); }
    float Fill() const { return bar->timerImage()->fillAmount(); }
    Color Colour() const { return bar->timerImage()->color; }
    // Counts the coroutines and not just whether one runs: two at once would take two seconds off
    // the bar per second.
    int Countdowns() const { return bar->RunningCoroutines("TimerDecrease"); }
    void Seconds(double s) { t.engine->Advance(s); }
};

TEST_F(Patience, StartsWithTwelveSecondsAndAFullGreenBar) {
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
    EXPECT_FLOAT_EQ(bar->countdown.length, 12);
    EXPECT_FLOAT_EQ(Fill(), 1);
}

// Follows the bar through its colour bands. With 12 seconds given, 8 left (0.67) is still green, 7
// (0.58) to 4 (0.33) are yellow, and 3 (0.25) turns red. Face, mad flag and sound change on the
// same ticks, so a shifted threshold fails in several places.
TEST_F(Patience, EachTickDrainsTheBarAndChangesTheFace) {
    // Half a bar lies inside the middle band, so this asks the shared colour function for its
    // yellow instead of repeating the value.
    const Color yellow = ClockFillColour(0.5f, bar->MyGreen);
    const struct {
        int left;
        const char* face;
        Color colour;
    } ticks[] = {
        {11, "CharacterIdle", bar->MyGreen}, {10, "CharacterIdle", bar->MyGreen}, {9, "CharacterIdle", bar->MyGreen},
        {8, "CharacterIdle", bar->MyGreen},  {7, "CharacterNervous", yellow},     {6, "CharacterNervous", yellow},
        {5, "CharacterNervous", yellow},     {4, "CharacterNervous", yellow},     {3, "CharacterMad", Color::Red()},
        {2, "CharacterMad", Color::Red()},   {1, "CharacterMad", Color::Red()},
    };
    bar->StartCustomerTimer();
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive);
    for (auto tick : ticks) {
        // The first second comes off one second after the start, not at the start, so the first
        // row expects 11.
        Seconds(1);
        EXPECT_FLOAT_EQ(bar->countdown.left, float(tick.left));
        EXPECT_NEAR(Fill(), tick.left / 12.0, 1e-5) << tick.left;
        EXPECT_EQ(Colour(), tick.colour) << tick.left;
        EXPECT_EQ(Face(), tick.face) << tick.left;
        EXPECT_EQ(ShiftState::Current().counters[0].isMadCustomer, tick.left <= 3) << tick.left;
        EXPECT_EQ(SoundSource("CustomerMad")->isPlaying(), tick.left <= 3) << tick.left;
    }
    // The mad sound runs on from the first red tick; it is not restarted.
    EXPECT_EQ(SoundSource("CustomerMad")->playCount(), 1);
}

TEST_F(Patience, TheTwelfthTickSendsTheCustomerAwayAngry) {
    ShiftState::Current().hintsPowerActive = true;
    // Switched on by hand, so that finding it off after the departure proves that the departure
    // did it.
    SetActive(ChildOf(ChildOf(ChildOf(Find("IngredientsHolder"), 4), 0), 0), true);
    bar->StartCustomerTimer();
    Seconds(11);
    EXPECT_EQ(Face(), "CharacterMad");
    // This tick uses up the last second. Departure and reset happen within it, which is why the
    // bar reads 12 and full afterwards and never shows 0 here.
    Seconds(1);
    EXPECT_EQ(Face(), "CharacterMadDeparting");
    EXPECT_FALSE(SoundSource("CustomerMad")->isPlaying());
    EXPECT_TRUE(SoundSource("CustomerMadDeparting")->isPlaying());
    EXPECT_FALSE(ChildOf(ChildOf(ChildOf(Find("IngredientsHolder"), 4), 0), 0)->activeSelf());
    // Reset for the next customer at once.
    EXPECT_FALSE(ShiftState::Current().counters[0].isMadCustomer);
    EXPECT_FALSE(ShiftState::Current().counters[0].customerActive);
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(Colour(), bar->MyGreen);
    EXPECT_EQ(Countdowns(), 0);
    EXPECT_TRUE(bar->IsInvoking("GenerateNewOrder"));
    t.Logs();
    // The next order is asked for 0.3 s later (no kitchen here: a logged miss).
    Seconds(0.3);
    EXPECT_FALSE(bar->IsInvoking("GenerateNewOrder"));
    EXPECT_TRUE(t.Logged("LevelGenerator"));
    EXPECT_FALSE(ShiftState::Current().counters[0].customerActive);
    // The next countdown 0.7 s after the reset.
    Seconds(0.4);
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive);
    EXPECT_EQ(Countdowns(), 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->countdown.left, 11);
}

// The power has to be on before the reset, which fixes the length of the next patience. The
// countdown begins after 0.7 s; 12 ticks leave 1 second and a mad face, and the 13th sends the
// customer away.
TEST_F(Patience, HappyTimeAtTheResetGivesThirteenSeconds) {
    ShiftState::Current().happyTimePowerActive = true;
    bar->ResetCustomerTimer();
    EXPECT_FLOAT_EQ(bar->countdown.left, 13);
    Seconds(0.7);
    ASSERT_EQ(Countdowns(), 1);
    Seconds(12);
    EXPECT_FLOAT_EQ(bar->countdown.left, 1);
    EXPECT_EQ(Face(), "CharacterMad");
    Seconds(1);
    EXPECT_EQ(Face(), "CharacterMadDeparting");
}

TEST_F(Patience, AddTimeNeverPassesThePatienceGivenAtTheStart) {
    bar->AddTime();  // full bar
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
    EXPECT_FLOAT_EQ(Fill(), 1);
    bar->StartCustomerTimer();
    Seconds(5);
    EXPECT_FLOAT_EQ(bar->countdown.left, 7);
    // From 7 the bar goes up to 12 and no further. The running countdown carries on, so the next
    // tick gives 11.
    bar->AddTime();
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
    EXPECT_FLOAT_EQ(Fill(), 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->countdown.left, 11);
}

// The customer counts as present even though no countdown starts: customerActive and the ticking
// are separate things.
TEST_F(Patience, NoTickWhileTheShiftIsNotRunning) {
    ShiftState::Current().gameActive = false;
    bar->StartCustomerTimer();
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive);
    EXPECT_EQ(Countdowns(), 0);
    Seconds(3);
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
}

TEST_F(Patience, AShortPauseKeepsOneCountdown) {
    bar->StartCustomerTimer();
    Seconds(1.2);  // 11 left, next tick at 2.0
    ShiftState::Current().gameActive = false;
    Seconds(0.3);
    ShiftState::Current().gameActive = true;
    // The first countdown is still waiting for its tick at 2.0, so none of these three calls may
    // add another. The values below prove it: 10 left at 2.0 and 8 left at 4.0.
    bar->ContinueCustomerTimer();
    bar->ContinueCustomerTimer();
    bar->StartCustomerTimer();
    EXPECT_EQ(Countdowns(), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->countdown.left, 10);
    Seconds(2);
    EXPECT_FLOAT_EQ(bar->countdown.left, 8);
}

// A tick already being waited for lands even when the shift has stopped: 11 at 1.0, 10 at 2.0, and
// then the coroutine ends. Continuing starts a fresh full second, which gives 9.
TEST_F(Patience, ALongPauseCostsAtMostOneSecond) {
    bar->StartCustomerTimer();
    Seconds(1.5);
    ShiftState::Current().gameActive = false;
    Seconds(3);  // one more tick at 2.0, then the countdown ends
    EXPECT_FLOAT_EQ(bar->countdown.left, 10);
    EXPECT_EQ(Countdowns(), 0);
    ShiftState::Current().gameActive = true;
    bar->ContinueCustomerTimer();
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->countdown.left, 9);
}

TEST_F(Patience, ServingStopsTheCountdownAtOnce) {
    bar->StartCustomerTimer();
    Seconds(9);  // mad
    bar->StopCustomerTimer();
    // The reset also clears the mad flag that nine seconds of waiting had set, and its 0.7 s delay
    // is what the two short steps below measure.
    bar->ResetCustomerTimer();
    EXPECT_EQ(Countdowns(), 0);
    EXPECT_FALSE(ShiftState::Current().counters[0].isMadCustomer);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->countdown.left, 12);
    Seconds(0.1);
    EXPECT_EQ(Countdowns(), 1);
    // A second reset before the countdown restarts counts its 0.7 s anew.
    bar->ResetCustomerTimer();
    // The reset ended the running countdown without a call to StopCustomerTimer. After 0.5 s
    // nothing runs yet; at 0.5 + 0.2 = 0.7 s the new one does.
    Seconds(0.5);
    EXPECT_EQ(Countdowns(), 0);
    Seconds(0.2);
    EXPECT_EQ(Countdowns(), 1);
}

TEST_F(Patience, AHoldOfTheShiftStopsThePatienceAndTheCustomerStays) {
    bar->StartCustomerTimer();
    Seconds(1.5);
    // A hold stops the ticking without clearing gameActive. Continuing under the hold has no
    // effect on the time left, so the test continues once more after the release.
    ShiftState::Current().Hold(ShiftState::kFreezeHold);
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive) << "the customer is still at the counter";
    Seconds(0.5);  // the waiting tick still lands, then the countdown ends
    EXPECT_FLOAT_EQ(bar->countdown.left, 10);
    EXPECT_EQ(Countdowns(), 0);
    bar->ContinueCustomerTimer();
    Seconds(3);
    EXPECT_FLOAT_EQ(bar->countdown.left, 10) << "no tick while held";
    ShiftState::Current().Release(ShiftState::kFreezeHold);
    bar->ContinueCustomerTimer();
    EXPECT_EQ(Countdowns(), 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->countdown.left, 9);
}

TEST_F(Patience, ThePatienceOfOneCounterReadsThatCounterOnly) {
    // Set before the start, because the timer marks and reads the counter with this index.
    bar->counter = 2;
    bar->StartCustomerTimer();
    EXPECT_TRUE(ShiftState::Current().counters[2].customerActive);
    EXPECT_FALSE(ShiftState::Current().counters[0].customerActive);
    Seconds(9);
    EXPECT_TRUE(ShiftState::Current().counters[2].isMadCustomer);
    EXPECT_FALSE(ShiftState::Current().counters[0].isMadCustomer);
    // Another counter's customer leaving does not stop this one.
    ShiftState::Current().counters[0].customerActive = false;
    Seconds(1);
    EXPECT_FLOAT_EQ(bar->countdown.left, 2);
}

// The fill is the time left divided by the time given: 12/13 after the first tick and 1/13 after
// the twelfth. Dividing by a fixed 12 would still show a full bar after the first tick.
TEST_F(Patience, TheBarDrainsOverThePatienceItWasGiven) {
    // Happy Time's 13 s empty the bar in 13 ticks, evenly: never early, never late.
    ShiftState::Current().happyTimePowerActive = true;
    bar->ResetCustomerTimer();
    Seconds(0.7);
    for (int tick = 1; tick <= 12; ++tick) {
        Seconds(1);
        EXPECT_NEAR(Fill(), (13.0 - tick) / 13.0, 1e-5) << tick;
        EXPECT_GT(Fill(), 0) << tick;
    }
    Seconds(1);
    EXPECT_EQ(Face(), "CharacterMadDeparting");
}

}  // namespace
