#include "engine/Store.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Log.hpp"
#include "engine/TextUtil.hpp"
#include "engine/WallClock.hpp"

namespace fs = std::filesystem;

namespace {

enum Kind { KindInt = 0, KindFloat = 1, KindText = 2 };

Store* current = nullptr;

// Used while the engine has not set a store, so that game code and tests
// always have somewhere to read and write.
Store& Fallback() {
    static Store store;
    return store;
}

std::string ErrorOf(sqlite3* db, int rc) {
    std::string e = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return e + " (code " + std::to_string(rc) + ")";
}

int Exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) error = std::string(sql) + ": " + (msg ? msg : sqlite3_errstr(rc));
    sqlite3_free(msg);
    return rc;
}

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt*& stmt, std::string& error) {
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) error = std::string(sql) + ": " + ErrorOf(db, rc);
    return rc;
}

// Runs a statement that returns one text per row and collects the rows.
int Column(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (int rc = Prepare(db, sql, stmt, error); rc != SQLITE_OK) return rc;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto* t = sqlite3_column_text(stmt, 0);
        rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    if (rc != SQLITE_DONE) error = std::string(sql) + ": " + ErrorOf(db, rc);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Only these answers prove the content bad; a lock, a full disk, a
// read-only file or an I/O error says nothing about what the file holds.
bool Damage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

enum class FileKind { Missing, Store, Foreign, NotRegular, Unreadable };

// Looks at the file without ever blocking: a named pipe in its place would
// otherwise hold the game before its first frame.
FileKind Inspect(const std::string& path, std::string& error) {
    // A link in the store's place is not followed: it is not a store.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        int e = errno;
        if (e == ENOENT) return FileKind::Missing;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            error = "not a regular file";
            return FileKind::NotRegular;
        }
        error = std::strerror(e);
        return FileKind::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return FileKind::NotRegular;
    }
    char head[16] = {};
    ssize_t n;
    do n = ::read(fd, head, sizeof head);
    while (n < 0 && errno == EINTR);
    int e = errno;
    ::close(fd);
    if (n < 0) {
        error = std::strerror(e);
        return FileKind::Unreadable;
    }
    if (n > 0 && (n < 16 || std::memcmp(head, "SQLite format 3", 16) != 0)) {
        error = "not a database file";
        return FileKind::Foreign;
    }
    return FileKind::Store;
}

// What a damaged file makes SQLite say can run to pages: its first line, cut.
std::string Brief(const std::string& reason) {
    constexpr size_t kMaxReason = 200;
    std::string out = reason.substr(0, reason.find('\n'));
    if (out.size() > kMaxReason) out = out.substr(0, kMaxReason) + "...";
    return out;
}

// A file name as an SQLite URI path.
std::string Uri(const std::string& path, const char* query) {
    std::string out = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + query;
}

// SQLite's own file layer refuses a file name of 512 bytes or more, though
// the system takes 4096. A store in a folder with a longer name is opened
// through the folder's entry in /proc/self/fd (a descriptor held for the
// process), a short name for the same file; the journal files take their
// names from it, and the locks, which go by the file itself, hold across
// processes as with the full name. The layer's own name check would follow
// the entry back to the long name, so a copy of the layer takes these names
// as they are.
constexpr size_t kLongestName = 500;
constexpr std::string_view kDescriptorFolder = "/proc/self/fd/";

int FullPathnameAsGiven(sqlite3_vfs*, const char* name, int nOut, char* out) {
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    if (std::string_view(name).substr(0, kDescriptorFolder.size()) != kDescriptorFolder)
        return unix->xFullPathname(unix, name, nOut, out);
    const size_t n = std::strlen(name);
    if (n + 1 > size_t(nOut)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, n + 1);
    return SQLITE_OK;
}

struct FileName {
    std::string name;  // what SQLite opens
    const char* layer = nullptr;  // its file layer (null: the system's)
};

