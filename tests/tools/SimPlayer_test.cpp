// The simulated player on the tables and rules that ship: a short run over
// a few levels of the curve, and the same seed playing the same shift.

#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "tools/simplayer/Curve.hpp"
#include "tools/simplayer/SimPlayer.hpp"

namespace {

TEST(SimPlayer, AShortRunMeetsThePointsOfTheCurveItCovers) {
    Log::SetEcho(false);
    std::vector<sim::Run> runs;
    // The on-ramp, the early goals and the hard end of the career, each for
    // the player the curve names there.
    const struct {
        const char* profile;
        std::vector<int> levels;
    } plan[] = {{"new", {4, 8, 44}}, {"average", {1, 44}}, {"skilled", {60}}};
    for (const auto& p : plan)
        for (int level : p.levels)
            runs.push_back({p.profile, sim::PlayShift({1, 1, level}, *sim::FindProfile(p.profile), 1)});
    const auto checks = sim::CheckCurve(sim::Summarise(runs));
    ASSERT_GE(checks.size(), 10u) << "the run covers the on-ramp, the end and the income";
    for (const auto& c : checks) EXPECT_TRUE(c.ok) << c.point << ": " << c.figure;

    for (const auto& r : runs) {
        SCOPED_TRACE(r.profile + " level " + std::to_string(r.result.setup.level));
        EXPECT_GT(r.result.served, 0) << "the player serves customers";
        EXPECT_EQ(r.result.mealPoints + r.result.tipPoints, r.result.score);
        EXPECT_EQ(r.result.won, r.result.score >= r.result.goal);
        // One shift a level is too few for the points' shares of wins: each
        // of these shifts is won outright instead.
        if ((r.profile == "new" && r.result.setup.level <= 10) || r.profile == "average") {
            EXPECT_TRUE(r.result.won);
        }
    }
}

// Made-up shifts of one level: the points' verdicts, whatever their number.
TEST(SimPlayer, TheVerdictsHoldForAnyNumberOfShifts) {
    auto shifts = [](const std::string& profile, int level, std::vector<int> stars) {
        std::vector<sim::Run> runs;
        for (int s : stars) {
            sim::ShiftResult r;
            r.setup = {1, 1, level};
            r.goal = 100;
            r.won = s > 0;
            r.stars = s;
            r.score = s > 0 ? 100 + 20 * s : 50;
            r.mealPoints = r.score;
            runs.push_back({profile, r});
        }
        return runs;
    };
    auto point = [](const std::vector<sim::Run>& runs, const std::string& start) {
        for (const auto& c : sim::CheckCurve(sim::Summarise(runs)))
            if (c.point.rfind(start, 0) == 0) return c;
        ADD_FAILURE() << "no point " << start;
        return sim::Check{};
    };
    const std::string wins = "the average player wins every level";
    struct Case {
        std::vector<int> stars;
        bool judged, met;
    } cases[] = {
        {{2}, false, true},  // one shift says nothing about 3 of 4
        {{0, 2}, false, true},  // nor two
        {{2, 2, 0}, false, true},
        {{2, 2, 0, 2}, true, true},  // 3 of 4
        {{2, 0, 0, 2}, true, false},
        {{2, 2, 0, 2, 0, 2, 2, 2}, true, true},  // 6 of 8
        {{2, 2, 0, 2, 0, 2, 0, 2}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stars));
        const auto check = point(shifts("average", 20, c.stars), wins);
        EXPECT_EQ(check.judged, c.judged) << check.figure;
        if (c.judged) {
            EXPECT_EQ(check.ok, c.met) << check.figure;
        }
    }
    // Two shifts of three stars and one: three stars are not typical.
    const std::string three = "the average player earns three stars on at most a third";
    EXPECT_TRUE(point(shifts("average", 44, {3, 1}), three).ok);
    EXPECT_FALSE(point(shifts("average", 44, {3, 3}), three).ok);
    EXPECT_EQ(sim::Summarise(shifts("average", 44, {1, 3}))[0].typicalStars, 1);
    EXPECT_EQ(sim::Summarise(shifts("average", 44, {1, 3, 3}))[0].typicalStars, 3);
}

TEST(SimPlayer, TheSameSeedPlaysTheSameShift) {
    Log::SetEcho(false);
    const sim::Profile& average = *sim::FindProfile("average");
    const auto a = sim::PlayShift({1, 2, 30}, average, 4);
    const auto b = sim::PlayShift({1, 2, 30}, average, 4);
    const auto c = sim::PlayShift({1, 2, 30}, average, 5);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.served, b.served);
    EXPECT_EQ(a.wrongTaps, b.wrongTaps);
    EXPECT_EQ(a.lost, b.lost);
    EXPECT_TRUE(a.score != c.score || a.wrongTaps != c.wrongTaps || a.served != c.served)
        << "another seed, another shift";
}

TEST(SimPlayer, TheTimeAttackRunsOnTheClockAlone) {
    Log::SetEcho(false);
    const auto r = sim::PlayShift({2, 1, 1}, *sim::FindProfile("skilled"), 2);
    EXPECT_GT(r.served, 0);
    EXPECT_EQ(r.tipPoints, 0) << "no customers, no tips";
    EXPECT_EQ(r.lost, 0);
    EXPECT_GT(r.seconds, 100) << "served orders win back the seconds of wrong taps";
}

}  // namespace
