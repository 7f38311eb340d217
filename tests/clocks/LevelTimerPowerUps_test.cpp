/*
 * Buys the two power-ups of LevelTimer, TimeFreeze and AddTime, in an opened kitchen level and
 * checks the price, the effect on the clocks and what the player sees. Start must run first: it
 * opens the level, makes the recording host current, finds the clock and brings the shift into
 * play. SetCoins and SetLeft then set up the case, and a purchase takes 500 coins and reports one
 * event to the host. The freeze works through ShiftState::Current(), which the level clock and the
 * customer's patience bar both follow.
 */
#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "clocks/ClockFill.hpp"
#include "engine/Store.hpp"
#include "kitchen/KitchenFixture.hpp"

namespace {

class PowerUps : public KitchenTest {
protected:
    // A level with both power-ups unlocked, the shift running.
    void Start(int mode = 1) {
        // A fatal assertion leaves only the function it stands in. Each test therefore wraps Start
        // in the same macro, or it would go on with a null clock.
        ASSERT_NO_FATAL_FAILURE(Open({mode, 30}));
        HostActivity::SetCurrent(&host);
        clock = FindComponent<LevelTimer>("LevelTimer");
        ASSERT_NE(clock, nullptr);
        lg->StartGame();
        lg->StartGameChange();
        t->engine->Advance(1.6);
        ASSERT_TRUE(ShiftState::Current().gameActive);
        // Empties the record of what starting the level sent, so that a later TakeSent returns
        // only the events of the power-ups.
        host.TakeSent();
    }
    void TearDown() override {
        // The current host is a pointer to a member of this fixture, so it has to be cleared
        // before the fixture is destroyed.
        HostActivity::SetCurrent(nullptr);
        KitchenTest::TearDown();
    }
    void SetCoins(int coins) {
        // The balance is set in memory and in the store alike, because a purchase is checked in
        // both.
        GlobalVariables::coins = coins;
        t->store->SetInt("coins", coins);
    }
    // Sets the seconds left as the clock would show them.
    void SetLeft(int seconds) {
        // Only the time left changes. The length stays, and with it the cap for added time and the
        // base of the fill.
        clock->countdown.left = float(seconds);
        clock->SetTimerText();
    }
    std::string Shown() { return TextOf("LevelTimer/TimeText"); }
    RecordingHost host;
    LevelTimer* clock = nullptr;
};

TEST_F(PowerUps, AFreezeNeedsTwoSecondsOnTheClockAndHoldsClockAndPatienceFiveSeconds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetCoins(1000);
    SetLeft(1);
    clock->TimeFreeze();
    EXPECT_FALSE(ShiftState::Current().timeFreezeActive()) << "00:01 is too late for a freeze";
    EXPECT_EQ(GlobalVariables::coins, 1000);

    SetLeft(40);
    auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar");
    ASSERT_NE(patience, nullptr);
    t->engine->Advance(0.05);
    clock->TimeFreeze();
    EXPECT_TRUE(ShiftState::Current().timeFreezeActive());
    EXPECT_TRUE(ShiftState::Current().gameActive) << "the freeze holds the shift; it is still on";
    // Tells a freeze from a pause: gameActive stays true while Counting() turns false.
    EXPECT_FALSE(ShiftState::Current().Counting());
    EXPECT_EQ(GlobalVariables::coins, 500);
    EXPECT_EQ(t->store->GetInt("coins"), 500);
    EXPECT_EQ(TextOf("CoinsText"), "500");
    EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "FlurryInGamePowerUsed TimeFreeze");
    // A second call under a running freeze must neither charge again nor send another event.
    clock->TimeFreeze();
    EXPECT_EQ(GlobalVariables::coins, 500) << "one freeze at a time";
    EXPECT_EQ(StateOf("IceHolderBg"), "IceArriving");
    EXPECT_EQ(StateOf("IceHolderMainTimer"), "IceArriving");
    EXPECT_EQ(StateOf("IceHolderCustomerTimer"), "IceArriving");