FileName SqliteName(const std::string& path) {
    if (path.size() < kLongestName) return {path};
    static const char* const layer = [] {
        static sqlite3_vfs asGiven;
        sqlite3_vfs* unix = sqlite3_vfs_find("unix");
        if (!unix) return static_cast<const char*>(nullptr);
        asGiven = *unix;
        asGiven.zName = "burger-descriptor-names";
        asGiven.xFullPathname = &FullPathnameAsGiven;
        return sqlite3_vfs_register(&asGiven, 0) == SQLITE_OK ? asGiven.zName : nullptr;
    }();
    static std::map<std::string, int> folders;
    const fs::path p(path);
    const std::string folder = p.parent_path().string();
    auto it = folders.find(folder);
    if (it == folders.end()) {
        const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return {path};
        it = folders.emplace(folder, fd).first;
    }
    if (!layer) return {path};
    return {std::string(kDescriptorFolder) + std::to_string(it->second) + "/" + p.filename().string(), layer};
}

// How long a save waits for another process's lock before it keeps its
// changes for the next save.
constexpr int kSaveLockWaitMs = 1000;

std::string Stamp() {
    DateTime t = WallClock::Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

bool Exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// A key or a text from the file as a log line quotes it.
std::string Quoted(std::string_view text) { return "\"" + Abridged(text, 80) + "\""; }

// A whole number in text, held within the int range; nullopt when the text
// is not one.
std::optional<int> IntegerIn(std::string_view t, bool& clamped) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || end != t.data() + t.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) v = t.front() == '-' ? LLONG_MIN : LLONG_MAX;
    else if (ec != std::errc()) return std::nullopt;
    clamped = v < INT_MIN || v > INT_MAX;
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::optional<float> DecimalIn(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string_view TextOf(sqlite3_stmt* s, int col) {
    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return t ? std::string_view(t, size_t(sqlite3_column_bytes(s, col))) : std::string_view();
}

// The value of one row by its kind; nullopt (with why) when it cannot be
// read as that kind. A number past the int range is held at its end and a
// number written as text reads as that number (why then says so).
std::optional<Store::Value> ReadValue(sqlite3_stmt* load, std::string& why) {
    const int kind = sqlite3_column_int(load, 1);
    const int type = sqlite3_column_type(load, 2);
    if (type == SQLITE_NULL) return why = "no value", std::nullopt;
    if (type == SQLITE_BLOB) return why = "a blob", std::nullopt;
    if (kind == KindInt) {
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(load, 2);
            if (v >= INT_MIN && v <= INT_MAX) return int(v);
            why = std::to_string(v) + " is past the range of a whole number; it reads as " +
                (v < 0 ? std::to_string(INT_MIN) : std::to_string(INT_MAX));
            return v < 0 ? INT_MIN : INT_MAX;
        }
        bool clamped = false;
        std::optional<int> v;
        if (type == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(load, 2);
            if (std::isfinite(d))
                v = int(std::clamp(std::llround(std::clamp(d, -1e18, 1e18)), (long long)INT_MIN, (long long)INT_MAX));
        } else {
            v = IntegerIn(TextOf(load, 2), clamped);
        }
        if (!v) return why = Quoted(TextOf(load, 2)) + " is not a whole number", std::nullopt;
        why = Quoted(TextOf(load, 2)) + " is written as " + (type == SQLITE_FLOAT ? "a decimal" : "text") +
            "; it reads as " + std::to_string(*v);
        return *v;
    }
    if (kind == KindFloat) {
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            const double d = sqlite3_column_double(load, 2);
            if (std::isfinite(d)) return float(d);
            return why = "not a finite number", std::nullopt;
        }
        if (auto v = DecimalIn(TextOf(load, 2))) {
            why = Quoted(TextOf(load, 2)) + " is written as text; it reads as " + Store::Format(*v);
            return *v;
        }
        return why = Quoted(TextOf(load, 2)) + " is not a number", std::nullopt;
    }
    if (kind == KindText) return std::string(TextOf(load, 2));
    return why = "of kind " + std::to_string(kind) + ", which this version does not know", std::nullopt;
}

}  // namespace

Store& Store::Current() { return current ? *current : Fallback(); }

void Store::SetCurrent(Store* store) { current = store; }

Store::Store() = default;

Store::~Store() {
    Close();
    if (current == this) current = nullptr;
}

