/*
 * Turns presses, moves and wheel steps into button taps and scrolling. Each press walks the scene
 * afresh and hit-tests it; the button and scroll area found are remembered by id until Up or
 * Cancel. A press over a scroll area can become a drag, which gives up the tap for good.
 */
#include "engine/backend/Pointer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Layout.hpp"
#include "engine/ScrollRect.hpp"

namespace {

// Pictures fainter than this let taps through: a panel faded out by its
// animation must not block what is under it.
constexpr float kSeeThrough = 0.02f;

bool TakesTaps(const VisualNode& n) {
    GameObject* o = n.object;
    if (n.alpha <= kSeeThrough) return false;
    if (auto* b = o->GetComponent<Button>(); b && b->enabled) return true;
    for (auto& c : o->components())
        if (auto* img = dynamic_cast<Image*>(c.get());
            img && img->enabled && img->raycastTarget && img->color.a * n.alpha > kSeeThrough)
            return true;
    return false;
}

}  // namespace

PointerHit HitTest(const std::vector<VisualNode>& nodes, float x, float y) {
    PointerHit hit;
    // Walked from the end, because later nodes lie on top of earlier ones.
    for (size_t i = nodes.size(); i-- > 0;) {
        const VisualNode& n = nodes[i];
        if (!TakesTaps(n) || !n.Contains(x, y)) continue;
        hit.object = n.object;
        // Climbs through the parents until a negative index marks the root. A disabled Button
        // component is passed over, unlike an enabled one that is not tappable.
        for (int k = int(i); k >= 0; k = nodes[size_t(k)].parent) {
            GameObject* o = nodes[size_t(k)].object;
            if (auto* b = o->GetComponent<Button>(); b && b->enabled && !hit.button) {
                // The nearest button decides, even when it is switched off.
                if (b->Tappable()) hit.button = b;
                break;
            }
        }
        break;
    }
    // The innermost scroll area under the point, whatever was hit.
    for (size_t i = nodes.size(); i-- > 0;) {
        const VisualNode& n = nodes[i];
        if (auto* s = n.object->GetComponent<ScrollRect>(); s && s->enabled && n.Contains(x, y)) {
            hit.scroll = s;
            break;
        }
    }
    return hit;
}

Vec2 ScrollContent(ScrollRect* scroll, float dx, float dy) { return scroll ? scroll->MoveContent(dx, dy) : Vec2{}; }

// The id is looked up on each use because the button may be destroyed between two events; a stored
// pointer would then dangle.
Button* Pointer::LiveButton() const {
    if (!buttonId_ || !Engine::Exists()) return nullptr;
    return dynamic_cast<Button*>(Engine::Current().ComponentById(buttonId_));
}

ScrollRect* Pointer::LiveScroll() const {
    if (!scrollId_ || !Engine::Exists()) return nullptr;
    return dynamic_cast<ScrollRect*>(Engine::Current().ComponentById(scrollId_));
}

void Pointer::Down(Engine& engine, float x, float y) {
    // A press that never got its Up is dropped first, so its button does not stay drawn as
    // pressed.
    Cancel();
    WalkScene(engine, nodes_);
    PointerHit hit = HitTest(nodes_, x, y);
    down_ = true;
    startX_ = lastX_ = x;
    startY_ = lastY_ = y;
    if (hit.button) {
        hit.button->pressed = true;
        buttonId_ = hit.button->id();
    }
    if (hit.scroll) scrollId_ = hit.scroll->id();
}

void Pointer::Move(Engine&, float x, float y) {
    if (!down_) return;
    // A move of 10 by 10 is about 14.1 pixels and starts a drag. Without a live scroll area the
    // press stays a tap, however far it wanders.
    if (!dragging_ && std::hypot(x - startX_, y - startY_) >= kDragStart && LiveScroll()) {
        dragging_ = true;
        if (Button* b = LiveButton()) b->pressed = false;
        buttonId_ = 0;
        // Going back to the start makes the first drag step include the distance covered before
        // the threshold, so the content stays under the finger.
        lastX_ = startX_;
        lastY_ = startY_;
    }
    // If the scroll area has gone since, LiveScroll gives null and nothing moves.
    if (dragging_) ScrollContent(LiveScroll(), x - lastX_, y - lastY_);
    lastX_ = x;
    lastY_ = y;
}

void Pointer::Up(Engine& engine, float x, float y) {
    if (!down_) return;
    Button* pressed = dragging_ ? nullptr : LiveButton();
    if (pressed) pressed->pressed = false;
    if (pressed) {
        // A tap counts when released over the same button.
        WalkScene(engine, nodes_);
        if (HitTest(nodes_, x, y).button == pressed) engine.RunExternal([&] { pressed->Press(); });
    }
    down_ = dragging_ = false;
    buttonId_ = scrollId_ = 0;
}

void Pointer::Wheel(Engine& engine, float x, float y, float steps) {
    WalkScene(engine, nodes_);
    if (ScrollRect* s = HitTest(nodes_, x, y).scroll) {
        // Turning the wheel away shows what is above: the content moves down.
        if (s->vertical) ScrollContent(s, 0, steps * kWheelStep);
        else ScrollContent(s, steps * kWheelStep, 0);
    }
}

void Pointer::Cancel() {
    if (Button* b = LiveButton()) b->pressed = false;
    down_ = dragging_ = false;
    buttonId_ = scrollId_ = 0;
}
