#pragma once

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
// string; the renderer draws them.
class Text : public Component {
public:
    std::string text;
    int fontSize = 40;
    TextAlign alignment = TextAlign::MiddleCenter;
    Color color = {0.2f, 0.2f, 0.2f, 1};
    bool outline = false;
    Color outlineColor = {0, 0, 0, 1};
    bool bold = false;
};
