#pragma once

// A simulated player: plays whole shifts in-process on the real kitchen
// scene, reading each order from the order bubble and tapping the slot
// buttons and the tips as a person of a given skill would.

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// How a player plays: seconds to read a new order, seconds between taps, the
// share of taps that hit a wrong button, and the share of tips collected.
struct Profile {
    std::string name;
    double readSeconds = 0;
    double tapSeconds = 0;
    double wrongRate = 0;
    double tipHabit = 0;
};

// new, average, skilled.
const std::vector<Profile>& Profiles();
const Profile* FindProfile(const std::string& name);

struct ShiftSetup {
    int mode = 1;  // 1 career, 2 time attack
    int world = 1;  // 1, 2, or 0 for the third world
    int level = 1;
};

struct ShiftResult {
    ShiftSetup setup;
    std::string error;  // why the shift could not be played (empty when it was)
    int goal = 0;
    int score = 0;
    int mealPoints = 0;
    int tipPoints = 0;
    int served = 0;
    int lost = 0;  // customers who left angry
    int wrongTaps = 0;
    bool won = false;
    int stars = 0;  // 0 when lost
    double seconds = 0;  // from the shift running (after the start wait) to 00:00
};

// Plays one shift from the kitchen's loading to its result. The same seed
// (with the same tables and rules) gives the same result. assetsDir empty:
// the game's own assets (tables, scenes).
ShiftResult PlayShift(const ShiftSetup& setup, const Profile& player, uint64_t seed, const std::string& assetsDir = {});

}  // namespace sim
