/*
 * Paints the burger ingredients and side dishes as vector pictures and registers them for three
 * worlds. AddFoodPictures walks the name lists and gives Add a painter for each picture, built
 * from PaintLayer for the side view in a stack, PaintTopView for the view from above and PaintSide
 * for the dishes. These three pick their drawing by comparing the name, and fit it to the box they
 * are given, so one routine serves several picture sizes. The ingredients that look alike from
 * both sides share helpers and colours. Random details draw on a generator seeded from the name.
 */
#include <cmath>

#include "Art.hpp"

namespace art {

// These words are keys as well as parts of picture names: Thickness, PaintLayer and PaintTopView
// compare against them. A new one needs a branch in both painters, since an unmatched name draws
// nothing, and a thickness unless the default will do.
const std::vector<std::string>& IngredientNames() {
    static const std::vector<std::string> names{"bun_bottom", "bun_top",   "patty",   "cheese", "lettuce",
                                                "tomato",     "onion",     "pickles", "bacon",  "egg",
                                                "ketchup",    "mushrooms", "chicken", "avocado"};
    return names;
}
// The same kind of key list for PaintSide, which likewise draws nothing for a word it does not
// find.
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
        {"bun_bottom", 0.5f}, {"bun_top", 0.74f},   {"patty", 0.46f},  {"cheese", 0.42f}, {"lettuce", 0.36f},
        {"tomato", 0.38f},    {"onion", 0.26f},     {"pickles", 0.3f}, {"bacon", 0.34f},  {"egg", 0.42f},
        {"ketchup", 0.36f},   {"mushrooms", 0.34f}, {"chicken", 0.5f}, {"avocado", 0.32f}};
    for (auto& [k, v] : t)
        if (k == n) return v;
    // A name without an entry gets a middling thickness instead of failing.
    return 0.4f;
}

// Returns steps + 1 points, both ends included, along a sine with `waves` full periods. With the
// default 60 steps, 7 waves get between 8 and 9 points apiece; many more waves would need more
// steps to stay smooth. steps must be above zero, as it is a divisor.
std::vector<P> Wave(float x0, float x1, float y, float amp, int waves, int steps = 60) {
    std::vector<P> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        pts.push_back({x0 + (x1 - x0) * t, y + std::sin(t * waves * 2 * kPi) * amp});
    }
    return pts;
}

// A closed outline around an ellipse that swells and dips `bumps` times by
// `depth` of its smaller radius: a pickle's crinkle cut, a breaded cutlet,
// a splash of sauce.
std::vector<P> Bumpy(float cx, float cy, float rx, float ry, int bumps, float depth, float phase = 0) {
    std::vector<P> pts;
    // Eight points per bump, and at least 48 so that few bumps still give a round outline: 16
    // bumps take 128 points, 5 would take 48.
    const int n = std::max(48, bumps * 8);
    const float amp = depth * std::min(rx, ry);
    for (int i = 0; i < n; ++i) {
        float a = i * 2 * kPi / n;
        // (nx, ny) is the ellipse's outward normal, not the direction from the centre, so bumps
        // stand square to the edge even on a very flat ellipse. Both radii must be positive, or
        // len can reach zero and the division fails.
        float nx = std::cos(a) * ry, ny = std::sin(a) * rx, len = std::hypot(nx, ny);
        // Moves the point in and out by at most amp. A pickle in a 320 by 120 layer has a smaller
        // radius of 18, so a depth of 0.07 gives ripples of about 1.3 px.
        float d = amp * std::sin(a * bumps + phase);
        // The first point is not repeated at the end; the outline is left for the polygon to
        // close.
        pts.push_back({cx + std::cos(a) * rx + d * nx / len, cy + std::sin(a) * ry + d * ny / len});
    }
    return pts;
}

// The colours each look shares between its layer and its button.
const Col kPickleSkin = Hex(0x2f5f12), kPickleFlesh = Hex(0x6e9e2c), kPickleSeed = Hex(0xcfe39a);
const Col kAvocadoSkin = Hex(0x24441a), kAvocadoFlesh = Hex(0xe6ee9c), kAvocadoRim = Hex(0xa9cf52);
const Col kBaconMeat = Hex(0x8a3320), kBaconFat = Hex(0xf6dcc0);
const Col kKetchup = Hex(0xe8261c), kKetchupEdge = Hex(0x7d0d0a), kKetchupGloss = Hex(0xff9a8c);
const Col kChicken = Hex(0xb9701f), kChickenCrumb = Hex(0xe9b45a), kChickenDark = Hex(0x7a4412);