namespace {
// A store from a time before it was kept private loses its group and other
// permissions (SQLite gives its journal files the main file's).
void MakePrivate(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0)
            ::chmod(file.c_str(), st.st_mode & 0700);
    }
}
}  // namespace

void Store::Open(const std::string& path) {
    Close();
    path_ = path;
    if (auto dir = fs::path(path).parent_path(); !dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    std::string error;
    switch (Inspect(path, error)) {
        case FileKind::NotRegular:
        case FileKind::Foreign:
            if (MoveAside(path, error)) StartFresh(path);
            return;
        case FileKind::Unreadable:
            access_ = Access::Unread;
            Log::Warning("Store: " + path + " cannot be read now (" + error +
                         "); it is left untouched, and this session's progress is kept in memory only");
            return;
        case FileKind::Missing:
        case FileKind::Store: break;
    }
    Failure f = OpenDb(path, true, lockWaitMs_, error);
    if (f == Failure::None) {
        MakePrivate(path);
        return;
    }
    CloseDb();
    values_.clear();
    if (f == Failure::Damaged) {
        if (MoveAside(path, error)) StartFresh(path);
        return;
    }
    if (!Exists(path)) {
        access_ = Access::Pending;
        Log::Warning("Store: cannot create " + path + " now (" + error +
                     "); progress is kept in memory and written once it can be");
        return;
    }
    std::string readError;
    f = ReadOnly(path, readError);
    if (f == Failure::None) {
        access_ = Access::Pending;
        Log::Warning("Store: " + path + " cannot be written now (" + error +
                     "); its progress is read and the file left untouched, and changes are kept in memory until it "
                     "can be written");
        return;
    }
    values_.clear();
    if (f == Failure::Damaged) {
        if (MoveAside(path, readError)) StartFresh(path);
        return;
    }
    access_ = Access::Unread;
    if ((lastCode_ & 0xff) == SQLITE_BUSY || (lastCode_ & 0xff) == SQLITE_LOCKED) {
        busy_ = true;
        if (!retrying_)
            Log::Warning("Store: " + path + " is held by another program (" + error +
                         "); the game waits for it and reads the player's progress as soon as it is free");
        return;
    }
    Log::Warning("Store: " + path + " cannot be read now (" + error +
                 "); it is left untouched, and this session's progress is kept in memory only");
}

bool Store::TryAgain() {
    if (!busy_) return true;
    const std::string path = path_;
    auto values = std::move(values_);
    auto dirty = std::move(dirty_);
    const bool failing = failing_;
    const int wait = lockWaitMs_;
    lockWaitMs_ = 0;
    retrying_ = true;
    Open(path);
    retrying_ = false;
    lockWaitMs_ = wait;
    if (busy_) {
        // Still held: the session goes on with what it had in memory.
        values_ = std::move(values);
        dirty_ = std::move(dirty);
        failing_ = failing;
        return false;
    }
    Log::Line("Store: " + path + " is free again; the player's progress is read from it");
    if (const size_t dropped = dirty.size())
        Log::Warning(
            "Store: " + std::to_string(dropped) +
            " change(s) made while the file was held are dropped: they were made without the player's progress");
    return true;
}

void Store::StartFresh(const std::string& path) {
    std::string error;
    if (OpenDb(path, true, lockWaitMs_, error) == Failure::None) return;
    CloseDb();
    values_.clear();
    access_ = Access::Pending;
    Log::Warning("Store: cannot start a fresh store at " + path + " now (" + error +
                 "); progress is kept in memory and written once it can be");
}

bool Store::StartOver(const std::vector<std::string>& keep, std::string& backup, std::string& error) {
    if (path_.empty() || !db_ || access_ != Access::Open || busy_) {
        error = "the progress cannot be written now";
        return false;
    }
    if (!Save()) {
        error = "the progress could not be saved first";
        return false;
    }
    std::map<std::string, Value, std::less<>> kept;
    for (const auto& key : keep)
        if (auto it = values_.find(key); it != values_.end()) kept.insert(*it);
    const std::string path = path_;
    // Closing the last connection writes the write-ahead log into the file:
    // the backup is one file that holds everything.
    CloseDb();
    std::string target = path + ".reset-" + Stamp();
    for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
        target = path + ".reset-" + Stamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot keep the progress aside as " + target + ": " + ec.message();
        Open(path);
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    values_.clear();
    dirty_.clear();
    StartFresh(path);
    for (auto& [key, value] : kept) {
        values_[key] = value;
        MarkDirty(key);
    }
    Save();
    backup = target;
    Log::Line("Store: the player started over; the progress before is kept as " + target);
    return true;
}

Store::Failure Store::Classify(int rc) {
    lastCode_ = rc;
    return Damage(rc) ? Failure::Damaged : Failure::Passing;
}

bool Store::MoveAside(const std::string& path, const std::string& reason) {
    std::string target = path + ".corrupt-" + Stamp();
    for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
        target = path + ".corrupt-" + Stamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        access_ = Access::Unread;
        Log::Warning("Store: " + path + " is unreadable (" + Brief(reason) + ") and could not be moved aside (" +
                     ec.message() + "); it is left untouched and progress is kept in memory only");
        return false;
    }
    // The journal files belong to the broken file; moved with it they can
    // still be opened together for a rescue.
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
    Log::Warning("Store: " + path + " is unreadable; moved it to " + target + " and started a fresh store (" +
                 Brief(reason) + ")");
    return true;
}

