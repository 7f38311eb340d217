/*
 * Feeds small XML tables and made-up game events into the goal tables, the achievements, the time
 * attack bests and the rush's progress, then reads back figures, flags, stored strings and log
 * lines. A test reports an event through Progress or RushProgress and looks at Achievements to see
 * what it earned. The goal tables, the wall clock and the GlobalVariables figures are shared by
 * the whole process. A test that installs tables with GoalTables::Use therefore ends with Forget,
 * and one that sets the clock ends with UseSystem.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestScene.hpp"
#include "engine/WallClock.hpp"
#include "state/Achievements.hpp"
#include "state/DailyOrders.hpp"
#include "state/GlobalVariables.hpp"
#include "state/GoalTables.hpp"
#include "state/Progress.hpp"
#include "state/RushProgress.hpp"
#include "state/TimeAttackBests.hpp"

namespace {

TEST(GoalTables, ARowThatDoesNotReadIsLeftOutAndTheRestKept) {
    TestEngine t;
    // Each row has one fault. A target of 0 and one of 99999999 are digits, yet they give the same
    // message as "lots", so a number out of range counts as no number. The kind "stars" is known
    // but refused for a daily order, while the achievements below accept it.
    struct Case {
        const char* row;
        const char* why;
    } const cases[] = {
        {R"(<order tier="easy" kind="served" target="3">x</order>)", "no id"},
        {R"(<order id="a" tier="easy" kind="served" target="3"></order>)", "no text"},
        {R"(<order id="a" tier="easy" kind="cooking" target="3">x</order>)", "unknown kind \"cooking\""},
        {R"(<order id="a" tier="easy" kind="served" target="0">x</order>)", "target is not a number"},
        {R"(<order id="a" tier="easy" kind="served" target="lots">x</order>)", "target is not a number"},
        {R"(<order id="a" tier="easy" kind="served" target="99999999">x</order>)", "target is not a number"},
        {R"(<order id="a" tier="legendary" kind="served" target="3">x</order>)", "unknown tier"},
        {R"(<order id="a" tier="easy" kind="stars" target="3">x</order>)", "cannot count within one day"},
        {R"(<order id="keep" tier="hard" kind="served" target="3">again</order>)", "comes twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The good "keep" row stands before the faulty one. One order left over thus shows both
        // that the fault was dropped and that it did not take its neighbour along.
        const std::string xml = std::string(R"(<xml><tier name="easy" reward="40"/>)") +
            R"(<order id="keep" tier="easy" kind="served" target="5">serve 5</order>)" + c.row + "</xml>";
        const GoalTables::DailyTable table = GoalTables::ParseDaily(xml, "test.xml");
        ASSERT_EQ(table.orders.size(), 1u);
        EXPECT_EQ(table.orders[0].id, "keep");
        // A target of 5 tells the first "keep" from the second, which asks for 3: when an id comes
        // twice, the earlier row stays.
        EXPECT_EQ(table.orders[0].target, 5);
        EXPECT_EQ(table.rewards[0], 40);
        EXPECT_TRUE(t.Logged(c.why)) << "the log says why";
    }
    // Not XML at all: no orders, no crash, a log line.
    EXPECT_TRUE(GoalTables::ParseDaily("<xml><order", "broken.xml").orders.empty());
    EXPECT_TRUE(GoalTables::ParseAchievements("not xml", "broken.xml").empty());
    EXPECT_TRUE(t.Logged("broken.xml"));
    // A negative reward refuses only its own row, so "b" with its 200 coins is the one row left.
    const auto rows = GoalTables::ParseAchievements(
        R"(<xml><achievement id="a" kind="stars" target="30" reward="-5">x</achievement>)"
        R"(<achievement id="b" kind="stars" target="30" reward="200">y</achievement></xml>)",
        "a.xml");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "b");
    EXPECT_TRUE(t.Logged("reward is not a number of coins"));
}

TEST(GoalTables, TheGamesOwnTablesReadWhole) {
    TestEngine t;
    // Drops any tables a test installed before, so that the calls below give the game's own.
    GoalTables::Forget();
    const GoalTables::DailyTable& daily = GoalTables::Daily();
    EXPECT_EQ(daily.rewards[0], 40);
    EXPECT_EQ(daily.rewards[1], 70);
    EXPECT_EQ(daily.rewards[2], 120);
    EXPECT_EQ(daily.weeklyReward, 300);
    EXPECT_EQ(daily.weeklyDaysNeeded, 5);
    // The comparison adds 1 for each order of the tier. Two is the least that lets a reroll give a
    // different order of the same tier.
    for (int tier = 0; tier < GoalTables::kTiers; ++tier) {
        int rows = 0;
        for (const auto& o : daily.orders) rows += int(o.tier) == tier;
        EXPECT_GE(rows, 2) << "tier " << tier << " has an order to reroll to";
    }
    EXPECT_GE(GoalTables::Achievements().size(), 12u);
    EXPECT_FALSE(t.Logged("left out")) << "no row of the game's tables is refused";
    GoalTables::Forget();
}

// Installs three achievements and no daily orders. Coins and stars are static and outlive a test,
// so SetUp puts them back to 0 and takes away waiting notices. Otherwise the exact coin and notice
// counts below would depend on which test ran before.
struct AchievementsTest : ::testing::Test {
    TestEngine t;
    void SetUp() override {
        GoalTables::Use({},
                        GoalTables::ParseAchievements(R"(<xml>
          <achievement id="stars30" kind="stars" target="30" reward="200">30 stars</achievement>
          <achievement id="streak3" kind="threeStarStreak" target="3" reward="150">three in a row</achievement>
          <achievement id="attack150" kind="timeAttackScore" target="150" reward="100">150 in one</achievement>
        </xml>)",
                                                      "test"));
        GlobalVariables::coins = 0;
        GlobalVariables::currentStars = 0;
        Progress::TakeNotices();
    }
    void TearDown() override { GoalTables::Forget(); }
    // An id that is not in the list also gives false, so a misspelt id looks just like an
    // achievement not yet earned.
    bool Done(const std::string& id) {
        for (const auto& a : Achievements::All())
            if (a.id == id) return a.done;
        return false;
    }
};

TEST_F(AchievementsTest, EachIsEarnedOnceWhenItsFigureReachesItsTargetAndPaysOnceCollected) {
    GlobalVariables::currentStars = 29;
    EXPECT_EQ(Achievements::Settle(), 0);
    EXPECT_EQ(Achievements::Collect("stars30"), 0) << "not earned yet";
    // The figure jumps from 29 to 31 without standing at 30, so passing the target has to count as
    // reaching it.
    GlobalVariables::currentStars = 31;
    // Settle returns how many achievements it has newly marked as earned: 1 here, 0 when asked
    // again. Earning pays nothing, and the coins stay at 0 until Collect.
    EXPECT_EQ(Achievements::Settle(), 1);
    EXPECT_EQ(t.store->GetString("Achievements done"), "stars30") << "stored at once";
    EXPECT_TRUE(Achievements::Waiting());
    EXPECT_EQ(GlobalVariables::coins, 0);
    EXPECT_EQ(Achievements::Settle(), 0);
    GlobalVariables::currentStars = 0;  // a ledger read anew does not take it back
    EXPECT_TRUE(Done("stars30"));
    // Collect returns the coins it paid. A second call for the same id, or a call with an unknown
    // id, returns 0 and leaves the 200 coins as they are.
    EXPECT_EQ(Achievements::Collect("stars30"), 200);
    EXPECT_EQ(t.store->GetInt("coins"), 200);
    EXPECT_EQ(t.store->GetString("Achievements collected"), "stars30") << "stored with its coins";
    EXPECT_EQ(Achievements::Collect("stars30"), 0);
    EXPECT_EQ(Achievements::Collect("nosuch"), 0);
    EXPECT_FALSE(Achievements::Waiting());
    EXPECT_EQ(Achievements::Settle(), 0);
    EXPECT_EQ(GlobalVariables::coins, 200);
    const auto notices = Progress::TakeNotices();
    // Settle has run four times by now, yet there is a single notice, carrying the text of the
    // row.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "30 stars");
}

// The run counts wins in a row with three stars. For 3, 3, 2, 3 it goes 1, 2, 0, 1 and never
// reaches 3; for 3, 2, 3, 3, 3 it goes 1, 0, 1, 2, 3 and earns.
TEST_F(AchievementsTest, ARunOfThreeStarWinsEndsWithAWinOfFewerStarsNotWithALoss) {
    struct Case {
        std::vector<int> wins;  // stars of each win in turn
        bool earned;
    } const cases[] = {
        {{3, 3, 3}, true},
        {{3, 3, 2, 3}, false},
        {{3, 2, 3, 3, 3}, true},
        {{1, 2, 3, 3}, false},
    };
    for (const Case& c : cases) {
        // Each case needs a clean start: "streak3" earned in the first case would still be done in
        // the second, which expects it not to be.
        TestEngine fresh;
        GlobalVariables::coins = 0;
        for (int stars : c.wins) Progress::CareerWon(stars);
        EXPECT_EQ(Done("streak3"), c.earned) << ::testing::PrintToString(c.wins);
    }
}

TEST_F(AchievementsTest, ATimeAttackScoreCountsItsBestRun) {
    Progress::TimeAttackEnded(100);
    Progress::TimeAttackEnded(120);
    // Added up, 100 and 120 would make 220 and pass the target of 150; the best single run is 120.
    // Done holds after the 151 without a call to Settle here, so reporting the run is enough.
    EXPECT_FALSE(Done("attack150")) << "runs are not added up";
    EXPECT_EQ(Achievements::Figure(Feat::TimeAttackScore), 120);
    Progress::TimeAttackEnded(151);
    EXPECT_TRUE(Done("attack150"));
    EXPECT_EQ(Achievements::Figure(Feat::TimeAttackRuns), 3);
}

TEST(TimeAttackBests, ARunStandsAgainstTheWorldsBestAndTheBestOfTheLastSevenDays) {
    TestEngine t;
    // Moves the clock to noon, the given number of whole days after a fixed start, so the rows can
    // speak of plain day numbers.
    auto on = [](int day) {
        WallClock::Set(WallClock::ParseIso("2026-03-01 12:00:00")->AddSeconds(int64_t(day) * 86400));
    };
    struct Run {
        int day, world, score;
        int best, weekBest;
        bool newBest;
    } const runs[] = {
        {0, 1, 120, 120, 120, true},  // the first run is a best
        {0, 1, 90, 120, 120, false},  {2, 1, 150, 150, 150, true}, {2, 2, 60, 60, 60, true},  // each world its own
        {8, 1, 100, 150, 150, false},  // days 2 to 8 are the last seven
        {9, 1, 100, 150, 100, false},  // day 2 is no longer one of them
        {9, 1, 150, 150, 150, false},  // a tie is not a new best
        {9, 1, 151, 151, 151, true},
    };
    // The rows share one store and build on each other, so their order matters. The week is today
    // and the six days before: on day 8 it reaches back to day 2 and its 150, on day 9 only to day
    // 3, where the 100 of day 8 is the best. The run just recorded counts in both bests.
    for (const Run& r : runs) {
        SCOPED_TRACE("day " + std::to_string(r.day) + " world " + std::to_string(r.world) + " score " +
                     std::to_string(r.score));
        on(r.day);
        const TimeAttackBests::Standing s = TimeAttackBests::Record(r.world, r.score);
        EXPECT_EQ(s.run, r.score);
        EXPECT_EQ(s.best, r.best);
        EXPECT_EQ(s.weekBest, r.weekBest);
        EXPECT_EQ(s.newBest, r.newBest);
    }
    on(30);
    EXPECT_EQ(TimeAttackBests::Read(1).best, 151) << "the best stays";
    EXPECT_EQ(TimeAttackBests::Read(1).weekBest, 0) << "the week's is gone";
    // Overwrites world 2's stored week with text that does not read. The answer is a week's best
    // of 0 and a log line.
    t.store->SetString("Time attack week 2", "abc;12:x;;" + std::to_string(0));
    EXPECT_EQ(TimeAttackBests::Read(2).weekBest, 0);
    EXPECT_TRUE(t.Logged("does not read"));
    WallClock::UseSystem();
}

}  // namespace

namespace {

// A row may wait for a mode the game does not have yet; the rush's recorded
// shifts count through the one listener the rush tells.
TEST(GoalTables, ARowWaitsForTheModeItNeedsAndTheRushCountsThroughItsListener) {
    TestEngine t;
    GoalTables::Use(GoalTables::ParseDaily(R"(<xml><tier name="medium" reward="70"/>
          <order id="later" tier="medium" kind="served" target="3" needs="no such mode">later</order>
          <order id="now" tier="medium" kind="served" target="3" needs="career">now</order></xml>)",
                                           "t"),
                    GoalTables::ParseAchievements(R"(<xml>
          <achievement id="combo8" kind="rushCombo" target="8" reward="200">combo</achievement>
          <achievement id="clean2" kind="rushCleanShifts" target="2" reward="100">clean</achievement>
          <achievement id="hidden" kind="served" target="1" reward="100" needs="no such mode">hidden</achievement>
        </xml>)",
                                                  "t"));
    // A row names its mode in "needs". An unknown mode makes it unplayable, and an empty one asks
    // for nothing.
    EXPECT_FALSE(GoalTables::Playable("no such mode"));
    EXPECT_TRUE(GoalTables::Playable(""));
    // Looks at ten days in turn, because the orders belong to a day and "later" must not turn up
    // on another one.
    for (int day = 0; day < 10; ++day) {
        WallClock::Set(WallClock::ParseIso("2026-05-01 10:00:00")->AddSeconds(int64_t(day) * 86400));
        for (const auto& o : DailyOrders::Today()) EXPECT_EQ(o.id, "now");
    }
    // A rush order is offered only once the player has opened the rush.
    GoalTables::DailyTable withRush = GoalTables::ParseDaily(R"(<xml><tier name="hard" reward="120"/>
          <order id="clean" tier="hard" kind="rushCleanShifts" target="1" needs="rush">clean</order></xml>)",
                                                             "t");
    // Both tables are copied before Use replaces them, so the copies can be put back further down.
    const GoalTables::DailyTable plain = GoalTables::Daily();
    const auto achievements = GoalTables::Achievements();
    GoalTables::Use(withRush, achievements);
    // One level short of the opening, then exactly at it. The two checks stand on different days,
    // so an empty list from the first cannot answer for the second.
    GlobalVariables::maxLevelWorld1 = RushProgress::kOpensAfterCareerLevel - 1;
    WallClock::Set(WallClock::ParseIso("2026-06-01 10:00:00")->AddSeconds(0));
    EXPECT_TRUE(DailyOrders::Today().empty()) << "the rush is not open yet";
    GlobalVariables::maxLevelWorld1 = RushProgress::kOpensAfterCareerLevel;
    WallClock::Set(WallClock::ParseIso("2026-06-02 10:00:00")->AddSeconds(0));
    ASSERT_EQ(DailyOrders::Today().size(), 1u);
    EXPECT_EQ(DailyOrders::Today()[0].id, "clean");
    // This figure is static, so it goes back to 0 for the tests that follow.
    GlobalVariables::maxLevelWorld1 = 0;
    GoalTables::Use(plain, achievements);

    // One serving would meet the hidden row's target of 1, so only its missing mode keeps it from
    // being shown or earned.
    Progress::Served();
    for (const auto& a : Achievements::All()) EXPECT_NE(a.id, "hidden") << "not shown";
    EXPECT_EQ(Achievements::Settle(), 0) << "nor earned";

    struct Shift {
        int combo, stars, burnt;
    } const shifts[] = {{5, 2, 0}, {9, 0, 0}, {3, 1, 2}, {4, 3, 0}};
    // The best combo, 9, comes from a shift with no stars, so a lost shift counts for it. A clean
    // shift needs at least one star and nothing burnt: the second has no stars and the third burnt
    // two, which leaves 2.
    for (const Shift& s : shifts) {
        RushShiftOutcome o;
        o.level = 1;
        o.bestCombo = s.combo;
        o.stars = s.stars;
        o.burnt = s.burnt;
        RushProgress::Record(o);
    }
    EXPECT_EQ(Achievements::Figure(Feat::RushCombo), 9) << "the best combo of one shift";
    EXPECT_EQ(Achievements::Figure(Feat::RushCleanShifts), 2) << "won without a burnt patty: the first and last";
    for (const auto& a : Achievements::All()) EXPECT_TRUE(a.done) << a.id;
    GoalTables::Forget();
    WallClock::UseSystem();
}

}  // namespace
