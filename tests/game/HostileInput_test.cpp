/*
 * Gives the game input at or past its limits (JSON, scene and table files, numbers, paths, stored
 * values, locked or odd files) and checks that it refuses or clamps it and still answers. Most
 * tests hand RunDriver a whole script and get one reply per command, so replies are found by
 * index, and adding a command shifts those after it. The number of replies is asserted first: a
 * game that died early gives fewer, and indexing would run past the end. Where stored data
 * matters, the test prepares the data folder before the launch and reads it again afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

#include "DriverRun.hpp"
#include "engine/Store.hpp"

namespace {
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A copy of the game's assets (links to the real files) with some files
// replaced or added: relative path -> text.
std::filesystem::path AssetsWith(const std::filesystem::path& dir,
                                 const std::vector<std::pair<std::string, std::string>>& files) {
    namespace fs = std::filesystem;
    const fs::path real = BURGER_ASSETS_DIR;
    const fs::path assets = dir / "assets";
    // Making these folders first decides what link() does later: a real folder is entered, while
    // one that does not exist yet becomes a single link to the original. With "scenes/Bomb.scene"
    // given, scenes is filled file by file, and a folder without replacements is linked whole.
    for (auto& [rel, text] : files) fs::create_directories((assets / rel).parent_path());
    // Every real entry not replaced is linked, one level down where a folder
    // holds replaced files.
    std::function<void(const fs::path&)> link = [&](const fs::path& sub) {
        for (auto& entry : fs::directory_iterator(real / sub)) {
            fs::path rel = sub / entry.path().filename();
            // is_directory follows links, so the second test keeps the walk out of folders that
            // are themselves links to the real assets.
            if (fs::is_directory(assets / rel) && !fs::is_symlink(assets / rel)) link(rel);
            else if (!fs::exists(assets / rel)) fs::create_symlink(entry.path(), assets / rel);
        }
    };
    // Written before linking, so that link() finds the names taken and passes over them. In the
    // other order the stream would follow a link and overwrite the game's real asset.
    for (auto& [rel, text] : files) std::ofstream(assets / rel) << text;
    // The empty path starts the walk at the root of the assets.
    link({});
    return assets;
}

// Nested(2) gives "[[1]]"; levels must not be negative, as it is converted to size_t.
std::string Nested(int levels, const std::string& inner = "1") {
    return std::string(size_t(levels), '[') + inner + std::string(size_t(levels), ']');
}
}  // namespace

// Host callbacks with absurdly nested or long JSON: every one is refused with
// a short log line, and the game goes on answering.
// A JSON list of n copies of item.
std::string Many(const std::string& item, size_t n) {
    // Many("0", 3) gives "[0,0,0]", and a count of zero gives "[]".
    std::string list = "[";
    for (size_t i = 0; i < n; ++i) list += (i ? "," : "") + item;
    return list + "]";
}

// The driver answers "ok" to a callback even when the game refuses its content, so the refusal has
// to be looked for in the log reply that follows each one.
TEST(HostileInput, DeepAndLongHostJsonIsRefusedWithAShortLogLine) {
    auto dir = FreshDataDir("hostile-json");
    const std::string deep = Nested(100000);
    const std::string nested = "nested deeper than 32 levels";
    // Each pair is a command and a part of the log line it must cause. The 1048578 bytes are the
    // 1048576 letters plus two quotes. The lists of 20000 go past the limit on values, while the
    // list of 400000 takes three bytes an item, about 1.2 MB, and is turned away for its size
    // before its values are counted.
    const std::vector<std::pair<std::string, std::string>> callbacks = {
        {"host callChannel {\"channelName\":\"vivo\",\"moreGames\":" + deep + "}", nested},
        {"host callChannel " + deep, nested},
        {"host callAbPath " + deep, nested},
        {"host callNaviteData {\"code\":1,\"adList\":" + deep + "}", "原生加载失败"},
        {"host callIconNaviteData " + deep, "原生ICON加载失败"},
        {"host callAbPath \"" + std::string(1 << 20, 'x') + "\"", "(1048578 bytes)"},
        // Many small values within the size: refused before any is built.
        {"host callNaviteData {\"code\":0,\"adList\":[{\"imgUrlList\":" + Many("\"\"", 20000) + "}]}",
         "more than 10000 values"},
        {"host callAbPath " + Many("\"\"", 20000), "more than 10000 values"},
        {"host callChannel {\"channelName\":\"vivo\",\"mail\":" + Many("0", 20000) + "}", "more than 10000 values"},
        {"host callNaviteData {\"code\":0,\"adList\":[{\"imgUrlList\":" + Many("\"\"", 400000) + "}]}",
         "refused unread"},
    };
    // Two commands come ahead of the callbacks, so callback i is answered at 2 + 2 * i and its log
    // at 3 + 2 * i: the first pair sits at 2 and 3.
    std::vector<std::string> script = {"frames 2", "log"};
    for (auto& c : callbacks) {
        script.push_back(c.first);
        script.push_back("log");
    }
    script.push_back(R"(host callChannel {"channelName":"oppo","moreGames":[[1]]})");
    script.push_back("log");
    script.push_back("get ClientIdeMessage.initChannel");
    auto run = RunDriver(script, dir);
    ASSERT_EQ(run.replies.size(), script.size()) << run.stderrText.substr(0, 2000);
    for (size_t i = 0; i < callbacks.size(); ++i) {
        SCOPED_TRACE(callbacks[i].first.substr(0, 60));
        const std::string& log = run.replies[3 + 2 * i];
        EXPECT_EQ(run.replies[2 + 2 * i], "ok");
        // The limit holds for inputs of a megabyte too, so the log line cannot be quoting them
        // whole.
        EXPECT_LT(log.size(), 1000u) << log.substr(0, 300);
        EXPECT_TRUE(Contains(log, callbacks[i].second)) << log;
    }
    // A shallow list where a flag belongs is named by its kind, not written out.
    const std::string& shallow = run.replies[script.size() - 2];
    EXPECT_TRUE(Contains(shallow, "\"moreGames\" not a boolean: a JSON array")) << shallow;
    EXPECT_EQ(run.replies.back(), "oppo");  // read before the bad key
    EXPECT_EQ(run.exitCode, 0);
}

// Scene and animation files and tables that would hang, exhaust the stack or
// build without end are refused with a line naming the file, and the game goes
// on answering.
TEST(HostileInput, SceneAnimationAndTableFilesAreBounded) {
    // All the bad files go into one assets folder and are met in one run, so each refusal also has
    // to leave the game fit for the next load.
    auto dir = FreshDataDir("hostile-files");
    // Thirty templates, each using the next twice: two billion objects.
    std::string bomb;
    // T0 uses T1 twice, T1 uses T2 twice and so on down to the empty T30. The objects add up to 2
    // + 4 + ... + 2^30, or 2147483646, from a file of a few kilobytes.
    for (int i = 0; i < 30; ++i)
        bomb += "template T" + std::to_string(i) + "\n  object A\n    use T" + std::to_string(i + 1) +
            "\n  object B\n    use T" + std::to_string(i + 1) + "\n";
    bomb += "template T30\nobject Root\n  use T0\n";
    std::string deepScene;
    for (int i = 0; i < 2000; ++i) deepScene += std::string(size_t(2 * i), ' ') + "object O\n";
    std::string deepTable;
    for (int i = 0; i < 100000; ++i) deepTable += "<a>";
    for (int i = 0; i < 100000; ++i) deepTable += "</a>";
    // In Cycle the one transition leads from Closing back to Closing, so following it would not
    // end. In Spin a speed of 1e30 over a loop of 0.000001 comes to about 1e36 rounds a second,
    // more than could be stepped through one by one. The levels table nests 100000 elements in one
    // goal.
    auto assets = AssetsWith(
        dir,
        {
            {"scenes/Bomb.scene", bomb},
            {"scenes/Deep.scene", deepScene},
            {"scenes/Cycle.scene", "object Panel\n  + Animator\n    controller = Cycle\n"},
            {"animations/Cycle.anim", "state Open default\nstate Closing\nwhen I true from Closing to Closing\n"},
            {"scenes/Spin.scene", "object Wheel\n  + Animator\n    controller = Spin\n    speed = 1e30\n"},
            {"animations/Spin.anim", "state Round default loop length 0.000001\n"},
            {"Levels/Levels.xml", "<xml><level number=\"1\"><goal>" + deepTable + "</goal></level></xml>"},
        });
    // A log follows each of the three refused scenes, at replies 1, 3 and 5. Spin does load and
    // must get through its frames; the last log, at 12, holds the line on the levels table.
    auto run = RunDriver({"load Bomb", "log", "load Deep", "log", "load Cycle", "log", "scene", "load Spin", "frames 3",
                          "state Wheel", "load MainScene", "frames 2", "log"},
                         dir, "--seed 7 --assets '" + assets.string() + "'");
    ASSERT_EQ(run.replies.size(), 13u) << run.stderrText.substr(0, 2000);
    EXPECT_TRUE(Contains(run.replies[1], "cannot load scene \"Bomb\": Bomb.scene: would build more than 20000 objects"))
        << run.replies[1];
    EXPECT_TRUE(
        Contains(run.replies[3], "cannot load scene \"Deep\": Deep.scene:66: objects nested deeper than 64 levels"))
        << run.replies[3];
    EXPECT_TRUE(Contains(run.replies[5],
                         "animations/Cycle.anim:3: states enter one another without end "
                         "(Closing -> Closing)"))
        << run.replies[5];
    EXPECT_EQ(run.replies[6], "Start");  // none of them replaced the scene
    EXPECT_EQ(run.replies[8], "ok");
    EXPECT_EQ(run.replies[9], "Round");
    EXPECT_EQ(run.replies[11], "ok");
    EXPECT_TRUE(Contains(run.replies[12], "nests elements deeper than 32 levels; no records read")) << run.replies[12];
    EXPECT_EQ(run.exitCode, 0);
}

namespace {

// rfind limited to position 0 compares the beginning only and does not search the rest of a long
// reply.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Holds bare pointers, so the strings behind them must live until ExpectReplies has returned.
struct Case {
    const char* command;
    const char* reply;  // the reply starts with this
};

// Each command is followed by "scene": the game must still be there to answer.
void ExpectReplies(const std::vector<Case>& cases, const std::filesystem::path& dir) {
    // Two commands for each case: its own reply is at 2 * i and the scene's at 2 * i + 1.
    std::vector<std::string> script;
    for (auto& c : cases) {
        script.push_back(c.command);
        script.push_back("scene");
    }
    auto run = RunDriver(script, dir);
    // Returns from this helper only, not from the test. The callers have it as their last
    // statement, so nothing runs on after a failure.
    ASSERT_EQ(run.replies.size(), script.size()) << run.stderrText.substr(0, 4000);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(StartsWith(run.replies[2 * i], cases[i].reply)) << cases[i].command << " -> " << run.replies[2 * i];
        EXPECT_FALSE(run.replies[2 * i + 1].empty());
    }
    EXPECT_EQ(run.exitCode, 0);
}

// A NaN compares false with any limit, so it needs its own cases beside the infinities and the
// large and negative numbers. The small wait and frame count at the end show that ordinary values
// still pass.
TEST(HostileInput, WaitsThatNoClockCanHoldAreRefused) {
    ExpectReplies({{"wait nan", "error: wait takes"},
                   {"wait -nan", "error: wait takes"},
                   {"wait inf", "error: wait takes"},
                   {"wait -inf", "error: wait takes"},
                   {"wait 1e300", "error: wait takes"},
                   {"wait 1e9", "error: wait takes"},
                   {"wait -1", "error: wait takes"},
                   {"frames 2147483647", "error: frames takes"},
                   {"frames -5", "error: frames takes"},
                   {"wait 0.05", "ok"},
                   {"frames 3", "ok"}},
                  FreshDataDir("hostile-wait"));
}

// A time or speed that no clock can hold is refused wherever it is set.
TEST(HostileInput, TimesThatAreNotFiniteAreRefusedWhereTheyEnter) {
    // GamePlay is loaded first so that there is a LevelTimer to set. 1e39 is finite as a double
    // but above the largest float, about 3.4e38, so it must be refused as the infinities are. The
    // final get shows that an ordinary 30 is taken.
    ExpectReplies({{"load GamePlay", "ok"},
                   {"set LevelTimer.counterTime nan", "error: not a finite number"},
                   {"set LevelTimer.counterTime inf", "error: not a finite number"},
                   {"set LevelTimer.counterTime -inf", "error: not a finite number"},
                   {"set LevelTimer.counterTime 1e39", "error: not a finite number"},
                   {"set LevelTimer.counterTimeStart 1e300", "error: not a finite number"},
                   {"set LevelTimer.counterTime 30", "ok"},
                   {"get LevelTimer.counterTime", "30"}},
                  FreshDataDir("hostile-times"));
}

// Eight calls of 1 MiB each send 8 MiB, yet the log reply must stay under 300 KiB and the log file
// and standard error under 1 MiB each. The "more bytes]" mark shows that the text was cut and its
// remainder counted.
TEST(HostileInput, AFloodOfHostTextKeepsTheLogAndItsTailBounded) {
    const std::string junk(1 << 20, '{');
    std::vector<std::string> script;
    for (int i = 0; i < 8; ++i) script.push_back("host callFail " + junk);
    script.push_back("log");
    auto dir = FreshDataDir("hostile-log");
    auto run = RunDriver(script, dir);
    ASSERT_EQ(run.replies.size(), script.size());
    EXPECT_LT(run.replies.back().size(), 300u << 10);
    EXPECT_NE(run.replies.back().find("more bytes]"), std::string::npos);
    EXPECT_LT(std::filesystem::file_size(dir / "burger.log"), 1u << 20);
    EXPECT_LT(run.stderrText.size(), 1u << 20);
}

TEST(HostileInput, SceneNamesStayInsideTheScenesFolder) {
    auto dir = FreshDataDir("hostile-scene");
    // A real scene file outside the assets, so the refusal cannot be put down to a missing file.
    std::ofstream(dir / "evil.scene") << "object Evil\n";
    std::string up;
    // Forty steps up are meant to reach the root from wherever the scenes folder lies; further
    // steps at the root stay there. The folder's own path then follows without its leading slash:
    // /tmp/x becomes ../../tmp/x/evil, with more steps in front.
    for (int i = 0; i < 40; ++i) up += "../";
    const std::string outside = up + (dir / "evil").string().substr(1);
    const std::string outsideRefused = "error: \"" + outside + "\" is not a scene name";
    // The temporary "load" string lives until the whole call expression ends, so the pointer taken
    // from it stays valid while ExpectReplies runs.
    ExpectReplies({{("load " + outside).c_str(), outsideRefused.c_str()},
                   {"load ../scenes/MainScene", "error: \"../scenes/MainScene\" is not a scene name"},
                   {"load /etc/passwd", "error: \"/etc/passwd\" is not a scene name"},
                   {"load MainScene/../Splash", "error: \"MainScene/../Splash\" is not a scene name"},
                   {"load ./MainScene", "error: \"./MainScene\" is not a scene name"},
                   {"load Main\\Scene", "error: \"Main\\Scene\" is not a scene name"},
                   {"load MainScene", "ok"}},
                  dir);
}

// Setting the address and calling the rating both answer "ok"; the check comes where the link
// would be opened, and shows in the log after the wait.
TEST(HostileInput, ALinkThatIsNotWebOrStoreIsNotOpened) {
    auto run = RunDriver(
        {"load MainScene", "set Rate.rateURL file:///etc/passwd", "call PopUpRate Rate RateClicked 5", "wait 2", "log"},
        FreshDataDir("hostile-link"));
    ASSERT_EQ(run.replies.size(), 5u) << run.stderrText.substr(0, 4000);
    EXPECT_EQ(run.replies[1], "ok");
    EXPECT_EQ(run.replies[2], "ok");
    EXPECT_NE(run.replies[4].find("not opening \"file:///etc/passwd\""), std::string::npos) << run.replies[4];
}

// Numbers at the edges of int: saturated or refused, never wrapped.
TEST(HostileInput, CoinsSaturateAndNumbersThatSelectAreCheckedWhereTheyEnter) {
    // Two additions of 2147483647 would pass the range of int, so the score and the coins must
    // stop at 999999999. The five set commands after them are refused in their replies, at 6 to
    // 10, while the clicks with bad numbers are refused in the final log, at 17.
    auto run =
        RunDriver({"load GamePlay", "call LevelGenerator LevelGenerator AddPointsToScore 2147483647",
                   "call LevelGenerator LevelGenerator AddPointsToScore 2147483647", "get GlobalVariables.coins",
                   "pref coins", "get LevelGenerator.score", "set GlobalVariables.coins 2147483647",
                   "set GlobalVariables.currentLevel -2147483648", "set GlobalVariables.numberOfWorldSelected 3",
                   "set GlobalVariables.GameplayMode -1", "set GlobalVariables.numberOfUnlockedIngredients 15",
                   "get GlobalVariables.currentLevel", "log", "call LevelGenerator LevelGenerator ClickedIngredient -1",
                   "call LevelGenerator LevelGenerator ClickedIngredient 2147483647",
                   "call LevelGenerator LevelGenerator ClickedSideFood -2147483648",
                   "call LevelGenerator LevelGenerator ClickedSideFood 4", "log"},
                  FreshDataDir("hostile-numbers"));
    ASSERT_EQ(run.replies.size(), 18u) << run.stderrText.substr(0, 4000);
    EXPECT_EQ(run.replies[3], "999999999");
    EXPECT_EQ(run.replies[4], "999999999");
    EXPECT_EQ(run.replies[5], "999999999");
    const char* refusals[] = {"error: coins takes", "error: currentLevel takes", "error: numberOfWorldSelected takes",
                              "error: GameplayMode takes", "error: numberOfUnlockedIngredients takes"};
    // Reply 6 belongs to refusals[0] and reply 10 to refusals[4].
    for (int i = 6; i <= 10; ++i)
        EXPECT_TRUE(StartsWith(run.replies[size_t(i)], refusals[i - 6])) << run.replies[size_t(i)];
    // The refused level must not have been stored in spite of the error reply.
    EXPECT_NE(run.replies[11], "-2147483648");
    const std::string& log = run.replies[17];
    // The space at the end of each part closes the number, so "slot 4 " is not satisfied by a line
    // about slot 40.
    for (const char* part :
         {"no ingredient -1 ", "no ingredient 2147483647 ", "no side dish slot -2147483648 ", "no side dish slot 4 "})
        EXPECT_NE(log.find(part), std::string::npos) << part << " in " << log;
}

// The limits are written to the store before the launch, so they come in by loading and not by a
// command. The unlocked counts must be brought into range: the smallest int becomes 0 and 99
// becomes 4.
TEST(HostileInput, StoredCountersAtTheirLimitsNeitherWrapNorStayOutOfRange) {
    auto dir = FreshDataDir("hostile-stored");
    {
        // The inner scope ends this Store before the game opens the same file.
        Store s;
        s.Open((dir / "prefs.db").string());
        s.SetInt("coins", 2147483647);
        s.SetInt("appStartedNumber", 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, and so its negation
        // would not be an int literal.
        s.SetInt("numberOfUnlockedIngredients", -2147483647 - 1);
        s.SetInt("numberOfUnlockedSideFoods", 99);
        ASSERT_TRUE(s.Save());
    }
    auto run =
        RunDriver({"load Splash", "frames 2", "pref appStartedNumber", "get GlobalVariables.coins",
                   "get GlobalVariables.numberOfUnlockedIngredients", "get GlobalVariables.numberOfUnlockedSideFoods"},
                  dir);
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText.substr(0, 4000);
    // One more start on top of the largest int must leave the counter there and not turn it
    // negative.
    EXPECT_EQ(run.replies[2], "2147483647");
    EXPECT_EQ(run.replies[3], "999999999");
    EXPECT_EQ(run.replies[4], "0");
    EXPECT_EQ(run.replies[5], "4");
}

// A coins value the game cannot use (too large, text, nothing, a blob) costs
// the coins at most: the tutorial, the open worlds and the ingredients keep
// the player's values, and the next launch reads them again.
TEST(HostileInput, OneBadStoredValueCostsOnlyItsOwnKey) {
    struct Case {
        const char* name;
        // Put into the statement as it stands, so text carries its own SQL quotes and NULL and the
        // blob have none.
        const char* value;  // SQL for the coins value
        const char* coins;
    };
    const Case cases[] = {
        {"PastTheCap", "5000000000", "999999999"},
        {"NumericText", "'1500'", "1500"},
        {"Text", "'a lot'", "0"},
        {"Null", "NULL", "0"},
        {"Blob", "x'00ff'", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dir = FreshDataDir(std::string("hostile-value-") + c.name);
        const std::string db = (dir / "prefs.db").string();
        {
            Store s;
            s.Open(db);
            // The neighbouring keys get values that differ from one another, so a reset or a
            // mix-up would show in the replies.
            s.SetInt("coins", 700);
            s.SetInt("tutorialPassed", 1);
            s.SetInt("numberOfWorldUnlocked", 2);
            s.SetInt("numberOfUnlockedIngredients", 9);
            s.SetInt("numberOfLvl", 14);
            ASSERT_TRUE(s.Save());
        }
        // Writes with SQLite itself because Store's SetInt could not put text, NULL or a blob into
        // the column. The row must exist already, as an UPDATE that matches nothing also returns
        // SQLITE_OK.
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        const std::string sql = std::string("UPDATE prefs SET value = ") + c.value + " WHERE key = 'coins'";
        ASSERT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
        const std::vector<std::string> ask = {"frames 2",
                                              "get GlobalVariables.coins",
                                              "get GlobalVariables.tutorialPassed",
                                              "get GlobalVariables.numberOfWorldUnlocked",
                                              "get GlobalVariables.numberOfUnlockedIngredients",
                                              "get GlobalVariables.numberOfLvl",
                                              "quit"};
        // The second launch reads what the first one left behind, so a reset of the other keys
        // that was saved on quitting would be seen here.
        for (int launch = 0; launch < 2; ++launch) {
            auto run = RunDriver(ask, dir);
            ASSERT_EQ(run.replies.size(), ask.size()) << run.stderrText.substr(0, 4000);
            EXPECT_EQ(run.replies[1], c.coins);
            EXPECT_EQ(run.replies[2], "true");
            EXPECT_EQ(run.replies[3], "2");
            EXPECT_EQ(run.replies[4], "9");
            EXPECT_EQ(run.replies[5], "14");
            // The cases that end at "0" are the unreadable ones. 5000000000 is brought down to the
            // cap and '1500' is read as a number, so no complaint is asked of them.
            if (launch == 0 && std::string(c.coins) == "0") {
                EXPECT_TRUE(Contains(run.stderrText, "\"coins\" is unreadable")) << run.stderrText.substr(0, 4000);
            }
        }
        std::filesystem::remove_all(dir);
    }
}

// Another process holds the store locked through the whole run: the game
// waits for it, and the progress in the file is there for the next launch.
TEST(HostileInput, AStoreLockedThroughTheRunKeepsItsProgress) {
    // The progress is saved first, while the file is free; the lock is taken on a second
    // connection and held until the run is over.
    auto dir = FreshDataDir("hostile-locked");
    const std::string path = (dir / "prefs.db").string();
    {
        Store s;
        s.Open(path);
        s.SetInt("coins", 500);
        s.SetInt("tutorialPassed", 1);
        ASSERT_TRUE(s.Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The update sets each value to itself, so the transaction writes without altering any
    // progress. It is not committed, and closing the connection rolls it back.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto run = RunDriver({"frames 2", "log", "quit"}, dir);
    // Closed ahead of the assertions, so a failed one does not leave the file locked, and ahead of
    // the Store below, which has to read it.
    sqlite3_close(other);
    ASSERT_EQ(run.replies.size(), 3u) << run.stderrText.substr(0, 4000);
    EXPECT_NE(run.replies[1].find("held by another program"), std::string::npos) << run.replies[1];
    // A locked store must not be taken for a damaged one: that would set the player's file aside
    // and start over from nothing.
    EXPECT_EQ(run.replies[1].find("unreadable"), std::string::npos) << run.replies[1];
    for (auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    Store again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("coins"), 500);
    EXPECT_EQ(again.GetInt("tutorialPassed"), 1);
}

// Named pipes in place of the store and the log: the game starts at once,
// the pipe in the store's place is set aside, and progress is kept again.
TEST(HostileInput, NamedPipesInPlaceOfTheStoreAndTheLogDoNotHoldTheGame) {
    // Opening a named pipe for reading or writing alone normally blocks until someone opens the
    // other end. Nobody does here, so a game that opened these as plain files would hang before
    // its first reply.
    auto dir = FreshDataDir("hostile-pipes");
    ASSERT_EQ(mkfifo((dir / "prefs.db").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir / "burger.log").c_str(), 0600), 0);
    auto run = RunDriver({"frames 2", "pref coins", "quit"}, dir);
    ASSERT_EQ(run.replies.size(), 3u) << run.stderrText.substr(0, 4000);
    EXPECT_EQ(run.replies[1], "0");
    // The pipe is moved and not deleted: it must turn up under a name starting with
    // "prefs.db.corrupt-" and still be a pipe.
    bool setAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir))
        setAside = setAside || (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0 && e.is_fifo());
    EXPECT_TRUE(setAside);
    // A new store has been made under the old name, so later progress goes into an ordinary file.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "prefs.db"));
    EXPECT_NE(run.stderrText.find("not a regular file"), std::string::npos);
}

}  // namespace
