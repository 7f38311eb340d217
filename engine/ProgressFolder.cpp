/*
 * Picks the folder for the player's progress and makes it ready for use. Default only builds a
 * path from the environment; Prepare creates the folder if needed, then checks that it is a folder
 * and can be written, and gives the reason in why when it returns false.
 */
#include "engine/ProgressFolder.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace ProgressFolder {

namespace {
constexpr mode_t kPrivateFolder = 0700;
constexpr const char* kFolderName = "burger-kitchen";

// HOME comes first, then the user database; a value that is not an absolute path is passed over.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}
}  // namespace

std::string Default() {
    // An empty or relative value is ignored, so the result does not depend on the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + kFolderName;
    const std::string home = HomeFolder();
    // No home at all: the system's temporary folder, never the current one.
    return (home.empty() ? fs::temp_directory_path().string() : home) + "/.local/share/" + kFolderName;
}

// An existing folder that belongs to the player loses its group and other permissions at the end:
// 0755 becomes 0700.
bool Prepare(const std::string& dir, std::string& why) {
    if (dir.empty()) {
        why = "no progress folder given";
        return false;
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        // A missing path goes on to creation; other errors, such as a denied search, end here.
        if (errno != ENOENT && errno != ENOTDIR) {
            why = "the progress folder " + dir + " cannot be reached: " + std::strerror(errno);
            return false;
        }
        const fs::path parent = fs::path(dir).parent_path();
        std::error_code ec;
        if (!parent.empty()) fs::create_directories(parent, ec);
        // mkdir is skipped if the parents failed. EEXIST is accepted because another process may
        // have made the folder since the first stat; the second stat shows what is there now.
        if (ec || (::mkdir(dir.c_str(), kPrivateFolder) != 0 && errno != EEXIST)) {
            why = "the progress folder " + dir +
                " cannot be created: " + (ec ? ec.message() : std::string(std::strerror(errno)));
            return false;
        }
        if (::stat(dir.c_str(), &st) != 0) {
            why = "the progress folder " + dir + " cannot be reached: " + std::strerror(errno);
            return false;
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        why = dir + " is not a folder: progress cannot be saved there";
        return false;
    }
    // Creating files in a folder takes search permission as well as write permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        why = "the progress folder " + dir + " cannot be written (" + std::strerror(errno) +
            "): progress cannot be saved there";
        return false;
    }
    // Only the player reads their progress and log.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) ::chmod(dir.c_str(), st.st_mode & ~mode_t(077));
    return true;
}

}  // namespace ProgressFolder
