#pragma once

#include <cstdint>

// The one seeded source behind every random draw of the game.
namespace Random {
void Seed(uint64_t seed);
// Uniform integer in [a, b): a included, b excluded; a when b <= a.
int Range(int a, int b);
// Uniform real in [0, 1].
float value();
}  // namespace Random
