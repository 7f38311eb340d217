// Pictures of the menus' and the kitchen's screens: backgrounds, bars,
// round buttons, tabs and badges.
#include "Art.hpp"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// The canvas has to be square, as only its width is read. The radii scale with the button while
// the centre offsets stay fixed: at 260 pixels the lip ends at 134 + 120.9 = 254.9 and the face at
// 129 + 119.6 = 248.6, leaving about 6 pixels of shade.
void RoundButton(Canvas& c, Col fill) {
    float w = float(c.w()), r = w / 2;
    c.Circle(r, r + 3, r - 1, Solid(Ink()));
    c.Circle(r, r + 4, r - r * 0.07f, Solid(Shade(fill, 0.72f)));
    c.Circle(r, r - 1, r - r * 0.08f, VGrad(Shade(fill, 1.15f), fill, 0, w));
    Gloss(c, r * 0.5f, r * 0.28f, r, r * 0.2f);
}

// The insets are multiples of L, so the edge grows with the button. At height 200, L is 10: the
// lip ends at y 186 and the face at y 170, leaving 16 pixels of shade. The radius comes from the
// height alone, so the width has to exceed 0.84 h or the gloss gets no width.
void PillButton(Canvas& c, Col fill) {
    float w = float(c.w()), h = float(c.h()), r = h * 0.42f;
    // The floor of 4 applies below a height of 80.
    float L = std::max(4.f, h * 0.05f);
    c.RoundRect(0, L, w, h - L, r, Solid(Ink()));
    c.RoundRect(L, L * 1.6f, w - 2 * L, h - L * 3, r - L, Solid(Shade(fill, 0.72f)));
    c.RoundRect(L, L, w - 2 * L, h - L * 4, r - L, VGrad(Shade(fill, 1.15f), fill, L, h - L * 3));
    Gloss(c, r, L * 2.4f, w - 2 * r, h * 0.12f);
}

// Full-screen backdrops are painted at half size: they are soft and large.
void Backdrop(Canvas& c, Col top, Col bottom, Col rays, bool stripes) {
    float w = float(c.w()), h = float(c.h());
    c.Fill(VGrad(top, bottom, 0, h));
    // The rays fan out from a point below the lower edge, so the half turn from pi to 2 pi covers
    // the canvas. At 960 by 540 the upper corners are about 764 pixels from that point, well
    // within the radius of 960.
    for (int i = 0; i < 24; ++i)
        c.Pie(w / 2, h * 1.1f, w, kPi + i * kPi / 24, kPi + i * kPi / 24 + kPi / 48, Solid(rays));
    if (stripes) {
        c.Rect(0, h * 0.86f, w, h * 0.14f, Solid(Hex(0xd9473d)));
        // The loop runs until the stripes pass the right edge, so any width is filled; 960 takes
        // 24 of them. They follow the rays so that these end behind the stripes.
        for (int i = 0; i * 40 < w; ++i) c.Rect(i * 40.f, h * 0.86f, 20, h * 0.14f, Solid(Hex(0xffffff)));
    }
}

// The inner radius r - L is half of the inner height h - 2 L, which keeps the ends round: at h =
// 60, L is 4.8 and both come to 25.2. The ink lies under the whole bar, so a see-through fill
// would show it.
void Bar(Canvas& c, Col fill, Col ink) {
    float w = float(c.w()), h = float(c.h()), r = h / 2, L = std::max(3.f, h * 0.08f);
    c.RoundRect(0, 0, w, h, r, Solid(ink));
    c.RoundRect(L, L, w - 2 * L, h - 2 * L, r - L, Solid(fill));
}

