#!/usr/bin/env python3
"""Writes assets/scenes/parts/LevelGrid.scene: the level selector's scrolled
content with its 60 level buttons, spliced under the selector's "Scroll" in
MainScene. The grid's numbers come from menus/LevelGrid.hpp."""
import scenegen

MM = "Canvas MenuManager"
LEVELS = 60


def build():
    g = scenegen.cpp_constants("menus/LevelGrid.hpp")
    assert g["kColumns"] * g["kRows"] == LEVELS, g
    p = scenegen.Part("LevelGrid", "gen_level_grid.py", [
        f"The level selector's content: {g['kRows']} rows of {g['kRowHeight']} (buttons of {g['kButtonSize']},",
        f"a margin of {g['kMargin']} above the first and below the last). The scroll limits",
        "are this extent, so the grid stops at its first and last rows.",
    ])
    p.w(0, "object Content")
    p.w(1, f"rect anchor=0.5,1 pos=0,{g['kFirstRowY']} size={g['kWidth']},{g['kHeight']}")
    p.w(1, "object LevelsHolder")
    p.w(2, "rect stretch")
    top = g["kHeight"] // 2 - g["kMargin"] - g["kButtonSize"] // 2
    for i in range(LEVELS):
        row, col = divmod(i, g["kColumns"])
        x = (2 * col - (g["kColumns"] - 1)) * g["kColumnWidth"] // 2
        y = top - g["kRowHeight"] * row
        p.instance(2, f"Level{i + 1:02d}", "LevelButton",
                   [f"Number Text.text = {i + 1}", f"Locked/LockedNumber Text.text = {i + 1}",
                    f"Button.onClick = {MM} LoadLevel {i + 1}"],
                   f"anchor=0.5,0.5 pos={x},{y} size={g['kButtonSize']},{g['kButtonSize']}")
    return [p]


if __name__ == "__main__":
    scenegen.main(build)
