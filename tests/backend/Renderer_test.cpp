// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Layout.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Text.hpp"
#include "engine/backend/TextRenderer.hpp"

namespace {

const char* kScene = R"(object Canvas
  rect stretch
  object Back
    rect stretch
    + Image
      color = #203040
  object Coin
    rect anchor=0,1 pivot=0,1 pos=100,-100 size=200,200
    + Image
      sprite = ui/coin
  object Bar
    rect anchor=0,0 pivot=0,0 pos=100,100 size=400,60
    + Image
      color = #ff0000
      fillMethod = Horizontal
      fillAmount = 0.5
  object Column
    rect anchor=0,0 pivot=0,0 pos=600,100 size=60,400
    + Image
      color = #ff0000
      fillMethod = Vertical
      fillAmount = 0.25
  object Clock
    rect anchor=1,0 pivot=1,0 pos=-100,100 size=200,200
    + Image
      color = #00ff00
      fillMethod = Radial360
      fillAmount = 0.25
  object Title
    rect anchor=0.5,1 pivot=0.5,1 pos=0,-50 size=800,120
    + Text
      text = 开始<color=#ffff00>游戏</color>
      fontSize = 60
      color = #ffffff
  object Missing
    rect anchor=0.5,0.5 size=64,64
    + Image
      sprite = ui/no_such_picture
  object Ghost
    alpha 0
    rect anchor=0.5,0.5 pos=0,-200 size=100,100
    + Image
      color = #ffffff
  object Pressed
    rect anchor=0.5,0.5 pos=400,-200 size=100,100
    + Image
      color = #ffffff
    + Button
  object Turned
    rect anchor=0.5,0.5 pos=-400,-200 size=200,40 rotation=90
    + Image
      color = #ffffff
)";

struct RendererTest : ::testing::Test {
    TestEngine t;
    std::unique_ptr<Offscreen> off;
    void SetUp() override {
        t.Add(kScene);
        off = std::make_unique<Offscreen>(*t.engine);
    }
    Rect R(const char* path) { return ScreenRect(t.engine->FindObject(path)); }
    int Count(Rect r, int cr, int cg, int cb) {
        return off->Count(r, [&](SDL_Color c) { return Near(c, cr, cg, cb); });
    }
};

}  // namespace

TEST_F(RendererTest, DrawsPicturesFillsAndLabelsWhereTheyBelong) {
    off->Draw(*t.engine);
    // The backdrop fills the screen, corners included.
    EXPECT_TRUE(Near(off->At(2, 2), 0x20, 0x30, 0x40));
    EXPECT_TRUE(Near(off->At(1917, 1077), 0x20, 0x30, 0x40));
    // The coin picture is yellow in its middle.
    Rect coin = R("Canvas/Coin");
    EXPECT_GT(off->Count(coin, [](SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 120; }),
              int(coin.w * coin.h * 0.2f));
    // Half a horizontal fill: the left half red, the right half backdrop.
    Rect bar = R("Canvas/Bar");
    EXPECT_GT(Count({bar.x + 5, bar.y + 5, bar.w / 2 - 10, bar.h - 10}, 255, 0, 0),
              0.95 * (bar.w / 2 - 10) * (bar.h - 10));
    EXPECT_EQ(Count({bar.x + bar.w / 2 + 5, bar.y, bar.w / 2 - 5, bar.h}, 255, 0, 0), 0);
    // A quarter of a vertical fill from the bottom.
    Rect col = R("Canvas/Column");
    EXPECT_TRUE(Near(off->At(int(col.x + 30), int(col.y + col.h - 20)), 255, 0, 0));
    EXPECT_TRUE(Near(off->At(int(col.x + 30), int(col.y + col.h * 0.5f)), 0x20, 0x30, 0x40));
    // A quarter of a radial fill from the top, clockwise: the upper right quarter.
    Rect clk = R("Canvas/Clock");
    float cx = clk.x + clk.w / 2, cy = clk.y + clk.h / 2;
    EXPECT_TRUE(Near(off->At(int(cx + 50), int(cy - 50)), 0, 255, 0));
    EXPECT_TRUE(Near(off->At(int(cx - 50), int(cy - 50)), 0x20, 0x30, 0x40));
    EXPECT_TRUE(Near(off->At(int(cx + 50), int(cy + 50)), 0x20, 0x30, 0x40));
    // The label: white glyphs and yellow ones (the colour tag), not the tag's text.
    Rect title = R("Canvas/Title");
    EXPECT_GT(Count(title, 255, 255, 255), 300);
    EXPECT_GT(Count(title, 255, 255, 0), 300);
    // A missing picture shows the magenta placeholder and is logged once.
    EXPECT_GT(Count(R("Canvas/Missing"), 255, 0, 255), 1000);
    off->Draw(*t.engine);
    int logged = 0;
    for (auto& l : t.Logs()) logged += l.find("ui/no_such_picture") != std::string::npos;
    EXPECT_EQ(logged, 1);
    // Alpha 0 draws nothing.
    EXPECT_EQ(Count(R("Canvas/Ghost"), 255, 255, 255), 0);
    // A quarter turn stands the 200 x 40 bar upright.
    Rect turned = R("Canvas/Turned");
    float tx = turned.x + turned.w / 2, ty = turned.y + turned.h / 2;
    EXPECT_TRUE(Near(off->At(int(tx), int(ty - 80)), 255, 255, 255));
    EXPECT_TRUE(Near(off->At(int(tx + 80), int(ty)), 0x20, 0x30, 0x40));
}

