#pragma once

#include "engine/Math.hpp"

// The level clock and the patience bar colour their fill by what is left:
// red below 0.33, yellow below 0.66, otherwise their own green. Compared in
// double precision, so a fill of exactly 0.33f is yellow and 0.66f green.
inline Color ClockFillColour(float fill, const Color& green) {
    constexpr Color red{1, 0, 0, 1};
    constexpr Color yellow{1, 0.9215686f, 0.0156863f, 1};
    const double f = fill;
    if (f < 0.33) return red;
    if (f < 0.66) return yellow;
    return green;
}
