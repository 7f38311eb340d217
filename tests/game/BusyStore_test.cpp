#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DriverRun.hpp"
#include "DriverSession.hpp"
#include "StoreLocker.hpp"
#include "engine/Store.hpp"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The save held by another program for longer than the start's wait: the
// player stays on the loading screen with a line that says why, nothing is
// read or written meanwhile, and once it is free the player's own progress
// is read and this run's changes are saved over it.
TEST(BusyStore, TheGameWaitsOnTheLoadingScreenThenReadsAndSavesThePlayersProgress) {
    const fs::path dir = FreshDataDir("busy-store");
    const fs::path db = dir / "prefs.db";
    {
        Store s;
        s.Open(db.string());
        s.SetInt("coins", 1234);
        s.SetInt("tutorialPassed", 1);
        ASSERT_TRUE(s.Save());
    }
    const std::string before = Bytes(db);
    StoreLocker other(db.string());
    Session game(dir, true);
    ASSERT_EQ(game("wait 3"), "ok");
    EXPECT_EQ(game("scene"), "Start");
    EXPECT_EQ(game("active Canvas/SaveBusyText"), "1");
    EXPECT_TRUE(Contains(game("text Canvas/SaveBusyText"), "存档")) << game("text Canvas/SaveBusyText");
    EXPECT_TRUE(Contains(game("log"), "held by another program"));
    EXPECT_EQ(game("get GlobalVariables.coins"), "0") << "nothing is guessed while the save is held";
    EXPECT_EQ(Bytes(db), before);

    other.Release();
    std::string scene;
    for (int i = 0; i < 20 && scene != "MainScene"; ++i) {
        game("wait 1");
        scene = game("scene");
    }
    EXPECT_EQ(scene, "MainScene");
    EXPECT_EQ(game("get GlobalVariables.coins"), "1234");
    EXPECT_TRUE(Contains(game("log"), "is free again"));
    ASSERT_EQ(game("quit"), "ok");
    game.Close();

    Store after;
    after.Open(db.string());
    EXPECT_EQ(after.GetInt("coins"), 1234);
    EXPECT_EQ(after.GetInt("tutorialPassed"), 1);
    EXPECT_FALSE(after.GetString("VremeQuit").empty()) << "the run's quit-time save was not written";
}

}  // namespace
