#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "DriverRun.hpp"
#include "DriverSession.hpp"
#include "engine/Store.hpp"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Every file of the data folder and its bytes (but the driver script's own).
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::directory_iterator(dir)) {
        const auto name = e.path().filename();
        if (!e.is_regular_file() || name == "stderr.txt" || name == "script.txt") continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

void StoreCoins(const fs::path& dir, int coins) {
    Store s;
    s.Open((dir / "prefs.db").string());
    s.SetInt("coins", coins);
    ASSERT_TRUE(s.Save());
}

// A second copy of the game on the same data folder says that the game is
// running and goes without touching the folder; the first plays on.
TEST(SingleInstance, ASecondLaunchOnTheSameFolderSaysSoAndLeavesTheFolder) {
    Session first("one-copy");
    StoreCoins(first.dir(), 1234);
    ASSERT_EQ(first("frames 2"), "ok");
    ASSERT_EQ(first("get GlobalVariables.coins"), "1234");
    const auto before = Snapshot(first.dir());

    auto second =
        RunDriver({"frames 2", "get GlobalVariables.coins", "set GlobalVariables.coins 0", "quit"}, first.dir());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.replies.empty()) << second.replies.size();
    EXPECT_TRUE(Contains(second.stderrText, "already running")) << second.stderrText;
    EXPECT_TRUE(Snapshot(first.dir()) == before) << "the second copy changed the data folder";

    EXPECT_EQ(first("get GlobalVariables.coins"), "1234");
    EXPECT_EQ(first("exit"), "ok");
    first.Close();
    // Once the first has gone, the folder is free again.
    auto later = RunDriver({"frames 2", "get GlobalVariables.coins"}, first.dir());
    EXPECT_EQ(later.exitCode, 0) << later.stderrText;
    ASSERT_EQ(later.replies.size(), 2u);
    EXPECT_EQ(later.replies[1], "1234");
}

// Something in the lock's place (a folder, a link to nowhere) leaves the copy
// unable to tell whether another plays on the folder: it says so and goes, as
// a second copy does, and the store is neither made nor written.
TEST(SingleInstance, ALockThatCannotBeTakenKeepsTheCopyOffTheStore) {
    struct Case {
        const char* name;
        void (*place)(const fs::path& lock);
    };
    const Case cases[] = {
        {"Folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"DanglingLink", [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "nowhere", lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = FreshDataDir(std::string("blocked-lock-") + c.name);
        c.place(dir / "burger.lock");
        auto run = RunDriver({"frames 2", "set GlobalVariables.coins 5", "quit"}, dir);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.replies.empty()) << run.replies.size();
        EXPECT_TRUE(Contains(run.stderrText, "cannot make sure this is the only copy")) << run.stderrText;
        EXPECT_FALSE(fs::exists(dir / "prefs.db")) << "the store was opened";
        fs::remove_all(dir);
    }
}

// The system drops the lock with the process, however it ends: a copy killed
// mid-game never keeps the next launch out.
TEST(SingleInstance, AKilledCopyLeavesTheFolderFreeForTheNext) {
    Session killed("killed-copy");
    ASSERT_EQ(killed("frames 2"), "ok");
    ASSERT_TRUE(fs::exists(killed.dir() / "burger.lock"));
    ::kill(killed.pid(), SIGKILL);
    killed.Close();
    auto next = RunDriver({"frames 2", "scene"}, killed.dir());
    EXPECT_EQ(next.exitCode, 0) << next.stderrText;
    EXPECT_EQ(next.replies.size(), 2u);
    EXPECT_FALSE(Contains(next.stderrText, "already running")) << next.stderrText;
}

}  // namespace
