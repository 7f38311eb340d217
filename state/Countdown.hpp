#pragma once

#include <algorithm>

// Time running down: the seconds left of a length. The shift clock and every
// patience bar hold one; what a bar shows (its fill) is worked out from it,
// never kept beside it, so that time put back or taken away shows at once.
struct Countdown {
    float left = 0;
    float length = 0;

    // A full countdown of this many seconds.
    void Restart(float seconds) { left = length = seconds; }
    // Time put back never passes the length; time taken away may go below zero
    // (the clock then reads 00:00 at once).
    void Add(float seconds) { left = std::min(left + seconds, length); }
    void Tick(float seconds) { left -= seconds; }
    bool Over() const { return !(left > 0); }
    // The share left, 0..1 (0 for a countdown of no length).
    float Fill() const { return length > 0 ? std::clamp(left / length, 0.0f, 1.0f) : 0.0f; }
};
