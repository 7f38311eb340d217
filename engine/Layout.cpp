/*
 * Computes where an object lies by walking up its parents: each level is anchored in its parent's
 * unscaled size, then scaled and placed in the world with y up. ScreenRect flips the result to y
 * down at the end. Nothing is cached, so each call reads the current transforms.
 */
#include "engine/Layout.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

// Each edge is an anchor fraction of the parent plus an offset. In a parent 200 wide at x 0, both
// anchors at 0.5 with offsets -50 and 50 give x 50 and width 100.
Rect LocalRect(const GameObject* o, const Rect& p) {
    const RectTransform& r = o->rect;
    Vec2 mn = r.offsetMin(), mx = r.offsetMax();
    float x0 = p.x + r.anchorMin.x * p.w + mn.x;
    float y0 = p.y + r.anchorMin.y * p.h + mn.y;
    float x1 = p.x + r.anchorMax.x * p.w + mx.x;
    float y1 = p.y + r.anchorMax.y * p.h + mx.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
// World rectangle, y up, origin bottom-left of the screen.
Rect WorldRect(const GameObject* o) {
    if (!o->parent()) {
        auto& e = Engine::Current();
        Rect screen{0, 0, float(e.screenWidth), float(e.screenHeight)};
        Rect local = LocalRect(o, screen);
        // Scale about the pivot.
        float px = local.x + local.w * o->rect.pivot.x, py = local.y + local.h * o->rect.pivot.y;
        float sx = o->rect.localScale.x, sy = o->rect.localScale.y;
        return {px + (local.x - px) * sx, py + (local.y - py) * sy, local.w * sx, local.h * sy};
    }
    Rect parent = WorldRect(o->parent());
    // Lay out in the parent's unscaled space, then map through the scale the
    // parent chain has accumulated.
    float accX = 1, accY = 1;
    // Starts at the parent, leaving out the object's own scale, which is applied separately below.
    for (const GameObject* q = o->parent(); q; q = q->parent()) {
        accX *= q->rect.localScale.x;
        accY *= q->rect.localScale.y;
    }
    // The parent's world size already includes this scale, so it is divided out; a zero scale
    // gives size 0 instead of a division by zero.
    Rect unscaledParent{parent.x, parent.y, accX != 0 ? parent.w / accX : 0, accY != 0 ? parent.h / accY : 0};
    Rect local = LocalRect(o, {0, 0, unscaledParent.w, unscaledParent.h});
    float sx = o->rect.localScale.x, sy = o->rect.localScale.y;
    float px = local.x + local.w * o->rect.pivot.x, py = local.y + local.h * o->rect.pivot.y;
    Rect own{px + (local.x - px) * sx, py + (local.y - py) * sy, local.w * sx, local.h * sy};
    return {parent.x + own.x * accX, parent.y + own.y * accY, own.w * accX, own.h * accY};
}
}  // namespace

Rect ScreenRect(const GameObject* o) {
    Rect w = WorldRect(o);
    float h = float(Engine::Current().screenHeight);
    // The top edge becomes y: on a screen 720 high, a rectangle at y 20 and 100 high lands at 600.
    return {w.x, h - (w.y + w.h), w.w, w.h};
}
