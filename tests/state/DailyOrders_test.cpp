/*
 * Plays days through a fixed wall clock, a table of six orders and the engine's store, to check
 * the daily orders and the weekly card. Tests move the clock, report feats with Count, read Today
 * or Weekly again, then collect the coins. The goal table, clock, coins and notices are shared by
 * the whole process, so the fixture sets them before a test and releases the table and clock after
 * it. The last test checks which day counts when the clock or its zone moves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestScene.hpp"
#include "engine/WallClock.hpp"
#include "state/DailyOrders.hpp"
#include "state/DayCount.hpp"
#include "state/GlobalVariables.hpp"
#include "state/GoalTables.hpp"
#include "state/Progress.hpp"

namespace {

// Two orders a tier, so that a reroll has one to swap to.
constexpr const char* kTable = R"(<xml>
  <tier name="easy" reward="40"/><tier name="medium" reward="70"/><tier name="hard" reward="120"/>
  <weekly days="5" reward="300"/>
  <order id="serve3" tier="easy" kind="served" target="3">serve 3</order>
  <order id="tips2" tier="easy" kind="tipsByHand" target="2">tips 2</order>
  <order id="win1" tier="medium" kind="careerWins" target="1">win 1</order>
  <order id="attack1" tier="medium" kind="timeAttackRuns" target="1">attack 1</order>
  <order id="score50" tier="hard" kind="timeAttackScore" target="50">score 50</order>
  <order id="first1" tier="hard" kind="championshipFirsts" target="1">first 1</order>
</xml>)";

// SetUp asks for no orders, so a test can still swap the table before its first read of the day's
// set. Coins start at 0 because tests compare whole balances.
struct DailyOrdersTest : ::testing::Test {
    TestEngine t;
    void SetUp() override {
        GoalTables::Use(GoalTables::ParseDaily(kTable, "test"), {});
        GlobalVariables::coins = 0;
        Progress::TakeNotices();
        SetDay("2026-03-14 10:00:00");
    }
    void TearDown() override {
        GoalTables::Forget();
        WallClock::UseSystem();
    }
    static void SetDay(const char* moment) { WallClock::Set(*WallClock::ParseIso(moment)); }
    static std::string Ids() {
        std::string ids;
        for (const auto& o : DailyOrders::Today()) ids += o.id + " ";
        return ids;
    }
    // Completes every order of today's set, whichever were drawn, and collects them.
    static void DoAll() {
        // Counting the full target finishes an order in one go, whether its feat adds up or keeps
        // the largest. The table gives its six orders six different kinds, so counting one does
        // not advance another.
        for (const auto& o : DailyOrders::Today()) DailyOrders::Count(o.feat, o.target);
        // Slots follow the tiers, 0 easy to 2 hard. A slot already collected pays 0, so DoAll can
        // run twice on one day without changing the balance.
        for (int slot = 0; slot < 3; ++slot) DailyOrders::Collect(slot);
    }
    // What a relaunch reads: the store only.
    void Relaunch() { Progress::TakeNotices(); }
};

TEST_F(DailyOrdersTest, ADayOffersOneOrderOfEachTierAndTheSameOnEveryRead) {
    const auto orders = DailyOrders::Today();
    ASSERT_EQ(orders.size(), 3u);
    constexpr int kRewards[] = {40, 70, 120};
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(int(orders[size_t(tier)].tier), tier);
        EXPECT_EQ(orders[size_t(tier)].reward, kRewards[tier]);
        EXPECT_EQ(orders[size_t(tier)].progress, 0);
    }
    EXPECT_EQ(Ids(), Ids());
    // Over a few weeks, every order of the table comes up on some day.
    std::set<std::string> seen;
    // Walks forward from 2 to 29 April, since a new set needs a later day than the last one
    // counted.
    for (int day = 1; day <= 28; ++day) {
        WallClock::Set(WallClock::ParseIso("2026-04-01 09:00:00")->AddSeconds(int64_t(day) * 86400));
        for (const auto& o : DailyOrders::Today()) seen.insert(o.id);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(DailyOrdersTest, AnOrderDoneWaitsToBeCollectedAndPaysItsCoinsOnce) {
    const auto before = DailyOrders::Today();
    // Either easy order may be drawn, so the steps come from its target: serve3 goes to 2 and then
    // 3, tips2 to 1 and then 2.
    const DailyOrders::Order easy = before[0];
    DailyOrders::Count(easy.feat, easy.target - 1);
    EXPECT_EQ(DailyOrders::Today()[0].progress, easy.target - 1);
    EXPECT_FALSE(DailyOrders::Today()[0].done);
    EXPECT_EQ(DailyOrders::Collect(0), 0) << "not done yet";
    DailyOrders::Count(easy.feat, 1);
    EXPECT_TRUE(DailyOrders::Today()[0].done) << "stored done at once";
    // Finishing queues one notice with the reward and text, while the balance stays at 0 until
    // Collect. SetUp emptied the queue, so a notice from an earlier test cannot upset the count.
    const auto notices = Progress::TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].coins, 40);
    EXPECT_EQ(notices[0].text, easy.text);
    EXPECT_EQ(GlobalVariables::coins, 0) << "its coins wait on the panel";

    // A relaunch on the same store still has it done, waiting.
    Relaunch();
    EXPECT_TRUE(DailyOrders::Today()[0].done);
    EXPECT_EQ(DailyOrders::Collect(0), 40);
    EXPECT_EQ(GlobalVariables::coins, 40);
    EXPECT_EQ(t.store->GetInt("coins"), 40) << "the coins are stored";
    EXPECT_TRUE(DailyOrders::Today()[0].collected) << "and so is the collect, in the same save";

    // Collecting again, counting again, or after a relaunch, pays nothing more.
    EXPECT_EQ(DailyOrders::Collect(0), 0);
    DailyOrders::Count(easy.feat, 5);
    Relaunch();
    EXPECT_EQ(DailyOrders::Collect(0), 0);
    EXPECT_EQ(GlobalVariables::coins, 40);
    EXPECT_TRUE(Progress::TakeNotices().empty());
}

TEST_F(DailyOrdersTest, ABestCountsTheLargestSingleGoNotTheirSum) {
    GoalTables::DailyTable table = GoalTables::ParseDaily(kTable, "test");
    // Without first1 the hard tier holds score50 alone, so slot 2 is known. The changed table must
    // be in use before the first Today call.
    std::erase_if(table.orders, [](const auto& r) { return r.id == "first1"; });
    GoalTables::Use(table, {});
    ASSERT_EQ(DailyOrders::Today()[2].id, "score50");
    DailyOrders::Count(Feat::TimeAttackScore, 30);
    DailyOrders::Count(Feat::TimeAttackScore, 30);
    // A sum would have reached 60 and finished the order at 50; keeping the largest go leaves it
    // at 30.
    EXPECT_EQ(DailyOrders::Today()[2].progress, 30);
    EXPECT_FALSE(DailyOrders::Today()[2].done);
    DailyOrders::Count(Feat::TimeAttackScore, 80);
    EXPECT_TRUE(DailyOrders::Today()[2].done);
    EXPECT_EQ(DailyOrders::Today()[2].progress, 50) << "held at its target";
}

TEST_F(DailyOrdersTest, EachOrderRerollsOnceADayToAnotherOfItsTierAndNotOnceDone) {
    const auto first = DailyOrders::Today();
    ASSERT_TRUE(DailyOrders::Reroll(1));
    const auto swapped = DailyOrders::Today();
    // The tier holds two orders, so the swap has one possible result: win1 becomes attack1, or the
    // other way round.
    EXPECT_NE(swapped[1].id, first[1].id);
    EXPECT_EQ(swapped[1].tier, first[1].tier);
    EXPECT_TRUE(swapped[1].rerolled);
    EXPECT_EQ(swapped[0].id, first[0].id) << "the others stay";
    EXPECT_FALSE(DailyOrders::Reroll(1)) << "one free reroll a day";

    // Slot 0 still has its reroll, so the refusal below comes from the order being done.
    DailyOrders::Count(first[0].feat, first[0].target);
    EXPECT_FALSE(DailyOrders::Reroll(0)) << "a done order stays";
    EXPECT_FALSE(DailyOrders::Reroll(3));
    EXPECT_FALSE(DailyOrders::Reroll(-1));

    SetDay("2026-03-15 08:00:00");
    EXPECT_FALSE(DailyOrders::Today()[1].rerolled) << "the next day brings a new reroll";
    EXPECT_TRUE(DailyOrders::Reroll(1));
}

TEST_F(DailyOrdersTest, ANewSetComesAtLocalMidnightAndAClockSetBackNeverReopensADay) {
    DoAll();
    EXPECT_EQ(GlobalVariables::coins, 230);
    SetDay("2026-03-14 23:59:58");
    EXPECT_TRUE(DailyOrders::Today()[0].done) << "still the same day";
    SetDay("2026-03-15 00:00:01");
    EXPECT_FALSE(DailyOrders::Today()[0].done) << "a new set after midnight";
    DoAll();
    EXPECT_EQ(GlobalVariables::coins, 460);

    // Back to the day before (a clock set back, or a time zone further west):
    // that day was counted; today's set stays, done, and pays nothing new.
    for (const char* moment : {"2026-03-14 12:00:00", "2026-03-10 12:00:00", "2026-03-15 00:00:00"}) {
        // The third moment is on the counted day itself, one second before the latest reading, so
        // a small step back is tried as well as whole days.
        SCOPED_TRACE(moment);
        SetDay(moment);
        const auto orders = DailyOrders::Today();
        ASSERT_EQ(orders.size(), 3u);
        for (const auto& o : orders) EXPECT_TRUE(o.done);
        DoAll();
        EXPECT_EQ(GlobalVariables::coins, 460);
    }
    EXPECT_TRUE(t.Logged("before the last day counted"));
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-15");
}

TEST_F(DailyOrdersTest, TheWeeklyCardPaysOnFiveDaysOfSevenAndAMissedDayCostsNothing) {
    // Done on days 1, 2, 4, 6: four days; then day 7 makes five.
    int paidCard = 0;
    // Offsets from 14 March, in rising order because the counted day does not go back. Leaving out
    // 2 and 4 gives five days done of seven.
    for (int day : {0, 1, 3, 5, 6}) {
        WallClock::Set(WallClock::ParseIso("2026-03-14 10:00:00")->AddSeconds(int64_t(day) * 86400));
        DoAll();
        const DailyOrders::Card card = DailyOrders::Weekly();
        EXPECT_TRUE(card.todayDone);
        EXPECT_EQ(card.today, day);
        EXPECT_EQ(card.complete(), day == 6);
        // DoAll has already collected the three orders, so a true result on day 6 can come from
        // the card alone.
        EXPECT_EQ(DailyOrders::Waiting(), day == 6) << "the card's coins wait";
        const int paid = DailyOrders::CollectWeekly();
        paidCard += paid > 0;
        EXPECT_EQ(paid, day == 6 ? 300 : 0);
        EXPECT_EQ(DailyOrders::CollectWeekly(), 0) << "once";
    }
    EXPECT_EQ(paidCard, 1);
    EXPECT_EQ(GlobalVariables::coins, 5 * 230 + 300);
    const DailyOrders::Card card = DailyOrders::Weekly();
    EXPECT_EQ(card.daysDone, 5);
    // Bit n marks day n of the card, lowest bit first: days 0, 1, 3, 5 and 6 give 1 + 2 + 8 + 32 +
    // 64 = 107.
    EXPECT_EQ(card.marks, 0b1101011);

    // A day with only some orders done is not marked.
    SetDay("2026-03-21 10:00:00");
    const DailyOrders::Card next = DailyOrders::Weekly();
    EXPECT_EQ(next.today, 0) << "a new card after seven days";
    EXPECT_EQ(next.daysDone, 0);
    const auto orders = DailyOrders::Today();
    DailyOrders::Count(orders[0].feat, orders[0].target);
    EXPECT_FALSE(DailyOrders::Weekly().todayDone);
}

TEST_F(DailyOrdersTest, AStoredSetThatDoesNotReadIsDrawnAgainAndWhatReadsIsKept) {
    const auto drawn = DailyOrders::Today();
    // An entry holds an id, a progress and flags between colons, and semicolons part the entries.
    // The samples include an unknown id, a progress that is no number, and 99999 against a target
    // of 1. Three orders must still come back, with progress from 0 to the target.
    for (const char* stored : {"", "garbage", "nosuch:1:d;;", "serve3:x:d;win1:99999:;score50:1:"}) {
        SCOPED_TRACE(stored);
        t.store->SetString("Daily orders", stored);
        const auto orders = DailyOrders::Today();
        ASSERT_EQ(orders.size(), 3u);
        for (const auto& o : orders) {
            EXPECT_GE(o.progress, 0);
            EXPECT_LE(o.progress, o.target);
        }
    }
    t.store->SetString("Daily orders", "tips2:1:r;attack1:0:;first1:0:");
    const auto kept = DailyOrders::Today();
    EXPECT_EQ(kept[0].id, "tips2");
    EXPECT_EQ(kept[0].progress, 1);
    EXPECT_TRUE(kept[0].rerolled);
    EXPECT_EQ(kept[1].id, "attack1");
    // An order stored for the wrong tier is not taken.
    t.store->SetString("Daily orders", "win1:0:;attack1:0:;first1:0:");
    // The id win1 is in the table but belongs to the medium tier, so a known id in the easy slot
    // is not enough.
    EXPECT_NE(DailyOrders::Today()[0].id, "win1");
    EXPECT_TRUE(t.Logged("does not read for this table"));
}

TEST_F(DailyOrdersTest, TheMainMenuMarkWaitsForAnOrderDoneUntilItIsCollected) {
    EXPECT_FALSE(DailyOrders::Waiting());
    const auto orders = DailyOrders::Today();
    DailyOrders::Count(orders[1].feat, orders[1].target);
    EXPECT_TRUE(DailyOrders::Waiting());
    EXPECT_EQ(DailyOrders::Collect(1), 70);
    EXPECT_FALSE(DailyOrders::Waiting());
    EXPECT_TRUE(DailyOrders::Today()[1].done);
}

}  // namespace

namespace {

// Moving east across zones brings local midnight early: the day counted goes
// on until a day has passed since it began; a summer-time hour does not hold a
// day back; a clock set a day ahead opens the day at once.
TEST(DayCount, AZoneFurtherEastOpensNoDaySoonerThanMidnightWould) {
    TestEngine t;
    auto at = [](const char* local, int zoneHours) {
        WallClock::Set(*WallClock::ParseIso(local));
        WallClock::SetZoneOffset(zoneHours * 3600);
    };
    at("2026-03-14 11:00:00", 0);
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-14");
    // 01:00 at fourteen hours east is 11:00 at offset zero, eleven hours into the counted day, so
    // the later local date opens nothing.
    at("2026-03-15 01:00:00", 14);  // the same moment, fourteen hours east
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-14") << "no new day from the move";
    EXPECT_TRUE(t.Logged("a change of zone"));
    at("2026-03-14 11:30:00", 0);  // and back
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-14");
    at("2026-03-15 00:00:30", 0);  // the old zone's midnight
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-15");
    // 00:10 at one hour east is 23:10 at offset zero, 23 hours and 10 minutes after the counted
    // day's midnight. The day opens even so, because a full 24 hours is not demanded.
    at("2026-03-16 00:10:00", 1);  // summer time began overnight: an hour sooner
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-16");
    at("2026-03-18 09:00:00", 1);  // a clock set ahead (or two days away)
    EXPECT_EQ(DayCount::Text(DayCount::Today()), "2026-03-18");
    WallClock::UseSystem();
}

}  // namespace