// Samples a closed heart curve at 64 points. s is a scale and not a radius: the curve is 16 s wide
// to each side and its tip lies 17 s below cy. The loop stops before t reaches a full turn, so the
// first point is not repeated at the end.
void Heart(Canvas& c, float cx, float cy, float s, Col fill) {
    std::vector<P> pts;
    for (int i = 0; i < 64; ++i) {
        float t = i * 2 * kPi / 64;
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y pointing up while the canvas has it pointing down, so y is subtracted;
        // adding it would turn the heart over.
        pts.push_back({cx + x * s, cy - y * s});
    }
    OutlinedPolygon(c, pts, fill, std::max(3.f, s * 2.2f));
}

// The button on top reaches 1.25 r above the centre, so callers place cy below the middle of their
// space. It spans 1.25 r to 0.9 r above cy and is painted first, which lets the face cover its
// foot.
void Clock(Canvas& c, float cx, float cy, float r, Col face) {
    OutlinedRoundRect(c, cx - r * 0.2f, cy - r * 1.25f, r * 0.4f, r * 0.35f, r * 0.08f, Hex(0xe8493f),
                      std::max(3.f, r * 0.08f));
    OutlinedCircle(c, cx, cy, r, face, std::max(3.f, r * 0.12f));
    c.Capsule(cx, cy, cx, cy - r * 0.6f, r * 0.08f, Solid(Ink()));
    c.Capsule(cx, cy, cx + r * 0.45f, cy, r * 0.08f, Solid(Ink()));
    c.Circle(cx, cy, r * 0.12f, Solid(Ink()));
}

// An unselected tab loses the gradient and the gloss and takes a darker fill. Its frame is
// see-through, but the solid inner rectangle covers all of it except the 7 pixel border.
void Tab(Canvas& c, Col fill, bool on) {
    float w = float(c.w()), h = float(c.h());
    if (on) {
        c.RoundRect(0, 0, w, h, h * 0.3f, Solid(Ink()));
        c.RoundRect(7, 7, w - 14, h - 14, h * 0.25f, VGrad(Shade(fill, 1.2f), fill, 0, h));
        Gloss(c, h * 0.3f, 16, w - h * 0.6f, h * 0.12f);
    } else {
        c.RoundRect(0, 0, w, h, h * 0.3f, Solid(Hex(0x3b2418, 0.8f)));
        c.RoundRect(7, 7, w - 14, h - 14, h * 0.25f, Solid(Shade(fill, 0.6f)));
    }
}

}  // namespace

