#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

// A stretch of a label drawn in one style.
struct TextRun {
    std::string text;  // UTF-8, may hold '\n'
    Color color;
    int size = 40;
    bool bold = false, italic = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label's text at its rich-text tags (<color=NAME|#RRGGBB[AA]>,
// <size=N>, <b>, <i> and their closing tags). A tag that is malformed or
// closes nothing open is kept as plain text, as it was typed.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, int size, bool bold);

// The colour names rich text understands, and #RRGGBB / #RRGGBBAA.
bool ParseRichColor(std::string_view name, Color& out);

// Visible text with the tags taken out.
std::string StripRichText(std::string_view text);
