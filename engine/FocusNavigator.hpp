#pragma once

#include <vector>

#include "engine/Math.hpp"

// Where the focus goes among the rectangles of the buttons a player can
// reach (reference screen, y down): by direction to the nearest one that
// way, or along the reading order (rows from the top, left to right in a row).
namespace FocusNavigator {
enum class Direction { Up, Down, Left, Right };

// The rectangle's index the arrow leads to from `from`, or -1 when nothing
// lies that way. Nearest along the arrow counts most; a button off to the
// side counts as farther, one in the same row or column as nearer.
int Toward(const std::vector<Rect>& rects, const Rect& from, Direction d);
// Indices in reading order: a rectangle belongs to the row of the one
// before it when their middles are less than half the lower height apart.
std::vector<int> ReadingOrder(const std::vector<Rect>& rects);
// The index after (step 1) or before (step -1) `current` in reading order,
// round the end; the first one for current -1.
int Along(const std::vector<Rect>& rects, int current, int step);
// The index of the rectangle nearest to `to` (middles), -1 for none.
int Nearest(const std::vector<Rect>& rects, const Rect& to);
}  // namespace FocusNavigator