// An avocado slice: a long lens with its dark skin along the upper edge,
// pale flesh ripening to green at the skin. `angle` turns it about its middle.
void AvocadoSlice(Canvas& c, float cx, float cy, float len, float thick, float angle, float L) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Turns a point given along and across the slice by the angle and moves it to the centre.
    // Negative v is the skin side.
    auto at = [&](float u, float v) { return P{cx + u * ca - v * sa, cy + u * sa + v * ca}; };
    std::vector<P> lens, skin;
    for (int i = 0; i <= 24; ++i) {
        float u = -1 + 2.f * i / 24;
        // The factor 1 - u * u is 1 in the middle and 0 at the ends, so the slice tapers to a
        // point. This pass lays the upper edge from left to right and keeps a copy for the skin.
        lens.push_back(at(u * len / 2, -thick / 2 * (1 - u * u)));
        skin.push_back(lens.back());
    }
    // Comes back along the lower edge, at 0.7 of the upper bulge. It skips both tips, which the
    // first pass has already placed; the outline ends up with 25 + 23 = 48 points.
    for (int i = 23; i > 0; --i) {
        float u = -1 + 2.f * i / 24;
        lens.push_back(at(u * len / 2, thick / 2 * 0.7f * (1 - u * u)));
    }
    OutlinedPolygon(c, lens, kAvocadoFlesh, L);
    std::vector<P> rim;
    // The rim stops short of the tips, where its fixed drop of 0.22 thick would leave the slice.
    // At i = 2 it lies at 0.07 thick below the axis, inside the lower edge at 0.11; at i = 1 it
    // would be at 0.14 against 0.06.
    for (int i = 2; i <= 22; ++i) {
        float u = -1 + 2.f * i / 24;
        rim.push_back(at(u * len / 2, -thick / 2 * (1 - u * u) + thick * 0.22f));
    }
    c.Stroke(rim, thick * 0.12f, Solid(kAvocadoRim));
    // Last, so the dark skin replaces the ink outline along the upper edge.
    c.Stroke(skin, L * 1.1f, Solid(kAvocadoSkin));
}

// A crinkle-cut pickle slice seen from the side (ry small) or from above.
void PickleSlice(Canvas& c, float cx, float cy, float rx, float ry, float L) {
    OutlinedPolygon(c, Bumpy(cx, cy, rx, ry, 16, 0.07f), kPickleSkin, L);
    // The inset is counted in line widths, so the green rim keeps its strength at any size. Both
    // radii must stay larger than the inset.
    c.Ellipse(cx, cy, rx - L * 2.4f, ry - L * 2.2f, Solid(kPickleFlesh));
    for (int s = 0; s < 5; ++s) {
        float a = s * 2 * kPi / 5 + 0.3f;
        // The floor of 0.8L keeps seeds visible in a flat slice: with ry = 18 and L = 4.6, 0.07 of
        // ry would be 1.3 px, and the floor makes it 3.7.
        c.Ellipse(cx + std::cos(a) * rx * 0.42f, cy + std::sin(a) * ry * 0.42f, std::max(L * 0.8f, rx * 0.07f),
                  std::max(L * 0.8f, ry * 0.07f), Solid(kPickleSeed));
    }
}

// A strip of bacon along a wavy line: dark meat with a streak of fat.
void BaconStrip(Canvas& c, const std::vector<P>& line, float r, float L) {
    // Three strokes over the same points, each narrower than the last, leave ink outside, meat
    // within and fat in the middle. r must be larger than L for the meat to show.
    c.Stroke(line, r, Solid(Ink()));
    c.Stroke(line, r - L, Solid(kBaconMeat));
    c.Stroke(line, r * 0.3f, Solid(kBaconFat));
}

// A breaded chicken fillet: a lumpy golden-brown cutlet strewn with crumbs.
void Cutlet(Canvas& c, float cx, float cy, float rx, float ry, int lumps, float L, Rng& rng) {
    OutlinedPolygon(c, Bumpy(cx, cy, rx, ry, lumps, 0.08f, 0.7f), kChicken, L);
    for (int i = 0; i < 22; ++i) {
        // The square root spreads crumbs evenly over the area; without it they would crowd in the
        // middle. The factor 0.78 keeps their centres off the lumpy edge. The two draws advance
        // the caller's generator.
        float a = rng.Next() * 2 * kPi, d = std::sqrt(rng.Next()) * 0.78f;
        c.Circle(cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, std::max(L * 0.9f, ry * 0.09f),
                 Solid(i % 3 ? kChickenCrumb : kChickenDark));
    }
}

}  // namespace

