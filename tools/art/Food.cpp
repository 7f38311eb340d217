#include <cmath>

#include "Art.hpp"

namespace art {

const std::vector<std::string>& IngredientNames() {
    static const std::vector<std::string> names{"bun_bottom", "bun_top", "patty", "cheese", "lettuce", "tomato", "onion",
                                                "pickles", "bacon", "egg", "ketchup", "mushrooms", "chicken", "avocado"};
    return names;
}
const std::vector<std::string>& SideNames() {
    static const std::vector<std::string> names{"fries", "soda", "onion_rings", "ice_cream"};
    return names;
}

namespace {

constexpr float kPi = 3.14159265f;

// Thickness of each layer relative to its box, so that a stack of layers in
// boxes of one size still looks like a burger.
float Thickness(const std::string& n) {
    static const std::vector<std::pair<std::string, float>> t{
        {"bun_bottom", 0.5f}, {"bun_top", 0.86f}, {"patty", 0.46f}, {"cheese", 0.42f}, {"lettuce", 0.36f},
        {"tomato", 0.3f}, {"onion", 0.26f}, {"pickles", 0.28f}, {"bacon", 0.32f}, {"egg", 0.42f},
        {"ketchup", 0.3f}, {"mushrooms", 0.34f}, {"chicken", 0.52f}, {"avocado", 0.3f}};
    for (auto& [k, v] : t)
        if (k == n) return v;
    return 0.4f;
}

std::vector<P> Wave(float x0, float x1, float y, float amp, int waves, int steps = 60) {
    std::vector<P> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        pts.push_back({x0 + (x1 - x0) * t, y + std::sin(t * waves * 2 * kPi) * amp});
    }
    return pts;
}

}  // namespace