    const float patienceAtFreeze = patience->countdown.left;
    t->engine->Advance(4.9);
    EXPECT_GE(clock->countdown.left, 39) << "at most one more tick while frozen";
    EXPECT_GE(patience->countdown.left, patienceAtFreeze - 1);
    EXPECT_TRUE(ShiftState::Current().timeFreezeActive());
    // 4.9 + 0.2 = 5.1 s after the purchase, just past the five seconds of the freeze.
    t->engine->Advance(0.2);
    EXPECT_FALSE(ShiftState::Current().timeFreezeActive());
    EXPECT_TRUE(ShiftState::Current().gameActive);
    EXPECT_EQ(StateOf("IceHolderBg"), "IceDeparting");
    const float afterFreeze = clock->countdown.left;
    // The freeze ended about 0.1 s earlier, so this step takes in the ticks one and two seconds
    // after its end but not a third.
    t->engine->Advance(2.05);
    EXPECT_EQ(clock->countdown.left, afterFreeze - 2) << "the clock runs again";
}

TEST_F(PowerUps, APauseProlongsTheFreezeUntilTheShiftResumes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetCoins(500);
    SetLeft(40);
    clock->TimeFreeze();
    ASSERT_TRUE(ShiftState::Current().timeFreezeActive());
    clock->PauseGame();
    // Longer than the whole freeze, so its five seconds run out during the pause. The ice may go
    // only after the shift resumes, which is why 0.1 s is enough further down.
    t->engine->Advance(8);
    EXPECT_TRUE(ShiftState::Current().timeFreezeActive()) << "the ice stays while paused";
    EXPECT_EQ(StateOf("IceHolderBg"), "IceShown");
    const float held = clock->countdown.left;
    clock->SetGameActive();
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 0) << "resuming does not start the clock under the ice";
    t->engine->Advance(0.1);
    EXPECT_FALSE(ShiftState::Current().timeFreezeActive());
    EXPECT_TRUE(ShiftState::Current().gameActive);
    // Neither the pause nor the short rest of the freeze has taken a tick off the clock.
    EXPECT_EQ(clock->countdown.left, held);
    clock->TimeFreeze();
    EXPECT_EQ(StateOf("HeaderHolder/CoinHolderlHolder"), "NotEnoughCoins") << "500 spent, none left";
}

TEST_F(PowerUps, TimeAddedUnderTheFreezeShowsOnTheClockFillAtOnceAndAfter) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetCoins(1000);
    const float length = clock->countdown.length;
    // Played down to under a minute, as a player would reach it.
    while (clock->countdown.left > 58) t->engine->Advance(0.5);
    t->engine->Advance(0.1);
    clock->TimeFreeze();
    ASSERT_TRUE(ShiftState::Current().timeFreezeActive());
    t->engine->Advance(1.5);
    const float before = clock->countdown.left;
    clock->AddTime();
    // Both purchases went through: 1000 - 500 - 500. Time can be bought while the clock is frozen.
    ASSERT_EQ(GlobalVariables::coins, 0);
    EXPECT_FLOAT_EQ(clock->countdown.left, before + 10);
    auto* fill = Get<Image>(Obj("LevelTimer"));
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->fillAmount(), clock->countdown.left / length, 1e-5) << "the fill shows the time left";
    // Twenty seconds on, past the freeze: still the time left, in its colour.
    t->engine->Advance(20);
    ASSERT_FALSE(ShiftState::Current().timeFreezeActive());
    EXPECT_NEAR(fill->fillAmount(), clock->countdown.left / length, 1e-5);
    EXPECT_GT(fill->fillAmount(), 0.33f);
    EXPECT_EQ(fill->color, ClockFillColour(0.5f, clock->MyGreen)) << "yellow, not red";
}

