// The simulated player in the rush, on the table and the model that ship: a
// short run of campaigns through the first ten levels meets the points of
// the curve it covers, and each campaign keeps its books as a player would.

#include <gtest/gtest.h>

#include <numeric>

#include "engine/Log.hpp"
#include "tools/simplayer/RushCurve.hpp"

namespace {

TEST(SimRush, AShortRunMeetsThePointsOfTheCurveItCovers) {
    Log::SetEcho(false);
    const RushTable& table = RushTable::Get();
    const auto campaigns = sim::PlayRushCampaigns(table, 2, 1, 10);
    const auto checks = sim::CheckRushCurve(table, campaigns);
    int judged = 0;
    for (const auto& c : checks) {
        // A point with too few shifts behind it isn't judged, and its ok flag is not looked at.
        if (!c.judged) continue;
        ++judged;
        EXPECT_TRUE(c.ok) << c.point << ": " << c.figure;
    }
    // Without this floor the loop above could pass by skipping every point.
    EXPECT_GE(judged, 3) << "the new player's on-ramp and the coins a shift are judged on ten levels";

    for (const auto& c : campaigns.standard) {
        SCOPED_TRACE(c.profile + " seed " + std::to_string(c.seed));
        ASSERT_FALSE(c.shifts.empty());
        int coins = 0;
        for (const auto& s : c.shifts) {
            const auto& r = s.result;
            // Binned food is a cost: meals 100, tips 20, combos 10 and binned 5 make a score of
            // 125.
            EXPECT_EQ(r.score, r.meals + r.tips + r.combos - r.binned);
            EXPECT_GT(r.served, 0);
            // Builds the balance again from zero across the whole campaign, so a mistake in any
            // one shift shows in all the later ones.
            coins += r.score - s.price;
            EXPECT_EQ(s.coins, coins) << "the balance is what was earned less what was bought";
            // An upgrade is paid from coins already earned; the balance never goes into debt.
            EXPECT_GE(s.coins, 0);
        }
        EXPECT_GT(c.wonAt[10], 0) << "every profile wins the first ten levels";
    }
    for (const auto& c : campaigns.averageNoUpgrades) {
        EXPECT_EQ(c.boughtLevels, 0);
        for (const auto& s : c.shifts) EXPECT_TRUE(s.bought.empty());
    }
    for (const auto& c : campaigns.skilledAlone) EXPECT_FALSE(c.usedEasier);
}

// Replays the campaign's purchases from the table's prices alone. After each shift the price paid
// must be that of the cheapest next level within the balance, or 0 when none is within reach. With
// next levels at 50 and 80, a balance of 70 expects 50 and a balance of 40 expects 0.
TEST(SimRush, APlayerBuysTheCheapestUpgradeTheyCanAfford) {
    const RushTable& table = RushTable::Get();
    const auto c = sim::PlayCampaign(table, *sim::FindRushProfile("average"), {.toLevel = 8}, 3);
    // Levels owned of each upgrade, by its index in the table; this is also the index of the next
    // level to buy.
    std::vector<int> levels(table.upgrades.size(), 0);
    int before = 0;
    for (const auto& s : c.shifts) {
        // The shift's score is paid in before the purchase, so it can be spent at once.
        const int balance = before + s.result.score;
        int cheapest = 0;
        // Upgrades already at their last level are passed over. Only the price is compared, so it
        // doesn't matter which of two equally cheap upgrades the player picks.
        for (size_t u = 0; u < table.upgrades.size(); ++u)
            if (levels[u] < int(table.upgrades[u].levels.size())) {
                const int p = table.upgrades[u].levels[size_t(levels[u])].price;
                if (p <= balance && (cheapest == 0 || p < cheapest)) cheapest = p;
            }
        EXPECT_EQ(s.price, cheapest) << "after level " << s.level << " with " << balance << " coins";
        // The purchase is counted after the price check, so the next shift looks at the following
        // level's price.
        for (size_t u = 0; u < table.upgrades.size(); ++u)
            if (table.upgrades[u].name == s.bought) ++levels[u];
        before = s.coins;
    }
    // Makes sure the loop saw at least one real purchase and not only prices of 0.
    EXPECT_GT(c.boughtLevels, 0);
}

TEST(SimRush, TheSameSeedPlaysTheSameShift) {
    const RushTable& table = RushTable::Get();
    for (const auto& p : sim::RushProfiles()) {
        RushShift::Setup setup;
        setup.level = 12;
        const auto a = sim::PlayRushShift(table, setup, p, 5);
        const auto b = sim::PlayRushShift(table, setup, p, 5);
        EXPECT_EQ(a.score, b.score) << p.name;
        EXPECT_EQ(a.served, b.served) << p.name;
        EXPECT_EQ(a.walkouts, b.walkouts) << p.name;
    }
}

}  // namespace

namespace {

// The same player on the kitchen scene, pressing its buttons: the shift is
// played to its end and scores about as on the model alone.
TEST(SimRush, ThePlayerPlaysTheKitchenSceneAsTheModel) {
    Log::SetEcho(false);
    const RushTable& table = RushTable::Get();
    const auto& average = *sim::FindRushProfile("average");
    for (int level : {1, 10}) {
        SCOPED_TRACE("rush level " + std::to_string(level));
        RushShift::Setup setup;
        setup.level = level;
        std::string error;
        const auto scene = sim::PlayRushShiftInKitchen(setup, {}, average, 4, &error);
        // A shift that ended in an error has no figures worth comparing, so the test stops here.
        ASSERT_EQ(error, "");
        EXPECT_GT(scene.served, 0);
        EXPECT_EQ(scene.score, scene.meals + scene.tips + scene.combos - scene.binned);
        // One shift swings with its seed, so the scene's score is held against the mean of six
        // model shifts, seeds 1 to 6.
        double model = 0;
        const int shifts = 6;
        for (int seed = 1; seed <= shifts; ++seed)
            model += sim::PlayRushShift(table, setup, average, uint64_t(seed)).score;
        model /= shifts;
        // The band is 35% either way: a model mean of 200 accepts scene scores from 130 to 270.
        EXPECT_NEAR(scene.score, model, model * 0.35) << "on the scene " << scene.score << ", on the model " << model;
        if (level == 1) {
            EXPECT_GE(scene.stars, 1) << "the average player wins the first level";
        }
    }
    // The easier shift is taken on the goal pop-up when asked for.
    RushShift::Setup easier;
    easier.level = 6;
    easier.easier = true;
    std::string error;
    const auto r = sim::PlayRushShiftInKitchen(easier, {}, average, 2, &error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(r.easier);
    // An easier shift earns one star at most.
    EXPECT_LE(r.stars, 1);
}

}  // namespace
