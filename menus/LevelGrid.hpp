#pragma once

// The level selector's grid of 60 buttons. tools/gen_level_grid.py reads these
// lines to lay out the buttons, and the selector scrolls by the same rows.
namespace LevelGrid {
inline constexpr int kColumns = 5;
inline constexpr int kRows = 12;
inline constexpr int kRowHeight = 294;
inline constexpr int kColumnWidth = 290;
inline constexpr int kButtonSize = 230;
inline constexpr int kMargin = 13;  // above the first row and below the last
inline constexpr int kWidth = 1500;
inline constexpr int kHeight = (kRows - 1) * kRowHeight + kButtonSize + 2 * kMargin;
// The content hangs from the top of the visible area: at this y the first row
// shows at the top.
inline constexpr int kFirstRowY = -kHeight / 2;
}  // namespace LevelGrid
