#pragma once

#include <array>
#include <string>

// The values of GlobalVariables::GameplayMode. The field stays a plain int:
// the driver and the scene buttons read and write it as a number.
namespace GameMode {
inline constexpr int Championship = 0;
inline constexpr int Career = 1;
inline constexpr int TimeAttack = 2;
inline constexpr int Rush = 3;
}  // namespace GameMode

// Kitchen ids: ingredients 1..Ingredients, side dishes 1..SideDishes.
namespace KitchenIds {
inline constexpr int Ingredients = 14;
inline constexpr int SideDishes = 4;
// Every burger starts with the lower bun and ends with the upper one.
inline constexpr int LowerBun = 1;
inline constexpr int UpperBun = 2;
}  // namespace KitchenIds

// The values of GlobalVariables::SceneToLoad: what the loading scene opens next.
namespace SceneTarget {
inline constexpr int MainMenu = 0;
inline constexpr int CareerLevel = 1;
inline constexpr int TimeAttack = 2;
inline constexpr int Championship = 3;
inline constexpr int Rush = 4;
}  // namespace SceneTarget

// What each way to play is: its name, what the loading scene opens for it and
// which parts of the kitchen and which rules it uses. Everything that asks
// "which mode" asks this table; a mode number it does not hold is refused.
struct ModeRules {
    int number;
    const char* name;
    int sceneTarget;  // a SceneTarget value
    bool levelSelector;  // chosen by level in the level selector (else started from the world chooser)
    bool customers;  // one customer at a time at the counter, with the patience bar and a tip
    bool clock;  // the shift clock counts the shift (the rush's clock is its own)
    bool powerUps;  // the freeze and add-time buttons during the shift
    bool boosts;  // the goal pop-up's boosts before the shift
    bool timeForOrders;  // a served order adds time, a wrong tap takes it
    bool freeBuild;  // one burger built freely and judged (no orders)
    int counters;  // customers served side by side (the rush kitchen's stools)
};

namespace GameModes {
inline constexpr std::array<ModeRules, 4> kAll = {{
    {GameMode::Championship, "championship", SceneTarget::Championship, false, false, false, false, false, false, true,
     1},
    {GameMode::Career, "career", SceneTarget::CareerLevel, true, true, true, true, true, false, false, 1},
    {GameMode::TimeAttack, "time attack", SceneTarget::TimeAttack, false, false, true, true, false, true, false, 1},
    {GameMode::Rush, "rush", SceneTarget::Rush, false, false, false, false, false, false, false, 3},
}};
// The highest mode number, for the driver's range.
inline constexpr int kLast = GameMode::Rush;

// The mode of that number, or null.
inline const ModeRules* Find(int number) {
    for (const auto& mode : kAll)
        if (mode.number == number) return &mode;
    return nullptr;
}

// "mode 7" for a number no mode has, else the mode's name: for log lines.
inline std::string Name(int number) {
    const ModeRules* mode = Find(number);
    return mode ? mode->name : "mode " + std::to_string(number);
}
}  // namespace GameModes