// Paints one ingredient from the side within the box at (x, y). The band it fills is th high and
// centred: a patty in a 320 by 120 box is 55.2 high and starts at 32.4. Branches place their
// shapes by top and th, so a changed thickness rescales the drawing.
void PaintLayer(Canvas& c, const std::string& n, float x, float y, float w, float h) {
    float th = h * Thickness(n), top = y + (h - th) / 2, cx = x + w / 2;
    // The upper bun sits high in its box: its flat underside stands clear of
    // a thin layer drawn right under it, instead of reading as its edge.
    if (n == "bun_top") top = y + h * 0.02f;
    // The outline grows with the width but never drops below 2 px, so small pictures keep a
    // visible edge.
    float L = std::max(2.f, w / 70);
    // The seed comes from the name alone, so the seeds on a bun do not depend on what was painted
    // before it.
    Rng rng(uint32_t(n.size() * 131 + n[0]));
    if (n == "bun_bottom") {
        OutlinedRoundRect(c, x + w * 0.04f, top, w * 0.92f, th, th * 0.45f, Hex(0xe8a04a), L);
        c.RoundRect(x + w * 0.04f + L, top + L, w * 0.92f - 2 * L, th * 0.42f, th * 0.2f, Solid(Hex(0xf8dca6)));
    } else if (n == "bun_top") {
        c.Shape(
            x, top, x + w, top + th,
            [&](float px, float py) {
            // Half an ellipse standing on the band's lower edge. k is 1 on its curve, and k - 1
            // times th gives a rough distance in pixels; the max cuts it off flat at the bottom.
            float k = std::hypot((px - cx) / (w * 0.47f), (py - (top + th)) / th);
            return std::max((k - 1) * th, py - (top + th));
            },
            Solid(Ink()));
        c.Shape(
            x, top, x + w, top + th,
            [&](float px, float py) {
            // The same dome shrunk for the filling: L narrower at the sides, its base raised by L,
            // its height less 2L. The top then lies at top + L, so ink shows all the way round.
            float k = std::hypot((px - cx) / (w * 0.47f - L), (py - (top + th - L)) / (th - 2 * L));
            return std::max((k - 1) * th, py - (top + th - L));
            },
            VGrad(Hex(0xf0aa52), Hex(0xd98a32), top, top + th));
        Gloss(c, cx - w * 0.25f, top + th * 0.18f, w * 0.2f, th * 0.12f);
        for (int i = 0; i < 9; ++i) {
            float sx = cx + (rng.Next() - 0.5f) * w * 0.7f, sy = top + th * (0.3f + rng.Next() * 0.45f);
            c.Ellipse(sx, sy, w * 0.018f, th * 0.05f, Solid(Hex(0xfff4d6)));
        }
    } else if (n == "patty") {
        OutlinedRoundRect(c, x + w * 0.02f, top, w * 0.96f, th, th * 0.4f, Hex(0x7a3e1d), L);
        for (int i = 0; i < 6; ++i)
            c.Capsule(x + w * (0.15f + i * 0.13f), top + th * 0.3f, x + w * (0.2f + i * 0.13f), top + th * 0.6f,
                      L * 0.7f, Solid(Hex(0x4e2410)));
        c.RoundRect(x + w * 0.1f, top + L * 1.5f, w * 0.6f, th * 0.12f, th * 0.06f, Solid(Hex(0xa35a30)));
    } else if (n == "cheese") {
        float sh = th * 0.45f;
        std::vector<P> pts{{x, top}, {x + w, top}, {x + w, top + sh}};
        // The drips are added from right to left because the outline has just come down the right
        // side; the other order would make it cross itself. Odd ones end at 0.8 of the thickness,
        // even ones at the full depth.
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
        // One wavy line is stroked twice for outline and leaf. The pale highlight has the same
        // seven waves but lower amplitude, and sits a little higher so it reads as light from
        // above.
        auto wv = Wave(x + w * 0.02f, x + w * 0.98f, top + th * 0.5f, th * 0.28f, 7);
        c.Stroke(wv, th * 0.42f, Solid(Ink()));
        c.Stroke(wv, th * 0.42f - L, Solid(Hex(0x7dc242)));
        c.Stroke(Wave(x + w * 0.06f, x + w * 0.94f, top + th * 0.42f, th * 0.22f, 7), L * 0.8f, Solid(Hex(0xb6e27a)));
    } else if (n == "tomato") {
        const int k = 3;
        float sw = w * 0.96f / k;
        for (int i = 0; i < k; ++i) {
            float sx = x + w * 0.02f + sw * (i + 0.5f);
            // A radius of 0.56 of the spacing makes neighbours overlap, with the later slice on
            // top. The outer slices still end just inside the box, about 0.001 of the width from
            // its edge.
            OutlinedEllipse(c, sx, top + th / 2, sw * 0.56f, th / 2, Hex(0xe63b2e), L);
            c.Ellipse(sx, top + th / 2, sw * 0.56f - L * 2.2f, th / 2 - L * 2, Solid(Hex(0xff7a5c)));
            for (int s = -1; s <= 1; ++s)
                c.Ellipse(sx + s * sw * 0.18f, top + th / 2, sw * 0.05f, th * 0.12f, Solid(Hex(0xfff0b0)));
        }
    } else if (n == "pickles") {
        const int k = 4;
        float sw = w * 0.96f / k;
        // Here the radius is half the spacing, so the slices just meet.
        for (int i = 0; i < k; ++i) PickleSlice(c, x + w * 0.02f + sw * (i + 0.5f), top + th / 2, sw * 0.5f, th / 2, L);
    } else if (n == "avocado") {
        // Three slices fanned edge to edge, each tipped a little.
        for (int i = 0; i < 3; ++i) {
            float sx = x + w * (0.19f + i * 0.31f);
            AvocadoSlice(c, sx, top + th * 0.55f, w * 0.36f, th * 0.95f, (i - 1) * 0.06f, L);
        }
    } else if (n == "onion") {
        for (int i = 0; i < 4; ++i) {
            float sx = x + w * (0.14f + i * 0.24f);
            // The pale ring is thinner than the purple one on the same ellipse and leaves a purple
            // edge on both sides.
            c.EllipseRing(sx, top + th / 2, w * 0.13f, th * 0.42f, L * 2.2f, Solid(Hex(0x8a3f8f)));
            c.EllipseRing(sx, top + th / 2, w * 0.13f, th * 0.42f, L * 1.1f, Solid(Hex(0xf1e2f3)));
        }
    } else if (n == "bacon") {
        BaconStrip(c, Wave(x + w * 0.06f, x + w * 0.94f, top + th / 2, th * 0.22f, 3), th * 0.38f, L);
    } else if (n == "egg") {
        std::vector<P> blob;
        for (int i = 0; i < 40; ++i) {
            float a = i * 2 * kPi / 40;
            // Five soft lobes, with the radius going from 0.92 to 1.08. At the widest that is 0.46
            // * 1.08, about 0.497 of the width, so the white stays within the box sideways.
            float r = 1 + 0.08f * std::sin(a * 5);
            blob.push_back({cx + std::cos(a) * w * 0.46f * r, top + th / 2 + std::sin(a) * th * 0.48f * r});
        }
        OutlinedPolygon(c, blob, Hex(0xfffdf5), L);
        OutlinedEllipse(c, cx + w * 0.05f, top + th * 0.45f, w * 0.14f, th * 0.3f, Hex(0xffb400), L);
        c.Ellipse(cx + w * 0.02f, top + th * 0.35f, w * 0.04f, th * 0.08f, Solid(Hex(0xffffff, 0.7f)));
    } else if (n == "ketchup") {
        // A straight, glossy band of sauce with drops running down from it.
        const float band = top + th * 0.3f, r = th * 0.24f;
        const float drips[][2] = {{0.16f, 0.78f}, {0.33f, 0.95f}, {0.52f, 0.7f}, {0.69f, 1.0f}, {0.85f, 0.8f}};
        // First the band and drips are painted in the edge colour, grown by L, then once more in
        // red. Outlining them one at a time would leave dark lines where a drip joins the band.
        for (int pass = 0; pass < 2; ++pass) {
            const float grow = pass == 0 ? L : 0;
            const Paint paint = Solid(pass == 0 ? kKetchupEdge : kKetchup);
            c.Capsule(x + w * 0.07f, band, x + w * 0.93f, band, r + grow, paint);
            for (auto& d : drips) {
                // The drop's radius, 0.13 th, is taken off, so d[1] says where the drop's lower
                // edge ends: 1.0 is the bottom of the band, before the outline's growth.
                float dx = x + w * d[0], end = top + th * d[1] - th * 0.13f;
                c.Capsule(dx, band, dx, end, th * 0.09f + grow, paint);
                c.Circle(dx, end, th * 0.13f + grow, paint);
            }
        }
        c.Capsule(x + w * 0.12f, band - r * 0.45f, x + w * 0.6f, band - r * 0.45f, r * 0.22f, Solid(kKetchupGloss));
    } else if (n == "mushrooms") {
        for (int i = 0; i < 3; ++i) {
            float sx = x + w * (0.18f + i * 0.32f);
            // Flattened caps that keep within the layer's band, clear of the
            // layer above.
            const float base = top + th * 0.7f, rx = w * 0.16f, ry = th * 0.7f;
            // A half ellipse cut flat at base, enlarged or shrunk by grow. The ink cap and the one
            // shrunk by L share the same flat edge, so the rim runs over the dome and not along
            // the bottom.
            auto cap = [&](float grow, Col col) {
                c.Shape(
                    sx - rx - grow, base - ry - grow, sx + rx + grow, base,
                    [=](float px, float py) {
                    float k = std::hypot((px - sx) / (rx + grow), (py - base) / (ry + grow));
                    return std::max((k - 1) * (ry + grow), py - base);
                    },
                    Solid(col));
            };
            cap(0, Ink());
            cap(-L, Hex(0xb0835a));
            // The stem starts at 0.6 of the band while the cap ends at 0.7, and being drawn later
            // it overlaps the cap.
            OutlinedRoundRect(c, sx - w * 0.05f, top + th * 0.6f, w * 0.1f, th * 0.4f, 6, Hex(0xf0dcc0), L * 0.8f);
        }
    } else if (n == "chicken") {
        Cutlet(c, cx, top + th / 2, w * 0.46f, th * 0.44f, 17, L, rng);
    }
}

