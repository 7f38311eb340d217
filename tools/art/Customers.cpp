/*
 * Registers the picture parts of 21 customer looks, each set under its own folder name.
 * AddCustomerPictures counts through the looks; AddLook asks LookOf for the colours and type of
 * one index, then hands Add a name, a size and a painter for each part. The painters carry their
 * own copy of the Look, so they do not lean on AddLook's locals. Head, Body, Limb, Fist, Leg and
 * Mouth measure themselves from the canvas they are given, while the small parts written inline
 * use fixed pixel positions that belong to the size passed beside them.
 */
#include <cstdio>

#include "Art.hpp"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// Seven customer types, three looks each: type k wears looks 3k..3k+2.
enum class Hat { Cap, TopHat, Bun, Headband, Beanie, Mohawk, Bow };
enum class Neck { BowTie, Tie, Necklace, Scarf, Badge, Collar, Pearls };
// What the three looks of a type have in common. The chubby flag widens the head and the torso;
// limbs, hands and legs ignore it.
struct TypeStyle {
    Hat hat;
    Neck neck;
    bool chubby;
};
// Indexed by type number, and row for row in step with kShirts: a new type needs a row in both,
// and the divisors and counts that assume 7 changed.
const TypeStyle kTypes[7] = {{Hat::Cap, Neck::Badge, false},   {Hat::TopHat, Neck::Tie, false},
                             {Hat::Bun, Neck::Pearls, true},   {Hat::Headband, Neck::Collar, false},
                             {Hat::Beanie, Neck::Scarf, true}, {Hat::Mohawk, Neck::Necklace, false},
                             {Hat::Bow, Neck::BowTie, false}};

const uint32_t kSkins[3] = {0xffd9b3, 0xe0a872, 0x9a6440};
// One row per type, one column per look. LookOf also takes trousers from here, out of another
// type's row.
const uint32_t kShirts[7][3] = {{0x4f9de8, 0x5fcf6f, 0xf2a33a}, {0x3a4660, 0x5b4a7a, 0x6b3a3a},
                                {0xc27bd6, 0xe86f8a, 0x7fb6c9}, {0xf25c54, 0x38b2ac, 0xf2c14e},
                                {0x6a8d3a, 0xb0603a, 0x3a6ab0}, {0x2b2b2b, 0x8a2be2, 0x1f7a5a},
                                {0xff8fb1, 0xffd166, 0x9ad1ff}};
const uint32_t kHair[3] = {0x5a3a22, 0xe0b050, 0x2a1e18};
const uint32_t kAccent[3] = {0xe63b2e, 0x2f7de1, 0x35a853};

struct Look {
    TypeStyle type;
    Col skin, skinDark, shirt, hair, accent, trousers;
};

// Splits the index into type and variant, then picks colours by rotating through the tables. Index
// 7 is type 2, variant 1: skin 0, shirt kShirts[2][1], hair (1 + 4) % 3 = 2, accent 0, trousers
// from kShirts[5][1] darkened to 0.6. The index must lie in 0 to 20, as the tables are read
// without a check.
Look LookOf(int index) {
    int type = index / 3, v = index % 3;
    Look l;
    l.type = kTypes[type];
    // Within a type the variant runs through all three remainders, so its looks get three
    // different skins. The accent uses the same formula, which ties each skin to one accent.
    l.skin = Hex(kSkins[(v + type) % 3]);
    l.skinDark = Shade(l.skin, 0.82f);
    l.shirt = Hex(kShirts[type][v]);
    // Doubling the type shifts hair against skin, so the pairing of the two changes from one type
    // to the next instead of being fixed.
    l.hair = Hex(kHair[(v + type * 2) % 3]);
    l.accent = Hex(kAccent[(v + type) % 3]);
    // Three rows further on, modulo 7, is never the type's own row, so trousers come from a
    // different palette than the shirt.
    l.trousers = Shade(Hex(kShirts[(type + 3) % 7][v]), 0.6f);
    return l;
}

