/*
 * Checks how a window's place is chosen at start and how it is kept between runs. Fit turns a
 * stored place and the present screens into the place to open at, and Write and Read carry a place
 * through the store. A place that is not positioned has a size but no corner, and stands for a
 * centred window.
 */
#include "engine/WindowPlace.hpp"

#include <gtest/gtest.h>

#include "TestScene.hpp"
#include "engine/Store.hpp"

namespace {
constexpr int kLeastW = 640, kLeastH = 360;
const ScreenArea kLaptop{0, 0, 1366, 740};
const ScreenArea kBig{0, 0, 2560, 1400};
// Starts at x 1366, where the laptop screen ends, so the two lie side by side.
const ScreenArea kRightOfLaptop{1366, 0, 1920, 1050};

WindowPlace At(int x, int y, int w, int h, bool fullscreen = false) { return {x, y, w, h, true, fullscreen}; }
WindowPlace Sized(int w, int h) { return {0, 0, w, h, false, false}; }
}  // namespace

// Where the window opens, from what was stored and the screens there are now.
TEST(WindowPlaceFit, KeepsWhatFitsAndFallsBackToAFirstRunsWindowOtherwise) {
    // Nine tenths of the laptop screen are 1229 by 666, and 1120 by 630 stays inside that. The
    // window hanging over the edge keeps its size and moves: x becomes 1366 - 800 = 566 and y 740
    // - 450 = 290. The least size wins even over a screen that is smaller than it.
    struct Case {
        const char* name;
        std::optional<WindowPlace> stored;
        std::vector<ScreenArea> screens;
        WindowPlace expected;
    } cases[] = {
        {"first run, big screen", std::nullopt, {kBig}, Sized(1280, 720)},
        {"first run, a laptop: 16:9 within nine tenths", std::nullopt, {kLaptop}, Sized(1120, 630)},
        {"first run, a tiny screen: never below the least", std::nullopt, {{0, 0, 600, 300}}, Sized(640, 360)},
        {"a stored window that fits comes back as it was", At(100, 50, 800, 450), {kLaptop}, At(100, 50, 800, 450)},
        {"fullscreen comes back", At(100, 50, 800, 450, true), {kLaptop}, At(100, 50, 800, 450, true)},
        {"larger than the screen: a first run's size, centred", At(0, 0, 2400, 1300), {kLaptop}, Sized(1120, 630)},
        {"larger than the screen, fullscreen kept",
         At(0, 0, 2400, 1300, true),
         {kLaptop},
         {0, 0, 1120, 630, false, true}},
        {"on a second screen that is there",
         At(1500, 100, 1600, 900),
         {kLaptop, kRightOfLaptop},
         At(1500, 100, 1600, 900)},
        {"on a second screen that has gone: centred on the first", At(1500, 100, 800, 450), {kLaptop}, Sized(800, 450)},
        {"too large for the screen that has gone's place", At(1500, 100, 1600, 900), {kLaptop}, Sized(1120, 630)},
        {"hanging past the edge: pulled back inside", At(1000, 500, 800, 450), {kLaptop}, At(566, 290, 800, 450)},
        {"smaller than the least: the least", At(10, 10, 300, 200), {kLaptop}, At(10, 10, 640, 360)},
        {"no screens known: as stored", At(10, 10, 800, 450), {}, At(10, 10, 800, 450)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlace got = WindowPlaces::Fit(c.stored, c.screens, kLeastW, kLeastH);
        EXPECT_EQ(got.w, c.expected.w);
        EXPECT_EQ(got.h, c.expected.h);
        EXPECT_EQ(got.positioned, c.expected.positioned);
        // Without a position x and y carry no meaning, so they are not compared.
        if (c.expected.positioned) {
            EXPECT_EQ(got.x, c.expected.x);
            EXPECT_EQ(got.y, c.expected.y);
        }
        EXPECT_EQ(got.fullscreen, c.expected.fullscreen);
    }
}

TEST(WindowPlaceStore, ComesBackFromTheStoreAndABadValueIsNoWindow) {
    TestEngine t;
    Store& store = *t.store;
    EXPECT_EQ(WindowPlaces::Read(store), std::nullopt) << "nothing stored: a first run";
    // The negative x must survive, since a screen can lie to the left of the first one.
    const WindowPlace left = At(-200, 30, 900, 500, true);
    WindowPlaces::Write(store, left);
    EXPECT_EQ(WindowPlaces::Read(store), left);
    // Written over a positioned fullscreen window: the old corner and the fullscreen flag must not
    // come back with the new size.
    WindowPlaces::Write(store, Sized(700, 400));
    EXPECT_EQ(WindowPlaces::Read(store), Sized(700, 400)) << "a window never placed stays unplaced";

    for (int bad : {0, -5, 100000}) {
        SCOPED_TRACE(bad);
        // Only the width is spoilt and the height stays at 400, so one bad value is enough to drop
        // the whole place.
        store.SetInt(WindowPlaces::kWidthKey, bad);
        Log::TakeRecent();
        EXPECT_EQ(WindowPlaces::Read(store), std::nullopt);
        EXPECT_TRUE(t.Logged("is not a window's"));
    }
}
