// The daily orders and the achievements as a script follows them: the driver's
// daily and achievements, an order done in a time attack, the coins it pays,
// and a kill of the game right after, on one data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DriverSession.hpp"

namespace {

// Parses without exceptions: the third argument makes nlohmann return a discarded value on bad
// JSON, so a reply such as an error text fails the check with the command and the reply printed.
nlohmann::json Json(Session& s, const std::string& command) {
    const std::string reply = s(command);
    auto j = nlohmann::json::parse(reply, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << command << " -> " << reply;
    return j;
}

// The order of that kind in today's set, or null.
nlohmann::json OrderOfKind(const nlohmann::json& daily, const std::string& kind, int target) {
    // value() stands in "" or 0 for a field an order lacks, so a missing kind or target counts as
    // no match instead of throwing.
    for (const auto& o : daily)
        if (o.value("kind", "") == kind && o.value("target", 0) == target) return o;
    // Becomes a JSON null, which the day search below tests with is_null().
    return nullptr;
}

// An ASSERT here returns from this helper alone, so the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void PlayATimeAttackToItsEnd(Session& s) {
    ASSERT_EQ(s("set GlobalVariables.GameplayMode 2"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    s("wait 3");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 2");
    // Cuts the round short: with the counter at 1, the three-second wait that follows is enough
    // for the end menu to come up.
    ASSERT_EQ(s("set LevelTimer.counterTime 1"), "ok");
    s("wait 3");
    ASSERT_EQ(s("active Canvas/PopUps/TimeAttackEndMenu"), "1");
}

}  // namespace

// The clock is set before the orders are read, so the day they belong to does not depend on the
// machine's date. The first reading is kept in daily and compared with the one taken after the
// swap.
TEST(GoalsDriven, TheDailyOrdersAndAchievementsReadAsJsonWithEveryField) {
    Session s("goals-json");
    ASSERT_EQ(s("clock 2026-03-14 09:00:00"), "ok");
    s("wait 5");
    const auto daily = Json(s, "daily");
    ASSERT_TRUE(daily.is_array());
    ASSERT_EQ(daily.size(), 3u);
    const char* tiers[] = {"easy", "medium", "hard"};
    const int rewards[] = {40, 70, 120};
    // Slots are checked by position: slot 0 is easy and pays 40, slot 2 is hard and pays 120.
    for (size_t i = 0; i < daily.size(); ++i) {
        const auto& o = daily[i];
        for (const char* field : {"id", "text", "target", "progress", "reward", "done"})
            EXPECT_TRUE(o.contains(field)) << field;
        EXPECT_EQ(o["tier"], tiers[i]);
        EXPECT_EQ(o["reward"], rewards[i]);
        EXPECT_EQ(o["progress"], 0);
        EXPECT_EQ(o["done"], false);
    }
    // The panel's free swap, once: the row then says it was used.
    const std::string row = "Canvas/PopUps/PopUpDailyOrders/AnimationHolder/Body/OrdersHolder/Order2/";
    ASSERT_EQ(s("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonDaily"), "ok");
    s("wait 1");
    ASSERT_EQ(s("tap " + row + "Reroll"), "ok");
    const auto swapped = Json(s, "daily");
    EXPECT_NE(swapped[2]["id"], daily[2]["id"]);
    EXPECT_EQ(swapped[2]["rerolled"], true);
    EXPECT_EQ(swapped[2]["tier"], "hard");
    EXPECT_EQ(s("active " + row + "Reroll"), "0");
    EXPECT_EQ(s("active " + row + "Rerolled"), "1");
    EXPECT_EQ(swapped[0]["id"], daily[0]["id"]) << "the other orders stay";

    const auto achievements = Json(s, "achievements");
    ASSERT_TRUE(achievements.is_array());
    EXPECT_GE(achievements.size(), 12u);
    for (const auto& a : achievements) {
        // The defaults fail these checks, so an achievement without a reward (0) or a text ("") is
        // caught too.
        EXPECT_GT(a.value("reward", 0), 0);
        EXPECT_FALSE(a.value("text", "").empty());
        EXPECT_LE(a.value("progress", -1), a.value("target", 0));
    }
    s("quit");
}

// Three sessions share one data folder. The first two end by SIGKILL, which a process cannot
// catch, so whatever the next session finds must have been stored before the kill and not on the
// way out.
TEST(GoalsDriven, AnOrderDoneIsKeptAndPaidOnceThoughTheGameIsKilledRightAfter) {
    // A day whose set holds a time attack played to its end.
    std::string day;
    {
        Session probe("goals-probe");
        // Stops at the first fitting day. Day 7 is written "2026-02-07", and 28 is the last day of
        // that month, so each date tried is a real one.
        for (int d = 1; d <= 28 && day.empty(); ++d) {
            const std::string date = "2026-02-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
            ASSERT_EQ(probe("clock " + date + " 10:00:00"), "ok");
            if (!OrderOfKind(Json(probe, "daily"), "timeAttackRuns", 1).is_null()) day = date;
        }
        probe("quit");
    }
    ASSERT_FALSE(day.empty()) << "some day of a month asks for a time attack";

    const auto dir = FreshDataDir("goals-kill");
    int before = 0, reward = 0;
    size_t slot = 0;
    {
        Session s(dir, true);
        ASSERT_EQ(s("clock " + day + " 10:00:00"), "ok");
        s("wait 5");
        // Read before the round, so the later checks can tell the order's reward from coins held
        // earlier.
        before = s.Int("pref coins");
        ASSERT_NO_FATAL_FAILURE(PlayATimeAttackToItsEnd(s));
        const auto daily = Json(s, "daily");
        // Leaves slot at the order's index, or at daily.size() when there is none, which the next
        // line catches. slot is declared outside this block because the later sessions address the
        // same row and order by it.
        for (slot = 0; slot < daily.size() && daily[slot]["kind"] != "timeAttackRuns"; ++slot) {}
        ASSERT_LT(slot, daily.size());
        EXPECT_EQ(daily[slot]["done"], true);
        EXPECT_EQ(daily[slot]["collected"], false);
        EXPECT_EQ(daily[slot]["progress"], 1);
        reward = daily[slot]["reward"].get<int>();
        EXPECT_EQ(s("get GoalBanner.showing"), daily[slot]["text"].get<std::string>()) << "it is announced";
        ::kill(s.pid(), SIGKILL);
    }
    const std::string row =
        "Canvas/PopUps/PopUpDailyOrders/AnimationHolder/Body/OrdersHolder/Order" + std::to_string(slot) + "/";
    {
        Session s(dir, true);
        ASSERT_EQ(s("clock " + day + " 11:00:00"), "ok");
        s("wait 5");
        EXPECT_EQ(s.Int("pref coins"), before) << "nothing paid yet";
        EXPECT_EQ(s("active Canvas/Menus/MainMenu/AnimationHolder/ButtonDaily/DailyWaitingMark/DailyWaiting"), "1")
            << "the main menu marks the order waiting";
        ASSERT_EQ(s("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonDaily"), "ok");
        s("wait 1");
        EXPECT_EQ(s("active " + row + "Reroll"), "0") << "a done order is not swapped";
        ASSERT_EQ(s("tap " + row + "Collect"), "ok");
        // Reads the stored preference while the game still runs, ahead of the kill that follows.
        EXPECT_EQ(s.Int("pref coins"), before + reward) << "stored at once";
        EXPECT_EQ(s("active " + row + "Collected"), "1");
        ::kill(s.pid(), SIGKILL);
    }
    Session again(dir, true);
    ASSERT_EQ(again("clock " + day + " 12:00:00"), "ok");
    again("wait 5");
    EXPECT_EQ(again.Int("pref coins"), before + reward) << "nothing lost, nothing paid twice";
    EXPECT_EQ(again("active Canvas/Menus/MainMenu/AnimationHolder/ButtonDaily/DailyWaitingMark/DailyWaiting"), "0");
    // Calls Collect directly, with no tap on the row's button. The "ok" is the driver's answer to
    // the call; the coins checked next show that it paid nothing. With 100 coins before and a
    // reward of 70 the sum stays 170 and does not become 240.
    EXPECT_EQ(again("call Canvas/PopUps/PopUpDailyOrders DailyOrdersPanel Collect " + std::to_string(slot)), "ok");
    EXPECT_EQ(again.Int("pref coins"), before + reward);
    const auto order = OrderOfKind(Json(again, "daily"), "timeAttackRuns", 1);
    EXPECT_EQ(order["collected"], true);
    again("quit");
}
