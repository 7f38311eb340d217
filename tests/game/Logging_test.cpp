// What the game prints on standard error, and what it keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DriverRun.hpp"

namespace {

// Empty pieces are kept, so an empty input gives one empty string, and callers skip those. In the
// last round next is npos and substr cuts the oversized length at the end of the text. The
// separator must not be empty, or the position would never advance.
std::vector<std::string> Split(const std::string& joined, const std::string& by) {
    std::vector<std::string> out;
    for (size_t at = 0;;) {
        size_t next = joined.find(by, at);
        out.push_back(joined.substr(at, next - at));
        if (next == std::string::npos) break;
        at = next + by.size();
    }
    return out;
}

std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "log" has to stay last, because the tests take the log from the final reply. The load of a scene
// that does not exist is there to cause a warning.
const std::vector<std::string> kScript = {"wait 3", "load MainScene", "wait 1", "load NoSuchScene", "log"};

}  // namespace

// A game's ordinary diagnostics stay off standard error but are all kept in
// the log file and in the driver's log; a warning shows on standard error.
TEST(Logging, StandardErrorShowsOnlyWarningsUnlessAsked) {
    auto dir = FreshDataDir("logging");
    auto run = RunDriver(kScript, dir);
    ASSERT_EQ(run.replies.size(), kScript.size()) << run.stderrText;
    auto lines = Split(run.replies.back(), " | ");
    // With only a few lines in the log, the limit of two on standard error further down would
    // prove nothing.
    ASSERT_GT(lines.size(), 6u) << "the scenes write diagnostic lines";
    const std::string file = FileText(dir / "burger.log");
    int onStderr = 0;
    for (auto& l : lines) {
        if (l.empty()) continue;
        EXPECT_NE(file.find(l), std::string::npos) << "kept in the log file: " << l;
        if (run.stderrText.find(l) != std::string::npos) ++onStderr;
    }
    EXPECT_NE(run.stderrText.find("cannot load scene \"NoSuchScene\""), std::string::npos) << "a warning is shown";
    EXPECT_LE(onStderr, 2) << run.stderrText.substr(0, 2000);

    for (const std::string& ask : {std::string("--verbose"), std::string("BURGER_VERBOSE")}) {
        SCOPED_TRACE(ask);
        auto again = FreshDataDir("logging");
        // Set before the run so that the game inherits it, and removed before the next ASSERT,
        // whose early return would otherwise leave it set for later tests.
        if (ask == "BURGER_VERBOSE") setenv("BURGER_VERBOSE", "1", 1);
        auto loud = RunDriver(kScript, again, ask == "--verbose" ? "--seed 7 --verbose" : "--seed 7");
        unsetenv("BURGER_VERBOSE");
        ASSERT_EQ(loud.replies.size(), kScript.size());
        for (auto& l : Split(loud.replies.back(), " | ")) {
            if (l.empty()) continue;
            EXPECT_NE(loud.stderrText.find(l), std::string::npos) << "asked for: " << l;
        }
    }
}
