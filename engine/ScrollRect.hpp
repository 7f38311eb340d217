#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"

// A scroll area: its content (a child) moves inside the object's rectangle.
// How far it may move comes from the content's extent: its own rectangle
// together with everything active below it, so that children placed outside
// the content's rectangle can still be brought into view, both ways.
class ScrollRect : public Component {
public:
    ObjectRef content;
    bool horizontal = false;
    bool vertical = true;
    float horizontalNormalizedPosition = 0;  // 0 left .. 1 right
    float verticalNormalizedPosition = 1;  // 1 top .. 0 bottom
    void ScrollBy(float dx, float dy);  // in reference pixels

    // Moves the content by a distance on the reference screen (y down),
    // clamped so that the content's extent keeps covering the area. Returns
    // the distance actually moved.
    Vec2 MoveContent(float dx, float dy);
    // Brings content placed past its limits back to the nearest position
    // within them (an extent smaller than the area lines up with its start).
    void KeepContentInView();
    // The content's extent on the reference screen.
    Rect ContentExtent() const;
};
