// Starting over from the settings, through the real binary: it asks twice
// (either no leaves everything), names the backup it kept, and the game then
// starts again as a first launch on a fresh store, with the player's
// settings (consent, sound) kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DriverRun.hpp"

namespace fs = std::filesystem;

namespace {
bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
}  // namespace

TEST(StartOver, AsksTwiceKeepsADatedBackupAndStartsAgainFresh) {
    const auto dir = FreshDataDir("start-over");
    // A player with coins and the sound off, who agreed to the policy on the first launch.
    auto first = RunDriverWith({"wait 3", "tap PrivacyCanvas/PrivacyView/PrivacyPanel/ButtonAgree", "wait 5",
                                "call Canvas MenuManager AddCoinsTest 300", "wait 1", "tap ButtonSettings", "wait 1",
                                "tap ButtonSound", "pref coins", "pref SoundOn"},
                               dir, "--seed 7");
    ASSERT_EQ(first.replies.size(), 10u) << first.stderrText;
    ASSERT_EQ(first.replies[8], "300");
    ASSERT_EQ(first.replies[9], "0");

    auto run = RunDriverWith(
        {"wait 8", "scene", "tap ButtonSettings", "wait 1",
         // No at the first question, then no at the second: nothing changes.
         "tap ButtonStartOver", "active StartOverQuestion", "tap ButtonStartOverNo", "active StartOverQuestion",
         "tap ButtonStartOver", "tap ButtonStartOverYes", "active StartOverAgain", "tap ButtonStartOverAgainNo",
         "active StartOverAgain", "pref coins",
         // Yes and yes.
         "tap ButtonStartOver", "tap ButtonStartOverYes", "tap ButtonStartOverAgainYes", "active StartOverResult",
         "text StartOverResultText", "log", "tap ButtonStartOverOk", "wait 10", "scene", "pref coins", "pref SoundOn",
         "get GlobalVariables.coins", "active Canvas/PopUps/PopUpSettings"},
        dir, "--seed 7");
    ASSERT_EQ(run.replies.size(), 27u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "MainScene") << "the consent stood";
    EXPECT_EQ(run.replies[5], "1");
    EXPECT_EQ(run.replies[7], "0");
    EXPECT_EQ(run.replies[10], "1") << "a second question";
    EXPECT_EQ(run.replies[12], "0");
    EXPECT_EQ(run.replies[13], "300") << "a no changes nothing";
    EXPECT_EQ(run.replies[17], "1");
    const std::string& said = run.replies[18];
    EXPECT_TRUE(Has(said, "prefs.db.reset-")) << said;
    EXPECT_TRUE(Has(said, dir.string())) << said;
    EXPECT_TRUE(Has(run.replies[19], "the progress before is kept as " + (dir / "prefs.db.reset-").string()))
        << run.replies[19];
    EXPECT_EQ(run.replies[22], "MainScene") << "the game started again, past the consent";
    EXPECT_EQ(run.replies[23], "0");
    EXPECT_EQ(run.replies[24], "0") << "the sound switch is a setting: kept";
    EXPECT_EQ(run.replies[25], "0");
    EXPECT_EQ(run.replies[26], "0") << "a fresh main menu";

    // The backup is the store as it was: rename it back and the coins return.
    fs::path backup;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.db.reset-", 0) == 0) backup = e.path();
    ASSERT_FALSE(backup.empty());
    for (const char* gone : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::remove(dir / gone);
    fs::rename(backup, dir / "prefs.db");
    auto back = RunDriver({"pref coins"}, dir);
    ASSERT_EQ(back.replies.size(), 1u) << back.stderrText;
    EXPECT_EQ(back.replies[0], "300");
}