// Paints one ingredient from above, centred in the box and sized by its shorter side, so a long
// box leaves empty space instead of stretching it. The name must not be empty, because the seed
// reads its last letter.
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
                // Again the square root gives an even spread, here over a disc of 0.62r inside the
                // bun's 0.86r.
                float a = rng.Next() * 2 * kPi, d = std::sqrt(rng.Next()) * r * 0.62f;
                c.Ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.05f, r * 0.09f, Solid(Hex(0xfff4d6)));
            }
        } else {
            // The crust ring at 0.72r encloses the crumbs: their square reaches 0.5r each way, so
            // its corners are about 0.71r out.
            c.Ring(cx, cy, r * 0.72f, L * 2.5f, Solid(Hex(0xe8a04a)));
            for (int i = 0; i < 10; ++i)
                c.Circle(cx + (rng.Next() - 0.5f) * r, cy + (rng.Next() - 0.5f) * r, L * 0.8f, Solid(Hex(0xe9c585)));
        }
    } else if (n == "patty") {
        OutlinedCircle(c, cx, cy, r * 0.85f, Hex(0x7a3e1d), L);
        // These angles lie between pi and 1.5 pi, which with y down is the upper left, the side
        // the light falls on.
        c.Arc(cx, cy, r * 0.66f, kPi * 1.05f, kPi * 1.45f, r * 0.1f, Solid(Hex(0xa35a30)));
        for (int i = -2; i <= 2; ++i)
            c.Capsule(cx - r * 0.5f + i * r * 0.12f, cy - r * 0.4f, cx - r * 0.2f + i * r * 0.12f + r * 0.3f,
                      cy + r * 0.4f, L, Solid(Hex(0x4e2410)));
    } else if (n == "cheese") {
        OutlinedRoundRect(c, cx - r * 0.78f, cy - r * 0.78f, r * 1.56f, r * 1.56f, r * 0.1f, Hex(0xffc93c), L);
        for (int i = 0; i < 5; ++i)
            c.Circle(cx + (rng.Next() - 0.5f) * r * 1.1f, cy + (rng.Next() - 0.5f) * r * 1.1f,
                     r * (0.08f + rng.Next() * 0.06f), Solid(Hex(0xe9a91e)));
    } else if (n == "lettuce") {
        std::vector<P> leaf;
        for (int i = 0; i < 60; ++i) {
            float a = i * 2 * kPi / 60;
            // Nine lobes between 0.70r and 0.86r; the height is then squeezed to 0.85 so the leaf
            // is not a plain circle.
            float rr = r * (0.78f + 0.08f * std::sin(a * 9));
            leaf.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.85f});
        }
        OutlinedPolygon(c, leaf, Hex(0x7dc242), L);
        c.Capsule(cx - r * 0.6f, cy + r * 0.3f, cx + r * 0.6f, cy - r * 0.3f, L, Solid(Hex(0xc3ea8a)));
        for (int s = -1; s <= 1; s += 2)
            c.Capsule(cx + s * r * 0.1f, cy - s * r * 0.05f, cx + s * r * 0.35f, cy + s * r * 0.35f, L * 0.7f,
                      Solid(Hex(0xc3ea8a)));
    } else if (n == "tomato") {
        OutlinedCircle(c, cx, cy, r * 0.82f, Hex(0xe63b2e), L);
        c.Circle(cx, cy, r * 0.64f, Solid(Hex(0xff7a5c)));
        for (int i = 0; i < 3; ++i) {
            // Three seed pockets 120 degrees apart; the shift by half pi puts the first straight
            // above the centre.
            float a = i * 2 * kPi / 3 - kPi / 2;
            c.Ellipse(cx + std::cos(a) * r * 0.36f, cy + std::sin(a) * r * 0.36f, r * 0.17f, r * 0.17f,
                      Solid(Hex(0xd8342a)));
            c.Circle(cx + std::cos(a) * r * 0.36f, cy + std::sin(a) * r * 0.36f, r * 0.06f, Solid(Hex(0xfff0b0)));
        }
        c.Circle(cx, cy, r * 0.1f, Solid(Hex(0xffb29a)));
    } else if (n == "onion") {
        // The dark rings are finished before the pale ones start, so the pale lines are never
        // covered by a neighbour's edge.
        for (int i = 0; i < 3; ++i) c.Ring(cx, cy, r * (0.78f - i * 0.22f), L * 2.4f, Solid(Hex(0x8a3f8f)));
        for (int i = 0; i < 3; ++i) c.Ring(cx, cy, r * (0.78f - i * 0.22f), L * 1.2f, Solid(Hex(0xf1e2f3)));
    } else if (n == "pickles") {
        // The middle slice is raised, which puts it about 0.71r from the outer two. Two radii make
        // 0.72r, so they barely touch.
        for (int i = 0; i < 3; ++i)
            PickleSlice(c, cx + (i - 1) * r * 0.5f, cy + (i == 1 ? -r * 0.3f : r * 0.2f), r * 0.36f, r * 0.36f, L);
    } else if (n == "bacon") {
        for (int s = 0; s < 2; ++s)
            BaconStrip(c, Wave(cx - r * 0.78f, cx + r * 0.78f, cy + (s - 0.5f) * r * 0.7f, r * 0.1f, 2), r * 0.2f, L);
    } else if (n == "egg") {
        std::vector<P> blob;
        for (int i = 0; i < 48; ++i) {
            float a = i * 2 * kPi / 48;
            // Two ripples of different count, five and three, make an uneven fried egg. Together
            // they keep the radius below 0.91r.
            float rr = r * (0.8f + 0.07f * std::sin(a * 5) + 0.04f * std::cos(a * 3));
            blob.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        OutlinedPolygon(c, blob, Hex(0xfffdf5), L);
        OutlinedCircle(c, cx + r * 0.08f, cy + r * 0.05f, r * 0.34f, Hex(0xffb400), L);
        c.Circle(cx, cy - r * 0.06f, r * 0.1f, Solid(Hex(0xffffff, 0.7f)));
    } else if (n == "ketchup") {
        // A splash of sauce with drops around it.
        const P drops[] = {{0.62f, -0.52f}, {-0.66f, 0.46f}, {0.7f, 0.4f}, {-0.3f, -0.7f}};
        // Edge first and sauce second, as in the side view, so splash and drops share one clean
        // border.
        for (int pass = 0; pass < 2; ++pass) {
            const float grow = pass == 0 ? L : 0;
            const Paint paint = Solid(pass == 0 ? kKetchupEdge : kKetchup);
            c.Polygon(Bumpy(cx, cy, r * 0.56f + grow, r * 0.5f + grow, 7, 0.18f), paint);
            for (auto& d : drops) c.Circle(cx + d.x * r, cy + d.y * r, r * 0.1f + grow, paint);
        }
        c.Capsule(cx - r * 0.3f, cy - r * 0.22f, cx + r * 0.05f, cy - r * 0.32f, r * 0.06f, Solid(kKetchupGloss));
    } else if (n == "mushrooms") {
        // The second mushroom is 0.8 of the first and lies over it. Unlike in the side view, the
        // stem goes first and the cap covers its top.
        for (int i = 0; i < 2; ++i) {
            float mx = cx + (i ? r * 0.3f : -r * 0.28f), my = cy + (i ? r * 0.15f : -r * 0.1f), s = i ? 0.8f : 1.f;
            OutlinedRoundRect(c, mx - r * 0.14f * s, my, r * 0.28f * s, r * 0.55f * s, r * 0.1f, Hex(0xf0dcc0), L);
            c.Pie(mx, my + r * 0.05f, r * 0.5f * s, kPi, 2 * kPi, Solid(Ink()));
            c.Pie(mx, my + r * 0.05f - L, r * 0.5f * s - L, kPi, 2 * kPi, Solid(Hex(0xb0835a)));
            c.Circle(mx - r * 0.18f * s, my - r * 0.18f * s, r * 0.06f, Solid(Hex(0xe2c5a0)));
        }
    } else if (n == "chicken") {
        Cutlet(c, cx, cy, r * 0.8f, r * 0.62f, 11, L, rng);
    } else if (n == "avocado") {
        // Slices laid side by side, as on a burger.
        for (int i = 0; i < 3; ++i)
            AvocadoSlice(c, cx + (i - 1) * r * 0.12f, cy + (i - 1) * r * 0.5f, r * 1.5f, r * 0.5f, (i - 1) * 0.12f, L);
    }
}

