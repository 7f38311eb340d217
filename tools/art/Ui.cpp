/*
 * Paints interface art from simple vector shapes and registers each picture through Add with a
 * name, a size and a painter. AddUiPictures is the way in: it walks the colour table and the icon
 * table to register families of pictures, then adds the single ones. The painters share small
 * helpers for buttons, coins and stars, which take their measures from the canvas or from a centre
 * and a radius. Later shapes cover earlier ones, so the order of calls inside a painter is part of
 * the picture. Painters carry copies of the values they need and keep no state between pictures.
 */
#include "Art.hpp"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// The table is a function-local static, built on the first call, so the returned reference stays
// valid until the program ends. Each name becomes the tail of two picture names, so renaming an
// entry renames both its pill and its round button.
const std::vector<std::pair<std::string, uint32_t>>& ButtonColours() {
    static const std::vector<std::pair<std::string, uint32_t>> c{
        {"green", 0x4cc34f},  {"red", 0xe8493f},    {"blue", 0x3d8fe8}, {"yellow", 0xffc631},
        {"orange", 0xff8c2e}, {"purple", 0x9b59d0}, {"grey", 0x9aa3ab}, {"pink", 0xff6fa5}};
    return c;
}

// Stacked rounded rectangles give the raised look. On a 360 by 140 canvas the dark lip ends at y
// 132 and the face at y 122, so 10 pixels of lip stay visible under the face. These insets are
// fixed pixels and do not grow with the canvas.
void Pill(Canvas& c, Col fill) {
    // The smaller side sets the corner radius, so a narrow canvas cannot get corners wider than
    // itself; 360 by 140 gives 140 * 0.42 = 58.8.
    float w = float(c.w()), h = float(c.h()), r = std::min(w, h) * 0.42f;
    c.RoundRect(0, 6, w, h - 6, r, Solid(Ink()));
    c.RoundRect(6, 10, w - 12, h - 18, r - 6, Solid(Shade(fill, 0.72f)));
    // The gradient runs from 6 to h - 18, the face's own top and bottom, because 6 + (h - 24) = h
    // - 18. If the face moves, these bounds have to move with it.
    c.RoundRect(6, 6, w - 12, h - 24, r - 6, VGrad(Shade(fill, 1.12f), fill, 6, h - 18));
    Gloss(c, r * 0.6f, 14, w - r * 1.2f, h * 0.14f);
}

// Only the width is read, so the canvas has to be square. At 140 pixels the lip reaches down to 74
// + 63 = 137 and the face to 69 + 62 = 131, leaving a 6 pixel crescent of shade. A 200 pixel
// canvas gets the same 6 pixels, since the offsets are constants.
void Round(Canvas& c, Col fill) {
    float w = float(c.w()), r = w / 2;
    c.Circle(r, r + 3, r - 1, Solid(Ink()));
    c.Circle(r, r + 4, r - 7, Solid(Shade(fill, 0.72f)));
    c.Circle(r, r - 1, r - 8, VGrad(Shade(fill, 1.12f), fill, 0, w));
    Gloss(c, r * 0.5f, r * 0.3f, r, r * 0.22f);
}

