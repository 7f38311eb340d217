#pragma once

#include <sqlite3.h>

#include <string>

// Another program holding a store's file in exclusive mode, so that nothing
// else may read or write it until Release (or the end of its scope).
struct StoreLocker {
    explicit StoreLocker(const std::string& path) {
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value", nullptr,
                     nullptr, nullptr);
    }
    StoreLocker(const StoreLocker&) = delete;
    StoreLocker& operator=(const StoreLocker&) = delete;
    void Release() {
        if (db) sqlite3_close(db);  // rolls back and drops the lock
        db = nullptr;
    }
    ~StoreLocker() { Release(); }
    sqlite3* db = nullptr;
};
