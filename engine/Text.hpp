#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label. Rich-text tags (<color=...>, <size=...>, <b>, <i>) stay in the
// string; the renderer draws them. text is the source text, in Chinese as the
// scenes and the code write it; shown() is what the player reads, in the
// game's language (Translator), and what is drawn and measured.
class Text : public Component {
public:
    std::string text;
    const std::string& shown() const;
    int fontSize = 40;
    TextAlign alignment = TextAlign::MiddleCenter;
    Color color = {0.2f, 0.2f, 0.2f, 1};
    bool outline = false;
    Color outlineColor = {0, 0, 0, 1};
    bool bold = false;
    // False for a text shown as it is in every language (a language's own
    // name); the catalog leaves it out.
    bool translate = true;

private:
    mutable std::string shown_, shownOf_;
    mutable uint64_t shownEpoch_ = 0;
};