void Head(Canvas& c, const Look& l) {
    float w = float(c.w()), h = float(c.h());
    float rx = w * (l.type.chubby ? 0.47f : 0.42f), ry = h * 0.46f;
    OutlinedEllipse(c, w / 2, h / 2, rx, ry, l.skin, 6);
    // Ears and a touch of cheek colour.
    OutlinedCircle(c, w / 2 - rx + 2, h * 0.55f, w * 0.08f, l.skin, 5);
    OutlinedCircle(c, w / 2 + rx - 2, h * 0.55f, w * 0.08f, l.skin, 5);
    // The ears were drawn over the head and their outlines cut into the face. Repainting the skin
    // 6 px inside the head's edge wipes those inner halves and keeps the head's outline.
    c.Ellipse(w / 2, h / 2, rx - 6, ry - 6, Solid(l.skin));
    c.Circle(w * 0.28f, h * 0.66f, w * 0.06f, Solid(Hex(0xff7a7a, 0.35f)));
    c.Circle(w * 0.72f, h * 0.66f, w * 0.06f, Solid(Hex(0xff7a7a, 0.35f)));
    // Hair line on top, shaped by the type.
    if (l.type.hat != Hat::Mohawk)
        c.Shape(
            0, 0, w, h * 0.4f,
            [&](float x, float y) {
            // A signed distance, negative inside. k is 1 on an ellipse 4 px inside the head, and
            // the max keeps the part of it that is also above a wavy line. On the 200 px head that
            // line swings between y = 36 and 52, well within the box that ends at 80.
            float k = std::hypot((x - w / 2) / (rx - 4), (y - h / 2) / (ry - 4));
            return std::max((k - 1) * ry, y - h * (0.22f + 0.04f * std::sin(x / w * 12)));
            },
            Solid(l.hair));
}

void Body(Canvas& c, const Look& l) {
    float w = float(c.w()), h = float(c.h());
    float sh = l.type.chubby ? 0.02f : 0.1f;
    // Runs from the left shoulder over the neck to the right side and back along the hem. A chubby
    // torso has upright sides at 0.02 and 0.98 of the width; the others taper from 0.1 at the
    // shoulder to 0.14 at the hem.
    std::vector<P> torso{{w * sh, h * 0.18f},
                         {w * 0.3f, h * 0.02f},
                         {w * 0.7f, h * 0.02f},
                         {w * (1 - sh), h * 0.18f},
                         {w * (l.type.chubby ? 0.98f : 0.86f), h * 0.98f},
                         {w * (l.type.chubby ? 0.02f : 0.14f), h * 0.98f}};
    OutlinedPolygon(c, torso, l.shirt, 10);
    c.Polygon({{w * 0.38f, h * 0.02f}, {w * 0.62f, h * 0.02f}, {w / 2, h * 0.16f}}, Solid(l.skin));
    // The band starts at 0.15 of the width because the slim torso's side is at about 0.13 at this
    // height; a wider band would stick out of it.
    c.Rect(w * 0.15f, h * 0.78f, w * 0.7f, h * 0.08f, Solid(Shade(l.shirt, 0.75f)));
    for (int i = 0; i < 3; ++i) c.Circle(w / 2, h * (0.3f + i * 0.15f), w * 0.025f, Solid(Shade(l.shirt, 0.6f)));
}

void Limb(Canvas& c, Col fill, bool sleeve, Col cuff) {
    float w = float(c.w()), h = float(c.h()), r = w * 0.42f;
    // The end points sit r away from the top and bottom, so the round ends just touch the canvas
    // edge. The second capsule is 5 px thinner and leaves the first as outline.
    c.Capsule(w / 2, r, w / 2, h - r, r, Solid(Ink()));
    c.Capsule(w / 2, r, w / 2, h - r, r - 5, Solid(fill));
    if (sleeve) c.Rect(w / 2 - r + 5, h * 0.82f, 2 * r - 10, h * 0.08f, Solid(cuff));
}

void Fist(Canvas& c, const Look& l, bool open) {
    float w = float(c.w()), h = float(c.h());
    if (open) {
        // Fingers go first so the palm can cover their roots. Their tips lean by -4.5, -1.5, 1.5
        // and 4.5 px, which fans them out.
        for (int i = 0; i < 4; ++i) {
            float fx = w * (0.25f + i * 0.17f);
            c.Capsule(fx, h * 0.5f, fx + (i - 1.5f) * 3, h * 0.12f, w * 0.09f, Solid(Ink()));
            c.Capsule(fx, h * 0.5f, fx + (i - 1.5f) * 3, h * 0.12f, w * 0.09f - 4, Solid(l.skin));
        }
        OutlinedCircle(c, w / 2, h * 0.6f, w * 0.36f, l.skin, 5);
    } else {
        OutlinedCircle(c, w / 2, h / 2, w * 0.44f, l.skin, 5);
        for (int i = 0; i < 3; ++i)
            c.Capsule(w * 0.3f, h * (0.35f + i * 0.15f), w * 0.55f, h * (0.35f + i * 0.15f), 2, Solid(l.skinDark));
    }
}

