#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// Persistent key/value store (ints, floats, texts) on SQLite in WAL mode.
// Writes go to memory; Save writes every changed key in one transaction, so
// a process killed at any moment keeps everything up to its last completed
// save. An unreadable store file is moved aside under a dated name.
class Store {
public:
    using Value = std::variant<int, float, std::string>;

    static Store& Current();  // the engine's store
    static void SetCurrent(Store* store);

    Store();
    ~Store();
    // Opens (or creates) the store at path. Never fails: a broken file is
    // moved aside and logged, and a fresh store is started.
    void Open(const std::string& path);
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

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    static std::string Format(const Value& v);

private:
    void MarkDirty(std::string_view key);
    bool OpenDb(const std::string& path, std::string& error);
    void CloseDb();
    void MoveAside(const std::string& path, const std::string& reason);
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
    bool warnedNoFile_ = false;
};