void PaintLayer(Canvas& c, const std::string& n, float x, float y, float w, float h) {
    float th = h * Thickness(n), top = y + (h - th) / 2, cx = x + w / 2;
    float L = std::max(2.f, w / 70);
    Rng rng(uint32_t(n.size() * 131 + n[0]));
    if (n == "bun_bottom") {
        OutlinedRoundRect(c, x + w * 0.04f, top, w * 0.92f, th, th * 0.45f, Hex(0xe8a04a), L);
        c.RoundRect(x + w * 0.04f + L, top + L, w * 0.92f - 2 * L, th * 0.32f, th * 0.15f, Solid(Hex(0xf8dca6)));
    } else if (n == "bun_top") {
        c.Shape(x, top, x + w, top + th, [&](float px, float py) {
            float k = std::hypot((px - cx) / (w * 0.47f), (py - (top + th)) / th);
            return std::max((k - 1) * th, py - (top + th));
        }, Solid(Ink()));
        c.Shape(x, top, x + w, top + th, [&](float px, float py) {
            float k = std::hypot((px - cx) / (w * 0.47f - L), (py - (top + th - L)) / (th - 2 * L));
            return std::max((k - 1) * th, py - (top + th - L));
        }, VGrad(Hex(0xf0aa52), Hex(0xd98a32), top, top + th));
        Gloss(c, cx - w * 0.25f, top + th * 0.18f, w * 0.2f, th * 0.12f);
        for (int i = 0; i < 9; ++i) {
            float sx = cx + (rng.Next() - 0.5f) * w * 0.7f, sy = top + th * (0.3f + rng.Next() * 0.45f);
            c.Ellipse(sx, sy, w * 0.018f, th * 0.05f, Solid(Hex(0xfff4d6)));
        }
    } else if (n == "patty") {
        OutlinedRoundRect(c, x + w * 0.02f, top, w * 0.96f, th, th * 0.4f, Hex(0x7a3e1d), L);
        for (int i = 0; i < 6; ++i) c.Capsule(x + w * (0.15f + i * 0.13f), top + th * 0.3f, x + w * (0.2f + i * 0.13f), top + th * 0.6f, L * 0.7f, Solid(Hex(0x4e2410)));
        c.RoundRect(x + w * 0.1f, top + L * 1.5f, w * 0.6f, th * 0.12f, th * 0.06f, Solid(Hex(0xa35a30)));
    } else if (n == "cheese") {
        float sh = th * 0.45f;
        std::vector<P> pts{{x, top}, {x + w, top}, {x + w, top + sh}};
        for (int i = 5; i >= 0; --i) {
            float dx = x + w * (i + 0.5f) / 6;
            pts.push_back({dx + w * 0.05f, top + sh});
            pts.push_back({dx, top + th * (i % 2 ? 0.8f : 1.0f)});
            pts.push_back({dx - w * 0.05f, top + sh});
        }
        pts.push_back({x, top + sh});
        OutlinedPolygon(c, pts, Hex(0xffc93c), L);
        c.Rect(x + L, top + L, w - 2 * L, sh * 0.3f, Solid(Hex(0xffe38a)));
    } else if (n == "lettuce") {
        auto wv = Wave(x + w * 0.02f, x + w * 0.98f, top + th * 0.5f, th * 0.28f, 7);
        c.Stroke(wv, th * 0.42f, Solid(Ink()));
        c.Stroke(wv, th * 0.42f - L, Solid(Hex(0x7dc242)));
        c.Stroke(Wave(x + w * 0.06f, x + w * 0.94f, top + th * 0.42f, th * 0.22f, 7), L * 0.8f, Solid(Hex(0xb6e27a)));
    } else if (n == "tomato" || n == "avocado" || n == "pickles") {
        int k = n == "pickles" ? 4 : 3;
        Col outer = n == "tomato" ? Hex(0xe63b2e) : n == "avocado" ? Hex(0x3f6b1f) : Hex(0x5e8a25);
        Col inner = n == "tomato" ? Hex(0xff7a5c) : n == "avocado" ? Hex(0xb7d65a) : Hex(0x9cc24a);
        float sw = w * 0.96f / k;
        for (int i = 0; i < k; ++i) {
            float sx = x + w * 0.02f + sw * (i + 0.5f);
            OutlinedEllipse(c, sx, top + th / 2, sw * 0.56f, th / 2, outer, L);
            c.Ellipse(sx, top + th / 2, sw * 0.56f - L * 2.2f, th / 2 - L * 2, Solid(inner));
            if (n == "tomato")
                for (int s = -1; s <= 1; ++s) c.Ellipse(sx + s * sw * 0.18f, top + th / 2, sw * 0.05f, th * 0.12f, Solid(Hex(0xfff0b0)));
            if (n == "avocado") c.Ellipse(sx + sw * 0.1f, top + th / 2, sw * 0.16f, th * 0.22f, Solid(Hex(0xd9ec8a)));
            if (n == "pickles")
                for (int s = 0; s < 4; ++s) c.Circle(sx + std::cos(s * 1.6f) * sw * 0.25f, top + th / 2 + std::sin(s * 1.6f) * th * 0.2f, L * 0.7f, Solid(Hex(0xe6f2b0)));
        }
    } else if (n == "onion") {
        for (int i = 0; i < 4; ++i) {
            float sx = x + w * (0.14f + i * 0.24f);
            c.EllipseRing(sx, top + th / 2, w * 0.13f, th * 0.42f, L * 2.2f, Solid(Hex(0x8a3f8f)));
            c.EllipseRing(sx, top + th / 2, w * 0.13f, th * 0.42f, L * 1.1f, Solid(Hex(0xf1e2f3)));
        }
    } else if (n == "bacon") {
        for (int s = 0; s < 2; ++s) {
            float yy = top + th * (0.3f + s * 0.42f);
            auto wv = Wave(x + w * 0.03f, x + w * 0.97f, yy, th * 0.12f, 4 + s);
            c.Stroke(wv, th * 0.2f, Solid(Ink()));
            c.Stroke(wv, th * 0.2f - L * 0.8f, Solid(Hex(0xc8463b)));
            c.Stroke(Wave(x + w * 0.05f, x + w * 0.95f, yy, th * 0.12f, 4 + s), L * 0.6f, Solid(Hex(0xf6c6b4)));
        }
    } else if (n == "egg") {
        std::vector<P> blob;
        for (int i = 0; i < 40; ++i) {
            float a = i * 2 * kPi / 40;
            float r = 1 + 0.08f * std::sin(a * 5);
            blob.push_back({cx + std::cos(a) * w * 0.46f * r, top + th / 2 + std::sin(a) * th * 0.48f * r});
        }
        OutlinedPolygon(c, blob, Hex(0xfffdf5), L);
        OutlinedEllipse(c, cx + w * 0.05f, top + th * 0.45f, w * 0.14f, th * 0.3f, Hex(0xffb400), L);
        c.Ellipse(cx + w * 0.02f, top + th * 0.35f, w * 0.04f, th * 0.08f, Solid(Hex(0xffffff, 0.7f)));
    } else if (n == "ketchup") {
        auto wv = Wave(x + w * 0.06f, x + w * 0.94f, top + th * 0.4f, th * 0.15f, 3);
        c.Stroke(wv, th * 0.22f, Solid(Hex(0x8f1410)));
        c.Stroke(wv, th * 0.22f - L * 0.8f, Solid(Hex(0xd4221b)));
        for (int i = 0; i < 4; ++i) {
            float dx = x + w * (0.2f + i * 0.2f);
            c.Capsule(dx, top + th * 0.4f, dx, top + th * (0.75f + (i % 2) * 0.15f), th * 0.08f, Solid(Hex(0xd4221b)));
        }
        c.Stroke(Wave(x + w * 0.1f, x + w * 0.9f, top + th * 0.33f, th * 0.15f, 3), L * 0.5f, Solid(Hex(0xff7a6a)));
    } else if (n == "mushrooms") {
        for (int i = 0; i < 3; ++i) {
            float sx = x + w * (0.18f + i * 0.32f);
            c.Pie(sx, top + th * 0.7f, w * 0.16f, kPi, 2 * kPi, Solid(Ink()));
            c.Pie(sx, top + th * 0.7f, w * 0.16f - L, kPi, 2 * kPi, Solid(Hex(0xb0835a)));
            OutlinedRoundRect(c, sx - w * 0.05f, top + th * 0.6f, w * 0.1f, th * 0.4f, 6, Hex(0xf0dcc0), L * 0.8f);
        }
    } else if (n == "chicken") {
        std::vector<P> pts;
        for (int i = 0; i <= 48; ++i) {
            float a = i * 2 * kPi / 48;
            float r = 1 + 0.06f * std::sin(a * 11);
            pts.push_back({cx + std::cos(a) * w * 0.48f * r, top + th / 2 + std::sin(a) * th * 0.5f * r});
        }
        OutlinedPolygon(c, pts, Hex(0xd9922e), L);
        for (int i = 0; i < 14; ++i) c.Circle(cx + (rng.Next() - 0.5f) * w * 0.75f, top + th * (0.25f + rng.Next() * 0.5f), L * 0.9f, Solid(Hex(0xf2b655)));
    }
}

