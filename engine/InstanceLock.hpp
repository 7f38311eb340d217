#pragma once

#include <string>

// One copy of the game per data folder. Two copies on one folder would each
// play on progress the other keeps changing, and each would hold the store's
// file while the other waits. The lock is the file "burger.lock" beside the
// store, held (flock) for the life of the process: the system drops it when
// the process ends, however it ends, so a kill or a crash never keeps the
// game from starting.
class InstanceLock {
public:
    enum class Outcome {
        Taken,  // this process is the one copy on the folder
        Held,  // another live process holds it
        // Something stands where the lock goes (a folder, a link), or the folder
        // takes files but not the lock: a second copy could not be told apart,
        // so this one must not play on the folder's store.
        Blocked,
        Unusable,  // the folder cannot hold files at all (not a folder, read-only): nothing to guard
    };
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the folder's lock without waiting; why says what stood in the way.
    Outcome Take(const std::string& dataDir, std::string& why);
    static constexpr const char* kFileName = "burger.lock";

private:
    int fd_ = -1;
};
