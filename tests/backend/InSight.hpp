#pragma once

// What each picture and label of a still screen shows, and what of it a
// player can see: the screen is cut into cells of 4 x 4 reference pixels; an
// element shows in a cell where its own picture (or its glyphs) is at least
// half opaque there, and covers the cell where it is fully opaque. Every
// element is drawn in hierarchy order (the scenes have no layered sprites),
// so one element lies under another when the other comes later without being
// part of it.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "engine/backend/TextRenderer.hpp"

class InSight {
public:
    static constexpr int kCell = 4;
    static constexpr int kCols = kReferenceWidth / kCell, kRows = kReferenceHeight / kCell;

    struct Part {
        GameObject* object = nullptr;
        bool label = false;
        int node = 0, end = 0;  // its node and the last of its descendants
        int group = 0;  // the last node of its parent's subtree: its siblings are drawn over it by design
        std::vector<int> cells;  // shown, on the screen, inside its scroll area
        int offScreen = 0;  // shown cells past the screen's edges
        bool cut = false;  // a label drawn in its rectangle leaves text out (an ellipsis) or breaks a word
    };

    InSight(const Engine& engine, TextRenderer& text) : engine_(engine), text_(text) {}

    // Maps the scene as it stands.
    void Map() {
        WalkScene(engine_, nodes_);
        end_.assign(nodes_.size(), 0);
        std::vector<int>& end = end_;
        for (int i = int(nodes_.size()) - 1; i >= 0; --i) {
            end[size_t(i)] = std::max(end[size_t(i)], i);
            if (int p = nodes_[size_t(i)].parent; p >= 0) end[size_t(p)] = std::max(end[size_t(p)], end[size_t(i)]);
        }
        parts_.clear();
        top_.assign(size_t(kCols * kRows), -1);
        topLabel_.assign(size_t(kCols * kRows), -1);
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const VisualNode& n = nodes_[i];
            group_ = n.parent >= 0 ? end[size_t(n.parent)] : end[i];
            GameObject* o = n.object;
            if (auto* img = o->GetComponent<Image>(); img && img->enabled) AddImage(int(i), end[i], n, *img);
            if (auto* t = o->GetComponent<Text>(); t && t->enabled) AddLabel(int(i), end[i], n, *t);
        }
    }

    const std::vector<Part>& parts() const { return parts_; }
    const VisualNode& node(int i) const { return nodes_[size_t(i)]; }
    int End(int i) const { return end_[size_t(i)]; }
    int NodeOf(const GameObject* o) const {
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].object == o) return int(i);
        return -1;
    }
    // The cells of the part under something opaque drawn later outside its
    // group (what its parent holds is layered on purpose: a figure's parts,
    // a button over its shadow, a full star over an empty one), and the
    // latest such element over the most of them.
    int Covered(const Part& p, const GameObject** by) const { return Over(p, top_, by); }
    // The cells of a label under another label's glyphs drawn later.
    int UnderLabels(const Part& p, const GameObject** by) const { return p.label ? Over(p, topLabel_, by) : 0; }

