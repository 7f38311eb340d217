#include <gtest/gtest.h>

#include "state/ShiftState.hpp"

namespace {

// A shift built without a scene: what a new shift starts from, and what
// carries over from the one before.
TEST(ShiftState, ANewShiftStartsCleanButKeepsTheTutorialAndTheLastCustomer) {
    ShiftState s;
    s.gameActive = s.gameStarted = true;
    for (auto& c : s.counters) c.customerActive = c.isMadCustomer = true;
    s.hintsPowerActive = s.tipsMasterPowerActive = s.happyTimePowerActive = true;
    s.Hold(ShiftState::kFreezeHold);
    s.Hold("pause");
    s.winGame = s.tipsTutorialHolding = s.timeUp = true;
    s.score = 500;
    s.tipsEarningsFinal = 40;
    s.mealEarningFinal = 460;
    s.numberOfTips = 2;
    s.counters[0].currentCharacter = 3;
    s.counters[2].currentCharacter = 5;
    s.lastCharacter = 3;
    s.tutorial = true;
    s.tipsTutorial = false;

    s.Reset();
    // A fresh shift but for what outlives one: a field added later is compared too.
    ShiftState expected;
    expected.lastCharacter = 3;  // the next customer is still not the one before
    expected.tutorial = true;
    expected.tipsTutorial = false;  // the tips tutorial stays due until it is done
    EXPECT_TRUE(s == expected) << "a field kept its value from the shift before";
    EXPECT_FALSE(s.Held()) << "no hold outlives its shift";
    EXPECT_FALSE(s.hintsPowerActive || s.tipsMasterPowerActive || s.happyTimePowerActive || s.timeFreezeActive())
        << "no boost outlives its shift";
}

TEST(ShiftState, HoldsStopTheCountdownsUntilTheLastReasonIsReleased) {
    ShiftState s;
    s.gameActive = true;
    EXPECT_TRUE(s.Counting());
    const struct {
        const char* step;
        bool hold;
        const char* reason;
        bool counting;
        bool frozen;
    } steps[] = {
        {"the freeze holds", true, "freeze", false, true},
        {"holding again for the same reason is one hold", true, "freeze", false, true},
        {"a second reason", true, "tutorial", false, true},
        {"releasing a reason never held changes nothing", false, "pause", false, true},
        {"the freeze ends, the tutorial still holds", false, "freeze", false, false},
        {"the freeze ends twice", false, "freeze", false, false},
        {"the last reason goes", false, "tutorial", true, false},
    };
    for (const auto& step : steps) {
        if (step.hold) s.Hold(step.reason);
        else s.Release(step.reason);
        EXPECT_EQ(s.Counting(), step.counting) << step.step;
        EXPECT_EQ(s.Held(), !step.counting) << step.step;
        EXPECT_EQ(s.timeFreezeActive(), step.frozen) << step.step;
    }
    // An inactive shift never counts, held or not.
    s.gameActive = false;
    EXPECT_FALSE(s.Counting());
    s.SetTimeFreezeActive(true);
    EXPECT_TRUE(s.HeldFor(ShiftState::kFreezeHold));
    s.SetTimeFreezeActive(false);
    EXPECT_FALSE(s.Held());
}

}  // namespace