// Icons are white on transparent so that they sit on any button colour.
using Icon = std::function<void(Canvas&, float cx, float cy, float r, Col col)>;
// Every measure is a fraction of r around the centre, so an icon can be drawn at any place and
// size. A painter has to bear being run twice on one canvas, once for the shadow and once for the
// white face. The vector is built anew on each call.
std::vector<std::pair<std::string, Icon>> Icons() {
    return {
        {"home",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Polygon({{cx - r, cy}, {cx, cy - r}, {cx + r, cy}}, Solid(k));
        // The walls start 0.05 r above the roof's base, so the shapes overlap and no seam shows.
        c.Rect(cx - r * 0.65f, cy - r * 0.05f, r * 1.3f, r * 0.95f, Solid(k));
        // See-through black darkens whatever colour the walls have, so the door must follow them.
        // Its foot meets theirs: 0.35 r + 0.55 r = 0.9 r, and -0.05 r + 0.95 r = 0.9 r.
        c.Rect(cx - r * 0.2f, cy + r * 0.35f, r * 0.4f, r * 0.55f, Solid(Hex(0, 0.35f)));
         }},
        {"restart",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        // Angles are radians and y grows downward, so they turn clockwise and -pi/2 points up. The
        // sweep of 1.7 pi, or 306 degrees, leaves a 54 degree gap near the top, and the arrowhead
        // sits on the end where the sweep starts.
        c.Arc(cx, cy, r * 0.7f, -kPi * 0.3f, kPi * 1.4f, r * 0.28f, Solid(k));
        c.Polygon({{cx + r * 0.25f, cy - r * 1.0f}, {cx + r * 0.95f, cy - r * 0.62f}, {cx + r * 0.3f, cy - r * 0.2f}},
                  Solid(k));
         }},
        {"next",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        // This tip reaches cx + 0.1 r while the second base starts at cx - 0.1 r, so the two
        // arrowheads overlap and read as one mark.
        c.Polygon({{cx - r * 0.8f, cy - r * 0.8f}, {cx + r * 0.1f, cy}, {cx - r * 0.8f, cy + r * 0.8f}}, Solid(k));
        c.Polygon({{cx - r * 0.1f, cy - r * 0.8f}, {cx + r * 0.8f, cy}, {cx - r * 0.1f, cy + r * 0.8f}}, Solid(k));
         }},
        {"play",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        // The triangle sits to the right of centre because its weight lies near the base: its
        // corners average (-0.55 - 0.55 + 0.85) / 3 = -0.08 r, which is close to cx.
        c.Polygon({{cx - r * 0.55f, cy - r * 0.85f}, {cx + r * 0.85f, cy}, {cx - r * 0.55f, cy + r * 0.85f}}, Solid(k));
         }},
        {"pause",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.RoundRect(cx - r * 0.7f, cy - r * 0.8f, r * 0.5f, r * 1.6f, r * 0.12f, Solid(k));
        c.RoundRect(cx + r * 0.2f, cy - r * 0.8f, r * 0.5f, r * 1.6f, r * 0.12f, Solid(k));
         }},
        {"settings",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Star(cx, cy, r * 0.95f, 0.78f, 8, 0, Solid(k));
        c.Circle(cx, cy, r * 0.62f, Solid(k));
        c.Circle(cx, cy, r * 0.3f, Solid(Hex(0, 0.4f)));
         }},
        {"sound",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Polygon({{cx - r * 0.9f, cy - r * 0.3f},
                   {cx - r * 0.45f, cy - r * 0.3f},
                   {cx + r * 0.1f, cy - r * 0.85f},
                   {cx + r * 0.1f, cy + r * 0.85f},
                   {cx - r * 0.45f, cy + r * 0.3f},
                   {cx - r * 0.9f, cy + r * 0.3f}},
                  Solid(k));
        // Both waves are centred on the speaker's mouth at cx + 0.1 r and open about 46 degrees to
        // either side of the horizontal.
        c.Arc(cx + r * 0.1f, cy, r * 0.45f, -0.8f, 0.8f, r * 0.14f, Solid(k));
        c.Arc(cx + r * 0.1f, cy, r * 0.8f, -0.8f, 0.8f, r * 0.14f, Solid(k));
         }},
        {"music",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Ellipse(cx - r * 0.5f, cy + r * 0.55f, r * 0.32f, r * 0.25f, Solid(k));
        c.Ellipse(cx + r * 0.5f, cy + r * 0.4f, r * 0.32f, r * 0.25f, Solid(k));
        c.Rect(cx - r * 0.3f, cy - r * 0.7f, r * 0.14f, r * 1.3f, Solid(k));
        c.Rect(cx + r * 0.7f, cy - r * 0.85f, r * 0.14f, r * 1.3f, Solid(k));
        // The beam runs from the left stem's outer edge at -0.3 r to the right stem's at 0.7 r +
        // 0.14 r = 0.84 r and covers both stem tops. Moving a stem means moving the matching
        // corners here.
        c.Polygon({{cx - r * 0.3f, cy - r * 0.7f},
                   {cx + r * 0.84f, cy - r * 0.95f},
                   {cx + r * 0.84f, cy - r * 0.6f},
                   {cx - r * 0.3f, cy - r * 0.35f}},
                  Solid(k));
         }},
        {"off",
         [](Canvas& c, float cx, float cy, float r, Col) {
        // The colour argument is ignored, so this bar comes out red with a dark edge in the shadow
        // pass as well as in the white one.
        c.Capsule(cx - r * 0.8f, cy - r * 0.8f, cx + r * 0.8f, cy + r * 0.8f, r * 0.2f, Solid(Ink()));
        c.Capsule(cx - r * 0.8f, cy - r * 0.8f, cx + r * 0.8f, cy + r * 0.8f, r * 0.12f, Solid(Hex(0xe8493f)));
         }},
        {"close",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Capsule(cx - r * 0.6f, cy - r * 0.6f, cx + r * 0.6f, cy + r * 0.6f, r * 0.17f, Solid(k));
        c.Capsule(cx - r * 0.6f, cy + r * 0.6f, cx + r * 0.6f, cy - r * 0.6f, r * 0.17f, Solid(k));
         }},
        {"check",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Stroke({{cx - r * 0.7f, cy}, {cx - r * 0.15f, cy + r * 0.55f}, {cx + r * 0.75f, cy - r * 0.55f}}, r * 0.17f,
                 Solid(k));
         }},
        {"plus",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Capsule(cx - r * 0.7f, cy, cx + r * 0.7f, cy, r * 0.18f, Solid(k));
        c.Capsule(cx, cy - r * 0.7f, cx, cy + r * 0.7f, r * 0.18f, Solid(k));
         }},
        {"shop",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Polygon({{cx - r * 0.8f, cy - r * 0.3f},
                   {cx + r * 0.8f, cy - r * 0.3f},
                   {cx + r * 0.6f, cy + r * 0.8f},
                   {cx - r * 0.6f, cy + r * 0.8f}},
                  Solid(k));
        // With y growing downward, pi to 2 pi is the upper half of a circle, so the handle stands
        // on the bag's top edge.
        c.Arc(cx, cy - r * 0.3f, r * 0.45f, kPi, 2 * kPi, r * 0.14f, Solid(k));
         }},
        {"video",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.RoundRect(cx - r * 0.9f, cy - r * 0.55f, r * 1.3f, r * 1.1f, r * 0.2f, Solid(k));
        // The lens tip reaches back to 0.35 r, inside the body, which ends at 0.4 r, so no gap
        // opens between them.
        c.Polygon({{cx + r * 0.35f, cy}, {cx + r * 0.95f, cy - r * 0.5f}, {cx + r * 0.95f, cy + r * 0.5f}}, Solid(k));
         }},
        {"back",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Polygon({{cx - r * 0.85f, cy}, {cx, cy - r * 0.75f}, {cx, cy + r * 0.75f}}, Solid(k));
        c.Rect(cx - r * 0.1f, cy - r * 0.28f, r * 0.9f, r * 0.56f, Solid(k));
         }},
        {"info",
         [](Canvas& c, float cx, float cy, float r, Col k) {
        c.Circle(cx, cy - r * 0.6f, r * 0.18f, Solid(k));
        c.RoundRect(cx - r * 0.16f, cy - r * 0.25f, r * 0.32f, r * 1.05f, r * 0.1f, Solid(k));
         }},
        };
}