private:
    struct Alpha {
        SDL_Surface* s = nullptr;
        ~Alpha() {
            if (s) SDL_FreeSurface(s);
        }
        float At(float u, float v) const {
            int x = std::clamp(int(u * s->w), 0, s->w - 1), y = std::clamp(int(v * s->h), 0, s->h - 1);
            return (static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) / 255.f;
        }
    };

    int Over(const Part& p, const std::vector<int>& top, const GameObject** by) const {
        std::map<int, int> count;
        int n = 0;
        for (int c : p.cells)
            if (top[size_t(c)] > p.group) ++n, ++count[top[size_t(c)]];
        if (by) {
            *by = nullptr;
            int most = 0;
            for (auto [node, k] : count)
                if (k > most) most = k, *by = nodes_[size_t(node)].object;
        }
        return n;
    }

    const Alpha* Picture(const std::string& name) {
        auto it = pictures_.find(name);
        if (it != pictures_.end()) return it->second.get();
        auto& a = pictures_[name] = std::make_unique<Alpha>();
        std::string file = engine_.AssetPath("sprites/" + name + ".png");
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            a->s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
        return a->s ? a.get() : nullptr;
    }

    // Visits the cells whose centres fall in the local rectangle x0..x1 by
    // y0..y1 of the node, with the rectangle's u (left to right) and v (top
    // to bottom) at each.
    template <class F> void Cells(const VisualNode& n, float x0, float y0, float x1, float y1, F&& f) {
        if (x1 <= x0 || y1 <= y0) return;
        Affine inv;
        if (!n.toScreen.Invert(inv)) return;
        Vec2 c[4] = {n.toScreen.Apply({x0, y0}), n.toScreen.Apply({x1, y0}), n.toScreen.Apply({x1, y1}),
                     n.toScreen.Apply({x0, y1})};
        float sx0 = c[0].x, sx1 = c[0].x, sy0 = c[0].y, sy1 = c[0].y;
        for (auto& q : c)
            sx0 = std::min(sx0, q.x), sx1 = std::max(sx1, q.x), sy0 = std::min(sy0, q.y), sy1 = std::max(sy1, q.y);
        // Far past the screen nothing is counted cell by cell: the margin is enough to tell.
        const int cx0 = std::max(-kCols, int(std::floor(sx0 / kCell))),
                  cx1 = std::min(2 * kCols, int(std::ceil(sx1 / kCell)));
        const int cy0 = std::max(-kRows, int(std::floor(sy0 / kCell))),
                  cy1 = std::min(2 * kRows, int(std::ceil(sy1 / kCell)));
        for (int cy = cy0; cy < cy1; ++cy)
            for (int cx = cx0; cx < cx1; ++cx) {
                const float px = (cx + 0.5f) * kCell, py = (cy + 0.5f) * kCell;
                if (n.clipped && !n.clip.Contains(px, py)) continue;  // scrolled out of its area: not shown by design
                Vec2 l = inv.Apply({px, py});
                if (l.x < x0 || l.x >= x1 || l.y < y0 || l.y >= y1) continue;
                f(cx, cy, (l.x - x0) / (x1 - x0), 1 - (l.y - y0) / (y1 - y0));
            }
    }

    void Add(Part& p, int cx, int cy, bool opaque) {
        if (cx < 0 || cy < 0 || cx >= kCols || cy >= kRows) {
            ++p.offScreen;
            return;
        }
        const int cell = cy * kCols + cx;
        p.cells.push_back(cell);
        if (opaque) top_[size_t(cell)] = std::max(top_[size_t(cell)], p.node);
        if (p.label) topLabel_[size_t(cell)] = std::max(topLabel_[size_t(cell)], p.node);
    }

    void AddImage(int i, int end, const VisualNode& n, const Image& img) {
        const float alpha = n.alpha * img.color.a;
        if (img.sprite.empty() || alpha < 0.5f) return;
        const Alpha* a = Picture(img.sprite.name);
        if (!a) return;
        float x0 = 0, y0 = 0, x1 = n.w, y1 = n.h;
        if (img.preserveAspect && a->s->w > 0 && a->s->h > 0) {
            float s = std::min(n.w / a->s->w, n.h / a->s->h), w = a->s->w * s, h = a->s->h * s;
            x0 = (n.w - w) / 2, y0 = (n.h - h) / 2, x1 = x0 + w, y1 = y0 + h;
        }
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // the part of the picture drawn
        const float f = img.fillAmount();
        if (img.fillMethod != FillMethod::None && f < 1) {
            if (f <= 0) return;
            if (img.fillMethod == FillMethod::Horizontal) {
                if (img.fillOrigin == 1) x0 = x1 - (x1 - x0) * f, u0 = 1 - f;
                else x1 = x0 + (x1 - x0) * f, u1 = f;
            } else if (img.fillMethod == FillMethod::Vertical) {
                if (img.fillOrigin == 1) y0 = y1 - (y1 - y0) * f, v1 = f;
                else y1 = y0 + (y1 - y0) * f, v0 = 1 - f;
            }
        }
        Part p{n.object, false, i, end, group_, {}, 0};
        Cells(n, x0, y0, x1, y1, [&](int cx, int cy, float u, float v) {
            float k = a->At(u0 + u * (u1 - u0), v0 + v * (v1 - v0));
            if (k >= 0.5f) Add(p, cx, cy, k >= 0.95f && alpha >= 0.95f && !n.pressed);
        });
        if (!p.cells.empty() || p.offScreen) parts_.push_back(std::move(p));
    }

    // Placed as the renderer places the label's block in its rectangle.
    void AddLabel(int i, int end, const VisualNode& n, const Text& t) {
        if (t.shown().empty() || n.alpha * t.color.a < 0.5f) return;
        int pad = 0;
        bool cut = false;
        // As the renderer draws it, within its rectangle's height...
        if (SDL_Surface* fitted = text_.RenderSurface(t, int(std::lround(n.w)), pad, 1, int(std::lround(n.h)), &cut))
            SDL_FreeSurface(fitted);
        // ...and all of it, where it would show past the rectangle.
        SDL_Surface* raw = text_.RenderSurface(t, int(std::lround(n.w)), pad, 1);
        if (!raw) return;
        Alpha a;
        a.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!a.s) return;
        const float bw = float(a.s->w - 2 * pad), bh = float(a.s->h - 2 * pad);
        const Vec2 place = Renderer::TextBlockPlace(t.alignment, n.w, n.h, bw, bh);
        const float x = place.x, top = place.y;
        Part p{n.object, true, i, end, group_, {}, 0, cut};
        // Strokes are thinner than a cell: a cell shows the label where any
        // of its pixels does.
        const float du = 1.5f / float(a.s->w), dv = 1.5f / float(a.s->h);
        Cells(n, x - float(pad), top - bh - float(pad), x + bw + float(pad), top + float(pad),
              [&](int cx, int cy, float u, float v) {
            float k = 0;
            for (float ou : {-du, 0.f, du})
                for (float ov : {-dv, 0.f, dv}) k = std::max(k, a.At(u + ou, v + ov));
            if (k >= 0.5f) Add(p, cx, cy, false);
        });
        if (!p.cells.empty() || p.offScreen) parts_.push_back(std::move(p));
    }

    const Engine& engine_;
    TextRenderer& text_;
    std::vector<VisualNode> nodes_;
    std::vector<int> end_;
    int group_ = 0;
    std::vector<Part> parts_;
    std::vector<int> top_, topLabel_;  // per cell: the latest node opaque there, the latest label there
    std::map<std::string, std::unique_ptr<Alpha>> pictures_;
};