void PaintTopView(Canvas& c, const std::string& n, float x, float y, float w, float h) {
    float cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) / 2;
    float L = std::max(2.f, r / 22);
    Rng rng(uint32_t(n.size() * 977 + n.back()));
    if (n == "bun_bottom" || n == "bun_top") {
        // Two stacked half buns, the cut face showing for the bottom bun.
        bool topBun = n == "bun_top";
        OutlinedCircle(c, cx, cy, r * 0.86f, topBun ? Hex(0xe89b3f) : Hex(0xf8dca6), L);
        if (topBun) {
            Gloss(c, cx - r * 0.45f, cy - r * 0.55f, r * 0.5f, r * 0.14f);
            for (int i = 0; i < 12; ++i) {
                float a = rng.Next() * 2 * kPi, d = std::sqrt(rng.Next()) * r * 0.62f;
                c.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.05f, r * 0.09f, Solid(Hex(0xfff4d6)));
            }
        } else {
            c.Ring(cx, cy, r * 0.72f, L * 2.5f, Solid(Hex(0xe8a04a)));
            for (int i = 0; i < 10; ++i) c.Circle(cx + (rng.Next() - 0.5f) * r, cy + (rng.Next() - 0.5f) * r, L * 0.8f, Solid(Hex(0xe9c585)));
        }
    } else if (n == "patty") {
        OutlinedCircle(c, cx, cy, r * 0.85f, Hex(0x7a3e1d), L);
        for (int i = -2; i <= 2; ++i) c.Capsule(cx - r * 0.5f + i * r * 0.12f, cy - r * 0.4f, cx - r * 0.2f + i * r * 0.12f + r * 0.3f, cy + r * 0.4f, L, Solid(Hex(0x4e2410)));
    } else if (n == "cheese") {
        OutlinedRoundRect(c, cx - r * 0.78f, cy - r * 0.78f, r * 1.56f, r * 1.56f, r * 0.1f, Hex(0xffc93c), L);
        for (int i = 0; i < 5; ++i) c.Circle(cx + (rng.Next() - 0.5f) * r * 1.1f, cy + (rng.Next() - 0.5f) * r * 1.1f, r * (0.08f + rng.Next() * 0.06f), Solid(Hex(0xe9a91e)));
    } else if (n == "lettuce") {
        std::vector<P> leaf;
        for (int i = 0; i < 60; ++i) {
            float a = i * 2 * kPi / 60;
            float rr = r * (0.78f + 0.08f * std::sin(a * 9));
            leaf.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.85f});
        }
        OutlinedPolygon(c, leaf, Hex(0x7dc242), L);
        c.Capsule(cx - r * 0.6f, cy + r * 0.3f, cx + r * 0.6f, cy - r * 0.3f, L, Solid(Hex(0xc3ea8a)));
        for (int s = -1; s <= 1; s += 2) c.Capsule(cx + s * r * 0.1f, cy - s * r * 0.05f, cx + s * r * 0.35f, cy + s * r * 0.35f, L * 0.7f, Solid(Hex(0xc3ea8a)));
    } else if (n == "tomato") {
        OutlinedCircle(c, cx, cy, r * 0.82f, Hex(0xe63b2e), L);
        c.Circle(cx, cy, r * 0.64f, Solid(Hex(0xff7a5c)));
        for (int i = 0; i < 3; ++i) {
            float a = i * 2 * kPi / 3 - kPi / 2;
            c.Ellipse(cx + std::cos(a) * r * 0.36f, cy + std::sin(a) * r * 0.36f, r * 0.17f, r * 0.17f, Solid(Hex(0xd8342a)));
            c.Circle(cx + std::cos(a) * r * 0.36f, cy + std::sin(a) * r * 0.36f, r * 0.06f, Solid(Hex(0xfff0b0)));
        }
        c.Circle(cx, cy, r * 0.1f, Solid(Hex(0xffb29a)));
    } else if (n == "onion") {
        for (int i = 0; i < 3; ++i) c.Ring(cx, cy, r * (0.78f - i * 0.22f), L * 2.4f, Solid(Hex(0x8a3f8f)));
        for (int i = 0; i < 3; ++i) c.Ring(cx, cy, r * (0.78f - i * 0.22f), L * 1.2f, Solid(Hex(0xf1e2f3)));
    } else if (n == "pickles") {
        for (int i = 0; i < 3; ++i) {
            float px = cx + (i - 1) * r * 0.5f, py = cy + (i == 1 ? -r * 0.3f : r * 0.2f);
            OutlinedCircle(c, px, py, r * 0.34f, Hex(0x5e8a25), L);
            c.Circle(px, py, r * 0.26f, Solid(Hex(0x9cc24a)));
            for (int s = 0; s < 5; ++s) c.Circle(px + std::cos(s * 1.26f) * r * 0.13f, py + std::sin(s * 1.26f) * r * 0.13f, L * 0.8f, Solid(Hex(0xe6f2b0)));
        }
    } else if (n == "bacon") {
        for (int s = 0; s < 2; ++s) {
            float yy = cy + (s - 0.5f) * r * 0.6f;
            auto wv = Wave(cx - r * 0.8f, cx + r * 0.8f, yy, r * 0.1f, 3);
            c.Stroke(wv, r * 0.22f, Solid(Ink()));
            c.Stroke(wv, r * 0.22f - L, Solid(Hex(0xc8463b)));
            c.Stroke(Wave(cx - r * 0.75f, cx + r * 0.75f, yy, r * 0.1f, 3), L * 0.9f, Solid(Hex(0xf6c6b4)));
        }
    } else if (n == "egg") {
        std::vector<P> blob;
        for (int i = 0; i < 48; ++i) {
            float a = i * 2 * kPi / 48;
            float rr = r * (0.8f + 0.07f * std::sin(a * 5) + 0.04f * std::cos(a * 3));
            blob.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        OutlinedPolygon(c, blob, Hex(0xfffdf5), L);
        OutlinedCircle(c, cx + r * 0.08f, cy + r * 0.05f, r * 0.34f, Hex(0xffb400), L);
        c.Circle(cx, cy - r * 0.06f, r * 0.1f, Solid(Hex(0xffffff, 0.7f)));
    } else if (n == "ketchup") {
        // A squeeze bottle.
        OutlinedPolygon(c, {{cx - r * 0.12f, cy - r * 0.95f}, {cx + r * 0.12f, cy - r * 0.95f}, {cx + r * 0.2f, cy - r * 0.65f}, {cx - r * 0.2f, cy - r * 0.65f}}, Hex(0xffffff), L);
        OutlinedRoundRect(c, cx - r * 0.45f, cy - r * 0.7f, r * 0.9f, r * 1.6f, r * 0.3f, Hex(0xd4221b), L);
        c.RoundRect(cx - r * 0.3f, cy - r * 0.2f, r * 0.6f, r * 0.5f, r * 0.1f, Solid(Hex(0xfff4d6)));
        c.Circle(cx, cy + r * 0.05f, r * 0.14f, Solid(Hex(0xe63b2e)));
        Gloss(c, cx - r * 0.35f, cy - r * 0.6f, r * 0.12f, r * 1.0f);
    } else if (n == "mushrooms") {
        for (int i = 0; i < 2; ++i) {
            float mx = cx + (i ? r * 0.3f : -r * 0.28f), my = cy + (i ? r * 0.15f : -r * 0.1f), s = i ? 0.8f : 1.f;
            OutlinedRoundRect(c, mx - r * 0.14f * s, my, r * 0.28f * s, r * 0.55f * s, r * 0.1f, Hex(0xf0dcc0), L);
            c.Pie(mx, my + r * 0.05f, r * 0.5f * s, kPi, 2 * kPi, Solid(Ink()));
            c.Pie(mx, my + r * 0.05f - L, r * 0.5f * s - L, kPi, 2 * kPi, Solid(Hex(0xb0835a)));
            c.Circle(mx - r * 0.18f * s, my - r * 0.18f * s, r * 0.06f, Solid(Hex(0xe2c5a0)));
        }
    } else if (n == "chicken") {
        // A drumstick.
        c.Capsule(cx + r * 0.2f, cy + r * 0.2f, cx + r * 0.65f, cy + r * 0.65f, r * 0.12f, Solid(Ink()));
        c.Capsule(cx + r * 0.2f, cy + r * 0.2f, cx + r * 0.65f, cy + r * 0.65f, r * 0.12f - L, Solid(Hex(0xfff4e0)));
        OutlinedCircle(c, cx + r * 0.7f, cy + r * 0.62f, r * 0.12f, Hex(0xfff4e0), L);
        OutlinedEllipse(c, cx - r * 0.12f, cy - r * 0.12f, r * 0.55f, r * 0.5f, Hex(0xd9922e), L);
        for (int i = 0; i < 10; ++i) c.Circle(cx - r * 0.12f + (rng.Next() - 0.5f) * r * 0.7f, cy - r * 0.12f + (rng.Next() - 0.5f) * r * 0.6f, L, Solid(Hex(0xf2b655)));
    } else if (n == "avocado") {
        std::vector<P> pear;
        for (int i = 0; i < 48; ++i) {
            float a = i * 2 * kPi / 48;
            float rx = r * 0.6f, ry = r * 0.85f;
            float narrow = 1 - 0.25f * std::max(0.f, -std::sin(a));
            pear.push_back({cx + std::cos(a) * rx * narrow, cy + std::sin(a) * ry});
        }
        OutlinedPolygon(c, pear, Hex(0x3f6b1f), L * 1.2f);
        std::vector<P> inner;
        for (auto& q : pear) inner.push_back({cx + (q.x - cx) * 0.84f, cy + (q.y - cy) * 0.88f});
        c.Polygon(inner, Solid(Hex(0xc9e27a)));
        OutlinedCircle(c, cx, cy + r * 0.2f, r * 0.28f, Hex(0x8a5a2b), L);
        c.Circle(cx - r * 0.08f, cy + r * 0.12f, r * 0.07f, Solid(Hex(0xffffff, 0.4f)));
    }
}

