#pragma once

#include <string>
#include <vector>

#include "state/Feats.hpp"

// The achievements of the achievements table: each is earned once, when its
// lifetime figure reaches its target (stored at once, announced), and pays its
// coins when the player collects it on the panel. The figures are stored
// tallies ("Tally served", ...) or the game's own state (stars, worlds); the
// ids collected are stored in the same save as their coins.
namespace Achievements {

struct Achievement {
    std::string id, text;
    Feat feat = Feat::Served;
    int target = 1, progress = 0, reward = 0;
    bool done = false;  // earned
    bool collected = false;  // its coins paid
};

// Every achievement of the table, in its order, with its progress.
std::vector<Achievement> All();

// The lifetime figure of a feat.
int Figure(Feat feat);

// Adds to a feat's lifetime tally (for a best, keeps the larger); no save.
void Tally(Feat feat, int amount);
// Sets a best-measured tally outright (a run that ended, such as a streak); no save.
void SetTally(Feat feat, int value);

// Marks earned every achievement whose figure has reached its target (stored,
// announced). Returns how many it marked.
int Settle();
// Pays an earned achievement (once). Returns the coins paid.
int Collect(const std::string& id);
// An achievement earned and not collected yet.
bool Waiting();

}  // namespace Achievements
