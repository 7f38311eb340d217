#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"

namespace fs = std::filesystem;

namespace {

class StoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "burger-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (fs::path(dir) / "prefs.db").string();
        Log::TakeRecent();
    }
    void TearDown() override {
        WallClock::UseSystem();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> FilesWith(const std::string& part) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path().filename().string());
        return out;
    }
    static bool Logged(const std::string& part) {
        for (auto& l : Log::TakeRecent())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void WriteFile(const std::string& p, const std::string& bytes) const {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    std::string dir, path;
};

TEST_F(StoreFile, AllKindsAndDeletesSurviveReopen) {
    {
        Store s;
        s.Open(path);
        s.SetInt("coins", 250);
        s.SetInt("negative", -2147483647 - 1);
        s.SetFloat("ChefTimer", 7199.5f);
        s.SetFloat("tenth", 0.1f);
        s.SetString("VremeQuit", "12/29/2026 10:14:46 PM");
        s.SetString("Agree to the privacy policy", "Agreed");
        s.SetString("标题", "新食材！");
        s.SetString("empty", "");
        s.SetInt("kind changes", 1);
        s.SetInt("gone", 5);
        ASSERT_TRUE(s.Save());
        s.DeleteKey("gone");
        s.SetString("kind changes", "now a text");
        ASSERT_TRUE(s.Save());
    }
    Store s;
    s.Open(path);
    EXPECT_EQ(s.GetInt("coins"), 250);
    EXPECT_EQ(s.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(s.GetFloat("ChefTimer"), 7199.5f);
    EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(s.GetString("VremeQuit"), "12/29/2026 10:14:46 PM");
    EXPECT_EQ(s.GetString("Agree to the privacy policy"), "Agreed");
    EXPECT_EQ(s.GetString("标题"), "新食材！");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "fallback"), "");
    EXPECT_EQ(s.GetString("kind changes"), "now a text");
    EXPECT_EQ(s.GetInt("kind changes", -7), -7);  // a text does not read as an int
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("gone"), 0);
    EXPECT_EQ(s.GetFloat("missing"), 0.0f);
    EXPECT_EQ(s.GetString("missing"), "");
    EXPECT_EQ(s.values().size(), 9u);
    EXPECT_TRUE(FilesWith("corrupt").empty());
}

TEST_F(StoreFile, OnlySavedWritesSurviveReopen) {
    {
        Store s;
        s.Open(path);
        s.SetInt("saved", 1);
        s.SetInt("deleted later", 2);
        ASSERT_TRUE(s.Save());
        s.SetInt("saved", 99);
        s.SetInt("never saved", 3);
        s.DeleteKey("deleted later");
    }  // closed without a save
    {
        Store s;
        s.Open(path);
        EXPECT_EQ(s.GetInt("saved"), 1);
        EXPECT_FALSE(s.HasKey("never saved"));
        EXPECT_EQ(s.GetInt("deleted later"), 2);
        s.DeleteAll();
        ASSERT_TRUE(s.Save());
    }
    Store s;
    s.Open(path);
    EXPECT_TRUE(s.values().empty());
}

// A writer killed at a random moment, mid-save or between saves, leaves every
// value of its last completed save, and never a file that has to be moved aside.
TEST_F(StoreFile, KilledWriterKeepsItsLastCompletedSave) {
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Store s;
            s.Open(path);
            for (int n = s.GetInt("n") + 1;; ++n) {
                s.SetInt("n", n);
                s.SetString("text", "save " + std::to_string(n));
                s.SetFloat("half", float(n) * 0.5f);
                for (int k = 0; k < 4; ++k) s.SetInt("key" + std::to_string(k), n + k);
                if (n % 7 == 0) s.DeleteKey("odd");
                else s.SetInt("odd", n);
                if (!s.Save()) _exit(2);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
            }
        }
        close(fds[1]);
        const int reportsBeforeKill = std::uniform_int_distribution<int>(3, 300)(rng);
        int last = -1, reports = 0, n = 0;
        while (reports < reportsBeforeKill && read(fds[0], &n, sizeof n) == sizeof n) {
            last = n;
            ++reports;
        }
        // A little more work on our side so the kill lands anywhere in a save.
        volatile int spin = 0;
        for (int i = std::uniform_int_distribution<int>(0, 200000)(rng); i > 0; --i) spin = spin + 1;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        while (read(fds[0], &n, sizeof n) == sizeof n) last = n;  // saves reported before it died
        close(fds[0]);
        ASSERT_EQ(reports, reportsBeforeKill) << "the writer stopped on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status));

        Store s;
        s.Open(path);
        const int saved = s.GetInt("n");
        // The save after the last report may have completed before the kill.
        EXPECT_GE(saved, last);
        EXPECT_LE(saved, last + 1);
        EXPECT_EQ(s.GetString("text"), "save " + std::to_string(saved));
        EXPECT_EQ(s.GetFloat("half"), float(saved) * 0.5f);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(s.GetInt("key" + std::to_string(k)), saved + k);
        EXPECT_EQ(s.HasKey("odd"), saved % 7 != 0);
        EXPECT_TRUE(FilesWith("corrupt").empty());
    }
}