void PaintSide(Canvas& c, const std::string& n, float x, float y, float w, float h) {
    float cx = x + w / 2;
    float L = std::max(2.f, w / 60);
    if (n == "fries") {
        for (int i = 0; i < 7; ++i) {
            float fx = x + w * (0.25f + i * 0.085f), tilt = (i - 3) * w * 0.02f;
            c.Capsule(fx, y + h * 0.5f, fx + tilt, y + h * (0.08f + (i % 3) * 0.05f), w * 0.045f, Solid(Ink()));
            c.Capsule(fx, y + h * 0.5f, fx + tilt, y + h * (0.08f + (i % 3) * 0.05f), w * 0.045f - L * 0.8f, Solid(Hex(0xffd54a)));
        }
        OutlinedPolygon(c, {{x + w * 0.15f, y + h * 0.38f}, {x + w * 0.85f, y + h * 0.38f}, {x + w * 0.75f, y + h * 0.96f}, {x + w * 0.25f, y + h * 0.96f}}, Hex(0xe63b2e), L);
        c.Circle(cx, y + h * 0.64f, w * 0.12f, Solid(Hex(0xffd54a)));
        c.Circle(cx, y + h * 0.64f, w * 0.07f, Solid(Hex(0xe63b2e)));
    } else if (n == "soda") {
        c.Capsule(cx + w * 0.05f, y + h * 0.22f, cx + w * 0.2f, y + h * 0.02f, w * 0.035f, Solid(Hex(0xff4f6d)));
        OutlinedPolygon(c, {{x + w * 0.2f, y + h * 0.22f}, {x + w * 0.8f, y + h * 0.22f}, {x + w * 0.7f, y + h * 0.97f}, {x + w * 0.3f, y + h * 0.97f}}, Hex(0x3fa9f5), L);
        OutlinedRoundRect(c, x + w * 0.14f, y + h * 0.16f, w * 0.72f, h * 0.1f, h * 0.04f, Hex(0xffffff), L);
        c.Rect(x + w * 0.27f, y + h * 0.5f, w * 0.46f, h * 0.16f, Solid(Hex(0xffffff)));
        c.Circle(cx, y + h * 0.58f, w * 0.06f, Solid(Hex(0xe63b2e)));
    } else if (n == "onion_rings") {
        OutlinedPolygon(c, {{x + w * 0.12f, y + h * 0.45f}, {x + w * 0.88f, y + h * 0.45f}, {x + w * 0.78f, y + h * 0.96f}, {x + w * 0.22f, y + h * 0.96f}}, Hex(0x2f8f4e), L);
        for (int i = 0; i < 3; ++i) {
            float rx = x + w * (0.3f + i * 0.2f), ry = y + h * (0.32f + (i % 2) * 0.08f);
            c.Ring(rx, ry, w * 0.14f, w * 0.09f, Solid(Ink()));
            c.Ring(rx, ry, w * 0.14f, w * 0.09f - L * 1.6f, Solid(Hex(0xe7a740)));
        }
        c.Rect(x + w * 0.3f, y + h * 0.62f, w * 0.4f, h * 0.12f, Solid(Hex(0xffffff)));
    } else if (n == "ice_cream") {
        OutlinedPolygon(c, {{x + w * 0.25f, y + h * 0.45f}, {x + w * 0.75f, y + h * 0.45f}, {cx, y + h * 0.98f}}, Hex(0xe0a45a), L);
        for (int i = 0; i < 3; ++i) c.Capsule(x + w * (0.33f + i * 0.12f), y + h * 0.5f, cx - w * 0.05f + i * w * 0.04f, y + h * 0.8f, L * 0.5f, Solid(Hex(0xb9772f)));
        OutlinedCircle(c, cx, y + h * 0.34f, w * 0.3f, Hex(0xffb6d5), L);
        OutlinedCircle(c, cx, y + h * 0.16f, w * 0.2f, Hex(0xfff4e0), L);
        c.Circle(cx + w * 0.05f, y + h * 0.04f, w * 0.06f, Solid(Hex(0xe63b2e)));
        Gloss(c, cx - w * 0.2f, y + h * 0.26f, w * 0.14f, h * 0.04f);
    }
}

