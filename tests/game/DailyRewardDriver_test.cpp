// The daily reward as a player meets it: six launches on six days in a row on
// one data folder, each day's label and what collecting it pays.

#include <gtest/gtest.h>

#include <string>

#include "DriverRun.hpp"
#include "DriverSession.hpp"

TEST(DailyRewardDriven, SixDaysInARowEachPayWhatTheirLabelShows) {
    const auto dir = FreshDataDir("daily-six");
    constexpr const char* kBody = "DailyReward/AnimationHolder/Body/";
    // The first launch only sets the reference day.
    auto first = RunDriver({"clock 2026-03-09 12:00:00", "wait 4", "scene", "quit"}, dir);
    ASSERT_EQ(first.replies.size(), 4u) << first.stderrText;
    ASSERT_EQ(first.replies[2], "MainScene");
    int coins = 0;
    for (int day = 1; day <= 6; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const std::string date = "2026-03-" + std::string(day + 9 < 10 ? "0" : "") + std::to_string(day + 9);
        auto run = RunDriver({"clock " + date + " 12:00:00", "wait 4", "get DailyRewards.LevelReward",
                              "text Day" + std::to_string(day) + "/AmountText",
                              std::string("tap ") + kBody + "ButtonCollect", "wait 2", "pref coins", "quit"},
                             dir);
        ASSERT_EQ(run.replies.size(), 8u) << run.stderrText;
        EXPECT_EQ(run.replies[2], std::to_string(day));
        const int shown = day < 6 ? day * 100 : 1000;
        EXPECT_EQ(run.replies[3], std::to_string(shown));  // coins, never a bare "gift"
        ASSERT_EQ(run.replies[4], "ok");
        coins += shown;
        EXPECT_EQ(run.replies[6], std::to_string(coins));
    }
}

// A reward collected and then the game killed (no pause, no quit): the next
// launch on the same day finds the day counted and pays nothing more.
TEST(DailyRewardDriven, AKillAfterCollectingDoesNotPayTheDayAgain) {
    const auto dir = FreshDataDir("daily-killed");
    constexpr const char* kCollect = "tap DailyReward/AnimationHolder/Body/ButtonCollect";
    auto first = RunDriver({"clock 2026-03-09 12:00:00", "wait 4", "quit"}, dir);
    ASSERT_EQ(first.replies.size(), 3u) << first.stderrText;
    {
        Session day(dir, true);
        ASSERT_EQ(day("clock 2026-03-10 12:00:00"), "ok");
        ASSERT_EQ(day("wait 4"), "ok");
        ASSERT_EQ(day("get DailyRewards.LevelReward"), "1");
        ASSERT_EQ(day(kCollect), "ok");
        ASSERT_EQ(day("wait 2"), "ok");
        ASSERT_EQ(day("pref coins"), "100");
        day.Kill();
    }
    for (const char* later : {"2026-03-10 12:05:00", "2026-03-10 23:59:00"}) {
        SCOPED_TRACE(later);
        Session again(dir, true);
        ASSERT_EQ(again(std::string("clock ") + later), "ok");
        ASSERT_EQ(again("wait 4"), "ok");
        again(kCollect);
        again("wait 2");
        EXPECT_EQ(again("pref coins"), "100");
        EXPECT_EQ(again("get DailyRewards.LevelReward"), "1");
        again.Kill();
    }
}
