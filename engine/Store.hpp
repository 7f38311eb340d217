#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Persistent key/value store (ints, floats, texts) on SQLite in WAL mode.
// Writes go to memory; Save writes every changed key in one transaction, so
// a process killed at any moment keeps everything up to its last completed
// save. A file whose content is proven bad (not a settings store, or damaged)
// is moved aside under a dated name. A file that is fine but cannot be used
// right now (locked, read-only, disk full, I/O error) is never touched: its
// values are read where they can be, and changes stay in memory until a
// later save can write them.
class Store {
public:
    using Value = std::variant<int, float, std::string>;

    static Store& Current();  // the engine's store
    static void SetCurrent(Store* store);

    Store();
    ~Store();
    // Opens (or creates) the store at path. Never fails: a broken file is
    // moved aside and logged, and a fresh store is started. A lock held by
    // another process is waited for up to lockWaitMs.
    void Open(const std::string& path);
    void SetLockWait(int ms) { lockWaitMs_ = ms; }
    // False while changes cannot reach the file (they are kept in memory).
    bool writable() const { return db_ != nullptr; }
    // True while another program holds the file so that its content cannot
    // be read yet: nothing of the player's progress is known, so the game
    // waits for it (TryAgain) before it reads or writes any.
    bool busy() const { return busy_; }
    // True while the last save failed: the changes wait in memory.
    bool saveFailing() const { return failing_; }
    // Tries again, without waiting, to read a busy file; true once it is
    // read. Changes made meanwhile are dropped (with a log line): they were
    // made without the player's progress.
    bool TryAgain();
    void Close();
    const std::string& path() const { return path_; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool Save();
    // Starts over: the store as it stands (every change saved first) is kept
    // beside as PATH.reset-YYYYMMDD-HHMMSS, named in backup and the log, and a
    // fresh one is begun that holds only the keys in keep (settings, not
    // progress). False with the reason, and the store as it was, when it
    // cannot be written or moved now.
    bool StartOver(const std::vector<std::string>& keep, std::string& backup, std::string& error);

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    static std::string Format(const Value& v);

private:
    // Why the file could not be used: its content is proven bad, or it
    // cannot be used right now.
    enum class Failure { None, Damaged, Passing };
    // How far the file can be trusted and written.
    enum class Access {
        Open,  // read and writable
        Pending,  // values known; changes wait in memory for the file
        Unread,  // content unknown: the file is never written
    };
    void MarkDirty(std::string_view key);
    Failure OpenDb(const std::string& path, bool load, int busyMs, std::string& error);
    Failure ReadOnly(const std::string& path, std::string& error);
    Failure Check(sqlite3* db, bool integrity, bool& hasPrefs, std::string& error);
    Failure LoadValues(sqlite3* db, std::string& error);
    Failure Classify(int rc);  // remembers rc in lastCode_
    void CloseDb();
    bool MoveAside(const std::string& path, const std::string& reason);
    void StartFresh(const std::string& path);
    void SaveFailed(const std::string& why);
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, bool, std::less<>> dirty_;  // key -> deleted
    sqlite3* db_ = nullptr;
    // Kept prepared so that a save costs one short transaction.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    Access access_ = Access::Open;
    int lockWaitMs_ = 1000;
    bool busy_ = false;
    bool retrying_ = false;  // TryAgain: a file still held is not logged again
    int lastCode_ = 0;
    bool failing_ = false;  // the last save failed; logged once until one succeeds
};