// Runs the checks that prove a file is (or is not) a sound settings store.
Store::Failure Store::Check(sqlite3* db, bool integrity, bool& hasPrefs, std::string& error) {
    std::vector<std::string> check;
    if (integrity) {
        if (int rc = Column(db, "PRAGMA integrity_check", check, error); rc != SQLITE_OK) return Classify(rc);
        if (check.empty() || check[0] != "ok") {
            error = "integrity check: " + (check.empty() ? std::string("no answer") : check[0]);
            return Failure::Damaged;
        }
    }
    std::vector<std::string> tables;
    if (int rc = Column(db, "SELECT name FROM sqlite_master WHERE type='table'", tables, error); rc != SQLITE_OK)
        return Classify(rc);
    hasPrefs = false;
    for (auto& t : tables) hasPrefs = hasPrefs || t == "prefs";
    if (!hasPrefs && !tables.empty()) {
        error = "not a settings store (no table prefs)";
        return Failure::Damaged;
    }
    if (hasPrefs) {
        std::vector<std::string> cols;
        if (int rc = Column(db, "SELECT name || ':' || pk FROM pragma_table_info('prefs')", cols, error);
            rc != SQLITE_OK)
            return Classify(rc);
        // A later version may add columns (and tables and indexes): what this
        // one reads is there, and the rest is left as it is.
        auto has = [&](const char* col) { return std::find(cols.begin(), cols.end(), col) != cols.end(); };
        if (!has("key:1") || !has("kind:0") || !has("value:0")) {
            error = "unexpected columns in table prefs";
            return Failure::Damaged;
        }
    }
    return Failure::None;
}

Store::Failure Store::LoadValues(sqlite3* db, std::string& error) {
    sqlite3_stmt* load = nullptr;
    if (int rc = Prepare(db, "SELECT key, kind, value FROM prefs", load, error); rc != SQLITE_OK) return Classify(rc);
    int rc;
    while ((rc = sqlite3_step(load)) == SQLITE_ROW) {
        auto* k = sqlite3_column_text(load, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "", size_t(sqlite3_column_bytes(load, 0)));
        // Each value is read on its own: one that cannot be read is missing
        // (its reader's default), and every other key keeps its value.
        std::string why;
        if (auto v = ReadValue(load, why)) {
            values_[key] = std::move(*v);
            if (!why.empty()) Log::Warning("Store: " + path_ + ": the value of " + Quoted(key) + " " + why);
        } else {
            Log::Warning("Store: " + path_ + ": the value of " + Quoted(key) + " is unreadable (" + why +
                         "); it reads as its default");
        }
    }
    sqlite3_finalize(load);
    if (rc != SQLITE_DONE) {
        error = ErrorOf(db, rc);
        return Classify(rc);
    }
    return Failure::None;
}