// A minute or more left refuses the purchase: 60 stays 60 and costs nothing, while 59 becomes 69
// for 500 coins. A row whose coinsAfter is still 2000 stands for a refusal, and the loop skips the
// display and event checks for it.
TEST_F(PowerUps, AddTimeOnlyUnderAMinuteAndNeverPastTheShiftLength) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        int left, after, coinsAfter;
        const char* clockState;
    };
    const Case cases[] = {
        {60, 60, 2000, "ClockIdle"},
        {59, 69, 1500, "ClockIdle"},
        {85, 85, 2000, "ClockIdle"},
        {8, 18, 1500, "ClockIdle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SetCoins(2000);
        t->engine->Advance(0.5);  // the button relocks after a purchase
        SetLeft(c.left);
        if (c.left == 8) {
            // Adding zero leaves the time alone but makes the clock work out its state anew. The
            // purchase then has a last-ten-seconds state to leave: 8 + 10 = 18 is back to
            // ClockIdle.
            clock->AddOrRemoveTime(0);  // into the last ten seconds
            ASSERT_EQ(StateOf("ClockHolder"), "ClockLastTenSecondsAndEnd");
        }
        clock->AddTime();
        EXPECT_EQ(int(clock->countdown.left), c.after);
        EXPECT_EQ(GlobalVariables::coins, c.coinsAfter);
        if (c.coinsAfter != 2000) {
            EXPECT_EQ(StateOf("ClockHolder"), c.clockState);
            EXPECT_EQ(TextOf("AddTimeSecHolder/+10"), "+10");
            EXPECT_EQ(Get<Text>(Obj("AddTimeSecHolder/+10"))->color, clock->PowerMain);
            EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "FlurryInGamePowerUsed AddTime");
        }
    }
    clock->countdown.left = 85;
    clock->countdown.length = 90;
    SetCoins(2000);
    t->engine->Advance(0.5);
    clock->countdown.left = 50;
    // Ten more seconds would make 60, past a length of 55, so only five are gained.
    clock->countdown.length = 55;
    clock->AddTime();
    EXPECT_EQ(clock->countdown.left, 55) << "capped at the shift length";
}

TEST_F(PowerUps, ADoubleTapOrATapAtTimeUpChargesOnceOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetCoins(2000);
    SetLeft(30);
    clock->AddTime();
    // No time has passed since the first call, so this one is ignored: 500 coins spent once, 30 +
    // 10 = 40 on the clock.
    clock->AddTime();  // same frame
    EXPECT_EQ(GlobalVariables::coins, 1500);
    EXPECT_EQ(clock->countdown.left, 40);
    t->engine->Advance(0.5);
    clock->AddTime();
    EXPECT_EQ(GlobalVariables::coins, 1000) << "a later tap is a new purchase";

    SetLeft(1);
    t->engine->Advance(1.05);
    ASSERT_TRUE(clock->timeUp());
    // Waits out the relock after the last purchase. With 1000 coins still in hand, only the
    // expired clock is left as a reason to refuse both calls.
    t->engine->Advance(0.5);
    clock->AddTime();
    clock->TimeFreeze();
    EXPECT_EQ(GlobalVariables::coins, 1000);
    EXPECT_FALSE(ShiftState::Current().timeFreezeActive());
}

// Goes through the buttons instead of calling the clock, in mode 2. The freeze is pressed right
// after the added time, so the relock of one button must not block the other.
TEST_F(PowerUps, ThePowerUpButtonsAreBoundAndTheTimeAttackMovesTheClockByTwo) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    SetCoins(1000);
    SetLeft(50);
    EXPECT_TRUE(Press("AddTimeImage"));
    EXPECT_EQ(clock->countdown.left, 60);
    EXPECT_TRUE(Press("StopTimeImage"));
    EXPECT_TRUE(ShiftState::Current().timeFreezeActive());
    EXPECT_EQ(StateOf("IceHolderCustomerTimer"), "IceHidden") << "no patience bar in the time attack";
    EXPECT_EQ(GlobalVariables::coins, 0);
}

}  // namespace
