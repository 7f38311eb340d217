#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// i is an index of a container of n items (a negative one is not).
inline bool InRange(int i, size_t n) { return i >= 0 && size_t(i) < n; }

// a + b held within lo..hi (never wrapping).
inline int ClampedAdd(int a, int b, int lo, int hi) {
    return int(std::clamp<int64_t>(int64_t(a) + int64_t(b), lo, hi));
}

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
};

// Screen rectangle, y pointing down, in reference pixels.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};
