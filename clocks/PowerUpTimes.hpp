#pragma once

// What the freeze and add-time power-ups give, on the level clock and on a
// customer's patience alike.
namespace PowerUpTimes {
inline constexpr float FreezeSeconds = 5;
inline constexpr int AddedSeconds = 10;
}  // namespace PowerUpTimes
