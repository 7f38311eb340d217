// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "engine/backend/PicturesAhead.hpp"

// The first scene's pictures, decoded on a worker before the window is up:
// those its file and its parts name, each handed over once.
TEST(PicturesAhead, TheFirstScenesPicturesAreDecodedAndHandedOverOnce) {
    TempFolder assets("ahead");
    namespace fs = std::filesystem;
    fs::create_directories(assets.path / "scenes/parts");
    fs::create_directories(assets.path / "sprites/ui");
    // The line starting with # is no scene, so Loader counts as the first and Menu as the second.
    std::ofstream(assets.path / "scenes/build.txt") << "# the order\nLoader\nMenu\n";
    std::ofstream(assets.path / "scenes/Loader.scene")
        << "object Canvas\n  + Image\n    sprite = ui/coin\n  include parts/Bar\n  + Image\n    sprite = ui/missing\n";
    // The uneven spaces around the equals sign and after the name must not get into the sprite's
    // name, or asking for ui/panel below would give null.
    std::ofstream(assets.path / "scenes/parts/Bar.scene") << "object Bar\n  + Image\n      sprite  =  ui/panel \n";
    std::ofstream(assets.path / "scenes/Menu.scene") << "object Menu\n  + Image\n    sprite = ui/button_green\n";
    // button_green gets a real file, so its null below comes from being named only by the second
    // scene, while ui/missing is left without one.
    for (const char* name : {"coin", "panel", "button_green"})
        fs::copy_file(fs::path(BURGER_ASSETS_DIR) / "sprites/ui" / (std::string(name) + ".png"),
                      assets.path / "sprites/ui" / (std::string(name) + ".png"));
    PicturesAhead ahead(assets.path.string());
    auto file = [&](const char* sprite) { return (assets.path / "sprites" / (std::string(sprite) + ".png")).string(); };
    SDL_Surface* coin = ahead.Take(file("ui/coin"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->w, 96);
    // A surface that was handed over belongs to the caller, who frees it.
    SDL_FreeSurface(coin);
    EXPECT_EQ(ahead.Take(file("ui/coin")), nullptr) << "handed over once";
    SDL_Surface* panel = ahead.Take(file("ui/panel"));
    ASSERT_NE(panel, nullptr) << "named by an included part";
    SDL_FreeSurface(panel);
    EXPECT_EQ(ahead.Take(file("ui/button_green")), nullptr) << "the second scene waits for its turn";
    EXPECT_EQ(ahead.Take(file("ui/missing")), nullptr) << "no such file";
}

TEST(PicturesAhead, EmptyOrMissingAssetsDecodeNothing) {
    for (const char* dir : {"", "/nonexistent/assets"}) {
        // Made anew for each folder and destroyed at the end of the turn, so starting and stopping
        // with nothing to decode are exercised along with the null from Take.
        PicturesAhead ahead(dir);
        EXPECT_EQ(ahead.Take(std::string(dir) + "/sprites/ui/coin.png"), nullptr) << dir;
    }
}

#endif
