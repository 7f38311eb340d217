#pragma once

// The values of GlobalVariables::GameplayMode. The field stays a plain int:
// the driver and the scene buttons read and write it as a number.
namespace GameMode {
inline constexpr int Championship = 0;
inline constexpr int Career = 1;
inline constexpr int TimeAttack = 2;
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
}  // namespace SceneTarget