// PaintCoin sits outside the unnamed namespace because UiScreens.cpp calls it too.
void Coin(Canvas& c, float cx, float cy, float r) { PaintCoin(c, cx, cy, r); }

}  // namespace

void PaintCoin(Canvas& c, float cx, float cy, float r) {
    // The floor of 2 takes over below r = 20 and keeps the edge visible on small coins. The discs
    // use r - L, so r has to stay above 2.
    float L = std::max(2.f, r / 10);
    c.Circle(cx, cy + L * 0.8f, r, Solid(Ink()));
    c.Circle(cx, cy + L * 0.6f, r - L, Solid(Hex(0xd9901a)));
    c.Circle(cx, cy - L * 0.2f, r - L, Solid(Hex(0xffc83d)));
    c.Ring(cx, cy - L * 0.2f, r * 0.68f, L * 0.8f, Solid(Hex(0xe5a21f)));
    c.Star(cx, cy - L * 0.2f, r * 0.42f, 0.45f, 5, 0, Solid(Hex(0xfff0a8)));
    Gloss(c, cx - r * 0.55f, cy - r * 0.7f, r * 0.5f, r * 0.18f);
}

// Full and empty stars share the outline and the inner shape, so one can replace the other without
// a jump. Only the colour and the small highlight differ.
void PaintStar(Canvas& c, float cx, float cy, float r, bool full) {
    float L = std::max(2.f, r / 9);
    c.Star(cx, cy, r, 0.5f, 5, 0, Solid(Ink()));
    // The inset is 1.6 L: r = 60 gives L = 6.67 and an inner radius of about 49.3. With the floor
    // of 2 on L, r has to be above 3.2 for anything to remain.
    c.Star(cx, cy + L * 0.3f, r - L * 1.6f, 0.48f, 5, 0, Solid(full ? Hex(0xffc631) : Hex(0x8d8577)));
    if (full) c.Star(cx - r * 0.08f, cy - r * 0.08f, r * 0.35f, 0.5f, 5, 0, Solid(Hex(0xfff0a8)));
}

