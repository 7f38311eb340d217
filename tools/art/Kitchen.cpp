/*
 * Paints the backdrops and furniture of three themed worlds out of flat shapes. A palette looked
 * up by world number goes into each painter, which layers its shapes back to front, so later calls
 * cover the seams and overhangs of earlier ones. Shared outline helpers sit under the painters,
 * and the number also switches some details, such as window views and floors. AddKitchenPictures
 * at the end ties each painter to a picture name and canvas size, once per world. Many positions
 * are fixed pixel values that fit only those sizes.
 */
#include "Art.hpp"

namespace art {

// The list is built on the first call, and every caller gets the same one by reference. Adding an
// entry may move the others, so don't hold a reference to an element across an addition.
std::vector<Picture>& Pictures() {
    static std::vector<Picture> all;
    return all;
}

// Out-of-range numbers are clamped, so 0 gives world 1 and 7 gives world 3. The table is static,
// so the returned reference stays valid until the program ends.
const World& WorldOf(int n) {
    // The entries are filled in by position: a colour added or moved in World must be added or
    // moved in all three rows.
    static const World worlds[3] = {
        {1, Hex(0xf7e6c4), Hex(0xe8cf9f), Hex(0xffffff), Hex(0xd9473d), Hex(0xd9473d), Hex(0xf2b233), Hex(0xb8773f),
         Hex(0x7d4a22), Hex(0xc8d2d8), Hex(0x8e9aa3), Hex(0xe9e1d4), Hex(0x3c3c46), Hex(0x8fd3f5), Hex(0xd7f0fb),
         Hex(0xfff8ea)},
        {2, Hex(0xbfeae3), Hex(0x8fd3cb), Hex(0xe8fbf7), Hex(0x5cc2b8), Hex(0xff7f5a), Hex(0xffd25a), Hex(0xd6a965),
         Hex(0x946a35), Hex(0xf3dcae), Hex(0xc9a772), Hex(0xf2d9a0), Hex(0xe2c07e), Hex(0x4fb8e8), Hex(0xb8ecff),
         Hex(0xffffff)},
        {3, Hex(0x2f2a5c), Hex(0x221e45), Hex(0x3b3572), Hex(0x4a4290), Hex(0xff4fa3), Hex(0x39d5ff), Hex(0x6b5aa8),
         Hex(0x3f3370), Hex(0x7d8bbf), Hex(0x4f5a8c), Hex(0x26233f), Hex(0x1a1830), Hex(0x130f33), Hex(0x4b2b7a),
         Hex(0xe6e0ff)},
    };
    return worlds[std::clamp(n, 1, 3) - 1];
}

// Does not clamp as WorldOf does: 7 gives "world7" here but the palette of world 3 there.
std::string WorldDir(int n) { return "world" + std::to_string(n); }

void OutlinedRoundRect(Canvas& c, float x, float y, float w, float h, float r, Col fill, float line, Col ink) {
    c.RoundRect(x, y, w, h, r, Solid(ink));
    c.RoundRect(x + line, y + line, w - 2 * line, h - 2 * line, std::max(0.f, r - line), Solid(fill));
}
void OutlinedCircle(Canvas& c, float cx, float cy, float r, Col fill, float line, Col ink) {
    c.Circle(cx, cy, r, Solid(ink));
    c.Circle(cx, cy, r - line, Solid(fill));
}
void OutlinedEllipse(Canvas& c, float cx, float cy, float rx, float ry, Col fill, float line, Col ink) {
    c.Ellipse(cx, cy, rx, ry, Solid(ink));
    c.Ellipse(cx, cy, rx - line, ry - line, Solid(fill));
}
// Unlike the other outline helpers, this one centres the line on the edge, so the drawing reaches
// line / 2 beyond the points. The modulo joins the last point to the first, and an empty list
// draws no outline.
void OutlinedPolygon(Canvas& c, const std::vector<P>& pts, Col fill, float line, Col ink) {
    c.Polygon(pts, Solid(fill));
    for (size_t i = 0; i < pts.size(); ++i)
        c.Capsule(pts[i].x, pts[i].y, pts[(i + 1) % pts.size()].x, pts[(i + 1) % pts.size()].y, line / 2, Solid(ink));
}
void Gloss(Canvas& c, float x, float y, float w, float h) {
    c.RoundRect(x, y, w, h, h / 2, Solid(Hex(0xffffff, 0.35f)));
}

namespace {

void Window(Canvas& c, const World& W, float x, float y, float w, float h) {
    OutlinedRoundRect(c, x, y, w, h, 14, W.trim, 10);
    // An inset of 16 leaves the 10 of ink and 6 of trim visible around the pane.
    c.Rect(x + 16, y + 16, w - 32, h - 32, VGrad(W.sky, W.skyLow, y, y + h));
    if (W.number == 1) {  // a street with a hill
        c.Ellipse(x + w * 0.3f, y + h - 16, w * 0.5f, h * 0.35f, Solid(Hex(0x9bd27a)));
        c.Circle(x + w * 0.75f, y + h * 0.3f, h * 0.11f, Solid(Hex(0xfff3b0)));
    } else if (W.number == 2) {  // sea and sun
        // Height plus offset end at y + h - 16, the bottom of the pane. With h = 330 the sea runs
        // from 204.6 to 314, and the sun below reaches down to 194.7, just clear of it.
        c.Rect(x + 16, y + h * 0.62f, w - 32, h * 0.38f - 16, Solid(Hex(0x2a9fd6)));
        c.Circle(x + w * 0.7f, y + h * 0.45f, h * 0.14f, Solid(Hex(0xffe27a)));
        for (int i = 0; i < 3; ++i)
            c.Capsule(x + 40 + i * w * 0.25f, y + h * 0.75f, x + 90 + i * w * 0.25f, y + h * 0.75f, 3,
                      Solid(Hex(0xffffff, 0.7f)));
    } else {  // night skyline and stars
        Rng r(7);
        for (int i = 0; i < 14; ++i)
            c.Circle(x + 20 + r.Next() * (w - 40), y + 20 + r.Next() * h * 0.5f, 2.5f, Solid(Hex(0xffffff)));
        c.Circle(x + w * 0.25f, y + h * 0.3f, h * 0.1f, Solid(Hex(0xf4f0c8)));
        for (int i = 0; i < 5; ++i) {
            // The factor (i * 3) % 4 runs 0, 3, 2, 1, 0, which gives an uneven skyline without
            // random numbers: with h = 330 the towers are 82.5, 161.7, 135.3, 108.9 and 82.5 high.
            float bw = (w - 32) / 5, bh = h * (0.25f + 0.08f * ((i * 3) % 4));
            c.Rect(x + 16 + i * bw, y + h - 16 - bh, bw - 6, bh, Solid(Hex(0x1e1a40)));
            for (int k = 0; k < 3; ++k)
                c.Rect(x + 28 + i * bw + k * 14, y + h - bh + 8, 7, 10, Solid(Hex(0xffd66b, 0.8f)));
        }
    }
    // The bars come last so that they cross over the view and split it into four panes.
    c.Rect(x + w / 2 - 5, y + 10, 10, h - 20, Solid(W.trim));
    c.Rect(x + 10, y + h / 2 - 5, w - 20, 10, Solid(W.trim));
}

void Lamp(Canvas& c, const World& W, float x, float top, float len) {
    c.Rect(x - 3, top, 6, len, Solid(Ink()));
    c.Pie(x, top + len + 40, 70, 3.14159f, 6.28318f, Solid(W.accent));
    // Straddles the flat edge of the half disc, which lies at top + len + 40. The bulb then hangs
    // over this rim, from 32 to 64 below the cord's end.
    c.Rect(x - 70, top + len + 36, 140, 8, Solid(Shade(W.accent, 0.7f)));
    c.Circle(x, top + len + 48, 16, Solid(Hex(0xfff3b0)));
}

void PaintKitchen(Canvas& c, const World& W) {
    const float H = float(c.h()), Wd = float(c.w());
    // Back wall with tiles on the lower half.
    c.Rect(0, 0, Wd, H, VGrad(W.wall, W.wallDark, 0, H * 0.6f));
    // At a height of 1080 the tiles start at 453.6 and the loop makes six rows, down to 813.6. The
    // counter's front strip ends at 821.6, so the lower edge of the tiling is hidden.
    float tileTop = H * 0.42f, t = 60;
    for (int row = 0; row * t < H * 0.3f; ++row)
        for (int col = 0; col * t < Wd; ++col) {
            Col tc = ((row + col) % 2) ? W.tileA : W.tileB;
            // Only world 1 shows two tile colours; the others alternate tileA with a slightly
            // darker shade of it.
            if (W.number != 1) tc = ((row + col) % 2) ? W.tileA : Shade(W.tileA, 0.93f);
            c.Rect(col * t + 2, tileTop + row * t + 2, t - 4, t - 4, Solid(tc));
        }
    // Windows onto the street, and a menu board between them.
    Window(c, W, 120, 70, 460, 330);
    // Mirrors the first window: 580 is its margin of 120 plus its width of 460. On a width of 1920
    // this leaves 80 between each window and the board.
    Window(c, W, Wd - 580, 70, 460, 330);
    OutlinedRoundRect(c, Wd / 2 - 300, 60, 600, 300, 20, W.number == 3 ? Hex(0x15122e) : Hex(0x3a4a3f), 12, W.woodDark);
    for (int i = 0; i < 4; ++i) {
        c.Capsule(Wd / 2 - 240, 120 + i * 60, Wd / 2 + 90 - (i % 2) * 60, 120 + i * 60, 6, Solid(Hex(0xffffff, 0.75f)));
        c.Circle(Wd / 2 + 220, 120 + i * 60, 12, Solid(W.accent2));
    }
    Lamp(c, W, 700, 0, 40);
    Lamp(c, W, Wd - 700, 0, 40);
    // Awning stripe above the counter.
    float aw = 120;
    // Each stripe is a pentagon whose point hangs 30 below its sides. A width of 1920 takes
    // exactly 16 of them.
    for (int i = 0; i * aw < Wd; ++i) {
        Col sc = i % 2 ? W.accent : W.trim;
        c.Polygon({{i * aw, 430}, {i * aw + aw, 430}, {i * aw + aw, 470}, {i * aw + aw / 2, 500}, {i * aw, 470}},
                  Solid(sc));
    }
    // Counter and floor.
    float counterY = H * 0.72f;
    c.Rect(0, counterY, Wd, H - counterY, Solid(W.floorA));
    if (W.number == 1) {
        float s = 90;
        // Only the odd squares are painted, over the plain floor. The last row may run past the
        // bottom of the canvas: 302.4 of floor takes four rows of 90.
        for (int row = 0; counterY + row * s < H; ++row)
            for (int col = 0; col * s < Wd; ++col)
                if ((row + col) % 2) c.Rect(col * s, counterY + row * s, s, s, Solid(W.floorB));
    } else {
        for (int i = 0; i * 160 < Wd; ++i) c.Rect(i * 160, counterY, 6, H - counterY, Solid(W.floorB));
    }
    // Drawn after the tiles and the floor because it covers the line where they meet.
    c.Rect(0, counterY - 40, Wd, 70, VGrad(Shade(W.counter, 1.15f), W.counter, counterY - 40, counterY + 30));
    c.Rect(0, counterY + 30, Wd, 14, Solid(W.counterDark));
    c.Rect(0, counterY - 40, Wd, 6, Solid(Hex(0xffffff, 0.5f)));
}

void PaintRestaurant(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    c.Rect(0, 0, Wd, H, VGrad(Shade(W.wall, 1.05f), W.wallDark, 0, H));
    // Wainscot.
    c.Rect(0, H * 0.62f, Wd, H * 0.38f, Solid(Shade(W.wood, W.number == 3 ? 0.8f : 1.0f)));
    for (int i = 0; i * 80 < Wd; ++i) c.Rect(i * 80, H * 0.62f, 4, H * 0.38f, Solid(W.woodDark));
    // Hides the seam between wall and panelling: at a height of 540 it spans 324 to 340, and the
    // panelling starts at 334.8.
    c.Rect(0, H * 0.6f, Wd, 16, Solid(W.trim));
    for (int k = 0; k < 3; ++k) Window(c, W, 160 + k * 600, 60, 380, H * 0.45f);
    // Booth tables.
    for (int k = 0; k < 4; ++k) {
        float x = 60 + k * 500;
        OutlinedRoundRect(c, x, H * 0.55f, 120, H * 0.4f, 30, W.accent, 8);
        OutlinedRoundRect(c, x + 280, H * 0.55f, 120, H * 0.4f, 30, W.accent, 8);
        // The table top overlaps both benches by 10, so it has to follow them.
        OutlinedRoundRect(c, x + 110, H * 0.72f, 180, 26, 10, W.trim, 6);
        c.Rect(x + 190, H * 0.72f + 26, 20, H * 0.28f, Solid(Ink()));
    }
    if (W.number == 3) {  // neon sign
        c.RoundRect(Wd / 2 - 200, 20, 400, 60, 30, Solid(Hex(0x39d5ff, 0.25f)));
        c.RoundRect(Wd / 2 - 190, 30, 380, 40, 20, Solid(Hex(0x39d5ff)));
    }
}

// Square corners: the counter top is drawn opaque, which the software
// renderer copies without blending.
void PaintTable(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    c.Rect(0, 0, Wd, H, Solid(Ink()));
    c.Rect(6, 6, Wd - 12, H - 12, VGrad(Shade(W.wood, 1.1f), W.wood, 0, H));
    for (int i = 0; i < 5; ++i)
        c.Capsule(40, 30 + i * (H - 60) / 4, Wd - 40 - (i % 3) * 200, 30 + i * (H - 60) / 4, 2,
                  Solid(Alpha(W.woodDark, 0.35f)));
    c.Rect(6, 6, Wd - 12, 14, Solid(Shade(W.wood, 1.3f)));
    // Stops 6 short of the bottom so that the ink border stays visible.
    c.Rect(6, H - 34, Wd - 12, 28, Solid(W.woodDark));
}

void PaintTableLeg(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    OutlinedRoundRect(c, Wd * 0.2f, 0, Wd * 0.6f, H, 10, W.woodDark, 6);
    c.Rect(Wd * 0.2f + 10, 6, 8, H - 12, Solid(Hex(0xffffff, 0.2f)));
}

void PaintTray(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    Col metal = W.number == 3 ? Hex(0x9aa6d6) : Hex(0xc9d2d8);
    OutlinedRoundRect(c, 0, H * 0.3f, Wd, H * 0.7f, H * 0.3f, Shade(metal, 0.8f), 6);
    OutlinedRoundRect(c, 16, H * 0.12f, Wd - 32, H * 0.62f, H * 0.28f, metal, 6);
    c.RoundRect(40, H * 0.22f, Wd - 80, H * 0.4f, H * 0.18f, Solid(Shade(metal, 1.12f)));
    // The end grips are drawn last, over the ends of both tray layers.
    OutlinedRoundRect(c, 0, H * 0.3f, 60, H * 0.3f, 10, Shade(W.accent, 0.9f), 5);
    OutlinedRoundRect(c, Wd - 60, H * 0.3f, 60, H * 0.3f, 10, Shade(W.accent, 0.9f), 5);
}

void PaintPlate(Canvas& c, const World&) {
    const float Wd = float(c.w()), H = float(c.h());
    // Centre and radius add up to H - 2, which keeps the outline inside the canvas at the bottom.
    // The palette is not used, so the plate looks the same in every world.
    OutlinedEllipse(c, Wd / 2, H * 0.55f, Wd / 2 - 2, H * 0.45f - 2, Hex(0xe9eef2), 5);
    c.Ellipse(Wd / 2, H * 0.5f, Wd * 0.36f, H * 0.28f, Solid(Hex(0xffffff)));
    c.EllipseRing(Wd / 2, H * 0.5f, Wd * 0.36f, H * 0.28f, 3, Solid(Hex(0xc9d3da)));
}

void PaintPoster(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    OutlinedRoundRect(c, 0, 0, Wd, H, 16, W.trim, 10);
    c.Rect(22, 22, Wd - 44, H - 44, Solid(W.accent2));
    c.Star(Wd / 2, H * 0.45f, Wd * 0.42f, 0.8f, 16, 0, Solid(Hex(0xffffff, 0.45f)));
    float bw = Wd * 0.6f, bx = (Wd - bw) / 2;
    const char* stack[] = {"bun_top", "lettuce", "cheese", "patty", "bun_bottom"};
    // Heights as fractions of H, in step with the names in stack.
    float hs[] = {0.2f, 0.08f, 0.08f, 0.12f, 0.12f};
    float y = H * 0.2f;
    for (int i = 0; i < 5; ++i) {
        // Each layer is drawn 0.08 H taller than its share, half of it above, and y then advances
        // by only 0.9 of the share, so neighbours overlap. At H = 400 the top bun is drawn from 64
        // to 176 and the lettuce from 136 to 200, over it.
        PaintLayer(c, stack[i], bx, y - H * 0.04f, bw, H * hs[i] + H * 0.08f);
        y += H * hs[i] * 0.9f;
    }
    c.RoundRect(30, H - 100, Wd - 60, 50, 25, Solid(W.accent));
}

void PaintSlot(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    OutlinedRoundRect(c, 0, 0, Wd, H, 24, Shade(W.counter, 0.9f), 6);
    c.RoundRect(14, 14, Wd - 28, H - 28, 16, Solid(Shade(W.counterDark, 0.9f)));
    // Ends at H - 14, level with the recess above it, so the shading stays within the frame.
    c.RoundRect(14, H * 0.55f, Wd - 28, H * 0.45f - 14, 16, Solid(Hex(0x000000, 0.12f)));
}

// A cabinet column behind a pair of ingredient bins; opaque.
void PaintShelf(Canvas& c, const World& W) {
    const float Wd = float(c.w()), H = float(c.h());
    c.Rect(0, 0, Wd, H, Solid(W.woodDark));
    c.Rect(6, 0, Wd - 12, H, VGrad(Shade(W.wood, 1.05f), Shade(W.wood, 0.92f), 0, H));
    // Two boards, each centred on a third of the height: at 330 they cover 104 to 116 and 214 to
    // 226.
    for (int i = 1; i < 3; ++i) c.Rect(6, H * i / 3 - 6, Wd - 12, 12, Solid(W.woodDark));
    c.Rect(6, 0, 10, H, Solid(Hex(0xffffff, 0.15f)));
}

}  // namespace

void AddKitchenPictures() {
    for (int n = 1; n <= 3; ++n) {
        // The painters capture this palette by reference, which holds after the loop has moved on
        // because WorldOf returns static data. A palette built locally here would have to be
        // captured by value.
        const World& W = WorldOf(n);
        std::string d = WorldDir(n) + "/";
        // Stored at half size: the backdrop is big and flat, and mostly covered.
        Add(
            d + "kitchen_bg", 1920, 1080, [&W](Canvas& c) { PaintKitchen(c, W); }, 2);
        Add(
            d + "kitchen_bg_blur", 1920, 1080,
            [&W](Canvas& c) {
            // The whole scene is painted again before blurring, so a change to PaintKitchen
            // reaches both backdrops.
            PaintKitchen(c, W);
            c.Blur(12, 3);
            },
            4);
        Add(d + "restaurant", 1920, 540, [&W](Canvas& c) { PaintRestaurant(c, W); });
        Add(d + "tray", 560, 160, [&W](Canvas& c) { PaintTray(c, W); });
        Add(d + "plate", 420, 110, [&W](Canvas& c) { PaintPlate(c, W); });
        Add(d + "table_leg", 100, 300, [&W](Canvas& c) { PaintTableLeg(c, W); });
        Add(d + "table", 1500, 200, [&W](Canvas& c) { PaintTable(c, W); });
        Add(d + "burger_poster", 300, 400, [&W](Canvas& c) { PaintPoster(c, W); });
        Add(d + "slot", 220, 220, [&W](Canvas& c) { PaintSlot(c, W); });
        Add(d + "shelf", 214, 330, [&W](Canvas& c) { PaintShelf(c, W); });
    }
}

}  // namespace art