Store::Failure Store::OpenDb(const std::string& path, bool load, int busyMs, std::string& error) {
    // Checks only read the file: one that fails them is moved aside as it was.
    const FileName file = SqliteName(path);
    int rc = sqlite3_open_v2(file.name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                             file.layer);
    if (rc != SQLITE_OK) {
        error = ErrorOf(db_, rc);
        return Classify(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return Failure::Passing;
    }
    sqlite3_busy_timeout(db_, busyMs);

    bool hasPrefs = false;
    if (Failure f = Check(db_, load, hasPrefs, error); f != Failure::None) return f;

    // WAL with synchronous=NORMAL: a commit has been written to the WAL file
    // by the time it returns, so a killed process keeps every completed save,
    // and the WAL's checksums mean a torn write is never read back. Only a
    // power cut may roll back the last few saves (never corrupt the file);
    // FULL would close that gap with an fsync per save, which costs
    // milliseconds on phone storage for every coin change.
    std::vector<std::string> mode;
    if ((rc = Column(db_, "PRAGMA journal_mode=WAL", mode, error)) != SQLITE_OK) return Failure::Passing;
    if (mode.empty() || mode[0] != "wal")
        Log::Warning("Store: " + path + " cannot use a write-ahead log here; using journal mode " +
                     (mode.empty() ? std::string("?") : mode[0]));
    if (Exec(db_, "PRAGMA synchronous=NORMAL", error) != SQLITE_OK) return Failure::Passing;

    if (!hasPrefs &&
        Exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", error) != SQLITE_OK)
        return Failure::Passing;

    if (load)
        if (Failure f = LoadValues(db_, error); f != Failure::None) return f;

    bool prepared = Prepare(db_, "BEGIN IMMEDIATE", begin_, error) == SQLITE_OK &&
        Prepare(db_, "COMMIT", commit_, error) == SQLITE_OK &&
        Prepare(db_, "ROLLBACK", rollback_, error) == SQLITE_OK &&
        Prepare(db_,
                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                upsert_, error) == SQLITE_OK &&
        Prepare(db_, "DELETE FROM prefs WHERE key = ?1", erase_, error) == SQLITE_OK;
    if (!prepared) return Failure::Passing;
    sqlite3_busy_timeout(db_, kSaveLockWaitMs);
    return Failure::None;
}

// Reads the values of a file that cannot be written now. Without write
// access to its folder SQLite cannot make the shared-memory file a
// write-ahead log needs; the last try then reads the main file as it stands,
// without locks, so it proves nothing bad and is never tried while another
// process holds the file.
Store::Failure Store::ReadOnly(const std::string& path, std::string& error) {
    for (bool asItStands : {false, true}) {
        sqlite3* db = nullptr;
        const FileName file = SqliteName(path);
        int rc = sqlite3_open_v2(Uri(file.name, asItStands ? "?immutable=1" : "?mode=ro").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file.layer);
        Failure result = Failure::Passing;
        bool hasPrefs = false;
        values_.clear();
        lastCode_ = rc;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            result = Check(db, true, hasPrefs, error);
            if (result == Failure::None && hasPrefs) result = LoadValues(db, error);
        } else {
            error = ErrorOf(db, rc);
            result = Classify(rc);
        }
        sqlite3_close(db);
        if (result == Failure::None && asItStands) {
            // Without its shared-memory file, and no right to make one, the
            // write-ahead log cannot be read: what it holds stays on disk.
            std::error_code ec;
            if (fs::file_size(path + "-wal", ec) > 0 && !ec)
                Log::Warning("Store: " + path + "-wal holds changes that cannot be read here (no " + path +
                             "-shm, and the folder cannot be written); the progress shown is the main file's, which "
                             "may be older; both files are left as they are");
        }
        if (result == Failure::None) return result;
        values_.clear();
        if (asItStands) return Failure::Passing;
        if (result == Failure::Damaged) return result;
        if ((lastCode_ & 0xff) == SQLITE_BUSY || (lastCode_ & 0xff) == SQLITE_LOCKED) return result;
    }
    return Failure::Passing;
}

void Store::CloseDb() {
    for (auto** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void Store::Close() {
    CloseDb();
    busy_ = false;
    values_.clear();
    dirty_.clear();
    path_.clear();
    access_ = Access::Open;
    failing_ = false;
}

// A value of another kind than the one asked for (a hand-edited file, a key
// that changed kind) reads as its number where it holds one.
int Store::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    if (auto* f = std::get_if<float>(&it->second))
        return std::isfinite(*f) ? int(std::clamp(double(*f), double(INT_MIN), double(INT_MAX))) : fallback;
    bool clamped = false;
    if (auto v = IntegerIn(std::get<std::string>(it->second), clamped)) return *v;
    Log::Warning("Store: the value of " + Quoted(key) + ", " + Quoted(std::get<std::string>(it->second)) +
                 ", is not a whole number; it reads as " + std::to_string(fallback));
    return fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    if (auto* i = std::get_if<int>(&it->second)) return float(*i);
    if (auto v = DecimalIn(std::get<std::string>(it->second))) return *v;
    Log::Warning("Store: the value of " + Quoted(key) + ", " + Quoted(std::get<std::string>(it->second)) +
                 ", is not a number; it reads as " + Format(fallback));
    return fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::MarkDirty(std::string_view key) {
    auto it = dirty_.find(key);
    if (it == dirty_.end()) dirty_.emplace(std::string(key), false);
    else it->second = false;
}

void Store::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    MarkDirty(key);
}

void Store::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    MarkDirty(key);
}

void Store::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    MarkDirty(key);
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.insert_or_assign(std::string(key), true);
}

