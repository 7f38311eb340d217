// The championship's and the time freeze's pictures: the ice over the kitchen,
// the clock and the patience bar; the leaderboard's place badges and podiums;
// the judges at their table.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Art.hpp"

namespace art {
namespace {
constexpr float kPi = 3.14159265f;

Col IceLight() { return Hex(0xe6f7ff, 0.9f); }
Col IceBlue() { return Hex(0x8fd3f5, 0.75f); }

// A six-armed snowflake.
void Snowflake(Canvas& c, float cx, float cy, float r, Col col) {
    for (int i = 0; i < 6; ++i) {
        const float a = i * kPi / 3, ca = std::cos(a), sa = std::sin(a);
        c.Capsule(cx, cy, cx + ca * r, cy + sa * r, r * 0.08f, Solid(col));
        // Two pairs of twigs sit on each arm, at half and at three quarters of its length. A twig
        // is 0.25r long and turned 0.6 rad off the arm, so the outer pair reaches 0.75r + 0.25r *
        // cos 0.6, about 0.96r, and stays short of the tip.
        for (float t : {0.5f, 0.75f}) {
            const float bx = cx + ca * r * t, by = cy + sa * r * t, l = r * 0.25f;
            for (float d : {-0.6f, 0.6f})
                c.Capsule(bx, by, bx + std::cos(a + d) * l, by + std::sin(a + d) * l, r * 0.06f, Solid(col));
        }
    }
}

// A frosted plate over a box: translucent ice with a bright rim and cracks.
void IcePlate(Canvas& c, float w, float h, float r) {
    c.RoundRect(0, 0, w, h, r, Solid(Hex(0xffffff, 0.95f)));
    // The inset of 6 leaves the white plate below showing as the rim. The gradient runs from 6 to
    // h - 6, the inner plate's own top and bottom, so both end colours are reached exactly at its
    // edges.
    c.RoundRect(6, 6, w - 12, h - 12, r - 4, VGrad(Hex(0xd8f3ff, 0.8f), Hex(0x7cc4ee, 0.7f), 6, h - 6));
    c.Stroke({{w * 0.12f, h * 0.2f}, {w * 0.25f, h * 0.45f}, {w * 0.2f, h * 0.8f}}, 2.5f, Solid(Hex(0xffffff, 0.8f)));
    c.Stroke({{w * 0.7f, h * 0.15f}, {w * 0.62f, h * 0.5f}, {w * 0.78f, h * 0.85f}}, 2.5f, Solid(Hex(0xffffff, 0.8f)));
    Gloss(c, 10, 8, w - 20, h * 0.35f);
}

// The coordinates are fixed for a 110 by 110 picture and mirror about x = 55; another size would
// need new numbers.
void Badge(Canvas& c, Col metal, int stars) {
    // Ribbon tails, then the medal with its stars: three for the winner.
    c.Polygon({{30, 60}, {52, 60}, {44, 108}, {32, 96}, {20, 108}}, Solid(Hex(0xe8493f)));
    c.Polygon({{58, 60}, {80, 60}, {90, 108}, {78, 96}, {66, 108}}, Solid(Hex(0x3d8fe8)));
    // Drawn after the tails, which start at y = 60, so that the medal, reaching down to 94, hides
    // their upper ends.
    OutlinedCircle(c, 55, 50, 44, metal, 6);
    c.Ring(55, 50, 32, 4, Solid(Shade(metal, 0.75f)));
    // One star in the middle, two side by side, three in a triangle.
    struct At {
        float x, y;
    };
    static const std::vector<At> kStars[3] = {{{55, 50}}, {{44, 50}, {66, 50}}, {{55, 39}, {43, 60}, {67, 60}}};
    // The clamp keeps the index within 0 to 2: a count of 0 gives one star and a count of 5 gives
    // three.
    for (const At& at : kStars[std::clamp(stars, 1, 3) - 1])
        c.Star(at.x, at.y, 11, 0.45f, 5, -kPi / 2, Solid(Hex(0xffffff)));
}

void Podium(Canvas& c, float w, float h, Col top, Col side) {
    OutlinedRoundRect(c, 4, 30, w - 8, h - 34, 14, side, 6);
    // The step is outlined by hand: an ink slab, then the coloured one 6 px inside it. It ends at
    // y = 44 and so overlaps the block, which starts at 30, leaving no gap.
    c.RoundRect(4, 4, w - 8, 40, 14, Solid(Ink()));
    c.RoundRect(10, 10, w - 20, 28, 10, Solid(top));
    Gloss(c, 16, 40, w - 32, 30);
}

// Everything hangs off the head's centre (cx, cy), from the hat's top at cy - 96 to the shirt's
// hem at cy + 150. The order matters: the head covers the collar, and the brim covers the foot of
// the crown.
void Judge(Canvas& c, float cx, float cy, Col shirt, Col hat) {
    OutlinedRoundRect(c, cx - 60, cy + 40, 120, 110, 40, shirt, 6);
    OutlinedCircle(c, cx, cy, 52, Hex(0xf6c9a0), 6);
    c.Circle(cx - 18, cy - 6, 7, Solid(Ink()));
    c.Circle(cx + 18, cy - 6, 7, Solid(Ink()));
    c.Arc(cx, cy + 14, 18, 0.4f, kPi - 0.4f, 5, Solid(Ink()));
    OutlinedRoundRect(c, cx - 44, cy - 96, 88, 56, 22, hat, 6);
    OutlinedRoundRect(c, cx - 56, cy - 52, 112, 22, 10, hat, 6);
}
}  // namespace

void AddChampionshipPictures() {
    // The frame of frost round the kitchen; the middle stays clear so the
    // kitchen can still be played.
    Add("ui/ice_frame", 960, 540, [](Canvas& c) {
        const float w = 960, h = 540;
        // Rings shrink by 14 px and fade from 0.16 to about 0.03 alpha. Their radii exceed half
        // the picture, 691 against 480 and 421 against 270 for the first, so they cross the
        // corners and leave the middle alone.
        for (int i = 0; i < 6; ++i) {
            const float t = 1 - i / 6.f, inset = i * 14.f;
            c.EllipseRing(w / 2, h / 2, w * 0.72f - inset, h * 0.78f - inset, 30, Solid(Alpha(IceBlue(), 0.16f * t)));
        }
        // Four edge bands fade to zero alpha at their inner side. The gradient limits are canvas
        // coordinates and must move with the rectangle. Bands overlap in the corners, which makes
        // the frost thicker there.
        c.Rect(0, 0, 40, h, HGrad(IceLight(), Alpha(IceBlue(), 0), 0, 40));
        c.Rect(w - 40, 0, 40, h, HGrad(Alpha(IceBlue(), 0), IceLight(), w - 40, w));
        c.Rect(0, 0, w, 34, VGrad(IceLight(), Alpha(IceBlue(), 0), 0, 34));
        c.Rect(0, h - 34, w, 34, VGrad(Alpha(IceBlue(), 0), IceLight(), h - 34, h));
        // Entries are x, y and radius. The first one spells out the array type, which lets the
        // bare braces after it convert.
        for (auto [x, y, r] : {std::array<float, 3>{60, 60, 40},
                               {900, 70, 46},
                               {70, 470, 44},
                               {890, 480, 38},
                               {480, 30, 24},
                               {480, 512, 24},
                               {24, 270, 22},
                               {936, 270, 22}})
            Snowflake(c, x, y, r, Hex(0xffffff, 0.9f));
    });
    Add("ui/ice_clock", 340, 130, [](Canvas& c) {
        IcePlate(c, 340, 130, 40);
        Snowflake(c, 290, 34, 22, Hex(0xffffff));
    });
    Add("ui/ice_bar", 400, 90, [](Canvas& c) {
        IcePlate(c, 400, 90, 30);
        Snowflake(c, 360, 30, 18, Hex(0xffffff));
    });
    Add("ui/place_first", 110, 110, [](Canvas& c) { Badge(c, Hex(0xffc631), 3); });
    Add("ui/place_second", 110, 110, [](Canvas& c) { Badge(c, Hex(0xc9d3da), 2); });
    Add("ui/place_third", 110, 110, [](Canvas& c) { Badge(c, Hex(0xd98b4a), 1); });
    Add("ui/podium_first", 400, 170, [](Canvas& c) { Podium(c, 400, 170, Hex(0xffe27a), Hex(0xffc631)); });
    Add("ui/podium_second", 400, 170, [](Canvas& c) { Podium(c, 400, 170, Hex(0xeef3f6), Hex(0xb9c5cd)); });
    Add("ui/podium_third", 400, 170, [](Canvas& c) { Podium(c, 400, 170, Hex(0xf2b98a), Hex(0xd98b4a)); });
    Add("ui/judges", 720, 400, [](Canvas& c) {
        Judge(c, 160, 140, Hex(0x3d8fe8), Hex(0xffffff));
        Judge(c, 360, 120, Hex(0xe8493f), Hex(0xffffff));
        Judge(c, 560, 140, Hex(0x4cc34f), Hex(0xffffff));
        // The table comes after the judges because it hides their hems: the outer shirts end at y
        // = 290, below the table's top at 270.
        OutlinedRoundRect(c, 20, 270, 680, 110, 20, Hex(0xb8773f), 7);
        c.Rect(30, 282, 660, 18, Solid(Hex(0xd9985a)));
        // The cards use the judges' own x positions, so moving a judge means moving the card too.
        for (float x : {160.f, 360.f, 560.f}) {
            OutlinedRoundRect(c, x - 50, 300, 100, 60, 12, Hex(0xfff6e6), 5);
            c.Star(x, 330, 18, 0.45f, 5, -kPi / 2, Solid(Hex(0xffc631)));
        }
    });
}

}  // namespace art
