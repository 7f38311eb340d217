#pragma once

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// A scroll area: its content (a child) moves inside the object's rectangle.
class ScrollRect : public Component {
public:
    ObjectRef content;
    bool horizontal = false;
    bool vertical = true;
    float horizontalNormalizedPosition = 0;  // 0 left .. 1 right
    float verticalNormalizedPosition = 1;    // 1 top .. 0 bottom
    void ScrollBy(float dx, float dy);       // in reference pixels
};