// Paints one dish in its box. Widths follow w and heights follow h, so the box should keep about
// the 5 to 6 shape of the 200 by 240 picture to avoid stretched dishes.
void PaintSide(Canvas& c, const std::string& n, float x, float y, float w, float h) {
    float cx = x + w / 2;
    float L = std::max(2.f, w / 60);
    if (n == "fries") {
        for (int i = 0; i < 7; ++i) {
            // The tilt runs from -0.06w to 0.06w, fanning the fries out, while i % 3 staggers
            // their tips at 0.08, 0.13 and 0.18 of the height.
            float fx = x + w * (0.25f + i * 0.085f), tilt = (i - 3) * w * 0.02f;
            c.Capsule(fx, y + h * 0.5f, fx + tilt, y + h * (0.08f + (i % 3) * 0.05f), w * 0.045f, Solid(Ink()));
            c.Capsule(fx, y + h * 0.5f, fx + tilt, y + h * (0.08f + (i % 3) * 0.05f), w * 0.045f - L * 0.8f,
                      Solid(Hex(0xffd54a)));
        }
        // The carton follows the fries: its front starts at 0.38 of the height and hides their
        // lower ends, which reach 0.5.
        OutlinedPolygon(c,
                        {{x + w * 0.15f, y + h * 0.38f},
                         {x + w * 0.85f, y + h * 0.38f},
                         {x + w * 0.75f, y + h * 0.96f},
                         {x + w * 0.25f, y + h * 0.96f}},
                        Hex(0xe63b2e), L);
        c.Circle(cx, y + h * 0.64f, w * 0.12f, Solid(Hex(0xffd54a)));
        c.Circle(cx, y + h * 0.64f, w * 0.07f, Solid(Hex(0xe63b2e)));
    } else if (n == "soda") {
        // The straw goes first so that the lid, from 0.16 to 0.26 of the height, covers the place
        // where it enters at 0.22.
        c.Capsule(cx + w * 0.05f, y + h * 0.22f, cx + w * 0.2f, y + h * 0.02f, w * 0.035f, Solid(Hex(0xff4f6d)));
        OutlinedPolygon(c,
                        {{x + w * 0.2f, y + h * 0.22f},
                         {x + w * 0.8f, y + h * 0.22f},
                         {x + w * 0.7f, y + h * 0.97f},
                         {x + w * 0.3f, y + h * 0.97f}},
                        Hex(0x3fa9f5), L);
        OutlinedRoundRect(c, x + w * 0.14f, y + h * 0.16f, w * 0.72f, h * 0.1f, h * 0.04f, Hex(0xffffff), L);
        c.Rect(x + w * 0.27f, y + h * 0.5f, w * 0.46f, h * 0.16f, Solid(Hex(0xffffff)));
        c.Circle(cx, y + h * 0.58f, w * 0.06f, Solid(Hex(0xe63b2e)));
    } else if (n == "onion_rings") {
        OutlinedPolygon(c,
                        {{x + w * 0.12f, y + h * 0.45f},
                         {x + w * 0.88f, y + h * 0.45f},
                         {x + w * 0.78f, y + h * 0.96f},
                         {x + w * 0.22f, y + h * 0.96f}},
                        Hex(0x2f8f4e), L);
        // Drawn after the carton, so the rings lie over its rim. The middle one sits 0.08 of the
        // height lower, and each overlaps the one before it.
        for (int i = 0; i < 3; ++i) {
            float rx = x + w * (0.3f + i * 0.2f), ry = y + h * (0.32f + (i % 2) * 0.08f);
            c.Ring(rx, ry, w * 0.14f, w * 0.09f, Solid(Ink()));
            c.Ring(rx, ry, w * 0.14f, w * 0.09f - L * 1.6f, Solid(Hex(0xe7a740)));
        }
        c.Rect(x + w * 0.3f, y + h * 0.62f, w * 0.4f, h * 0.12f, Solid(Hex(0xffffff)));
    } else if (n == "ice_cream") {
        OutlinedPolygon(c, {{x + w * 0.25f, y + h * 0.45f}, {x + w * 0.75f, y + h * 0.45f}, {cx, y + h * 0.98f}},
                        Hex(0xe0a45a), L);
        for (int i = 0; i < 3; ++i)
            c.Capsule(x + w * (0.33f + i * 0.12f), y + h * 0.5f, cx - w * 0.05f + i * w * 0.04f, y + h * 0.8f, L * 0.5f,
                      Solid(Hex(0xb9772f)));
        // Built upwards from the cone: the large scoop hides the cone's top edge, the small scoop
        // overlaps the large one, and the cherry comes last.
        OutlinedCircle(c, cx, y + h * 0.34f, w * 0.3f, Hex(0xffb6d5), L);
        OutlinedCircle(c, cx, y + h * 0.16f, w * 0.2f, Hex(0xfff4e0), L);
        c.Circle(cx + w * 0.05f, y + h * 0.04f, w * 0.06f, Solid(Hex(0xe63b2e)));
        Gloss(c, cx - w * 0.2f, y + h * 0.26f, w * 0.14f, h * 0.04f);
    }
}