TEST_F(RendererTest, FillsDrainAsTheirAmountFalls) {
    auto* clock = t.engine->FindObject("Canvas/Clock")->GetComponent<Image>();
    Rect clk = R("Canvas/Clock");
    int last = 1 << 30;
    for (float f : {1.0f, 0.8f, 0.55f, 0.3f, 0.1f, 0.0f}) {
        clock->SetFillAmount(f);
        off->Draw(*t.engine);
        int green = Count(clk, 0, 255, 0);
        EXPECT_LT(green, last) << f;
        EXPECT_NEAR(green, f * clk.w * clk.h, clk.w * clk.h * 0.03f) << f;
        last = green;
    }
}

TEST_F(RendererTest, HeldButtonIsDrawnDarker) {
    Rect r = R("Canvas/Pressed");
    off->Draw(*t.engine);
    SDL_Color up = off->At(int(r.x + 50), int(r.y + 50));
    t.engine->FindObject("Canvas/Pressed")->GetComponent<Button>()->pressed = true;
    off->Draw(*t.engine);
    SDL_Color down = off->At(int(r.x + 50), int(r.y + 50));
    EXPECT_EQ(up.r, 255);
    EXPECT_LT(down.r, 220);
}

TEST_F(RendererTest, LabelsWrapAlignAndCacheTheirTexture) {
    auto* title = t.engine->FindObject("Canvas/Title")->GetComponent<Text>();
    off->Draw(*t.engine);
    size_t cached = off->draw->text().size();
    off->Draw(*t.engine);
    EXPECT_EQ(off->draw->text().size(), cached) << "an unchanged label reuses its texture";
    // Rich-text tags take no room: the tagged text is as wide as the plain one.
    int pad = 0;
    std::string tagged = title->text;
    SDL_Surface* a = off->draw->text().RenderSurface(*title, 2000, pad);
    title->text = "开始游戏";
    SDL_Surface* b = off->draw->text().RenderSurface(*title, 2000, pad);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->w, b->w);
    // A long Chinese line wraps inside a narrow label, one line per width.
    title->text = "制作一个独特的汉堡，与其他厨师竞争！";
    SDL_Surface* wide = off->draw->text().RenderSurface(*title, 5000, pad);
    SDL_Surface* narrow = off->draw->text().RenderSurface(*title, 300, pad);
    ASSERT_TRUE(wide && narrow);
    EXPECT_LE(narrow->w, 300);
    EXPECT_GE(narrow->h, 3 * wide->h);
    for (SDL_Surface* s : {a, b, wide, narrow}) SDL_FreeSurface(s);
    title->text = tagged;
    // Left alignment puts the glyphs at the label's left edge.
    title->alignment = TextAlign::UpperLeft;
    off->Draw(*t.engine);
    Rect r = R("Canvas/Title");
    EXPECT_GT(Count({r.x, r.y, 80, r.h}, 255, 255, 255), 100);
    EXPECT_EQ(Count({r.x + r.w - 150, r.y, 150, r.h}, 255, 255, 255), 0);
}

