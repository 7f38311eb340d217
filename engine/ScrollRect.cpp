/*
 * Works out how far a scroll area's content may travel and moves it. MoveContent and
 * KeepContentInView both measure the view and the content's extent afresh, turn them into a range
 * per axis with Limits, and hand the resulting screen move to Shift. Shift changes the content's
 * anchored position and then calls ScrollBy, which itself updates only the normalised positions.
 */
#include "engine/ScrollRect.hpp"

#include <algorithm>

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Layout.hpp"

namespace {

void Grow(Rect& box, const Rect& r) {
    // The far edges are taken before box.x and box.y change, since the old width and height count
    // from the old corner.
    float x1 = std::max(box.x + box.w, r.x + r.w), y1 = std::max(box.y + box.h, r.y + r.h);
    box.x = std::min(box.x, r.x);
    box.y = std::min(box.y, r.y);
    box.w = x1 - box.x;
    box.h = y1 - box.y;
}

void AddChildren(const GameObject* o, Rect& box) {
    for (auto& c : o->children()) {
        // An inactive child hides its whole subtree from the extent, active grandchildren
        // included.
        if (!c->activeSelf()) continue;
        Grow(box, ScreenRect(c.get()));
        AddChildren(c.get(), box);
    }
}

// The move range along one axis: the content's near edge may not come
// inside the view, nor its far edge. lo > hi when the content is smaller.
struct Range {
    float lo, hi;
};
Range Limits(float viewStart, float viewSize, float boxStart, float boxSize) {
    // A view at 0 of size 100 over content at 0 of size 300 gives -200 to 0.
    return {(viewStart + viewSize) - (boxStart + boxSize), viewStart - boxStart};
}

}  // namespace

Rect ScrollRect::ContentExtent() const {
    const GameObject* c = content.get();
    if (!c) return {};
    Rect box = ScreenRect(c);
    AddChildren(c, box);
    return box;
}

void ScrollRect::ScrollBy(float dx, float dy) {
    GameObject* c = content.get();
    if (!c || !gameObject()) return;
    float extraW = c->rect.sizeDelta.x - gameObject()->rect.sizeDelta.x;
    float extraH = c->rect.sizeDelta.y - gameObject()->rect.sizeDelta.y;
    if (horizontal && extraW > 0)
        horizontalNormalizedPosition = std::clamp(horizontalNormalizedPosition - dx / extraW, 0.f, 1.f);
    // With 200 extra units, a move of -50 (content going up) takes the position from 1 to 0.75.
    if (vertical && extraH > 0)
        verticalNormalizedPosition = std::clamp(verticalNormalizedPosition + dy / extraH, 0.f, 1.f);
}

namespace {

// Moves the content by screen pixels, in its own units (the parents' scale
// undone), and keeps the normalised position in step.
void Shift(ScrollRect& s, GameObject* content, float mx, float my) {
    float sx = 1, sy = 1;
    for (GameObject* p = content->parent(); p; p = p->parent()) sx *= p->rect.localScale.x, sy *= p->rect.localScale.y;
    float lx = sx != 0 ? mx / sx : 0, ly = sy != 0 ? -my / sy : 0;
    content->rect.anchoredPosition.x += lx;
    content->rect.anchoredPosition.y += ly;
    // ScrollBy takes the content's move as seen on screen (y down).
    s.ScrollBy(lx, -ly);
}

}  // namespace

Vec2 ScrollRect::MoveContent(float dx, float dy) {
    GameObject* c = content.get();
    if (!c || !gameObject()) return {};
    Rect view = ScreenRect(gameObject()), box = ContentExtent();
    auto clampMove = [](float move, Range r) {
        if (r.lo > r.hi) return 0.f;
        // Zero stays within the bounds even when the content is already past a limit. With a range
        // of -220 to -20, a move of -5 stays -5 instead of jumping to -20, and +10 becomes 0.
        return std::clamp(move, std::min(r.lo, 0.f), std::max(r.hi, 0.f));
    };
    float mx = horizontal ? clampMove(dx, Limits(view.x, view.w, box.x, box.w)) : 0;
    float my = vertical ? clampMove(dy, Limits(view.y, view.h, box.y, box.h)) : 0;
    if (mx == 0 && my == 0) return {};
    Shift(*this, c, mx, my);
    return {mx, my};
}

void ScrollRect::KeepContentInView() {
    GameObject* c = content.get();
    if (!c || !gameObject()) return;
    Rect view = ScreenRect(gameObject()), box = ContentExtent();
    // Unlike clampMove, this forces a move when zero lies outside the range: -220 to -20 gives
    // -20.
    auto correction = [](Range r) { return r.lo > r.hi ? r.hi : std::clamp(0.f, r.lo, r.hi); };
    float mx = horizontal ? correction(Limits(view.x, view.w, box.x, box.w)) : 0;
    float my = vertical ? correction(Limits(view.y, view.h, box.y, box.h)) : 0;
    if (mx != 0 || my != 0) Shift(*this, c, mx, my);
}

BURGER_COMPONENT(ScrollRect) {
    b.Field("content", &ScrollRect::content);
    b.Field("horizontal", &ScrollRect::horizontal);
    b.Field("vertical", &ScrollRect::vertical);
    b.Field("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition);
    b.Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition);
}
