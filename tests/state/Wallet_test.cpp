/*
 * Checks that the coin balance stays between minus and plus kMaxCoins whether it is changed or
 * restored, and that a change reaches the static balance, the store, the named labels and the log
 * in one call. Debt is allowed: 250 less 1000 leaves -750.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestScene.hpp"
#include "engine/Text.hpp"
#include "state/GlobalVariables.hpp"
#include "state/Wallet.hpp"

namespace {

constexpr int kMax = GlobalVariables::kMaxCoins;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(Wallet, EveryChangeIsHeldWithinTheLimitStoredAtOnceAndShown) {
    struct Case {
        int before, amount, after;
    } const cases[] = {
        {250, 100, 350},
        {250, -1000, -750},
        {kMax - 100, 500, kMax},
        {kMax, 500, kMax},
        {-kMax + 10, -50, -kMax},
        {0, 0, 0},
        // Amounts whose sum with the balance is past what an int holds.
        {kMax, kIntMax, kMax},
        {1, kIntMax, kMax},
        {-kMax, kIntMin, -kMax},
        {-1, kIntMin, -kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        // A new engine for each case keeps its labels and log apart from the last case's.
        TestEngine t;
        t.Add("object CoinsText\n  + Text\n    text = x\nobject Other\n  + Text\n    text = y\n");
        GlobalVariables::coins = c.before;
        // The return value is what was really added: 500 on kMax - 100 gives 100, and on a full
        // balance 0.
        EXPECT_EQ(Wallet::Change(c.amount, "test", {"CoinsText"}), c.after - c.before) << "the change made";
        EXPECT_EQ(GlobalVariables::coins, c.after);
        EXPECT_EQ(t.store->GetInt("coins"), c.after);
        EXPECT_EQ(FindComponent<Text>("CoinsText")->text, std::to_string(c.after));
        EXPECT_EQ(FindComponent<Text>("Other")->text, "y") << "only the labels named";
        EXPECT_TRUE(t.Logged("Wallet: ")) << "every change is reported";
    }
}

TEST(Wallet, ABalanceEqualToThePriceCoversIt) {
    TestEngine t;
    GlobalVariables::coins = 500;
    EXPECT_TRUE(Wallet::CanPay(500));
    EXPECT_FALSE(Wallet::CanPay(501));
}

TEST(Wallet, AStoredBalancePastTheLimitIsHeldAtItWhenRead) {
    TestEngine t;
    Wallet::Restore(kMax);
    EXPECT_EQ(GlobalVariables::coins, kMax);
    // Exactly at the limit is still in range; one coin beyond it is held and reported.
    EXPECT_FALSE(t.Logged("past the balance's limit"));
    Wallet::Restore(-kMax - 1);
    EXPECT_EQ(GlobalVariables::coins, -kMax);
    EXPECT_TRUE(t.Logged("past the balance's limit"));
}

}  // namespace
