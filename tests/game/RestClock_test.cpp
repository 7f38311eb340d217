// The championship's rest counts real time: a game stopped (SIGSTOP, a
// laptop's suspend) and continued has the time it was away taken off.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "DriverSession.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"

namespace {

constexpr const char* kChefTab =
    "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/ChefDeselected";

TEST(RestClock, AStoppedGameCountsTheTimeItWasStoppedTowardTheRest) {
    const auto dir = FreshDataDir("rest-stopped");
    {
        // Seeded in a block of its own, so this Store is gone before the game opens the same
        // folder.
        Store s;
        s.Open((dir / "prefs.db").string());
        s.SetInt("tutorialPassed", 1);
        s.SetFloat("ChefTimer", 3600);
        // A quit stamped now leaves next to no time away to count at launch, which keeps the
        // counter inside the 3000 to 3600 asserted below.
        s.SetString("VremeQuit", WallClock::Format(WallClock::Now()));
        ASSERT_TRUE(s.Save());
    }
    Session game(dir, true);
    ASSERT_EQ(game("wait 6"), "ok");
    ASSERT_EQ(game("scene"), "MainScene");
    if (game("active Canvas/PopUps/PopUpRate") == "1") {
        game("tap Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonNoThanks");
        game("wait 1");
    }
    ASSERT_EQ(game("tap Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay"), "ok");
    // Steps a frame at a time, 240 at most, so a menu that never opens cannot hang the test.
    for (int frame = 0; frame < 240 && game("active Canvas/Menus/WorldChooserMenu") != "1"; ++frame) game("frames 1");
    ASSERT_EQ(game(std::string("active ") + kChefTab + "/Available"), "1");
    game("wait 1.05");
    const float before = std::stof(game("get Timer.counterTime"));
    ASSERT_GT(before, 3000);
    ASSERT_LT(before, 3600);

    ASSERT_EQ(::kill(game.pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_EQ(::kill(game.pid(), SIGCONT), 0);
    game("wait 1.05");
    const float after = std::stof(game("get Timer.counterTime"));
    // With before at 3590, after may be at most 3587.1: the game's own second alone would give
    // about 3589 and fail, the stop added to it about 3586. The lower bound, 3560 here, catches
    // far too much being taken off and still leaves room for a slow machine.
    EXPECT_LE(after, before - 2.9f) << "three seconds stopped count, not the one second of game time";
    EXPECT_GE(after, before - 30);
    game("quit");
}

}  // namespace
