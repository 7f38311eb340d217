#include "engine/Random.hpp"

#include <random>

namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::mt19937_64::default_seed);
    return engine;
}

}  // namespace

namespace Random {

void Seed(uint64_t seed) { Engine().seed(seed); }

// The mapping is our own (not std::uniform_int_distribution, whose algorithm
// differs between standard libraries) so that a seed replays the same game
// everywhere. Rejection keeps every value equally likely.
int Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do x = Engine()();
    while (x >= limit);
    return int(int64_t(a) + int64_t(x % span));
}

float value() {
    // 24 random bits over 2^24 - 1 steps: every float step of [0, 1], both ends included.
    const uint64_t bits = Engine()() >> 40;
    return float(double(bits) / double((1u << 24) - 1));
}

}  // namespace Random