void AddScreenPictures() {
    Add("ui/button_play", 520, 200, [](Canvas& c) { PillButton(c, Hex(0x4cc34f)); });
    Add("ui/button_undo", 190, 100, [](Canvas& c) { PillButton(c, Hex(0xff8c2e)); });
    Add("ui/button_glow", 200, 140, [](Canvas& c) {
        // The largest ellipse is 100 by 70, which just touches the edges of the canvas. Ten layers
        // of 0.12 build up to 1 - 0.88^10, about 0.72, in the middle, so the glow fades outward in
        // even steps.
        for (int i = 10; i > 0; --i) c.Ellipse(100, 70, 10.f * i, 7.f * i, Solid(Hex(0xfff3b0, 0.12f)));
    });
    // One row per round button. The name is the complete picture name, the size is the side of a
    // square, and the icon painter takes no colour because each one picks its own.
    struct RoundIcon {
        const char* name;
        int size;
        uint32_t fill;
        std::function<void(Canvas&, float, float, float)> icon;
    };
    auto white = Solid(Hex(0xffffff));
    std::vector<RoundIcon> rounds{
        {"ui/button_back", 110, 0xffc631,
         [](Canvas& c, float cx, float cy, float r) {
        // The arrowhead ends at 0.05 r and the shaft starts at -0.05 r, so the overlap hides the
        // joint.
        c.Polygon({{cx - r * 0.7f, cy}, {cx + r * 0.05f, cy - r * 0.6f}, {cx + r * 0.05f, cy + r * 0.6f}},
                  Solid(Hex(0xffffff)));
        c.Rect(cx - r * 0.05f, cy - r * 0.22f, r * 0.75f, r * 0.44f, Solid(Hex(0xffffff)));
         }},
        {"ui/button_close", 110, 0xe8493f,
         [](Canvas& c, float cx, float cy, float r) {
        c.Capsule(cx - r * 0.45f, cy - r * 0.45f, cx + r * 0.45f, cy + r * 0.45f, r * 0.14f, Solid(Hex(0xffffff)));
        c.Capsule(cx - r * 0.45f, cy + r * 0.45f, cx + r * 0.45f, cy - r * 0.45f, r * 0.14f, Solid(Hex(0xffffff)));
         }},
        {"ui/button_pause", 100, 0x3d8fe8,
         [](Canvas& c, float cx, float cy, float r) {
        c.RoundRect(cx - r * 0.45f, cy - r * 0.5f, r * 0.3f, r, r * 0.08f, Solid(Hex(0xffffff)));
        c.RoundRect(cx + r * 0.15f, cy - r * 0.5f, r * 0.3f, r, r * 0.08f, Solid(Hex(0xffffff)));
         }},
        // Their labels sit on top: the icons stay faint behind the text.
        {"ui/button_settings", 200, 0x9aa3ab,
         [](Canvas& c, float cx, float cy, float r) {
        c.Star(cx, cy, r * 0.7f, 0.78f, 8, 0, Solid(Hex(0xffffff, 0.4f)));
        // See-through layers add up: where this disc lies over the star the white reaches 0.4 +
        // 0.6 * 0.4 = 0.64, so the middle of the gear looks brighter than its teeth.
        c.Circle(cx, cy, r * 0.45f, Solid(Hex(0xffffff, 0.4f)));
        c.Circle(cx, cy, r * 0.2f, Solid(Hex(0x6b747b, 0.4f)));
         }},
        {"ui/button_shop", 200, 0xff8c2e,
         [](Canvas& c, float cx, float cy, float r) {
        c.Polygon({{cx - r * 0.55f, cy - r * 0.15f},
                   {cx + r * 0.55f, cy - r * 0.15f},
                   {cx + r * 0.42f, cy + r * 0.6f},
                   {cx - r * 0.42f, cy + r * 0.6f}},
                  Solid(Hex(0xffffff, 0.4f)));
        // The half circle stands above the bag's top edge and does not run down behind it, since
        // overlapping see-through shapes would show as a brighter patch.
        c.Arc(cx, cy - r * 0.15f, r * 0.32f, kPi, 2 * kPi, r * 0.1f, Solid(Hex(0xffffff, 0.4f)));
         }},
        {"ui/sound_on", 260, 0x3d8fe8,
         [](Canvas& c, float cx, float cy, float r) {
        c.Polygon({{cx - r * 0.6f, cy - r * 0.2f},
                   {cx - r * 0.3f, cy - r * 0.2f},
                   {cx + r * 0.05f, cy - r * 0.55f},
                   {cx + r * 0.05f, cy + r * 0.55f},
                   {cx - r * 0.3f, cy + r * 0.2f},
                   {cx - r * 0.6f, cy + r * 0.2f}},
                  Solid(Hex(0xffffff)));
        // The waves share a centre at the speaker's mouth. The outer one reaches 0.05 r + 0.52 r =
        // 0.57 r before its stroke width, well inside the button's face at 0.92 r.
        c.Arc(cx + r * 0.05f, cy, r * 0.3f, -0.8f, 0.8f, r * 0.09f, Solid(Hex(0xffffff)));
        c.Arc(cx + r * 0.05f, cy, r * 0.52f, -0.8f, 0.8f, r * 0.09f, Solid(Hex(0xffffff)));
         }},
        {"ui/music_on", 260, 0x9b59d0,
         [](Canvas& c, float cx, float cy, float r) {
        c.Ellipse(cx - r * 0.32f, cy + r * 0.36f, r * 0.2f, r * 0.16f, Solid(Hex(0xffffff)));
        c.Ellipse(cx + r * 0.32f, cy + r * 0.26f, r * 0.2f, r * 0.16f, Solid(Hex(0xffffff)));
        c.Rect(cx - r * 0.18f, cy - r * 0.45f, r * 0.09f, r * 0.82f, Solid(Hex(0xffffff)));
        c.Rect(cx + r * 0.46f, cy - r * 0.55f, r * 0.09f, r * 0.82f, Solid(Hex(0xffffff)));
        // The beam's right corners sit at 0.55 r because the right stem ends there: 0.46 r + 0.09
        // r. Its left corners follow the left stem at -0.18 r.
        c.Polygon({{cx - r * 0.18f, cy - r * 0.45f},
                   {cx + r * 0.55f, cy - r * 0.62f},
                   {cx + r * 0.55f, cy - r * 0.4f},
                   {cx - r * 0.18f, cy - r * 0.23f}},
                  Solid(Hex(0xffffff)));
         }},
        {"ui/video", 220, 0xe8493f,
         [](Canvas& c, float cx, float cy, float r) {
        c.RoundRect(cx - r * 0.55f, cy - r * 0.32f, r * 0.75f, r * 0.64f, r * 0.12f, Solid(Hex(0xffffff)));
        c.Polygon({{cx + r * 0.2f, cy}, {cx + r * 0.6f, cy - r * 0.3f}, {cx + r * 0.6f, cy + r * 0.3f}},
                  Solid(Hex(0xffffff)));
         }},
        {"ui/boost_happy_time", 170, 0xffc631,
         [](Canvas& c, float cx, float cy, float r) {
        c.Circle(cx, cy, r * 0.55f, Solid(Hex(0xffffff)));
        c.Circle(cx - r * 0.2f, cy - r * 0.12f, r * 0.08f, Solid(Ink()));
        c.Circle(cx + r * 0.2f, cy - r * 0.12f, r * 0.08f, Solid(Ink()));
        // From 0.3 to pi - 0.3 the arc passes through pi/2, which points down, so the mouth
        // smiles.
        c.Arc(cx, cy + r * 0.02f, r * 0.28f, 0.3f, kPi - 0.3f, r * 0.08f, Solid(Ink()));
         }},
        {"ui/powerup_freeze_time", 120, 0x3d8fe8,
         [](Canvas& c, float cx, float cy, float r) {
        Clock(c, cx, cy + r * 0.08f, r * 0.48f, Hex(0xbfeaff));
        for (int i = 0; i < 6; ++i) {
            float a = i * kPi / 3;
            // Six spokes at 60 degree steps form a snowflake above and to the right of the clock.
            // It reaches 0.6 r + 0.22 r = 0.82 r sideways before the stroke width, so it stays on
            // the canvas.
            c.Capsule(cx + r * 0.6f, cy - r * 0.55f, cx + r * 0.6f + std::cos(a) * r * 0.22f,
                      cy - r * 0.55f + std::sin(a) * r * 0.22f, r * 0.04f, Solid(Hex(0xffffff)));
        }
         }},
        {"ui/boost_bought", 70, 0x4cc34f,
         [](Canvas& c, float cx, float cy, float r) {
        c.Stroke({{cx - r * 0.45f, cy}, {cx - r * 0.1f, cy + r * 0.35f}, {cx + r * 0.5f, cy - r * 0.35f}}, r * 0.13f,
                 Solid(Hex(0xffffff)));
         }},
        {"ui/correct", 110, 0x4cc34f,
         [](Canvas& c, float cx, float cy, float r) {
        c.Stroke({{cx - r * 0.45f, cy}, {cx - r * 0.1f, cy + r * 0.35f}, {cx + r * 0.5f, cy - r * 0.35f}}, r * 0.13f,
                 Solid(Hex(0xffffff)));
         }},
        {"ui/incorrect", 110, 0xe8493f,
         [](Canvas& c, float cx, float cy, float r) {
        c.Capsule(cx - r * 0.4f, cy - r * 0.4f, cx + r * 0.4f, cy + r * 0.4f, r * 0.13f, Solid(Hex(0xffffff)));
        c.Capsule(cx - r * 0.4f, cy + r * 0.4f, cx + r * 0.4f, cy - r * 0.4f, r * 0.13f, Solid(Hex(0xffffff)));
         }},
        };
    (void)white;
    // The table is local to this function, so the painter captures copies of the colour, the icon
    // function and the size rather than a reference to the row.
    for (auto& ri : rounds) {
        Col fill = Hex(ri.fill);
        auto icon = ri.icon;
        int s = ri.size;
        Add(ri.name, s, s, [fill, icon, s](Canvas& c) {
            RoundButton(c, fill);
            // The icon gets half the side as its radius, so its fractions are relative to the
            // whole button. It is raised by 2 percent of the side, since the face sits above the
            // lip: at 260 the centre is (130, 124.8).
            icon(c, s / 2.f, s / 2.f - s * 0.02f, s / 2.f);
        });
    }
    // Same size as the sound and music buttons, so the bar lines up when laid over either of them.
    // The dark capsule is 7 pixels thicker on each side and forms the edge.
    Add("ui/off_mark", 260, 260, [](Canvas& c) {
        c.Capsule(50, 50, 210, 210, 22, Solid(Ink()));
        c.Capsule(50, 50, 210, 210, 15, Solid(Hex(0xe8493f)));
    });
    // Tabs of the world chooser's modes.
    struct TabColour {
        const char* mode;
        uint32_t rgb;
    };
    // The type is spelled out for each entry because auto cannot be deduced from bare nested
    // braces. The selected tab is 20 pixels larger in both directions, so the two states do not
    // share a layout.
    for (auto t : {TabColour{"chef", 0xe8493f}, TabColour{"career", 0xff8c2e}, TabColour{"timeattack", 0x3d8fe8}}) {
        Col col = Hex(t.rgb);
        Add(std::string("ui/tab_") + t.mode + "_on", 400, 150, [col](Canvas& c) { Tab(c, col, true); });
        Add(std::string("ui/tab_") + t.mode + "_off", 380, 130, [col](Canvas& c) { Tab(c, col, false); });
    }
    // Drawn over the championship tab: a chef's hat at its left end, the
    // label stays readable beside it.
    Add("ui/tab_chef_picture", 380, 130, [](Canvas& c) {
        OutlinedRoundRect(c, 30, 72, 64, 40, 8, Hex(0xffffff), 5);
        // Dark lobes come before white ones so that no outline remains between them. The hat spans
        // x 12 to 112 of 380, and the canvas matches the size of an unselected tab.
        c.Circle(36, 58, 24, Solid(Ink()));
        c.Circle(88, 58, 24, Solid(Ink()));
        c.Circle(62, 42, 30, Solid(Ink()));
        c.Circle(36, 58, 19, Solid(Hex(0xffffff)));
        c.Circle(88, 58, 19, Solid(Hex(0xffffff)));
        c.Circle(62, 42, 25, Solid(Hex(0xffffff)));
        // Wipes out the edges between the lobes and the band.
        c.Rect(34, 60, 56, 24, Solid(Hex(0xffffff)));
    });
    // Bars and frames.
    Add("ui/clock_fill", 400, 60, [](Canvas& c) {
        c.RoundRect(0, 0, 400, 60, 30, Solid(Hex(0xffffff)));
        c.RoundRect(14, 8, 372, 12, 6, Solid(Hex(0xffffff, 0.5f)));
    });
    Add("ui/clock_fill_bg", 400, 60, [](Canvas& c) { Bar(c, Hex(0x4a3a30), Ink()); });
    Add("ui/clock_frame", 560, 130, [](Canvas& c) {
        c.RoundRect(0, 0, 560, 130, 50, Solid(Ink()));
        c.RoundRect(8, 8, 544, 114, 44, VGrad(Hex(0xfff6e6), Hex(0xf2c48a), 0, 130));
    });
    // The centre is 6 pixels below the middle to make room for the button on top: the clock spans
    // 52 - 42.5 = 9.5 to 52 + 34 = 86 before outlines.
    Add("ui/clock_icon", 92, 92, [](Canvas& c) { Clock(c, 46, 52, 34, Hex(0xffffff)); });
    Add("ui/patience_bar_bg", 300, 80, [](Canvas& c) {
        c.RoundRect(0, 0, 300, 80, 40, Solid(Ink()));
        c.RoundRect(6, 6, 288, 68, 34, Solid(Hex(0xfff6e6)));
        // The trough starts 44 pixels from the left but ends 10 from the right, which keeps a wide
        // pale area free at the left end.
        c.RoundRect(44, 14, 246, 52, 26, Solid(Hex(0x4a3a30)));
    });
    Add("ui/patience_fill", 300, 50, [](Canvas& c) { c.RoundRect(0, 0, 300, 50, 25, Solid(Hex(0xffffff))); });
    // At a scale of 1.5 the heart is 48 wide and its tip lies at 27 + 25.5 = 52.5, which nearly
    // fills the 56 pixel canvas.
    Add("ui/patience_heart", 56, 56, [](Canvas& c) { Heart(c, 28, 27, 1.5f, Hex(0xe8493f)); });
    Add("ui/progress_bg", 1200, 60, [](Canvas& c) { Bar(c, Hex(0x5a4a40), Ink()); });
    Add("ui/progress_fill", 1200, 60, [](Canvas& c) {
        // The inset of 6 matches the background of the same size: its border there is 60 * 0.08 =
        // 4.8, so the fill stays just inside the trough when both are drawn at one place.
        c.RoundRect(6, 6, 1188, 48, 24, VGrad(Hex(0xffe27a), Hex(0xff9f2e), 6, 54));
        c.RoundRect(20, 12, 1160, 10, 5, Solid(Hex(0xffffff, 0.5f)));
    });
    // Solid colours: see-through bars cost the software renderer a blend per pixel.
    Add("ui/goal_bar", 380, 96, [](Canvas& c) { Bar(c, Hex(0x5a4033), Ink()); });
    Add("ui/coin_bar", 320, 96, [](Canvas& c) { Bar(c, Hex(0x5a4033), Ink()); });
    Add("ui/goal_flag", 76, 76, [](Canvas& c) {
        c.Rect(14, 6, 7, 66, Solid(Ink()));
        OutlinedPolygon(c, {{20, 8}, {68, 20}, {20, 40}}, Hex(0xe8493f), 4);
        c.Ellipse(18, 70, 14, 5, Solid(Ink()));
    });
    Add("ui/header_bar", 1920, 160, [](Canvas& c) {
        c.Rect(0, 0, 1920, 150, VGrad(Hex(0xe8493f), Hex(0xb8332b), 0, 150));
        c.Rect(0, 140, 1920, 20, Solid(Ink()));
        // Forty-eight dots at 40 pixel steps span 1920 exactly, starting half a step in. They come
        // after the ink strip because they straddle its upper edge.
        for (int i = 0; i < 48; ++i) c.Circle(20 + i * 40.f, 140, 14, Solid(Hex(0xffffff)));
    });
    Add("ui/text_bg", 860, 170, [](Canvas& c) {
        c.RoundRect(0, 0, 860, 170, 36, Solid(Hex(0xf2c48a)));
        c.RoundRect(8, 8, 844, 154, 30, Solid(Hex(0xfffaf0)));
    });
    Add("ui/coins_bg", 600, 400, [](Canvas& c) {
        c.RoundRect(0, 0, 600, 400, 40, Solid(Hex(0xe5a21f)));
        c.RoundRect(10, 10, 580, 380, 32, Solid(Hex(0xfff0c0)));
    });
    Add("ui/verdict_bg", 800, 600, [](Canvas& c) {
        c.RoundRect(0, 0, 800, 600, 48, Solid(Ink()));
        c.RoundRect(10, 10, 780, 580, 40, VGrad(Hex(0x5aa8f0), Hex(0x2a6fb8), 10, 590));
        // The rays are painted after the frame, so they also tint the dark border where they reach
        // it.
        for (int i = 0; i < 16; ++i)
            c.Pie(400, 300, 420, i * kPi / 8, i * kPi / 8 + kPi / 16, Solid(Hex(0xffffff, 0.08f)));
    });
    Add("ui/reward_day", 260, 320, [](Canvas& c) {
        OutlinedRoundRect(c, 0, 0, 260, 320, 30, Hex(0xfff6e6), 8);
        c.RoundRect(8, 8, 244, 70, 24, Solid(Hex(0xff8c2e)));
        PaintCoin(c, 130, 190, 64);
    });
    Add("ui/cooldown_overlay", 400, 400, [](Canvas& c) {
        c.RoundRect(0, 0, 400, 400, 40, Solid(Hex(0x000000, 0.55f)));
        // The clock spans 210 - 112.5 = 97.5 to 210 + 90 = 300, so moving the centre down by 10
        // puts the whole figure about in the middle of 400.
        Clock(c, 200, 210, 90, Hex(0xffffff));
    });
    Add("ui/world_card", 600, 640, [](Canvas& c) {
        c.RoundRect(0, 0, 600, 640, 50, Solid(Ink()));
        c.RoundRect(10, 10, 580, 620, 42, Solid(Hex(0xfff6e6)));
        c.RoundRect(34, 34, 532, 572, 30, Solid(Hex(0xf2c48a, 0.5f)));
    });
    Add("ui/world_locked", 600, 640, [](Canvas& c) {
        // Size and corner radius repeat those of the world card, so the veil covers a card
        // exactly. Change them together.
        c.RoundRect(0, 0, 600, 640, 50, Solid(Hex(0x1a1420, 0.7f)));
        c.Arc(300, 290, 70, kPi, 2 * kPi, 40, Solid(Ink()));
        c.Arc(300, 290, 70, kPi, 2 * kPi, 22, Solid(Hex(0xb9c2c9)));
        // The body starts at y 290, where the shackle's half circle ends, and is painted over
        // those ends.
        OutlinedRoundRect(c, 200, 290, 200, 150, 24, Hex(0xffc631), 10);
        c.Circle(300, 350, 18, Solid(Ink()));
        c.Rect(292, 356, 16, 40, Solid(Ink()));
    });
    Add("ui/unlock_glow", 240, 240, [](Canvas& c) {
        for (int i = 0; i < 12; ++i)
            c.Pie(120, 120, 120, i * kPi / 6, i * kPi / 6 + kPi / 12, Solid(Hex(0xfff3b0, 0.6f)));
        // The discs lie over the rays and stop at a radius of 88, so the rays stay sharp from
        // there out to 120. Eight layers of 0.12 add up to about 0.64 at the centre.
        for (int i = 8; i > 0; --i) c.Circle(120, 120, 11.f * i, Solid(Hex(0xffffff, 0.12f)));
    });
    // The puffs are see-through and overlap, so the cloud is denser in its middle. The lighter one
    // comes last and reads as the lit top.
    Add("ui/smoke", 90, 90, [](Canvas& c) {
        c.Circle(30, 52, 24, Solid(Hex(0xd0d0d0, 0.85f)));
        c.Circle(58, 50, 26, Solid(Hex(0xd0d0d0, 0.85f)));
        c.Circle(45, 32, 24, Solid(Hex(0xe8e8e8, 0.9f)));
    });
    Add("ui/lose_face", 140, 140, [](Canvas& c) {
        OutlinedCircle(c, 70, 70, 66, Hex(0xffc631), 6);
        c.Circle(48, 58, 8, Solid(Ink()));
        c.Circle(92, 58, 8, Solid(Ink()));
        // The arc is the upper part of a circle centred below the mouth: it peaks at 118 - 30 = 88
        // and its ends drop to about y 100, which makes a frown.
        c.Arc(70, 118, 30, -kPi * 0.8f, -kPi * 0.2f, 8, Solid(Ink()));
        c.Ellipse(100, 76, 6, 10, Solid(Hex(0x6fb8f0)));
    });
    Add("ui/order_bubble", 400, 400, [](Canvas& c) {
        c.RoundRect(0, 0, 400, 350, 60, Solid(Ink()));
        c.Polygon({{30, 320}, {120, 320}, {10, 400}}, Solid(Ink()));
        // The white tail begins inside the body and cuts through its dark lower edge between y 342
        // and 350, so the bubble's outline runs round both shapes unbroken.
        c.Polygon({{42, 310}, {112, 310}, {28, 378}}, Solid(Hex(0xffffff)));
        c.RoundRect(8, 8, 384, 334, 52, Solid(Hex(0xffffff)));
    });
    // The time attack's order, pinned where a customer would stand.
    Add("ui/order_ticket", 400, 400, [](Canvas& c) {
        // The ticket starts at y 20 so that the coin pinned on its edge has room: centred at 24
        // with a radius of 20, it begins at about y 4.
        c.RoundRect(0, 20, 400, 380, 36, Solid(Ink()));
        c.RoundRect(8, 28, 384, 364, 30, Solid(Hex(0xfffaf0)));
        c.RoundRect(8, 28, 384, 40, 20, Solid(Hex(0xe8493f)));
        PaintCoin(c, 200, 24, 20);
    });
    Add("ui/coins_pack", 220, 220, [](Canvas& c) {
        OutlinedEllipse(c, 110, 140, 90, 72, Hex(0xb8773f), 7);
        OutlinedPolygon(c, {{70, 70}, {150, 70}, {130, 40}, {90, 40}}, Hex(0xb8773f), 7);
        c.Capsule(80, 74, 140, 74, 7, Solid(Hex(0xe8493f)));
        // The coins follow the bag and its tie, since they lie in front. The lowest one, with its
        // shifted outline, ends near 188 + 2 + 26 = 216 of 220.
        PaintCoin(c, 110, 148, 44);
        PaintCoin(c, 60, 185, 28);
        PaintCoin(c, 165, 188, 26);
    });
    Add("ui/logo_burger", 520, 360, [](Canvas& c) {
        c.Star(260, 180, 176, 0.85f, 18, 0, Solid(Hex(0xffc631)));
        c.Circle(260, 180, 146, Solid(Hex(0xff8c2e)));
        const char* stack[] = {"bun_top", "lettuce", "tomato", "cheese", "patty", "bun_bottom"};
        float y = 46;
        for (const char* s : stack) {
            PaintLayer(c, s, 130, y, 260, 104);
            // The tops land at 46, 98, 131, 164, 197 and 230, so the last 104 pixel layer ends at
            // 334 of 360. Steps, layer height and start have to change together to keep the stack
            // inside.
            y += std::string(s) == "bun_top" ? 52 : 33;
        }
    });
    // Holds only numbers, a flag and a pointer to a string literal, so a painter can keep a copy
    // by value after the loop has moved on.
    struct Scene {
        const char* name;
        uint32_t top, bottom;
        bool stripes;
    };
    for (auto s :
         {Scene{"ui/intro_bg", 0xffc631, 0xff8c2e, false}, Scene{"ui/splash_bg", 0xff9f4a, 0xe8493f, false},
          Scene{"ui/world_chooser_bg", 0x8fd3f5, 0xfbe3b0, true},
          Scene{"ui/level_chooser_bg", 0x9be3c8, 0xfbe3b0, true}, Scene{"ui/shop_bg", 0xc9a0f0, 0xfbe3b0, true}}) {
        Add(s.name, 960, 540,
            [s](Canvas& c) { Backdrop(c, Hex(s.top), Hex(s.bottom), Hex(0xffffff, 0.16f), s.stripes); });
    }
}

}  // namespace art
