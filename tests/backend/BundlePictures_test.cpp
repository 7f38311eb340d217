// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "Offscreen.hpp"
#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "engine/Layout.hpp"

namespace {

// Draws one small scene before and after a bundle folder is mounted on the engine and counts
// pixels of the bundle's colours in each object's rectangle. The bundle holds a red picture under
// a name the scene uses for its coin and a blue one under a second name. Both objects are 200 by
// 200 and sit in opposite top corners, so neither count takes in the other's pixels.
const char* kScene = R"(object Canvas
  rect stretch
  object Coin
    rect anchor=0,1 pivot=0,1 pos=100,-100 size=200,200
    + Image
      sprite = ui/coin
  object New
    rect anchor=1,1 pivot=1,1 pos=-100,-100 size=200,200
    + Image
      sprite = ui/from_bundle
)";

void SavePicture(const std::filesystem::path& file, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(file.parent_path());
    // One flat colour fills the 8 by 8 picture, so stretching it to 200 by 200 still gives that
    // colour nearly everywhere.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// A mounted bundle's pictures are drawn: one in place of ours, one that only
// the bundle has.
TEST(BundlePictures, AMountedBundlesPicturesAreDrawnInPlaceOfOurs) {
    TempFolder bundle("bundle-pictures");
    SavePicture(bundle.path / "sprites/ui/coin.png", 255, 0, 0);
    SavePicture(bundle.path / "sprites/ui/from_bundle.png", 0, 0, 255);
    TestEngine t;
    t.Add(kScene);
    auto countIn = [&](Offscreen& off, const char* path, int r, int g, int b) {
        return off.Count(ScreenRect(t.engine->FindObject(path)), [&](SDL_Color c) { return Near(c, r, g, b); });
    };
    {
        Offscreen before(*t.engine);
        before.Draw(*t.engine);
        // Fewer than 20000 of the 40000 pixels: the colours must not already be there without the
        // bundle, or the counts after the mount would prove nothing.
        EXPECT_LT(countIn(before, "Canvas/Coin", 255, 0, 0), 200 * 200 / 2);
        EXPECT_LT(countIn(before, "Canvas/New", 0, 0, 255), 200 * 200 / 2);
    }
    t.engine->MountOverlay(bundle.path.string());
    Offscreen after(*t.engine);
    after.Draw(*t.engine);
    // More than 36000 of 40000 pixels; the tenth left over allows for blended edges.
    EXPECT_GT(countIn(after, "Canvas/Coin", 255, 0, 0), 200 * 200 * 9 / 10);
    EXPECT_GT(countIn(after, "Canvas/New", 0, 0, 255), 200 * 200 * 9 / 10);
}

}  // namespace
#endif
