/*
 * Settles on one data folder by trying the places in order and stopping at the first that decides
 * the matter. Choose asks Holds whether the marker file lies in a candidate, and its result
 * carries either a folder or an error. RunningProgram can give the program path from which the
 * installed folder and the build folder are judged; when that path is empty, both are skipped.
 */
#include "engine/AssetsFolder.hpp"

#include <filesystem>

namespace fs = std::filesystem;

namespace AssetsFolder {

// The error_code overload turns an absent or unreadable path into false where the plain one could
// throw.
bool Holds(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / kMarker, ec);
}

namespace {
// Compares the folders on disk, so links and different spellings of one folder match; a missing
// folder gives false.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}
}  // namespace

Choice Choose(const Places& places) {
    Choice c;
    auto named = [&](const std::string& dir, const std::string& who) {
        if (Holds(dir)) {
            c.dir = dir;
            c.how = who;
        } else {
            c.named = true;
            c.error = who + " names \"" + dir + "\", which holds no game data (no " + kMarker + " there)";
        }
        return c;
    };
    if (!places.commandLine.empty()) return named(places.commandLine, "--assets");
    if (!places.environment.empty()) return named(places.environment, kEnvironment);
    std::string looked;
    if (!places.program.empty()) {
        if (!places.installed.empty()) {
            // From /opt/x/bin/game and ../share/burger this makes /opt/x/share/burger.
            const fs::path installed = (fs::path(places.program).parent_path() / places.installed).lexically_normal();
            if (Holds(installed.string())) {
                c.dir = installed.string();
                c.how = "installed beside the program";
                return c;
            }
            looked = installed.string();
        }
        if (!places.buildFolder.empty() && SameFolder(fs::path(places.program).parent_path(), places.buildFolder) &&
            Holds(places.sourceTree)) {
            c.dir = places.sourceTree;
            c.how = "the source tree of this build";
            return c;
        }
    }
    c.error = "the game's data was not found" + (looked.empty() ? std::string() : " (looked in " + looked + ")") +
        "; name its folder with --assets DIR or " + kEnvironment;
    return c;
}

std::string RunningProgram() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

}  // namespace AssetsFolder
