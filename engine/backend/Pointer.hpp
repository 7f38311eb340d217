#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/SceneWalk.hpp"

class Button;
class Engine;
class GameObject;
class ScrollRect;

// What a tap at a point of the reference screen reaches. The topmost
// picture under the point that takes taps (an Image with raycastTarget and
// not see-through, or a button's own rectangle) decides: the nearest Button
// on it or above it in the tree gets the tap, when that button is tappable.
// A picture with no button above it swallows the tap, as a pop-up's backdrop
// does for the kitchen beneath it.
struct PointerHit {
    GameObject* object = nullptr;  // the picture hit, null for none
    Button* button = nullptr;  // tappable button that gets the tap
    ScrollRect* scroll = nullptr;  // innermost scroll area under the point
};
PointerHit HitTest(const std::vector<VisualNode>& nodes, float x, float y);

// Moves a scroll area's content by a drag or wheel distance (reference
// screen pixels, y down) within its limits (ScrollRect::MoveContent).
// Returns the distance actually moved.
Vec2 ScrollContent(ScrollRect* scroll, float dx, float dy);

// Mouse and touch on the reference screen: press look while held, a tap on
// release over the same button, drags and the wheel scroll scroll areas.
class Pointer {
public:
    void Down(Engine& engine, float x, float y);
    void Move(Engine& engine, float x, float y);
    void Up(Engine& engine, float x, float y);
    void Wheel(Engine& engine, float x, float y, float steps);  // steps > 0: wheel turned away from the user
    void Cancel();

    bool dragging() const { return dragging_; }
    static constexpr float kDragStart = 14;  // reference pixels before a press turns into a drag
    static constexpr float kWheelStep = 120;  // reference pixels per wheel step

private:
    Button* LiveButton() const;
    ScrollRect* LiveScroll() const;
    std::vector<VisualNode> nodes_;
    bool down_ = false, dragging_ = false;
    float startX_ = 0, startY_ = 0, lastX_ = 0, lastY_ = 0;
    uint64_t buttonId_ = 0, scrollId_ = 0;
};