namespace {

// The picture behind an unlock message: a sunburst and the item.
void Sunburst(Canvas& c, const World& W) {
    float cx = c.w() / 2.f, cy = c.h() / 2.f, r = c.w() / 2.f;
    c.Circle(cx, cy, r, Solid(Alpha(W.accent2, 0.9f)));
    for (int i = 0; i < 12; ++i) c.Pie(cx, cy, r, i * kPi / 6, i * kPi / 6 + kPi / 12, Solid(Hex(0xffffff, 0.35f)));
    c.Circle(cx, cy, r * 0.62f, Solid(Hex(0xffffff, 0.5f)));
}

}  // namespace

void AddFoodPictures() {
    for (int n = 1; n <= 3; ++n) {
        const World& W = WorldOf(n);
        std::string d = WorldDir(n) + "/";
        for (const auto& ing : IngredientNames()) {
            Add(d + "ingredient_" + ing, 320, 120, [ing](Canvas& c) { PaintLayer(c, ing, 0, 0, 320, 120); });
            Add(d + "ingredient_" + ing + "_table", 220, 220, [ing, &W](Canvas& c) {
                OutlinedRoundRect(c, 4, 20, 212, 196, 40, Shade(W.counter, 1.1f), 6);
                c.RoundRect(20, 36, 180, 164, 28, Solid(Shade(W.counterDark, 1.2f)));
                PaintTopView(c, ing, 24, 14, 172, 172);
            });
            Add(d + "unlock_" + ing, 240, 240, [ing, &W](Canvas& c) {
                Sunburst(c, W);
                PaintTopView(c, ing, 48, 36, 144, 144);
                PaintLayer(c, ing, 36, 162, 168, 63);
            });
        }
        for (const auto& s : SideNames()) {
            Add(d + "side_" + s, 200, 240, [s](Canvas& c) { PaintSide(c, s, 0, 0, 200, 240); });
            Add(d + "unlock_" + s, 240, 240, [s, &W](Canvas& c) {
                Sunburst(c, W);
                PaintSide(c, s, 54, 36, 132, 158);
            });
        }
    }
}

}  // namespace art