struct BrokenFile {
    const char* name;
    void (*make)(const std::string& path);
};

void Garbage(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "this is not a settings store, just some bytes \x01\x02\x03";
    std::ofstream(path + "-wal", std::ios::binary) << "stray journal";
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void OtherDatabase(const std::string& path) { Exec(path, "CREATE TABLE scores(name TEXT, points INTEGER)"); }

void WrongColumns(const std::string& path) { Exec(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }

// A real store whose data pages were overwritten on disk.
void DamagedPages(const std::string& path) {
    {
        Store s;
        s.Open(path);
        for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
        s.Save();
    }
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    for (int page = 1; page < 8; ++page) {
        f.seekp(page * 4096 + 16);
        f << std::string(3000, '\xAB');
    }
}

class BrokenStore : public StoreFile, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenStore, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(path);
    const std::string before = ReadBytes(path);
    const bool hadWal = fs::exists(path + "-wal");
    WallClock::Set({2026, 12, 29, 22, 14, 46});
    Log::TakeRecent();

    Store s;
    s.Open(path);
    const std::string aside = path + ".corrupt-20261229-221446";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_TRUE(ReadBytes(aside) == before) << "the moved file differs from the broken one";
    if (hadWal) {
        EXPECT_TRUE(fs::exists(aside + "-wal"));
    }
    EXPECT_TRUE(Logged("moved it to " + aside));
    EXPECT_TRUE(s.values().empty());

    s.SetInt("coins", 10);
    ASSERT_TRUE(s.Save());
    Store again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("coins"), 10);

    // A second broken file on the same second does not overwrite the first.
    again.Close();
    s.Close();
    Garbage(path);
    Store third;
    third.Open(path);
    EXPECT_TRUE(fs::exists(aside + "-2"));
    EXPECT_TRUE(ReadBytes(aside) == before) << "the moved file differs from the broken one";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BrokenStore,
                         ::testing::Values(BrokenFile{"Garbage", Garbage}, BrokenFile{"OtherDatabase", OtherDatabase},
                                           BrokenFile{"WrongColumns", WrongColumns},
                                           BrokenFile{"DamagedPages", DamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFile, FailedSaveIsReportedAndRetried) {
    Store s;
    s.Open(path);
    s.SetInt("coins", 1);
    ASSERT_TRUE(s.Save());

    // Another writer holds the file while we save.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.SetInt("coins", 2);
    Log::TakeRecent();
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(Logged("saving " + path + " failed"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(s.Save());  // the change was kept for the next save
    Store again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("coins"), 2);
}

TEST(Store, CurrentFallsBackToAProcessWideMemoryStore) {
    Store::SetCurrent(nullptr);
    Store& fallback = Store::Current();
    fallback.SetInt("probe", 3);
    EXPECT_TRUE(fallback.Save());
    EXPECT_EQ(Store::Current().GetInt("probe"), 3);
    {
        Store mine;
        Store::SetCurrent(&mine);
        EXPECT_EQ(&Store::Current(), &mine);
        EXPECT_FALSE(Store::Current().HasKey("probe"));
    }
    // A store that goes away stops being current.
    EXPECT_EQ(&Store::Current(), &fallback);
    fallback.DeleteKey("probe");
}

TEST(Store, FormatsValuesForTheDriver) {
    EXPECT_EQ(Store::Format(Store::Value(-42)), "-42");
    EXPECT_EQ(Store::Format(Store::Value(7200.0f)), "7200");
    EXPECT_EQ(Store::Format(Store::Value(0.1f)), "0.1");
    EXPECT_EQ(Store::Format(Store::Value(3599.5f)), "3599.5");
    EXPECT_EQ(Store::Format(Store::Value(1e-7f)), "1e-07");
    EXPECT_EQ(Store::Format(Store::Value(std::string("12/29/2026 10:14:46 PM"))), "12/29/2026 10:14:46 PM");
}

}  // namespace