// Whatever a label is given (an advert title of a million letters, a long
// location quoted on a panel), it draws within its width, the lines that fit
// its height (the first line always) and a bounded picture, and nothing of it
// lands below the label but a first line taller than the label.
TEST_F(RendererTest, HostileTextsDrawWithinTheirLabel) {
    auto* title = t.engine->FindObject("Canvas/Title")->GetComponent<Text>();
    auto repeat = [](const std::string& part, size_t times) {
        std::string s;
        s.reserve(part.size() * times);
        for (size_t i = 0; i < times; ++i) s += part;
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
        int width, height;  // the label's, in output pixels (width 0: no wrapping)
        int maxW, maxH;  // what its picture may be at most, outline excluded
        bool fills = true;  // cut text: its first line runs to near the width
    };
    const int line = 80;  // one line of the 60-pixel font, and a margin
    const std::vector<Case> cases = {
        {"a word of 2000 letters", std::string(2000, 'W'), 800, 120, 800, 120},
        {"a word of a million letters", std::string(1 << 20, 'W'), 800, 120, 800, 120},
        {"a million Chinese letters", repeat("汉", 1'000'000), 800, 120, 800, 120},
        {"many short words", repeat("burger ", 200'000), 800, 120, 800, 120},
        {"many lines", repeat("fries\n", 300'000), 800, 120, 800, 120, false},
        {"huge letters", "<size=400>" + std::string(12'000, 'M') + "</size>", 800, 120, 800, 560},
        {"a long word, unwrapped", std::string(1 << 20, 'W'), 0, 120, 4096, line},
        {"a label with no room", repeat("burger ", 1000), 1, 1, 60, line, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        title->text = c.text;
        int pad = 0;
        SDL_Surface* s = off->draw->text().RenderSurface(*title, c.width, pad, 1, c.height);
        ASSERT_TRUE(s);
        EXPECT_LE(s->w - 2 * pad, c.maxW);
        EXPECT_LE(s->h - 2 * pad, c.maxH);
        if (c.fills && c.width > 0) {
            EXPECT_GE(s->w - 2 * pad, c.width * 8 / 10);
        }
        const int drawnH = s->h;
        SDL_FreeSurface(s);

        off->Draw(*t.engine);
        Rect r = R("Canvas/Title");
        EXPECT_GT(Count(r, 255, 255, 255), 100);
        const float below = std::max(0.f, (drawnH - r.h) / 2) + 10;
        EXPECT_EQ(Count({r.x - 200, r.y + r.h + below, r.w + 400, 150}, 255, 255, 255), 0);
    }
}

// Where lines are left out below, the last line drawn ends with an ellipsis:
// it is as wide as that line with "…" typed at its end (give or take the
// spacing between the two), and one line high.
TEST_F(RendererTest, TextLeftOutBelowEndsTheLastLineWithAnEllipsis) {
    auto* title = t.engine->FindObject("Canvas/Title")->GetComponent<Text>();
    auto size = [&](const std::string& text, int maxHeight) {
        title->text = text;
        int pad = 0;
        SDL_Surface* s = off->draw->text().RenderSurface(*title, 2000, pad, 1, maxHeight);
        std::pair<int, int> wh = s ? std::pair{s->w, s->h} : std::pair{0, 0};
        if (s) SDL_FreeSurface(s);
        return wh;
    };
    const auto [lineW, lineH] = size("WWWW", 0);
    const auto [dottedW, dottedH] = size("WWWW…", 0);
    const int dots = dottedW - lineW;
    ASSERT_GT(dots, 10);
    for (const char* cut : {"WWWW\nWWWW", "WWWW\nWW\nWW", "WWWW\n\nWW"}) {
        SCOPED_TRACE(cut);
        const auto [w, h] = size(cut, lineH);
        EXPECT_EQ(h, dottedH);
        EXPECT_NEAR(w, dottedW, dots / 4);
    }
    // Blank lines left out are nothing left out.
    EXPECT_EQ(size("WWWW\n\n\n", lineH), size("WWWW", 0));
}

TEST_F(RendererTest, OutlinedLabelHasItsOutlineColourAroundTheGlyphs) {
    auto* title = t.engine->FindObject("Canvas/Title")->GetComponent<Text>();
    title->outline = true;
    title->outlineColor = {0, 0, 0, 1};
    off->Draw(*t.engine);
    Rect r = R("Canvas/Title");
    EXPECT_GT(Count(r, 0, 0, 0), 300);
    EXPECT_GT(Count(r, 255, 255, 255), 300);
}

TEST_F(RendererTest, ParticlesShowWhilePlaying) {
    t.Add(R"(object Sparks
  rect anchor=0.5,0.5 pos=0,300 size=200,200
  + ParticleSystem
    rate = 30
    color = #00ffff
    duration = 1
)");
    auto* ps = t.engine->FindObject("Sparks")->GetComponent<ParticleSystem>();
    t.engine->Advance(0.5);
    ASSERT_TRUE(ps->isPlaying());
    off->Draw(*t.engine);
    EXPECT_GT(off->draw->lastFrame().particles, 5);
    ps->Stop();
    off->Draw(*t.engine);
    EXPECT_EQ(off->draw->lastFrame().particles, 0);
}

TEST(FontLookup, ConfigFileThenClearError) {
    std::string why;
    auto dir = std::filesystem::temp_directory_path() / ("burger-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream cfg(dir / "fonts.cfg");
        cfg << "# none of these exist\nfile /nonexistent/font.ttc\nmatch\n";
    }
    unsetenv("BURGER_FONT");
    EXPECT_EQ(FindFontFile((dir / "fonts.cfg").string(), why), "");
    EXPECT_NE(why.find("fonts-wqy-microhei"), std::string::npos) << why;
    EXPECT_NE(why.find("/nonexistent/font.ttc"), std::string::npos) << why;
    why.clear();
    std::string found = FindFontFile(std::string(BURGER_ASSETS_DIR) + "/fonts/fonts.cfg", why);
    EXPECT_NE(found, "") << why;
    std::filesystem::remove_all(dir);
}

// Labels of several sizes, bold and outlined, from one opening of the font
// file: each is set to its size as it is drawn, and the sizes show.
TEST_F(RendererTest, LabelsOfEverySizeComeFromOneOpeningOfTheFont) {
    auto* title = t.engine->FindObject("Canvas/Title")->GetComponent<Text>();
    title->text = "开始";
    int lastHeight = 0;
    for (int size : {20, 36, 60, 90}) {
        for (bool bold : {false, true})
            for (bool outline : {false, true}) {
                title->fontSize = size;
                title->bold = bold;
                title->outline = outline;
                off->Draw(*t.engine);
            }
        title->bold = false;
        title->outline = false;
        int pad = 0;
        SDL_Surface* s = off->draw->text().RenderSurface(*title, 2000, pad);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->h, lastHeight) << "size " << size;
        lastHeight = s->h;
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(off->draw->text().facesOpened(), 1);
}

// The dim behind a pop-up (a one-colour picture stretched over the screen,
// tinted) darkens what is under it by its alpha, to the edges.
TEST(RendererPlain, OneColourPictureIsItsColourBlendedOver) {
    TestEngine t;
    t.Add(R"(object Canvas
  rect stretch
  object Back
    rect stretch
    + Image
      color = #c08040
  object Dim
    rect stretch
    + Image
      sprite = ui/white
      color = 0 0 0 0.55
  object Bright
    rect anchor=0,0 pivot=0,0 pos=100,100 size=300,200
    + Image
      sprite = ui/white
      color = 1 0.5 1 1
)");
    Offscreen off(*t.engine);
    off.Draw(*t.engine);
    for (auto [x, y] : {std::pair{0, 0}, {1919, 1079}, {960, 540}})
        EXPECT_TRUE(Near(off.At(x, y), 0xc0 * 45 / 100, 0x80 * 45 / 100, 0x40 * 45 / 100, 2)) << x << "," << y;
    // Its tint, opaque: the tinted colour, to the pixel of its rectangle.
    EXPECT_TRUE(Near(off.At(100, 1080 - 101), 255, 128, 255, 1));
    EXPECT_TRUE(Near(off.At(399, 1080 - 300), 255, 128, 255, 1));
    EXPECT_FALSE(Near(off.At(400, 1080 - 200), 255, 128, 255, 40));
}

// A turned picture lands along its angle, and each angle to a quarter of a
// degree is turned once: a sway between close angles reuses the copies.
TEST(RendererPlain, TurnedPicturesAreTurnedOncePerQuarterDegree) {
    TestEngine t;
    t.Add(R"(object Canvas
  rect stretch
  object Back
    rect stretch
    + Image
      color = #000000
  object Arm
    rect anchor=0.5,0.5 size=400,40 rotation=30
    + Image
      sprite = ui/coin
)");
    GameObject* arm = t.engine->FindObject("Canvas/Arm");
    Offscreen off(*t.engine);
    auto yellowAt = [&](float along, float degrees) {
        float r = degrees * 3.14159265f / 180;
        // Turned counter-clockwise on screen (y down): up and to the right.
        return off.At(int(960 + along * std::cos(r)), int(540 - along * std::sin(r)));
    };
    auto yellow = [](SDL_Color c) { return c.r > 150 && c.g > 100 && c.b < 120; };
    off.Draw(*t.engine);
    EXPECT_TRUE(yellow(yellowAt(150, 30)));
    EXPECT_FALSE(yellow(yellowAt(150, 60)));
    const size_t pictures = off.draw->textures().size();
    for (float degrees : {30.1f, 29.95f, 30.f}) {
        arm->rect.rotation = degrees;
        off.Draw(*t.engine);
        EXPECT_EQ(off.draw->textures().size(), pictures) << degrees << " is 30 to a quarter of a degree";
    }
    arm->rect.rotation = -45;
    off.Draw(*t.engine);
    EXPECT_EQ(off.draw->textures().size(), pictures + 1);
    EXPECT_TRUE(yellow(yellowAt(150, -45)));
    EXPECT_FALSE(yellow(yellowAt(150, 30)));
}

// The labels' fonts: Chinese (and figures) from the game's own font as they
// always were, Latin words from the Latin font, and a line of both draws each
// character from the font that has it.
struct LabelFontsTest : ::testing::Test {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    LabelFonts fonts;
    void SetUp() override {
        unsetenv("BURGER_FONT");
        std::string why;
        fonts = FindLabelFonts(std::string(BURGER_ASSETS_DIR) + "/fonts/fonts.cfg", why);
        ASSERT_NE(fonts.main, "") << why;
        ASSERT_NE(fonts.latin, "") << "fonts-dejavu-core";
        ASSERT_NE(fonts.latin, fonts.main);
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    // The label's block as a renderer with these fonts draws it: its size and pixels.
    struct Drawn {
        int w = 0, h = 0;
        std::vector<Uint32> pixels;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Draw(const LabelFonts& with, const std::string& text, bool bold = false) {
        TextRenderer labels(renderer, with);
        Text t;
        t.text = text;
        t.fontSize = 40;
        t.bold = bold;
        int pad = 0;
        Drawn d;
        if (SDL_Surface* s = labels.RenderSurface(t, 0, pad)) {
            d.w = s->w, d.h = s->h;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    d.pixels.push_back(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
            SDL_FreeSurface(s);
        }
        return d;
    }
};

TEST_F(LabelFontsTest, ChineseAndFiguresKeepTheGamesFontLatinWordsTheLatinOne) {
    const LabelFonts mainOnly{fonts.main, {}, {}}, latinAsMain{fonts.latin, {}, {}};
    for (const char* same : {"开始游戏", "0/300", "+100", "01:59:57", "！？"}) {
        SCOPED_TRACE(same);
        const Drawn d = Draw(fonts, same);
        EXPECT_GT(d.w, 0);
        EXPECT_EQ(d, Draw(mainOnly, same));
    }
    for (const char* word : {"Play", "Settings", "Résumé"}) {
        SCOPED_TRACE(word);
        const Drawn d = Draw(fonts, word);
        EXPECT_NE(d.pixels, Draw(mainOnly, word).pixels);
        EXPECT_EQ(d.w, Draw(latinAsMain, word).w);
    }
    // Bold words take the bold file where there is one, not a thickened regular.
    ASSERT_NE(fonts.latinBold, "");
    EXPECT_EQ(Draw(fonts, "Play", true).w, Draw(LabelFonts{fonts.latinBold, {}, {}}, "Play").w);
}

TEST_F(LabelFontsTest, AMixedLineDrawsEachCharacterFromAFontThatHasIt) {
    const LabelFonts mainOnly{fonts.main, {}, {}}, latinAsMain{fonts.latin, {}, {}};
    const Drawn mixed = Draw(fonts, "Play开始");
    EXPECT_EQ(mixed.w, Draw(latinAsMain, "Play").w + Draw(mainOnly, "开始").w);
    EXPECT_NE(mixed.w, Draw(mainOnly, "Play开始").w);
    // The Chinese the Latin font lacks is drawn, not left as empty boxes: the
    // same glyphs as the game's own font draws.
    const Drawn chinese = Draw(LabelFonts{fonts.main, fonts.latin, {}}, "开始");
    EXPECT_EQ(chinese, Draw(mainOnly, "开始"));
    EXPECT_NE(chinese, Draw(latinAsMain, "开始"));
}

// Without the Latin font (a font the player named, or none installed) the
// game's own font draws everything.
TEST_F(LabelFontsTest, WithoutALatinFontTheMainFontDrawsLatinToo) {
    const LabelFonts missing{fonts.main, "/nonexistent/latin.ttf", {}}, mainOnly{fonts.main, {}, {}};
    EXPECT_EQ(Draw(missing, "Play 开始"), Draw(mainOnly, "Play 开始"));
    setenv("BURGER_FONT", fonts.main.c_str(), 1);
    std::string why;
    const LabelFonts named = FindLabelFonts(std::string(BURGER_ASSETS_DIR) + "/fonts/fonts.cfg", why);
    unsetenv("BURGER_FONT");
    EXPECT_EQ(named.main, fonts.main);
    EXPECT_EQ(named.latin, "");
}

#endif
