#include "engine/InstanceLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

namespace {
// Why a lock could not be had: a folder that can hold files (so a store that
// can be written) makes it a block; one that cannot hold any guards nothing.
InstanceLock::Outcome Refused(const std::string& dataDir, const std::string& path, std::string& why) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = path +
            (S_ISDIR(st.st_mode)       ? " is a folder"
                 : S_ISLNK(st.st_mode) ? " is a link"
                                       : " is not a file") +
            ", not the lock";
        return InstanceLock::Outcome::Blocked;
    }
    if (::stat(dataDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return InstanceLock::Outcome::Unusable;
    return ::access(dataDir.c_str(), W_OK) == 0 ? InstanceLock::Outcome::Blocked : InstanceLock::Outcome::Unusable;
}
}  // namespace

InstanceLock::Outcome InstanceLock::Take(const std::string& dataDir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::string path = dataDir + "/" + kFileName;
    // Close-on-exec: a program the game starts (fc-match, a link opener) must
    // not keep the lock alive after the game has gone.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return Refused(dataDir, path, why);
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            why = "another copy of the game is running on " + dataDir;
            return Outcome::Held;
        }
        why = "cannot lock " + path + ": " + std::strerror(e);
        return Refused(dataDir, path, why);
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Outcome::Taken;
}