namespace {

// The picture behind an unlock message: a sunburst and the item.
void Sunburst(Canvas& c, const World& W) {
    // The radius comes from the width alone, so a square canvas is assumed, such as the 240 by 240
    // unlock pictures.
    float cx = c.w() / 2.f, cy = c.h() / 2.f, r = c.w() / 2.f;
    c.Circle(cx, cy, r, Solid(Alpha(W.accent2, 0.9f)));
    // Twelve rays of 15 degrees with gaps of 15 degrees between them.
    for (int i = 0; i < 12; ++i) c.Pie(cx, cy, r, i * kPi / 6, i * kPi / 6 + kPi / 12, Solid(Hex(0xffffff, 0.35f)));
    c.Circle(cx, cy, r * 0.62f, Solid(Hex(0xffffff, 0.5f)));
}

}  // namespace

// Adds 50 pictures per world: three for each of the 14 ingredients and two for each of the 4
// sides.
void AddFoodPictures() {
    for (int n = 1; n <= 3; ++n) {
        // The painters below hold W by reference but copy the name. The World that WorldOf returns
        // must therefore live as long as the painters may be called.
        const World& W = WorldOf(n);
        std::string d = WorldDir(n) + "/";
        for (const auto& ing : IngredientNames()) {
            // The plain layer takes nothing from W and looks the same in all three worlds; just
            // the table and unlock pictures carry a world's colours.
            Add(d + "ingredient_" + ing, 320, 120, [ing](Canvas& c) { PaintLayer(c, ing, 0, 0, 320, 120); });
            Add(d + "ingredient_" + ing + "_table", 220, 220, [ing, &W](Canvas& c) {
                OutlinedRoundRect(c, 4, 20, 212, 196, 40, Shade(W.counter, 1.1f), 6);
                c.RoundRect(20, 36, 180, 164, 28, Solid(Shade(W.counterDark, 1.2f)));
                // A square of 172 at x = 24 is centred in the 220 px width; its middle at y = 100
                // is 18 px above the tray's, so the food seems to lie raised on it.
                PaintTopView(c, ing, 24, 14, 172, 172);
            });
            Add(d + "unlock_" + ing, 240, 240, [ing, &W](Canvas& c) {
                Sunburst(c, W);
                PaintTopView(c, ing, 48, 36, 144, 144);
                // The strip of 168 by 63 has the same 8 to 3 shape as the 320 by 120 layer, so the
                // item is not distorted. It overlaps the view from above by 18 px and must come
                // after it.
                PaintLayer(c, ing, 36, 162, 168, 63);
            });
        }
        for (const auto& s : SideNames()) {
            Add(d + "side_" + s, 200, 240, [s](Canvas& c) { PaintSide(c, s, 0, 0, 200, 240); });
            Add(d + "unlock_" + s, 240, 240, [s, &W](Canvas& c) {
                Sunburst(c, W);
                // 132 by 158 is nearly the shape of the 200 by 240 side picture, which keeps the
                // dish's proportions.
                PaintSide(c, s, 54, 36, 132, 158);
            });
        }
    }
}

}  // namespace art
