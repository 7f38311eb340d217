/*
 * Sends command scripts to the game's driver and compares the replies by position: each answered
 * command gives one reply, so a reply's index is its command's index in the script. Most tests
 * launch the game through RunDriver on a fresh data folder, and some launch it twice, to see what
 * one run leaves for the next or whether two runs agree. Commands placed after the one that ends a
 * run show, by their missing replies, that it really ended there. The last test holds engine and
 * driver in its own process, because it must go on asking after the game has quit.
 */
#include <gtest/gtest.h>

#include "DriverRun.hpp"
#include "TestScene.hpp"
#include "game/Driver.hpp"

namespace {
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
}  // namespace

TEST(Driver, AnswersEveryCommandWithOneLine) {
    auto dir = FreshDataDir("driver");
    std::vector<std::string> script = {
        "frames 2",  // 0
        "get GlobalVariables.numberOfWorldSelected",  // 1
        "set GlobalVariables.currentLevel 12",  // 2
        "get GlobalVariables.currentLevel",  // 3
        "pref coins",  // 4
        "pref maxLevelWorld1 ",  // 5 (the key ends in a blank)
        "pref maxLevelWorld1",  // 6
        "prefs",  // 7
        "nonsense here",  // 8
        "tap Nowhere/Button",  // 9
        "get NoSuchType.field",  // 10
        "wait 0.5",  // 11
        "active GlobalVariables",  // 12
        "log",  // 13
        "exit",  // 14
        "scene",  // not answered: the driver has ended
    };
    auto run = RunDriver(script, dir);
    // An ASSERT, since the lines below index into the replies and a short run would read past the
    // end. Sixteen commands give fifteen replies, the last one for "exit".
    ASSERT_EQ(run.replies.size(), 15u) << run.stderrText;
    EXPECT_EQ(run.replies[0], "ok");
    EXPECT_EQ(run.replies[1], "1");
    EXPECT_EQ(run.replies[2], "ok");
    EXPECT_EQ(run.replies[3], "12");
    EXPECT_EQ(run.replies[4], "0");
    // The two lookups differ in the trailing blank alone: with it the key is found, without it the
    // reply is "missing". A driver that trimmed its input would break this pair.
    EXPECT_EQ(run.replies[5], "0");
    EXPECT_EQ(run.replies[6], "missing");
    EXPECT_TRUE(Contains(run.replies[7], "AllLevels=0!-1!-1")) << run.replies[7];
    // The whole store has to fit into one reply, so its entries are joined with " | " instead of
    // line breaks.
    EXPECT_TRUE(Contains(run.replies[7], " | coins=0")) << run.replies[7];
    EXPECT_EQ(run.replies[8], "error: unknown command \"nonsense\"");
    EXPECT_EQ(run.replies[9], "error: no button at \"Nowhere/Button\"");
    EXPECT_EQ(run.replies[10], "error: no component type NoSuchType");
    // The three errors before this did not end the run; a failed command costs its own reply and
    // nothing more.
    EXPECT_EQ(run.replies[11], "ok");
    EXPECT_EQ(run.replies[12], "1");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(Driver, QuitSavesAndTheNextLaunchReadsTheStore) {
    auto dir = FreshDataDir("quit");
    auto first =
        RunDriver({"frames 2", "clock 2026-12-29 22:14:46", "set GlobalVariables.coins 250", "quit", "scene"}, dir);
    // Five commands, four replies: "quit" is still answered, and the "scene" behind it is not.
    ASSERT_EQ(first.replies.size(), 4u) << first.stderrText;
    EXPECT_EQ(first.replies[3], "ok");
    auto second = RunDriver({"pref VremeQuit", "pref ChefTimer", "frames 1", "get GlobalVariables.coins"}, dir);
    ASSERT_EQ(second.replies.size(), 4u) << second.stderrText;
    // The clock was set in the first run only, so this value can come from nowhere but the store.
    // 22:14:46 on 2026-12-29 is kept month first and on a twelve-hour clock.
    EXPECT_EQ(second.replies[0], "12/29/2026 10:14:46 PM");
    EXPECT_EQ(second.replies[1], "0");  // no championship played: no rest to carry over
    // Coins are stored when they change, not by setting the field.
    EXPECT_EQ(second.replies[3], "0");
}

TEST(Driver, HostCallbacksReachTheReceiverAndSentListsCommands) {
    auto dir = FreshDataDir("host");
    // "sent" is asked twice in a row because reading the list also empties it: the first reply
    // holds onReady, the second nothing. The JSON then goes in as the rest of the host command's
    // line.
    auto run =
        RunDriver({"frames 1", "sent", "sent", R"(host callChannel {"channelName":"vivo","moreGames":true})",
                   "get ClientIdeMessage.initChannel", "get ClientIdeMessage.moreGames", "host noSuchCallback x"},
                  dir);
    ASSERT_EQ(run.replies.size(), 7u) << run.stderrText;
    EXPECT_TRUE(Contains(run.replies[1], "onReady")) << run.replies[1];
    EXPECT_EQ(run.replies[2], "");
    EXPECT_EQ(run.replies[3], "ok");
    EXPECT_EQ(run.replies[4], "vivo");
    EXPECT_EQ(run.replies[5], "true");
    // Compared by its beginning, so the message may go on after the callback's name.
    EXPECT_EQ(run.replies[6].rfind("error: ClientIdeMessage has no host callback \"noSuchCallback\"", 0), 0u)
        << run.replies[6];
}

TEST(Driver, SameSeedSameCommandsSameReplies) {
    // The ingredients are read at index 6 and again at the end, after a random name has been drawn
    // and twenty more seconds have been played, so a difference that builds up slowly has time to
    // show.
    std::vector<std::string> script = {"wait 3",
                                       "scene",
                                       "set GlobalVariables.currentLevel 12",
                                       "load GamePlay",
                                       "call LevelGenerator LevelGenerator StartGame",
                                       "wait 2",
                                       "get LevelGenerator.ingredientsList",
                                       "get LevelGenerator.sideFoodOrders",
                                       "call LevelGenerator LevelGenerator GetRandomName",
                                       "wait 20",
                                       "get LevelGenerator.ingredientsList"};
    // Separate fresh folders keep the second run from starting on the first one's save; the seed
    // is what the two share.
    auto a = RunDriver(script, FreshDataDir("seedA"), "--seed 42");
    auto b = RunDriver(script, FreshDataDir("seedB"), "--seed 42");
    // Checking the size of one run is enough, since the comparison below then holds the other to
    // it.
    ASSERT_EQ(a.replies.size(), script.size()) << a.stderrText;
    EXPECT_EQ(a.replies, b.replies);
    // Two empty lists would be equal as well, so the list must have something in it for the
    // comparison to mean anything.
    EXPECT_FALSE(a.replies[6].empty());
}

TEST(Driver, LoadAnswersWithTheLoadsOwnResult) {
    auto dir = FreshDataDir("driver-load");
    auto run = RunDriver(
        {"wait 1", "scene", "load NoSuchScene", "scene", "load ../MainScene", "load MainScene", "scene"}, dir);
    ASSERT_EQ(run.replies.size(), 7u) << run.stderrText;
    // The starting scene is remembered and not spelled out, as the test only needs it to be the
    // same after the failed load.
    const std::string before = run.replies[1];
    EXPECT_EQ(run.replies[2].rfind("error: ", 0), 0u) << run.replies[2];
    EXPECT_TRUE(Contains(run.replies[2], "NoSuchScene")) << run.replies[2];
    EXPECT_EQ(run.replies[3], before) << "a failed load leaves the scene as it was";
    // A path is refused for its form, with a message of its own, although a scene called MainScene
    // exists and loads in the next command.
    EXPECT_EQ(run.replies[4], "error: \"../MainScene\" is not a scene name (names inside the scenes folder only)");
    EXPECT_EQ(run.replies[5], "ok");
    EXPECT_EQ(run.replies[6], "MainScene");
}

TEST(Driver, OpeningALinkIsLoggedHeadless) {
    auto dir = FreshDataDir("driver-link");
    auto run = RunDriver(
        {"load MainScene", "wait 0.5", "log", "call Canvas/PopUps/PopUpRate Rate RateClicked 5", "wait 0.5", "log"},
        dir);
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText;
    EXPECT_EQ(run.replies[3], "ok");
    // The log before the call is the baseline: with no link opened there, the line found in the
    // later log belongs to RateClicked.
    EXPECT_FALSE(Contains(run.replies[2], "opening ")) << run.replies[2];
    EXPECT_TRUE(Contains(run.replies[5], "opening market://")) << run.replies[5];
}

// The logout's countdown quits the game: headless, the process ends after the
// command during which it quit.
TEST(Driver, TheGameQuittingByItselfEndsTheHeadlessDriver) {
    auto dir = FreshDataDir("logout");
    auto run = RunDriver({"load MainScene", "call ChannelButtons ADEvent Logout", "wait 3", "scene", "exit"}, dir);
    // The quit falls within "wait 3", which still gets its "ok"; "scene" and "exit" are left
    // unanswered, so the zero exit code below is not the work of "exit".
    EXPECT_EQ(run.replies, (std::vector<std::string>{"ok", "ok", "ok"})) << run.stderrText;
    EXPECT_EQ(run.exitCode, 0);
}

// A driver that outlives the game (beside a window, or in-process) answers
// that it has quit instead of "ok"; its log can still be read.
TEST(Driver, AfterTheGameHasQuitCommandsSaySo) {
    // Declared before the driver and therefore destroyed after it.
    TestEngine t;
    Driver driver;
    // Shows that the driver works while the game runs, so the errors below are due to Quit().
    ASSERT_EQ(driver.Execute("frames 1"), "ok");
    t.engine->Quit();
    // "tap Canvas" and a second "quit" get the same answer as the rest, so the quit state is
    // reported ahead of any error of the command's own.
    for (const char* command : {"frames 1", "wait 1", "scene", "tap Canvas", "quit", "get GlobalVariables.coins"})
        EXPECT_EQ(driver.Execute(command), "error: the game has quit") << command;
    EXPECT_EQ(driver.Execute("log").rfind("error", 0), std::string::npos);
    // The game's end and the driver's end are separate states: after Quit() the driver still takes
    // commands, and "exit" is what finishes it.
    EXPECT_FALSE(driver.finished());
    EXPECT_EQ(driver.Execute("exit"), "ok");
    EXPECT_TRUE(driver.finished());
}