void Leg(Canvas& c, const Look& l) {
    float w = float(c.w()), h = float(c.h());
    OutlinedRoundRect(c, w * 0.15f, 0, w * 0.7f, h * 0.85f, w * 0.3f, l.trousers, 6);
    // The shoe starts at 0.8 of the height and the trouser leg ends at 0.85, so the shoe, drawn
    // later, hides the hem.
    OutlinedRoundRect(c, 0, h * 0.8f, w, h * 0.2f, h * 0.08f, Hex(0x3b2a22), 5);
    c.Rect(w * 0.15f, h * 0.83f, w * 0.5f, 4, Solid(Hex(0xffffff, 0.3f)));
}

// Kinds are compared as text, and a word other than the first three falls through to the gritted
// teeth.
void Mouth(Canvas& c, const std::string& kind) {
    float w = float(c.w()), h = float(c.h());
    Col ink = Ink(), red = Hex(0xc2413a);
    if (kind == "Happy") {
        // With y pointing down, angles from 0 to pi are the lower half of a disc, an open laughing
        // mouth. The teeth go over its flat top edge.
        c.Pie(w / 2, h * 0.25f, w * 0.42f, 0, kPi, Solid(ink));
        c.Pie(w / 2, h * 0.25f + 3, w * 0.42f - 5, 0, kPi, Solid(red));
        c.Rect(w * 0.12f, h * 0.22f, w * 0.76f, h * 0.12f, Solid(Hex(0xffffff)));
        c.Ellipse(w / 2, h * 0.62f, w * 0.18f, h * 0.12f, Solid(Hex(0xff8a8a)));
    } else if (kind == "Normal") {
        // The circle's centre lies above the picture and only its lowest part shows. At 60 px high
        // the centre is at -24 and the radius 57, so the smile dips to y = 33 from about 24 at its
        // ends.
        c.Arc(w / 2, -h * 0.4f, h * 0.95f, kPi * 0.32f, kPi * 0.68f, 7, Solid(ink));
    } else if (kind == "Sad") {
        // The reverse: the centre is below, at 72, with radius 51, so the line peaks at y = 21 and
        // its corners hang to about 31.
        c.Arc(w / 2, h * 1.2f, h * 0.85f, -kPi * 0.7f, -kPi * 0.3f, 7, Solid(ink));
    } else {  // Mad: a gritted rectangle of teeth
        OutlinedRoundRect(c, w * 0.15f, h * 0.25f, w * 0.7f, h * 0.5f, h * 0.15f, Hex(0xffffff), 5);
        for (int i = 1; i < 4; ++i) c.Rect(w * (0.15f + i * 0.175f) - 1.5f, h * 0.28f, 3, h * 0.44f, Solid(ink));
        c.Rect(w * 0.17f, h * 0.49f, w * 0.66f, 3, Solid(ink));
    }
}

