// A save that fails during play, through the real binary: the screen says
// "进度无法保存" once, the game plays on, and the changes are written as soon as
// the file can be written again, without another change to carry them.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "DriverRun.hpp"

namespace {
// Another program writing to the store and not letting go: the game's saves
// find it busy, as they would a folder or disk that cannot take them.
struct Writer {
    explicit Writer(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        rc = sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE prefs SET value = value", nullptr, nullptr, nullptr);
    }
    ~Writer() { sqlite3_close(db); }  // rolls back and lets go
    sqlite3* db = nullptr;
    int rc = SQLITE_ERROR;
};
}  // namespace

TEST(SaveNotice, AFailedSaveIsSaidOnceAndTriedAgainUntilItIsWritten) {
    const auto dir = FreshDataDir("save-notice");
    DriverSession game(dir, "--seed 7");
    ASSERT_EQ(game.Ask("wait 3"), "ok");
    ASSERT_EQ(game.Ask("scene"), "MainScene");
    EXPECT_EQ(game.Ask("active SaveNoticeBanner"), "0");
    {
        Writer other((dir / "prefs.db").string());
        ASSERT_EQ(other.rc, SQLITE_OK) << sqlite3_errmsg(other.db);
        // The coins count up on the label, then are saved.
        ASSERT_EQ(game.Ask("call Canvas MenuManager AddCoinsTest 70"), "ok");
        ASSERT_EQ(game.Ask("wait 3"), "ok");
        EXPECT_EQ(game.Ask("active SaveNoticeBanner"), "1");
        EXPECT_EQ(game.Ask("text SaveNoticeText"), "进度无法保存");
        ASSERT_EQ(game.Ask("wait 7"), "ok");
        EXPECT_EQ(game.Ask("active SaveNoticeBanner"), "0") << "it goes by itself";
        ASSERT_EQ(game.Ask("call Canvas MenuManager AddCoinsTest 30"), "ok");
        ASSERT_EQ(game.Ask("wait 3"), "ok");
        EXPECT_EQ(game.Ask("active SaveNoticeBanner"), "0") << "said once";
        EXPECT_EQ(game.Ask("scene"), "MainScene") << "and the game plays on";
    }
    // Free again: the next try writes what waited, with no change to carry it.
    ASSERT_EQ(game.Ask("wait 6"), "ok");
    const std::string path = (dir / "prefs.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 100);
    sqlite3_finalize(st);
    sqlite3_close(db);
}
