/*
 * Flattens the tree of active objects into a list of nodes, depth first. Each node composes its
 * placement, opacity, pressed state and clip from its parent's entry, which is already in the
 * list. The nodes' own methods then answer questions of bounds and hits from the stored map.
 */
#include "engine/backend/SceneWalk.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Layout.hpp"
#include "engine/ScrollRect.hpp"

bool Affine::Invert(Affine& out) const {
    float det = Det();
    // A map that flattens the plane, such as a scale of 0, has no inverse; out is then left
    // untouched.
    if (std::abs(det) < 1e-12f) return false;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
}

Affine Affine::Rotate(float deg) {
    float r = deg * 3.14159265358979f / 180.f, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Rect VisualNode::Bounds() const {
    Vec2 p[4] = {Corner(0, 0), Corner(1, 0), Corner(1, 1), Corner(0, 1)};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    // A turn or a flip can make any corner the outermost one, so all four are compared.
    for (auto& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool VisualNode::Contains(float x, float y) const {
    if (clipped && !clip.Contains(x, y)) return false;
    Affine inv;
    if (!toScreen.Invert(inv)) return false;
    Vec2 l = inv.Apply({x, y});
    // The far edges are excluded, so a point on the edge shared by two neighbours hits just one of
    // them.
    return l.x >= 0 && l.y >= 0 && l.x < w && l.y < h;
}

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, never a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(GameObject* o, int parent, const Affine& parentToScreen, float pw, float ph, std::vector<VisualNode>& out) {
    // Returning here drops the whole subtree, since children are reached only through their
    // parent.
    if (!o->activeSelf() || o->pendingDestroy) return;
    const RectTransform& r = o->rect;
    Rect local = LocalRect(o, {0, 0, pw, ph});
    float px = local.x + local.w * r.pivot.x, py = local.y + local.h * r.pivot.y;
    // Read from right to left: the pivot moves to the origin, scale and rotation act around it,
    // then it moves to its place in the parent.
    Affine m = parentToScreen * Affine::Translate(px, py) * Affine::Rotate(r.rotation) *
        Affine::Scale(r.localScale.x, r.localScale.y) * Affine::Translate(-local.w * r.pivot.x, -local.h * r.pivot.y);
    VisualNode n;
    n.object = o;
    n.toScreen = m;
    n.w = local.w;
    n.h = local.h;
    n.parent = parent;
    if (parent >= 0) {
        const VisualNode& p = out[size_t(parent)];
        n.alpha = p.alpha * o->alpha;
        n.pressed = p.pressed;
        n.clipped = p.clipped;
        n.clip = p.clip;
    } else {
        n.alpha = o->alpha;
    }
    if (auto* b = o->GetComponent<Button>(); b && b->pressed) n.pressed = true;
    int self = int(out.size());
    out.push_back(n);
    // A scroll area shows its content only inside its own rectangle.
    if (auto* s = o->GetComponent<ScrollRect>(); s && s->enabled) {
        // This reference must not be used after the children are walked, because they grow out and
        // may move its elements.
        VisualNode& me = out.back();
        Rect b = me.Bounds();
        me.clip = me.clipped ? Intersect(me.clip, b) : b;
        me.clipped = true;
    }
    for (auto& c : o->children()) Walk(c.get(), self, m, local.w, local.h, out);
}

}  // namespace

void WalkScene(const Engine& engine, std::vector<VisualNode>& out) {
    out.clear();
    // Reference screen: y up in the layout, flipped to y down here.
    Affine flip{1, 0, 0, -1, 0, float(engine.screenHeight)};
    for (auto& root : engine.roots())
        Walk(root.get(), -1, flip, float(engine.screenWidth), float(engine.screenHeight), out);
}
