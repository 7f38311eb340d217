#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StoreLocker.hpp"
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
            if (e.path().filename().string().find(part) != std::string::npos)
                out.push_back(e.path().filename().string());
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

// What a later version may add to the file (a column, a table, an index) is
// its business: the keys this version knows are read, the rest is kept, and
// the file is never taken for a broken one.
TEST_F(StoreFile, AStoreFromANewerVersionIsReadAndItsAdditionsKept) {
    {
        Store s;
        s.Open(path);
        s.SetInt("coins", 4321);
        s.SetInt("tutorialPassed", 1);
        ASSERT_TRUE(s.Save());
    }
    Sql("ALTER TABLE prefs ADD COLUMN changed INTEGER DEFAULT 0;"
        "CREATE TABLE outfits(name TEXT PRIMARY KEY, worn INTEGER);"
        "INSERT INTO outfits VALUES('apron', 1);"
        "CREATE INDEX prefs_by_kind ON prefs(kind);"
        "UPDATE prefs SET changed = 7 WHERE key = 'coins';");
    Log::TakeRecent();
    {
        Store s;
        s.Open(path);
        EXPECT_EQ(s.GetInt("coins"), 4321);
        EXPECT_EQ(s.GetInt("tutorialPassed"), 1);
        s.SetInt("coins", 5000);
        s.SetInt("new key", 3);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_TRUE(FilesWith("corrupt").empty());
    EXPECT_FALSE(Logged("unreadable"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    auto one = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out = "?";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    EXPECT_EQ(one("SELECT worn FROM outfits WHERE name = 'apron'"), "1");
    EXPECT_EQ(one("SELECT changed FROM prefs WHERE key = 'coins'"), "7");
    EXPECT_EQ(one("SELECT value FROM prefs WHERE key = 'coins'"), "5000");
    EXPECT_EQ(one("SELECT count(*) FROM sqlite_master WHERE name = 'prefs_by_kind'"), "1");
    sqlite3_close(db);
}

// One value the game cannot read costs only that key: it reads as missing
// with a line naming it, a number past the range is held at its end, a number
// written as text reads as that number, and every other key keeps its value.
TEST_F(StoreFile, EachValueIsReadOnItsOwn) {
    struct Case {
        const char* name;
        const char* sql;  // sets the coins row
        bool kept;
        int coins;
        const char* logged;
    };
    const Case cases[] = {
        {"PastTheRange", "UPDATE prefs SET value = 5000000000 WHERE key = 'coins'", true, 2147483647,
         "\"coins\" 5000000000 is past the range"},
        {"BelowTheRange", "UPDATE prefs SET value = -5000000000 WHERE key = 'coins'", true, -2147483647 - 1,
         "\"coins\" -5000000000 is past the range"},
        {"NumericText", "UPDATE prefs SET value = ' 1500' WHERE key = 'coins'", true, 1500, "written as text"},
        {"Decimal", "UPDATE prefs SET value = 12.75 WHERE key = 'coins'", true, 13, "written as a decimal"},
        {"Text", "UPDATE prefs SET value = 'lots' WHERE key = 'coins'", false, 0, "\"coins\" is unreadable"},
        {"Null", "UPDATE prefs SET value = NULL WHERE key = 'coins'", false, 0, "\"coins\" is unreadable (no value"},
        {"Blob", "UPDATE prefs SET value = x'0102' WHERE key = 'coins'", false, 0, "\"coins\" is unreadable (a blob"},
        {"UnknownKind", "UPDATE prefs SET kind = 9 WHERE key = 'coins'", false, 0, "kind 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        {
            Store s;
            s.Open(path);
            s.SetInt("coins", 900);
            s.SetInt("tutorialPassed", 1);
            s.SetString("AllLevels", "3!2!0");
            s.SetFloat("ChefTimer", 12.5f);
            ASSERT_TRUE(s.Save());
        }
        Sql(c.sql);
        Log::TakeRecent();
        Store s;
        s.Open(path);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(s.HasKey("coins"), c.kept);
        EXPECT_EQ(s.GetInt("coins"), c.coins);
        EXPECT_EQ(s.GetInt("tutorialPassed"), 1);
        EXPECT_EQ(s.GetString("AllLevels"), "3!2!0");
        EXPECT_EQ(s.GetFloat("ChefTimer"), 12.5f);
        EXPECT_TRUE(FilesWith("corrupt").empty());
    }
}

// SQLite's own file layer stops at 512 bytes of file name; the system's
// paths go to 4096, and the store opens at any of them.
TEST_F(StoreFile, OpensWhateverTheLengthOfItsPath) {
    for (size_t length : {size_t(400), size_t(498), size_t(600), size_t(3000)}) {
        SCOPED_TRACE(length);
        fs::path folder = dir;
        while (folder.string().size() + 1 < length) {
            const size_t room = length - folder.string().size() - 1;
            folder /= std::string(std::min<size_t>(room, 200), 'd');
        }
        ASSERT_EQ(folder.string().size(), length);
        fs::create_directories(folder);
        const std::string at = (folder / "prefs.db").string();
        Log::TakeRecent();
        {
            Store s;
            s.Open(at);
            EXPECT_TRUE(s.writable());
            s.SetInt("coins", int(length));
            EXPECT_TRUE(s.Save());
        }
        EXPECT_FALSE(Logged("Store:"));
        Store s;
        s.Open(at);
        EXPECT_EQ(s.GetInt("coins"), int(length));
        EXPECT_TRUE(fs::exists(at));
    }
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

// A file that is fine but cannot be used right now keeps every byte and is
// never reported as unreadable.
class SickMachine : public StoreFile {
protected:
    void SetUp() override {
        StoreFile::SetUp();
        Store s;
        s.Open(path);
        s.SetInt("coins", 123);
        s.SetString("AllLevels", "3!2!1");
        ASSERT_TRUE(s.Save());
    }
    void ExpectUntouched(const std::string& before) {
        EXPECT_TRUE(ReadBytes(path) == before) << "the store file was changed";
        EXPECT_TRUE(FilesWith("corrupt").empty());
    }
    static bool NoneSay(const std::vector<std::string>& lines, const std::string& part) {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return false;
        return true;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    // What a later launch reads, and nothing was set aside.
    void ExpectStored(int coins, const std::string& allLevels) {
        EXPECT_TRUE(FilesWith("corrupt").empty());
        Store again;
        again.Open(path);
        EXPECT_EQ(again.GetInt("coins"), coins);
        EXPECT_EQ(again.GetString("AllLevels"), allLevels);
    }
};

TEST_F(SickMachine, LockHeldPastTheWaitLeavesTheFileAndItsProgress) {
    const std::string before = ReadBytes(path);
    StoreLocker other(path);
    {
        sqlite3* probe = nullptr;
        sqlite3_open(path.c_str(), &probe);
        ASSERT_EQ(sqlite3_exec(probe, "SELECT * FROM prefs", nullptr, nullptr, nullptr), SQLITE_BUSY)
            << "the lock does not hold";
        sqlite3_close(probe);
    }
    Log::TakeRecent();
    Store s;
    s.SetLockWait(100);
    s.Open(path);
    auto lines = Log::TakeRecent();
    EXPECT_EQ(Count(lines, "held by another program"), 1);
    EXPECT_TRUE(NoneSay(lines, "unreadable"));
    EXPECT_TRUE(s.busy());
    EXPECT_FALSE(s.HasKey("coins"));
    // What this session does is never written over progress it could not read.
    s.SetInt("coins", 0);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    lines = Log::TakeRecent();
    EXPECT_EQ(Count(lines, "saving " + path + " failed"), 1);
    EXPECT_EQ(Count(lines, "written by the next save"), 0) << "a save that never comes is not promised";
    // Tried again while it is held: still waiting, and said only once.
    EXPECT_FALSE(s.TryAgain());
    EXPECT_TRUE(s.busy());
    EXPECT_TRUE(NoneSay(Log::TakeRecent(), "held by another program"));
    ExpectUntouched(before);
    other.Release();
    // Once free, the file is read; the change made without it is dropped, and said so.
    EXPECT_TRUE(s.TryAgain());
    EXPECT_FALSE(s.busy());
    lines = Log::TakeRecent();
    EXPECT_EQ(Count(lines, "is free again"), 1);
    EXPECT_EQ(Count(lines, "1 change(s) made while the file was held are dropped"), 1);
    EXPECT_EQ(s.GetInt("coins"), 123);
    s.SetInt("coins", 130);
    EXPECT_TRUE(s.Save());
    s.Close();
    ExpectStored(130, "3!2!1");
}

TEST_F(SickMachine, LockReleasedWithinTheWaitIsWaitedFor) {
    StoreLocker other(path);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.Release();
    });
    Store s;
    s.SetLockWait(30000);
    s.Open(path);
    release.join();
    EXPECT_EQ(s.GetInt("coins"), 123);
    EXPECT_TRUE(s.writable());
    EXPECT_TRUE(FilesWith("corrupt").empty());
}

// Runs body in a child process and returns its exit code (or -signal).
int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        alarm(30);  // a child that blocks fails instead of hanging the run
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Writes past a file-size limit fail as on a full disk: the limit is set in a
// child process with the signal ignored, then lifted as if space returned.
void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
}
void LiftFileSizeLimit() {
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = lim.rlim_max;
    setrlimit(RLIMIT_FSIZE, &lim);
}

TEST_F(SickMachine, FullDiskKeepsChangesInMemoryUntilSpaceReturns) {
    int code = InChild([&] {
        Log::SetEcho(false);
        Store s;
        s.Open(path);
        if (s.GetInt("coins") != 123) return 10;
        LimitFileSize(1);
        Log::TakeRecent();
        for (int i = 0; i < 3; ++i) {
            s.SetInt("coins", 200 + i);
            s.SetString("AllLevels", std::string(5000, char('a' + i)));
            if (s.Save()) return 11;
        }
        auto lines = Log::TakeRecent();
        if (Count(lines, "saving " + path + " failed") != 1) return 12;
        if (!NoneSay(lines, "unreadable")) return 13;
        if (s.GetInt("coins") != 202) return 14;
        LiftFileSizeLimit();
        if (!s.Save()) return 15;
        if (Count(Log::TakeRecent(), "written again") != 1) return 16;
        return 0;
    });
    ASSERT_EQ(code, 0);
    ExpectStored(202, std::string(5000, 'c'));
}

TEST_F(SickMachine, FullDiskAtStartReadsTheProgressAndWritesItLater) {
    const std::string before = ReadBytes(path);
    int code = InChild([&] {
        Log::SetEcho(false);
        LimitFileSize(1);
        Log::TakeRecent();
        Store s;
        s.Open(path);
        auto lines = Log::TakeRecent();
        if (!NoneSay(lines, "unreadable")) return 10;
        if (s.GetInt("coins") != 123 || s.GetString("AllLevels") != "3!2!1") return 11;
        s.SetInt("coins", 130);
        if (s.Save()) return 12;
        if (ReadBytes(path) != before) return 13;
        LiftFileSizeLimit();
        if (!s.Save()) return 14;
        return 0;
    });
    ASSERT_EQ(code, 0);
    ExpectStored(130, "3!2!1");
}

// A read-only file, or one in a read-only folder: root writes anyway, so a
// root run switches the child to an ordinary user that owns the files.
struct ReadOnlyCase {
    const char* name;
    bool folder;
};
class ReadOnlyStore : public SickMachine, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, IsReadAndWrittenOnceItIsWritableAgain) {
    const bool folder = GetParam().folder;
    const uid_t user = getuid() == 0 ? 65534 : getuid();
    const gid_t group = getuid() == 0 ? 65534 : getgid();
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir)) chown(e.path().c_str(), user, group);
    ASSERT_EQ(chown(dir.c_str(), user, group), 0);
    const std::string before = ReadBytes(path);
    int code = InChild([&] {
        if (getuid() == 0 && (setgid(group) != 0 || setuid(user) != 0)) return 77;
        Log::SetEcho(false);
        chmod(path.c_str(), 0444);
        if (folder) chmod(dir.c_str(), 0555);
        if (access(path.c_str(), W_OK) == 0) return 77;  // this machine cannot show it
        Log::TakeRecent();
        Store s;
        s.Open(path);
        auto lines = Log::TakeRecent();
        if (Count(lines, "cannot be written now") != 1 || !NoneSay(lines, "unreadable")) return 10;
        if (s.GetInt("coins") != 123 || s.GetString("AllLevels") != "3!2!1") return 11;
        s.SetInt("coins", 140);
        if (s.Save()) return 12;
        if (ReadBytes(path) != before) return 13;
        // Reading made its journal files beside it, read-only like the file.
        chmod(dir.c_str(), 0755);
        for (const char* suffix : {"", "-wal", "-shm"}) chmod((path + suffix).c_str(), 0644);
        if (!s.Save()) return 14;
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "read-only files cannot be shown on this machine";
    ASSERT_EQ(code, 0);
    ExpectStored(140, "3!2!1");
}

// A read-only folder whose write-ahead log holds newer progress and has no
// shared-memory file beside it: the log cannot be read there, so the older
// main file is shown, the log says so, and both files stay as they are.
TEST_F(SickMachine, ReadOnlyFolderWithAnUnreadableLogSaysItShowsOlderProgress) {
    const fs::path copy = fs::path(dir) / "copy";
    fs::create_directory(copy);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "UPDATE prefs SET value = 200 WHERE key = 'coins'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    fs::copy_file(path, copy / "prefs.db");
    fs::copy_file(path + "-wal", copy / "prefs.db-wal");
    sqlite3_close(writer);
    const std::string copied = (copy / "prefs.db").string();
    const std::string wal = ReadBytes(copied + "-wal");
    ASSERT_FALSE(wal.empty());
    const uid_t user = getuid() == 0 ? 65534 : getuid();
    const gid_t group = getuid() == 0 ? 65534 : getgid();
    for (auto& e : fs::directory_iterator(copy)) chown(e.path().c_str(), user, group);
    ASSERT_EQ(chown(copy.c_str(), user, group), 0);
    ASSERT_EQ(chown(dir.c_str(), user, group), 0);
    int code = InChild([&] {
        if (getuid() == 0 && (setgid(group) != 0 || setuid(user) != 0)) return 77;
        Log::SetEcho(false);
        chmod(copy.c_str(), 0555);
        if (access(copy.c_str(), W_OK) == 0) return 77;  // this machine cannot show it
        Log::TakeRecent();
        Store s;
        s.Open(copied);
        auto lines = Log::TakeRecent();
        if (Count(lines, "-wal holds changes that cannot be read here") != 1) return 10;
        if (s.GetInt("coins") != 123) return 11;
        if (fs::exists(copied + "-shm") || ReadBytes(copied + "-wal") != wal) return 12;
        return 0;
    });
    chmod(copy.c_str(), 0755);
    if (code == 77) GTEST_SKIP() << "read-only folders cannot be shown on this machine";
    ASSERT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadOnlyStore,
                         ::testing::Values(ReadOnlyCase{"File", false}, ReadOnlyCase{"Folder", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Something that is not a file at all in the store's place: opened without
// blocking, moved aside, and a fresh store started.
TEST_F(StoreFile, NamedPipeOrFolderInPlaceIsSetAsideWithoutBlocking) {
    for (bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "named pipe" : "folder");
        fs::remove_all(path);
        for (auto& f : FilesWith("corrupt")) fs::remove_all(fs::path(dir) / f);
        if (pipe) ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else fs::create_directory(path);
        int code = InChild([&] {
            Log::SetEcho(false);
            Store s;
            s.Open(path);
            if (!Logged("not a regular file")) return 10;
            s.SetInt("coins", 5);
            return s.Save() ? 0 : 11;
        });
        ASSERT_EQ(code, 0) << "the store blocked or failed (a negative code is the signal that stopped it)";
        ASSERT_EQ(FilesWith("corrupt").size(), 1u);
        EXPECT_EQ(fs::is_fifo(fs::path(dir) / FilesWith("corrupt")[0]), pipe);
        Store again;
        again.Open(path);
        EXPECT_EQ(again.GetInt("coins"), 5);
    }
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

// Starting over keeps every change made so far in one dated backup beside the
// store (with no journal files of its own left behind), and begins a fresh
// store that holds only the keys asked to be kept.
TEST_F(StoreFile, StartingOverKeepsTheProgressAsADatedBackup) {
    WallClock::Set(DateTime{2027, 1, 5, 9, 30, 15});
    Store s;
    s.Open(path);
    s.SetInt("coins", 4200);
    s.SetString("AllLevels", "3!3!2");
    s.SetInt("SoundOn", 0);
    ASSERT_TRUE(s.Save());
    s.SetInt("coins", 4300);  // not saved yet: the backup holds it too
    std::string backup, why;
    ASSERT_TRUE(s.StartOver({"SoundOn", "not stored"}, backup, why)) << why;
    EXPECT_EQ(backup, path + ".reset-20270105-093015");
    EXPECT_TRUE(Logged("kept as " + backup));
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetInt("SoundOn", 1), 0);
    EXPECT_FALSE(s.HasKey("not stored"));
    EXPECT_FALSE(fs::exists(backup + "-wal"));

    Store again;  // the next launch: the fresh store
    again.Open(path);
    EXPECT_FALSE(again.HasKey("coins"));
    EXPECT_EQ(again.GetInt("SoundOn", 1), 0);
    {
        Store old;  // the backup opens as the store it was
        old.Open(backup);
        EXPECT_EQ(old.GetInt("coins"), 4300);
        EXPECT_EQ(old.GetString("AllLevels"), "3!3!2");
    }

    // A second start over in the same second gets a name of its own.
    std::string second;
    ASSERT_TRUE(again.StartOver({}, second, why)) << why;
    EXPECT_NE(second, backup);
    EXPECT_TRUE(fs::exists(second) && fs::exists(backup));
}

// A store with no file behind it cannot be kept aside: it says so, and keeps
// what it holds.
TEST_F(StoreFile, StartingOverWithoutAFileChangesNothing) {
    Store memoryOnly;
    memoryOnly.SetInt("coins", 50);
    std::string backup, why;
    EXPECT_FALSE(memoryOnly.StartOver({}, backup, why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(backup.empty());
    EXPECT_EQ(memoryOnly.GetInt("coins"), 50);
}
