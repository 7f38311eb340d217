#include <gtest/gtest.h>

#include "state/ShiftState.hpp"

namespace {

// A shift built without a scene: what a new shift starts from, and what
// carries over from the one before.
TEST(ShiftState, ANewShiftStartsCleanButKeepsTheTutorialAndTheLastCustomer) {
    ShiftState s;
    s.gameActive = s.gameStarted = s.customerActive = true;
    s.hintsPowerActive = s.tipsMasterPowerActive = s.happyTimePowerActive = s.timeFreezeActive = true;
    s.winGame = s.isMadCustomer = s.tipsTutorialHolding = s.timeUp = true;
    s.score = 500;
    s.tipsEarningsFinal = 40;
    s.mealEarningFinal = 460;
    s.numberOfTips = 2;
    s.currentCharacter = 3;
    s.lastCharacter = 3;
    s.tutorial = true;
    s.tipsTutorial = false;

    s.Reset();
    const ShiftState fresh;
    EXPECT_FALSE(s.gameActive || s.gameStarted || s.customerActive);
    EXPECT_FALSE(s.hintsPowerActive || s.tipsMasterPowerActive || s.happyTimePowerActive || s.timeFreezeActive)
        << "no boost outlives its shift";
    EXPECT_FALSE(s.winGame || s.isMadCustomer || s.tipsTutorialHolding || s.timeUp);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.tipsEarningsFinal, 0);
    EXPECT_EQ(s.mealEarningFinal, 0);
    EXPECT_EQ(s.numberOfTips, 0);
    EXPECT_EQ(s.currentCharacter, fresh.currentCharacter);
    EXPECT_EQ(s.lastCharacter, 3) << "the next customer is still not the one before";
    EXPECT_TRUE(s.tutorial);
    EXPECT_FALSE(s.tipsTutorial) << "the tips tutorial stays due until it is done";
}

}  // namespace
