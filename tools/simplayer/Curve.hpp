#pragma once

// The level curve as the simulated players meet it: shifts summed up per
// level and profile, the points the curve must reach, and the report.

#include <string>
#include <vector>

#include "tools/simplayer/SimPlayer.hpp"

namespace sim {

struct Run {
    std::string profile;
    ShiftResult result;
};

// One level (or the time attack, level 0) for one profile, over its runs.
struct Summary {
    std::string profile;
    int mode = 1;
    int level = 0;
    int goal = 0;
    int runs = 0;
    double winRate = 0;
    int typicalStars = 0;  // the median shift's stars (the lower of the two middle ones), 0 when lost
    double stars = 0;  // mean stars, 0 for a lost shift
    double threeStarRate = 0;
    double scoreOverGoal = 0;  // mean score / goal
    double minScoreOverGoal = 0;
    double maxScoreOverGoal = 0;
    double served = 0, lost = 0, wrongTaps = 0;
    double mealPoints = 0, tipPoints = 0, score = 0;
    double seconds = 0;  // the longest shift
};

std::vector<Summary> Summarise(const std::vector<Run>& runs);

struct Check {
    std::string point;
    bool ok = true;
    std::string figure;
    bool judged = true;  // false: too few shifts a level to say (then ok says nothing)
};

// The points of the curve that the summaries cover (a short run covers a
// few levels and checks only what they can show).
std::vector<Check> CheckCurve(const std::vector<Summary>& summaries);

// Prints one line a point (met, MISSED, or n/a where too few shifts tell);
// whether every judged point is met.
bool PrintChecks(const std::vector<Check>& checks);

// A level counts as won by a profile when it wins this share of its shifts
// (a person replays an unlucky shift); stars are the typical (median) shift's.
// A share is judged only over at least as many shifts as it counts in.
inline constexpr double kOnRampWinRate = 0.9;
inline constexpr int kOnRampShifts = 10;
inline constexpr double kEveryLevelWinRate = 0.75;
inline constexpr int kEveryLevelShifts = 4;

std::string Csv(const std::vector<Summary>& summaries);
std::string Markdown(const std::vector<Summary>& summaries, const std::vector<Check>& checks, const std::string& how);

}  // namespace sim
