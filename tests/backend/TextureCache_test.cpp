// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <algorithm>

#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "engine/Layout.hpp"
#include "engine/backend/TextureCache.hpp"

// The software renderer's picture cache, seen through frames drawn the way
// the window draws them: what is on screen stays loaded, resampled copies
// come from the pixels already there, and a picture kept to its shape keeps
// it through all of that.
namespace {

const char* kScene = R"(object Canvas
  rect stretch
  object Back
    rect stretch
    + Image
      color = #203040
  object Natural
    rect anchor=0,1 pivot=0,1 pos=100,-100 size=96,96
    + Image
      sprite = ui/coin
  object Stretched
    rect anchor=0,1 pivot=0,1 pos=300,-100 size=500,250
    + Image
      sprite = ui/panel
  object Kept
    rect anchor=0,0 pivot=0,0 pos=100,100 size=700,140
    + Image
      sprite = ui/button_green
      preserveAspect = true
)";

struct TextureCacheTest : ::testing::Test {
    TestEngine t;
    std::unique_ptr<Offscreen> off;
    void SetUp() override {
        t.Add(kScene);
        off = std::make_unique<Offscreen>(*t.engine);
    }
    // The first and last column of the rectangle's middle row where the picture (green) shows.
    std::pair<int, int> GreenColumns(Rect r) {
        int first = -1, last = -1;
        const int y = int(r.y + r.h / 2);
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            SDL_Color c = off->At(x, y);
            if (c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30) {
                if (first < 0) first = x;
                last = x;
            }
        }
        return {first, last};
    }
};

}  // namespace

// Five seconds of the same screen: every picture is decoded once, whether it
// is drawn at its own size, stretched (a copy resampled from the loaded
// pixels), or kept to its shape; trims in between let none of them go.
TEST_F(TextureCacheTest, PicturesOnScreenAreDecodedOnceOverSeconds) {
    off->Draw(*t.engine);
    const uint64_t first = off->draw->textures().decodes();
    EXPECT_EQ(first, 3u);  // coin, panel, button: the backdrop is a plain colour
    for (int frame = 0; frame < 300; ++frame) off->Draw(*t.engine);
    EXPECT_EQ(off->draw->textures().decodes(), first);
}

// The picture kept to its shape covers the same columns on every frame: the
// frame after its resampled copy was made, it is not drawn stretched.
TEST_F(TextureCacheTest, PictureKeptToItsShapeNeverStretches) {
    const Rect kept = ScreenRect(t.engine->FindObject("Canvas/Kept"));
    off->Draw(*t.engine);
    const auto columns = GreenColumns(kept);
    ASSERT_GE(columns.first, 0);
    // 360 x 140 shown 140 high is 360 wide, in the middle of the 700.
    EXPECT_NEAR(columns.second - columns.first + 1, 360, 16);
    for (int frame = 1; frame < 260; ++frame) {
        off->Draw(*t.engine);
        ASSERT_EQ(GreenColumns(kept), columns) << "frame " << frame;
    }
}

#endif
