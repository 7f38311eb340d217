// The rush's upgrades and progress on an in-memory store: buying through the
// wallet, refusals that change nothing, stored values past their limits, and
// the progress a shift leaves.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestScene.hpp"
#include "state/GlobalVariables.hpp"
#include "state/RushProgress.hpp"
#include "state/RushUpgrades.hpp"

namespace {

// Two upgrades with small round prices, so the tests do not depend on the shipped table. Grill's
// second level repeats goodSeconds because a level states its full effect.
RushTable TwoUpgrades() {
    RushTable t;
    t.levels.push_back({});
    t.upgrades = {
        {"grill", "G", "", {{.price = 90, .goodSeconds = 1}, {.price = 220, .goodSeconds = 1, .grillSlots = 1}}},
        {"tipjar", "J", "", {{.price = 120, .tips = 0.05f}}}};
    return t;
}

}  // namespace

TEST(RushUpgrades, ABuyPaysTheNextLevelsPriceAndStoresBothInTheSameSave) {
    TestEngine t;
    const RushTable table = TwoUpgrades();
    GlobalVariables::coins = 400;
    // The steps run in order on one wallet: 400 less 90 leaves 310, less 220 leaves 90. That is
    // short of the tip jar's 120, and the refusals after it leave coins and levels alone.
    const struct {
        const char* name;
        RushUpgrades::Outcome outcome;
        int coinsAfter, grill, jar;
    } steps[] = {
        {"grill", RushUpgrades::Outcome::Bought, 310, 1, 0},   {"grill", RushUpgrades::Outcome::Bought, 90, 2, 0},
        {"grill", RushUpgrades::Outcome::AllBought, 90, 2, 0}, {"tipjar", RushUpgrades::Outcome::CoinsShort, 90, 2, 0},
        {"stove", RushUpgrades::Outcome::Unknown, 90, 2, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(RushUpgrades::Buy(s.name, table).outcome, s.outcome);
        EXPECT_EQ(GlobalVariables::coins, s.coinsAfter);
        EXPECT_EQ(RushUpgrades::Levels(table), (std::vector<int>{s.grill, s.jar}));
        // Read from the store after every step, so a purchase that changed only the values in
        // memory would fail.
        EXPECT_EQ(t.store->GetInt("coins"), s.coinsAfter);
        EXPECT_EQ(t.store->GetInt("rushGrill"), s.grill);
    }
    const auto equipment = RushUpgrades::Equipment(table);
    EXPECT_EQ(equipment.grillSlots, 1);
    const auto json = nlohmann::json::parse(RushUpgrades::Json(table));
    EXPECT_EQ(json["coins"], 90);
    EXPECT_EQ(json["upgrades"][0]["name"], "grill");
    EXPECT_EQ(json["upgrades"][0]["level"], 2);
    // A nextPrice of 0 means there is no level left to buy. The tip jar, not bought yet, shows the
    // price of its first level.
    EXPECT_EQ(json["upgrades"][0]["nextPrice"], 0);
    EXPECT_EQ(json["upgrades"][1]["level"], 0);
    EXPECT_EQ(json["upgrades"][1]["nextPrice"], 120);
    EXPECT_EQ(RushUpgrades::Buy("tipjar", table).price, 120) << "a refusal names the price asked";
}

TEST(RushUpgrades, AStoredLevelPastTheTableIsHeldWithinItsLevels) {
    TestEngine t;
    const RushTable table = TwoUpgrades();
    t.store->SetInt("rushGrill", 40);
    t.store->SetInt("rushTipjar", -2);
    // With two grill levels and one tip jar level in the table, 40 is held to 2 and -2 to 0. Grill
    // then counts as fully bought, so the purchase below takes no coins.
    EXPECT_EQ(RushUpgrades::Levels(table), (std::vector<int>{2, 0}));
    EXPECT_TRUE(t.Logged("rushGrill 40"));
    GlobalVariables::coins = 1000;
    EXPECT_EQ(RushUpgrades::Buy("grill", table).outcome, RushUpgrades::Outcome::AllBought);
    EXPECT_EQ(GlobalVariables::coins, 1000);
}

TEST(RushProgress, AShiftStoresBestStarsOpensTheNextLevelAndCountsLostTries) {
    TestEngine t;
    // The "easier" column is written for a value of 3: the tries lost on level 2 go 1, 2, 3, and
    // the third turns the offer on.
    const int easierAfter = RushTable::Get().easierAfter;
    EXPECT_EQ(RushProgress::MaxLevel(), 1);
    std::vector<RushShiftOutcome> heard;
    // The listener holds a reference to the local "heard", so it must be removed before the test
    // returns.
    RushProgress::SetListener([&](const RushShiftOutcome& o) { heard.push_back(o); });
    const struct {
        int level, stars, bestCombo, burnt;
        int maxLevel, starsKept, tries;
        bool easier;
    } shifts[] = {
        {1, 2, 3, 1, 2, 2, 0, false},  {1, 1, 2, 0, 2, 2, 0, false},  // best stars kept
        {2, 0, 5, 2, 2, 0, 1, false},  {2, 0, 0, 0, 2, 0, 2, false},
        {2, 0, 0, 0, 2, 0, 3, true},  // the easier shift is offered
        {2, 1, 0, 0, 3, 1, 0, false},  // a win clears the tries
        {30, 3, 0, 0, 3, 3, 0, false},  // the last level opens nothing past it
    };
    int burnt = 0;
    for (const auto& s : shifts) {
        SCOPED_TRACE("level " + std::to_string(s.level) + ", " + std::to_string(s.stars) + " stars");
        RushShiftOutcome o;
        o.level = s.level;
        o.stars = s.stars;
        o.bestCombo = s.bestCombo;
        o.burnt = s.burnt;
        // Burnt patties add up over all shifts, lost ones too: 1 and 2 make 3 by the third row.
        burnt += s.burnt;
        RushProgress::Record(o);
        EXPECT_EQ(RushProgress::MaxLevel(), s.maxLevel);
        EXPECT_EQ(RushProgress::Stars(s.level), s.starsKept);
        EXPECT_EQ(RushProgress::LostTries(s.level), s.tries);
        EXPECT_EQ(RushProgress::OffersEasier(s.level), s.easier && easierAfter == 3);
        EXPECT_EQ(RushProgress::BurntPatties(), burnt);
    }
    // The best combo comes from a shift lost with no stars.
    EXPECT_EQ(RushProgress::BestCombo(), 5);
    // The listener hears each recorded shift once, lost or won.
    EXPECT_EQ(heard.size(), std::size(shifts));
    EXPECT_EQ(t.store->GetString("rushStars").substr(0, 6), "2,1,0,");
    RushProgress::SetListener({});
}

TEST(RushProgress, DamagedStoredProgressKeepsWhatReadsAndLocksNothingOpen) {
    // An entry that does not read, or lies outside the star range, becomes 0 and keeps its place,
    // so in "3,x,9,-1,2" the last 2 still belongs to level 5. A list that is too short is filled
    // with 0 and is no fault, so nothing is logged for it.
    const struct {
        const char* stars;
        std::vector<int> first;
        bool logged;
    } cases[] = {
        {"3,2,1", {3, 2, 1, 0}, false},
        {"3,x,9,-1,2", {3, 0, 0, 0, 2}, true},
        {",,,", {0, 0, 0, 0}, true},
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", {1, 1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        TestEngine t;
        t.store->SetString("rushStars", c.stars);
        t.store->SetInt("rushMaxLevel", 99);
        const auto stars = RushProgress::AllStars();
        // One entry for each of the thirty levels, however long the stored list is. The check
        // comes first because the next line reads from the front of it.
        ASSERT_EQ(stars.size(), 30u);
        EXPECT_EQ(std::vector<int>(stars.begin(), stars.begin() + long(c.first.size())), c.first);
        EXPECT_EQ(t.Logged("rushStars"), c.logged);
        // The stored 99 is held to the last level. Star counts asked for on either side of the
        // table, at 0 and 31, are 0.
        EXPECT_EQ(RushProgress::MaxLevel(), 30);
        EXPECT_EQ(RushProgress::Stars(0), 0);
        EXPECT_EQ(RushProgress::Stars(31), 0);
    }
}

TEST(RushProgress, OpensOnceTheThirdCareerLevelIsWon) {
    // 2 and 3 stand on either side of the opening; 0 and 40 are a new player and one far ahead.
    for (int won : {0, 2, 3, 40}) {
        GlobalVariables::maxLevelWorld1 = won;
        EXPECT_EQ(RushProgress::Open(), won >= 3) << won;
    }
    GlobalVariables::maxLevelWorld1 = 0;
}
