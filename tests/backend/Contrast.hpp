#pragma once

#include <algorithm>
#include <cmath>

// Relative luminance of an sRGB colour (0..1 channels), as WCAG defines it.
inline float Luminance(float r, float g, float b) {
    auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// The contrast ratio of two luminances (1 to 21).
inline float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }
