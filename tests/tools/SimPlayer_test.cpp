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
        for (int level : p.levels) runs.push_back({p.profile, sim::PlayShift({1, 1, level}, *sim::FindProfile(p.profile), 1)});
    const auto checks = sim::CheckCurve(sim::Summarise(runs));
    ASSERT_GE(checks.size(), 10u) << "the run covers the on-ramp, the end and the income";
    for (const auto& c : checks) EXPECT_TRUE(c.ok) << c.point << ": " << c.figure;

    for (const auto& r : runs) {
        SCOPED_TRACE(r.profile + " level " + std::to_string(r.result.setup.level));
        EXPECT_GT(r.result.served, 0) << "the player serves customers";
        EXPECT_EQ(r.result.mealPoints + r.result.tipPoints, r.result.score);
        EXPECT_EQ(r.result.won, r.result.score >= r.result.goal);
    }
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
    EXPECT_TRUE(a.score != c.score || a.wrongTaps != c.wrongTaps || a.served != c.served) << "another seed, another shift";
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
