#pragma once

// The time attack's scores to beat, stored per world: the best run ever, and
// the best of each of the last seven days counted (DayCount), so that the end
// screen can show this run against the world's best and the week's.
namespace TimeAttackBests {

constexpr int kWeekDays = 7;

struct Standing {
    int run = 0;  // this run's score
    int best = 0;  // the world's best, this run included
    int weekBest = 0;  // the best of the last seven days, this run included
    bool newBest = false;  // this run beat the world's best before it
};

// Records a finished run for world 1..3 and returns where it stands. Stores
// (the caller's next save writes it; Record saves).
Standing Record(int world, int score);
// The world's figures without a run (run 0).
Standing Read(int world);

}  // namespace TimeAttackBests