void Store::DeleteAll() {
    for (auto& [key, value] : values_) dirty_.insert_or_assign(key, true);
    values_.clear();
}

void Store::SaveFailed(const std::string& why) {
    if (!failing_)
        Log::Warning("Store: saving " + path_ + " failed: " + why +
                     (access_ == Access::Unread
                          ? "; this run's changes are kept in memory only and never written over it"
                          : "; the changes stay in memory and are written by the next save that succeeds"));
    failing_ = true;
    // While the file keeps failing, later saves do not hold the frame.
    if (db_) sqlite3_busy_timeout(db_, 0);
}

bool Store::Save() {
    if (dirty_.empty()) return true;
    if (path_.empty()) {  // an in-memory store has nothing to write
        dirty_.clear();
        return true;
    }
    if (access_ == Access::Unread) {
        SaveFailed("its content could not be read, so it is not written over");
        return false;
    }
    if (!db_) {
        std::string error;
        if (OpenDb(path_, false, 0, error) != Failure::None) {
            CloseDb();
            SaveFailed(error);
            return false;
        }
        access_ = Access::Open;
    }
    auto run = [](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    int rc = run(begin_);
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        const std::string& key = it->first;
        if (it->second) {
            sqlite3_bind_text(erase_, 1, key.data(), int(key.size()), SQLITE_STATIC);
            rc = run(erase_);
            continue;
        }
        auto v = values_.find(key);
        if (v == values_.end()) continue;
        sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&v->second)) {
            sqlite3_bind_int(upsert_, 2, KindInt);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&v->second)) {
            sqlite3_bind_int(upsert_, 2, KindFloat);
            sqlite3_bind_double(upsert_, 3, double(*f));
        } else {
            auto& s = std::get<std::string>(v->second);
            sqlite3_bind_int(upsert_, 2, KindText);
            sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_STATIC);
        }
        rc = run(upsert_);
    }
    if (rc == SQLITE_OK) rc = run(commit_);
    if (rc != SQLITE_OK) {
        std::string error = ErrorOf(db_, rc);
        if (!sqlite3_get_autocommit(db_)) run(rollback_);
        SaveFailed(error);
        return false;
    }
    dirty_.clear();
    if (failing_) {
        failing_ = false;
        sqlite3_busy_timeout(db_, kSaveLockWaitMs);
        Log::Line("Store: " + path_ + " is written again; the changes kept in memory are saved");
    }
    return true;
}

std::string Store::Format(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::string("nan");
    }
    return std::get<std::string>(v);
}
