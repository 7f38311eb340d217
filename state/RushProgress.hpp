#pragma once

#include <functional>
#include <vector>

#include "state/GlobalVariables.hpp"

// The rush's stored progress: which levels are open, each level's best
// stars, the lost tries that earn an easier shift, and the counts other
// features read after a shift (the best combo, the patties burnt).
struct RushShiftOutcome {
    int level = 1;
    bool easier = false;
    int stars = 0;  // 0: lost
    int score = 0;
    int served = 0;
    int walkouts = 0;
    int bestCombo = 0;
    int burnt = 0;
    int tips = 0;  // coins from tips
};

namespace RushProgress {

inline constexpr int kLevels = GlobalVariables::kRushLevels;
// The career level whose win opens the rush.
inline constexpr int kOpensAfterCareerLevel = 3;

// Whether the rush is open: career level 3 of the first world is won.
bool Open();
// The highest rush level the player may play (1 once the rush is open).
int MaxLevel();
// A level's best stars so far (0 none), 1..kLevels.
int Stars(int level);
std::vector<int> AllStars();
int LostTries(int level);
// Whether the level offers the easier shift now (after easierAfter lost tries).
bool OffersEasier(int level);
int BestCombo();
int BurntPatties();

// Stores a finished shift: best stars, the next level opened on a win, the
// lost tries counted (a win clears them), the best combo and the burnt
// patties; one save. Then tells the listener.
void Record(const RushShiftOutcome& outcome);

// One listener for every recorded shift (daily orders, achievements); an
// empty function for none.
void SetListener(std::function<void(const RushShiftOutcome&)> listener);

}  // namespace RushProgress