void AddLook(int index) {
    char dir[32];
    // Two digits with a leading zero, so the folders run from look00 to look20.
    std::snprintf(dir, sizeof dir, "customers/look%02d/", index);
    std::string d = dir;
    Look l = LookOf(index);
    Add(d + "head", 200, 200, [l](Canvas& c) { Head(c, l); });
    Add(d + "body", 220, 260, [l](Canvas& c) { Body(c, l); });
    Add(d + "upperArm", 60, 140, [l](Canvas& c) { Limb(c, l.shirt, false, l.shirt); });
    Add(d + "lowerArm", 56, 130, [l](Canvas& c) { Limb(c, l.shirt, true, Shade(l.shirt, 0.7f)); });
    // Both rectangles have the full height, so ink shows along the sides while the top and bottom
    // stay open for the joins.
    Add(d + "neck", 60, 60, [l](Canvas& c) {
        c.RoundRect(10, 0, 40, 60, 10, Solid(Ink()));
        c.RoundRect(15, 0, 30, 60, 8, Solid(l.skinDark));
    });
    Add(d + "fist1", 70, 70, [l](Canvas& c) { Fist(c, l, false); });
    Add(d + "fist2", 70, 70, [l](Canvas& c) { Fist(c, l, true); });
    Add(d + "leg", 80, 200, [l](Canvas& c) { Leg(c, l); });
    Add(d + "eyeOutlineNormal", 60, 70, [](Canvas& c) { c.EllipseRing(30, 35, 25, 30, 6, Solid(Ink())); });
    // A pixel larger each way than the outline's 25 by 30, so no gap opens between white and ring
    // when they are laid together.
    Add(d + "eyeWhiteNormal", 60, 70, [](Canvas& c) { c.Ellipse(30, 35, 26, 31, Solid(Hex(0xffffff))); });
    // Mad eyes are cut by a slanted lid line.
    Add(d + "eyeOutlineMad", 60, 60, [](Canvas& c) {
        c.Shape(
            0, 0, 60, 60,
            [](float x, float y) {
            // The ring is 3 px to either side of radius 24. The cut is positive above the line y =
            // 0.35x + 14, and the max removes that part of the ring.
            float ring = std::abs(std::hypot(x - 30, y - 32) - 24) - 3;
            float cut = (x * 0.35f + 14) - y;
            return std::max(ring, cut);
            },
            Solid(Ink()));
        // The lid follows the same line: at x = 6 the cut is at 16.1, at x = 54 it is at 32.9.
        // Change the slope in one and the others must follow, the white's included.
        c.Capsule(6, 16, 54, 32, 3.5f, Solid(Ink()));
    });
    Add(d + "eyeWhiteMad", 60, 60, [](Canvas& c) {
        c.Shape(
            0, 0, 60, 60,
            [](float x, float y) { return std::max(std::hypot(x - 30, y - 32) - 25, (x * 0.35f + 16) - y); },
            Solid(Hex(0xffffff)));
    });
    Add(d + "eyeLidOpen", 60, 40, [l](Canvas& c) {
        c.Pie(30, 38, 28, kPi, 2 * kPi, Solid(Ink()));
        c.Pie(30, 38, 24, kPi, 2 * kPi, Solid(l.skin));
    });
    Add(d + "eyeLidClosed", 60, 40, [l](Canvas& c) {
        c.Ellipse(30, 20, 28, 18, Solid(Ink()));
        c.Ellipse(30, 18, 24, 14, Solid(l.skin));
        c.Arc(30, 8, 18, kPi * 0.15f, kPi * 0.85f, 4, Solid(Ink()));
    });
    // The word serves as the end of the picture's name and as the kind Mouth compares, so its
    // spelling has to agree with Mouth.
    for (const char* m : {"Sad", "Normal", "Mad", "Happy"})
        Add(d + "mouth" + m, 100, 60, [m = std::string(m)](Canvas& c) { Mouth(c, m); });
    Add(d + "eyeBall", 24, 24, [](Canvas& c) {
        c.Circle(12, 12, 11, Solid(Hex(0x241a14)));
        c.Circle(8, 8, 3.5f, Solid(Hex(0xffffff)));
    });
    Add(d + "eyeBag", 60, 24,
        [](Canvas& c) { c.Arc(30, -6, 24, kPi * 0.2f, kPi * 0.8f, 5, Solid(Hex(0x6b3b5a, 0.6f))); });
    Add(d + "eyeBrown", 70, 24, [l](Canvas& c) { c.Capsule(8, 6, 62, 18, 6, Solid(Shade(l.hair, 0.8f))); });
    Add(d + "nose", 50, 50, [l](Canvas& c) {
        OutlinedEllipse(c, 25, 27, 18, 20, l.skinDark, 4);
        c.Circle(20, 20, 5, Solid(Hex(0xffffff, 0.35f)));
    });
    // Despite its name this is a black ellipse at 22 percent opacity.
    Add(d + "whiteCircle", 200, 60, [](Canvas& c) { c.Ellipse(100, 30, 98, 28, Solid(Hex(0x000000, 0.22f))); });
    Add(d + "downAccessory", 120, 80, [l](Canvas& c) {
        switch (l.type.neck) {
            case Neck::BowTie:
                OutlinedPolygon(c, {{10, 10}, {60, 34}, {10, 70}}, l.accent, 5);
                OutlinedPolygon(c, {{110, 10}, {60, 34}, {110, 70}}, l.accent, 5);
                // The knot goes last to cover the point where the two wings meet.
                OutlinedCircle(c, 60, 40, 13, Shade(l.accent, 0.8f), 4);
                break;
            case Neck::Tie:
                OutlinedPolygon(c, {{48, 2}, {72, 2}, {66, 16}, {74, 74}, {60, 80}, {46, 74}, {54, 16}}, l.accent, 4);
                break;
            case Neck::Necklace:
                c.Arc(60, 0, 50, kPi * 0.1f, kPi * 0.9f, 5, Solid(Hex(0xd9b04a)));
                OutlinedCircle(c, 60, 52, 12, Hex(0xffd54a), 4);
                break;
            case Neck::Scarf:
                OutlinedRoundRect(c, 4, 6, 112, 30, 14, l.accent, 5);
                OutlinedRoundRect(c, 70, 20, 28, 58, 10, Shade(l.accent, 0.85f), 5);
                break;
            case Neck::Badge:
                OutlinedCircle(c, 60, 40, 30, Hex(0xffd54a), 5);
                c.Star(60, 40, 18, 0.45f, 5, 0, Solid(l.accent));
                break;
            case Neck::Collar:
                OutlinedPolygon(c, {{6, 6}, {58, 10}, {40, 60}}, Hex(0xffffff), 5);
                OutlinedPolygon(c, {{114, 6}, {62, 10}, {80, 60}}, Hex(0xffffff), 5);
                break;
            case Neck::Pearls:
                for (int i = 0; i < 9; ++i) {
                    // Nine beads from 0.1 pi to 0.9 pi in equal steps; the fifth, at half pi,
                    // hangs lowest at (60, 54).
                    float a = kPi * (0.1f + i * 0.1f);
                    OutlinedCircle(c, 60 + std::cos(a) * 48, std::sin(a) * 50 + 4, 8, Hex(0xfaf5ee), 3);
                }
                break;
        }
    });
    Add(d + "upAccessory", 220, 140, [l](Canvas& c) {
        switch (l.type.hat) {
            case Hat::Cap:
                // Angles from pi to 2 pi are the upper half of the disc, since y points down. The
                // smaller disc leaves 6 px of ink round the dome.
                c.Pie(110, 120, 90, kPi, 2 * kPi, Solid(Ink()));
                c.Pie(110, 120, 84, kPi, 2 * kPi, Solid(l.accent));
                OutlinedRoundRect(c, 110, 104, 108, 26, 13, Shade(l.accent, 0.8f), 5);
                OutlinedCircle(c, 110, 32, 9, Shade(l.accent, 0.7f), 3);
                break;
            case Hat::TopHat:
                OutlinedRoundRect(c, 55, 4, 110, 114, 10, Hex(0x26262e), 6);
                c.Rect(61, 80, 98, 20, Solid(l.accent));
                OutlinedRoundRect(c, 10, 110, 200, 26, 13, Hex(0x26262e), 6);
                break;
            case Hat::Bun:
                OutlinedCircle(c, 110, 50, 44, l.hair, 6);
                c.Arc(110, 50, 26, 0.5f, 4.0f, 4, Solid(Shade(l.hair, 0.75f)));
                OutlinedRoundRect(c, 60, 96, 100, 20, 10, l.accent, 5);
                break;
            case Hat::Headband:
                OutlinedRoundRect(c, 10, 96, 200, 34, 17, l.accent, 6);
                c.Rect(16, 108, 188, 8, Solid(Hex(0xffffff)));
                break;
            case Hat::Beanie:
                c.Pie(110, 124, 92, kPi, 2 * kPi, Solid(Ink()));
                c.Pie(110, 124, 86, kPi, 2 * kPi, Solid(l.accent));
                // The ribs run down to y = 120; the band drawn next starts at 104 and hides their
                // ends.
                for (int i = 0; i < 6; ++i) c.Rect(40 + i * 26, 60, 6, 60, Solid(Shade(l.accent, 0.85f)));
                OutlinedRoundRect(c, 14, 104, 192, 32, 14, Shade(l.accent, 0.8f), 5);
                OutlinedCircle(c, 110, 22, 20, Hex(0xffffff), 5);
                break;
            case Hat::Mohawk:
                // Spikes are 24 px wide but 16 px apart, so each overlaps the one before by 8.
                // Their tips alternate between y = 10 and 30.
                for (int i = 0; i < 5; ++i)
                    OutlinedPolygon(c,
                                    {{70.f + i * 16, 136}, {80.f + i * 16, 10.f + (i % 2) * 20}, {94.f + i * 16, 136}},
                                    l.accent, 4);
                break;
            case Hat::Bow:
                OutlinedPolygon(c, {{40, 30}, {110, 80}, {40, 130}}, l.accent, 6);
                OutlinedPolygon(c, {{180, 30}, {110, 80}, {180, 130}}, l.accent, 6);
                OutlinedCircle(c, 110, 80, 20, Shade(l.accent, 0.8f), 5);
                break;
        }
    });
}

}  // namespace

void AddCustomerPictures() {
    // Seven types times three looks; LookOf accepts no index beyond this range.
    for (int i = 0; i < 21; ++i) AddLook(i);
}

}  // namespace art