void AddUiPictures() {
    // This painter draws nothing, which leaves the canvas as it was handed over.
    Add("ui/empty", 4, 4, [](Canvas&) {});
    Add("ui/white", 8, 8, [](Canvas& c) { c.Fill(Solid(Hex(0xffffff))); });
    Add("ui/dim", 8, 8, [](Canvas& c) { c.Fill(Solid(Hex(0x000000, 0.6f))); });
    // The colour is turned into a plain local first and captured by value, so each painter owns
    // its colour and does not refer back to the loop.
    for (auto& [name, rgb] : ButtonColours()) {
        Col col = Hex(rgb);
        Add("ui/button_" + name, 360, 140, [col](Canvas& c) { Pill(c, col); });
        Add("ui/button_round_" + name, 140, 140, [col](Canvas& c) { Round(c, col); });
    }
    // Icons() returns a temporary that lives only as long as this loop, so the painter captures
    // its own copy of the icon function.
    for (auto& [name, icon] : Icons()) {
        Add("ui/icon_" + name, 128, 128, [icon](Canvas& c) {
            // The dark pass goes 5 pixels lower and first, so the white pass leaves it showing as
            // a drop shadow. With a radius of 50 the two passes span y 12 to 117 of 128.
            icon(c, 64, 67, 50, Ink());
            icon(c, 64, 62, 50, Hex(0xffffff));
        });
    }
    Add("ui/panel", 800, 600, [](Canvas& c) {
        // The corner radii shrink with the inset, 48, 40 and 28 at 0, 10 and 30 pixels, which
        // keeps the nested corners roughly parallel. The dark panel repeats these numbers, so the
        // two are interchangeable.
        c.RoundRect(0, 0, 800, 600, 48, Solid(Ink()));
        c.RoundRect(10, 10, 780, 580, 40, Solid(Hex(0xf2c48a)));
        c.RoundRect(30, 30, 740, 540, 28, Solid(Hex(0xfff6e6)));
    });
    Add("ui/panel_dark", 800, 600, [](Canvas& c) {
        c.RoundRect(0, 0, 800, 600, 48, Solid(Ink()));
        c.RoundRect(10, 10, 780, 580, 40, Solid(Hex(0x5a3a2a)));
        c.RoundRect(30, 30, 740, 540, 28, Solid(Hex(0x7a5540)));
    });
    Add("ui/panel_header", 700, 150, [](Canvas& c) {
        // The ribbon's tails come first so that the band, from x 50 to 650, hides their inner ends
        // at 80 and 620. The right tail is the left one mirrored as 700 - x.
        OutlinedPolygon(c, {{0, 40}, {80, 40}, {80, 140}, {0, 140}, {30, 90}}, Hex(0xb8332b), 8);
        OutlinedPolygon(c, {{700, 40}, {620, 40}, {620, 140}, {700, 140}, {670, 90}}, Hex(0xb8332b), 8);
        OutlinedRoundRect(c, 50, 10, 600, 110, 20, Hex(0xe8493f), 8);
        Gloss(c, 90, 22, 520, 16);
    });
    Add("ui/bubble", 500, 420, [](Canvas& c) {
        c.RoundRect(0, 0, 500, 360, 60, Solid(Ink()));
        c.Polygon({{60, 330}, {150, 330}, {40, 420}}, Solid(Ink()));
        // The white tail starts at y 320, inside the body, and crosses the dark strip from 352 to
        // 360. That opens the outline where tail and body meet, so they read as one shape.
        c.Polygon({{72, 320}, {140, 320}, {58, 396}}, Solid(Hex(0xffffff)));
        c.RoundRect(8, 8, 484, 344, 52, Solid(Hex(0xffffff)));
    });
    Add("ui/coin", 96, 96, [](Canvas& c) { Coin(c, 48, 46, 44); });
    Add("ui/coin_small", 48, 48, [](Canvas& c) { Coin(c, 24, 23, 22); });
    Add("ui/tip_coins", 160, 120, [](Canvas& c) {
        // The shadows come before the coins. They are 34 wide to each side but only 40 apart, so
        // neighbours overlap and darken each other there.
        for (int i = 0; i < 3; ++i) c.Ellipse(40 + i * 40, 100, 34, 14, Solid(Hex(0x000000, 0.15f)));
        Coin(c, 50, 76, 34);
        Coin(c, 110, 76, 34);
        Coin(c, 80, 46, 36);
    });
    Add("ui/coins_pile", 240, 180, [](Canvas& c) {
        // Rows are painted from the bottom up so that upper coins cover lower ones. Each row is
        // centred on x 120: 40 to 200, then 60 to 180, then 100 to 140.
        for (int i = 0; i < 5; ++i) Coin(c, 40 + i * 40, 140, 34);
        for (int i = 0; i < 4; ++i) Coin(c, 60 + i * 40, 100, 34);
        for (int i = 0; i < 2; ++i) Coin(c, 100 + i * 40, 60, 34);
    });
    Add("ui/star_full", 128, 128, [](Canvas& c) { PaintStar(c, 64, 68, 60, true); });
    Add("ui/star_empty", 128, 128, [](Canvas& c) { PaintStar(c, 64, 68, 60, false); });
    Add("ui/star_small", 48, 48, [](Canvas& c) { PaintStar(c, 24, 26, 22, true); });
    Add("ui/clock", 240, 240, [](Canvas& c) {
        c.Ring(120, 130, 104, 18, Solid(Ink()));
        c.Ring(120, 130, 104, 10, Solid(Hex(0xf2f2f2)));
        OutlinedRoundRect(c, 100, 0, 40, 30, 8, Hex(0xe8493f), 5);
        c.Capsule(120, 130, 120, 70, 6, Solid(Ink()));
        c.Capsule(120, 130, 160, 130, 6, Solid(Ink()));
        // The hub goes last to hide the joint where both hands start.
        c.Circle(120, 130, 10, Solid(Ink()));
    });
    Add("ui/clock_bg", 200, 200, [](Canvas& c) { c.Circle(100, 100, 92, Solid(Hex(0x000000, 0.35f))); });
    Add("ui/bar_bg", 400, 50, [](Canvas& c) {
        c.RoundRect(0, 0, 400, 50, 25, Solid(Ink()));
        // An inner radius of 19 is half of the 38 pixel height, so the ends stay true half
        // circles, as with 25 on the 50 pixel outline.
        c.RoundRect(6, 6, 388, 38, 19, Solid(Hex(0x5a4a40)));
    });
    Add("ui/bar_fill", 400, 50, [](Canvas& c) {
        c.RoundRect(0, 0, 400, 50, 25, Solid(Hex(0xffffff)));
        c.RoundRect(12, 8, 376, 10, 5, Solid(Hex(0xffffff, 0.6f)));
    });
    Add("ui/ice", 256, 256, [](Canvas& c) {
        OutlinedRoundRect(c, 8, 8, 240, 240, 30, Hex(0xbfeaff, 0.75f), 8, Hex(0x6fb8e0));
        c.Polygon({{40, 40}, {120, 40}, {40, 120}}, Solid(Hex(0xffffff, 0.6f)));
        c.Capsule(150, 200, 210, 140, 6, Solid(Hex(0xffffff, 0.7f)));
        c.Capsule(190, 215, 220, 185, 5, Solid(Hex(0xffffff, 0.7f)));
    });
    Add("ui/lock", 128, 150, [](Canvas& c) {
        c.Arc(64, 62, 36, kPi, 2 * kPi, 22, Solid(Ink()));
        c.Arc(64, 62, 36, kPi, 2 * kPi, 10, Solid(Hex(0xb9c2c9)));
        c.Rect(28, 60, 16, 10, Solid(Hex(0xb9c2c9)));
        // The body is painted after the shackle and covers its lower ends.
        OutlinedRoundRect(c, 10, 62, 108, 84, 16, Hex(0xffc631), 8);
        c.Circle(64, 96, 11, Solid(Ink()));
        c.Rect(59, 100, 10, 24, Solid(Ink()));
    });
    Add("ui/arrow_hint", 140, 180, [](Canvas& c) {
        OutlinedPolygon(c, {{70, 176}, {8, 96}, {46, 96}, {46, 6}, {94, 6}, {94, 96}, {132, 96}}, Hex(0xffc631), 8);
    });
    for (const char* dir : {"left", "right"}) {
        // Going through std::string compares the text; comparing the two pointers would not.
        bool left = std::string(dir) == "left";
        Add(std::string("ui/arrow_") + dir, 140, 160, [left](Canvas& c) {
            std::vector<P> p{{130, 10}, {130, 150}, {14, 80}};
            // The left arrow is the master shape, mirrored about the canvas width: 14 becomes 126
            // and 130 becomes 10. The points are local to the painter, so running it again starts
            // from the unmirrored shape.
            if (!left)
                for (auto& q : p) q.x = 140 - q.x;
            OutlinedPolygon(c, p, Hex(0xffc631), 10);
        });
    }
    Add("ui/sparkle", 64, 64, [](Canvas& c) {
        c.Star(32, 32, 30, 0.22f, 4, 0, Solid(Hex(0xffffff)));
        c.Circle(32, 32, 8, Solid(Hex(0xffffff)));
    });
    Add("ui/glow", 256, 256, [](Canvas& c) {
        // The discs have radii 120 down to 10 and their alphas pile up towards the middle: one
        // layer gives 0.1 at the rim, twelve give 1 - 0.9^12, about 0.72, at the centre.
        for (int i = 12; i > 0; --i) c.Circle(128, 128, i * 10.f, Solid(Hex(0xfff3b0, 0.1f)));
    });
    Add("ui/sunburst", 512, 512, [](Canvas& c) {
        // Sixteen steps of pi/8 make a full turn, and each ray fills pi/16, half its step, so rays
        // and gaps are equally wide.
        for (int i = 0; i < 16; ++i)
            c.Pie(256, 256, 256, i * kPi / 8, i * kPi / 8 + kPi / 16, Solid(Hex(0xffffff, 0.4f)));
    });
    Add("ui/level_button", 200, 200, [](Canvas& c) { Round(c, Hex(0xff8c2e)); });
    Add("ui/level_locked", 200, 200, [](Canvas& c) {
        Round(c, Hex(0x9aa3ab));
        c.Arc(100, 84, 24, kPi, 2 * kPi, 12, Solid(Ink()));
        c.RoundRect(66, 84, 68, 52, 10, Solid(Ink()));
    });
    Add("ui/tab_selected", 300, 110, [](Canvas& c) {
        OutlinedRoundRect(c, 0, 0, 300, 110, 30, Hex(0xffc631), 8);
        Gloss(c, 30, 14, 240, 14);
    });
    Add("ui/tab_deselected", 300, 110, [](Canvas& c) { OutlinedRoundRect(c, 0, 0, 300, 110, 30, Hex(0xc9a77f), 8); });
    Add("ui/toggle_on", 200, 100, [](Canvas& c) {
        OutlinedRoundRect(c, 0, 0, 200, 100, 50, Hex(0x4cc34f), 6);
        // The knob is centred 50 pixels from the track's end, which is the track's corner radius.
        // The off state mirrors it from x 150 to 50.
        OutlinedCircle(c, 150, 50, 40, Hex(0xffffff), 5);
    });
    Add("ui/toggle_off", 200, 100, [](Canvas& c) {
        OutlinedRoundRect(c, 0, 0, 200, 100, 50, Hex(0x9aa3ab), 6);
        OutlinedCircle(c, 50, 50, 40, Hex(0xffffff), 5);
    });
    Add("ui/gift", 200, 200, [](Canvas& c) {
        OutlinedRoundRect(c, 20, 80, 160, 110, 10, Hex(0xe8493f), 7);
        OutlinedRoundRect(c, 10, 56, 180, 40, 10, Hex(0xff6a5c), 7);
        c.Rect(88, 60, 24, 126, Solid(Hex(0xffc631)));
        OutlinedEllipse(c, 70, 40, 32, 22, Hex(0xffc631), 6);
        OutlinedEllipse(c, 130, 40, 32, 22, Hex(0xffc631), 6);
    });
    Add("ui/trophy", 200, 220, [](Canvas& c) {
        c.Ring(40, 70, 30, 14, Solid(Ink()));
        c.Ring(160, 70, 30, 14, Solid(Ink()));
        // The cup covers the inner halves of the two handle rings, so they have to be painted
        // before it.
        OutlinedPolygon(c, {{30, 20}, {170, 20}, {150, 110}, {120, 140}, {80, 140}, {50, 110}}, Hex(0xffc631), 8);
        OutlinedRoundRect(c, 80, 136, 40, 40, 6, Hex(0xe5a21f), 6);
        OutlinedRoundRect(c, 40, 170, 120, 40, 10, Hex(0x7d4a22), 6);
        c.Star(100, 70, 30, 0.45f, 5, 0, Solid(Hex(0xfff0a8)));
    });
    const uint32_t medals[3] = {0xffc631, 0xc9d2d8, 0xd98a4a};
    const char* medalNames[3] = {"gold", "silver", "bronze"};
    for (int i = 0; i < 3; ++i) {
        Col m = Hex(medals[i]);
        Add(std::string("ui/medal_") + medalNames[i], 160, 200, [m, i](Canvas& c) {
            OutlinedPolygon(c, {{40, 0}, {80, 0}, {100, 80}, {60, 80}}, Hex(0x3d8fe8), 6);
            OutlinedPolygon(c, {{120, 0}, {80, 0}, {60, 80}, {100, 80}}, Hex(0xe8493f), 6);
            OutlinedCircle(c, 80, 130, 64, m, 8);
            c.Ring(80, 130, 44, 6, Solid(Shade(m, 0.8f)));
            // Medal i gets i + 1 dots, centred on x 80: silver has them at 67 and 93, bronze at
            // 54, 80 and 106. The division is by 2.f because an integer one would put silver's at
            // 80 and 106.
            for (int k = 0; k <= i; ++k) c.Circle(80 + (k - i / 2.f) * 26, 130, 10, Solid(Shade(m, 0.6f)));
        });
    }
    Add("ui/chef_hat", 220, 200, [](Canvas& c) {
        OutlinedRoundRect(c, 50, 120, 120, 70, 12, Hex(0xffffff), 7);
        // All dark lobes come before all white ones. Painting each lobe complete in turn would
        // leave dark arcs running through the hat where the lobes overlap.
        c.Circle(60, 80, 46, Solid(Ink()));
        c.Circle(160, 80, 46, Solid(Ink()));
        c.Circle(110, 56, 56, Solid(Ink()));
        c.Circle(60, 80, 39, Solid(Hex(0xffffff)));
        c.Circle(160, 80, 39, Solid(Hex(0xffffff)));
        c.Circle(110, 56, 49, Solid(Hex(0xffffff)));
        // Covers the lobes' lower edges and the top edge of the band, so crown and band join in
        // one white area.
        c.Rect(57, 100, 106, 40, Solid(Hex(0xffffff)));
    });
    Add("ui/logo", 900, 420, [](Canvas& c) {
        c.Star(450, 210, 220, 0.82f, 18, 0, Solid(Hex(0xffc631)));
        c.Circle(450, 210, 175, Solid(Hex(0xff8c2e)));
        const char* stack[] = {"bun_top", "lettuce", "tomato", "cheese", "patty", "bun_bottom"};
        float y = 70;
        for (const char* s : stack) {
            PaintLayer(c, s, 300, y, 300, 120);
            // The top bun is given more height than the other layers. The tops land at 70, 130,
            // 168, 206, 244 and 282, so the last layer ends at 402 of 420; another layer would
            // need smaller steps.
            y += std::string(s) == "bun_top" ? 60 : 38;
        }
    });
    Add("ui/boost_hint", 400, 400, [](Canvas& c) {
        c.Circle(200, 200, 196, Solid(Hex(0x9b59d0)));
        for (int i = 0; i < 12; ++i)
            c.Pie(200, 200, 196, i * kPi / 6, i * kPi / 6 + kPi / 12, Solid(Hex(0xffffff, 0.25f)));
        c.Polygon({{230, 40}, {110, 220}, {190, 220}, {160, 360}, {290, 170}, {210, 170}}, Solid(Hex(0xffc631)));
    });
    // Start-of-shift boosts and in-shift power-ups.
    Add("ui/boost_tip_master", 200, 200, [](Canvas& c) {
        Round(c, Hex(0x4cc34f));
        PaintCoin(c, 100, 96, 50);
    });
    Add("ui/boost_double_coins", 200, 200, [](Canvas& c) {
        Round(c, Hex(0xff8c2e));
        PaintCoin(c, 80, 86, 40);
        PaintCoin(c, 118, 110, 40);
    });
    Add("ui/boost_extra_time", 200, 200, [](Canvas& c) {
        Round(c, Hex(0x3d8fe8));
        c.Circle(100, 100, 54, Solid(Hex(0xffffff)));
        c.Capsule(100, 100, 100, 62, 7, Solid(Ink()));
        c.Capsule(100, 100, 130, 100, 7, Solid(Ink()));
    });
    Add("ui/powerup_add_time", 200, 200, [](Canvas& c) {
        Round(c, Hex(0x4cc34f));
        c.Circle(90, 104, 50, Solid(Hex(0xffffff)));
        c.Capsule(90, 104, 90, 70, 6, Solid(Ink()));
        c.Capsule(90, 104, 116, 104, 6, Solid(Ink()));
        // The clock is shifted to (90, 104) to leave this corner free for the plus, whose bars
        // cross at (150, 62).
        c.Capsule(150, 40, 150, 84, 10, Solid(Hex(0xffc631)));
        c.Capsule(128, 62, 172, 62, 10, Solid(Hex(0xffc631)));
    });
    Add("ui/powerup_stop_time", 200, 200, [](Canvas& c) {
        Round(c, Hex(0x3d8fe8));
        OutlinedRoundRect(c, 50, 50, 100, 100, 18, Hex(0xbfeaff), 6, Hex(0x2a6fb8));
        c.Polygon({{62, 62}, {100, 62}, {62, 100}}, Solid(Hex(0xffffff, 0.7f)));
    });
    Add("ui/loading_bg", 960, 540, [](Canvas& c) {
        c.Fill(VGrad(Hex(0xffc631), Hex(0xff8c2e), 0, 540));
        // The radius has to pass the corners, which lie about 551 pixels from the centre, or the
        // rays would end in a visible arc.
        for (int i = 0; i < 24; ++i)
            c.Pie(480, 270, 700, i * kPi / 12, i * kPi / 12 + kPi / 24, Solid(Hex(0xffffff, 0.18f)));
    });
    Add("ui/menu_bg", 960, 540, [](Canvas& c) {
        c.Fill(VGrad(Hex(0x8fd3f5), Hex(0xfbe3b0), 0, 540));
        // The fan opens from a point 60 pixels below the canvas, so half a turn is enough: 24
        // steps of pi/24 from pi to 2 pi. The upper corners are about 768 pixels away, within the
        // radius of 900.
        for (int i = 0; i < 24; ++i)
            c.Pie(480, 600, 900, kPi + i * kPi / 24, kPi + i * kPi / 24 + kPi / 48, Solid(Hex(0xffffff, 0.16f)));
        c.Rect(0, 440, 960, 100, Solid(Hex(0xd9473d)));
        // Sixteen white stripes at 60 pixel steps span 960 exactly, and the red rectangle beneath
        // shows through the 30 pixel gaps.
        for (int i = 0; i < 16; ++i) c.Rect(i * 60.f, 440, 30, 100, Solid(Hex(0xffffff)));
    });
}

}  // namespace art
