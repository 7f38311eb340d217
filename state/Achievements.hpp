#pragma once

#include <string>
#include <vector>

#include "state/Feats.hpp"

// The achievements of the achievements table: each pays its coins once, when
// its lifetime figure reaches its target. The figures are stored tallies
// ("Tally served", ...) or the game's own state (stars, worlds); the ids of the
// achievements paid are stored in the same save as their coins.
namespace Achievements {

struct Achievement {
    std::string id, text;
    Feat feat = Feat::Served;
    int target = 1, progress = 0, reward = 0;
    bool done = false;
};

// Every achievement of the table, in its order, with its progress.
std::vector<Achievement> All();

// The lifetime figure of a feat.
int Figure(Feat feat);

// Adds to a feat's lifetime tally (for a best, keeps the larger); no save.
void Tally(Feat feat, int amount);
// Sets a best-measured tally outright (a run that ended, such as a streak); no save.
void SetTally(Feat feat, int value);

// Pays every achievement whose figure has reached its target and that has not
// paid yet (stored with its coins, announced). Returns how many it paid.
int Settle();

}  // namespace Achievements
