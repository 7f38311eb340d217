// The progress folder through the real binary: made with its missing parents,
// private to the player, refused at start when it cannot hold progress, and
// never followed through a link to a file elsewhere.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRun.hpp"
#include "TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// One headless run on the folder: a few coins, then the quit-time save.
ProgramRun Play(const TempFolder& scratch, const std::string& args, const std::string& env = "",
                const std::string& asUser = "") {
    return RunProgram("cd " + Quoted(scratch.path) + " && printf 'wait 3\\ncall Canvas MenuManager AddCoinsTest 40\\n" +
                          "quit\\n' | env " + env + " " + asUser + " '" + BURGER_BINARY + "' --headless --agreed " +
                          args,
                      scratch.path);
}

unsigned Mode(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 01000;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(ProgressFolder, IsMadeWithItsParentsAndKeptPrivate) {
    TempFolder scratch("progress");
    const fs::path made = scratch.path / "new" / "deeper" / "progress";
    auto run = Play(scratch, "--data " + Quoted(made));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Mode(made), 0700u);
    for (const char* file : {"prefs.db", "burger.log", "burger.lock"}) EXPECT_EQ(Mode(made / file), 0600u) << file;

    // A folder and files from before they were kept private become so.
    const fs::path old = scratch.path / "old";
    fs::copy(made, old, fs::copy_options::recursive);
    ::chmod(old.c_str(), 0755);
    for (const char* file : {"prefs.db", "burger.log"}) ::chmod((old / file).c_str(), 0644);
    run = Play(scratch, "--data " + Quoted(old));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Mode(old), 0700u);
    for (const char* file : {"prefs.db", "burger.log"}) EXPECT_EQ(Mode(old / file), 0600u) << file;
}

// A folder the player cannot write is refused in one line before anything is
// played (no replies, nothing written), never played with progress in memory.
TEST(ProgressFolder, OneThatCannotBeWrittenIsRefusedAtStart) {
    TempFolder scratch("progress");
    const fs::path locked = scratch.path / "locked";
    fs::create_directory(locked);
    std::string asUser;
    if (::geteuid() == 0) {
        // Root writes anywhere: the game runs as nobody, in a folder it does not own.
        ::chmod(scratch.path.c_str(), 0755);
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    } else {
        ::chmod(locked.c_str(), 0555);
    }
    auto run = Play(scratch, "--data " + Quoted(locked), "", asUser);
    ::chmod(locked.c_str(), 0755);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(fs::is_empty(locked));
}

// A relative XDG_DATA_HOME is ignored, as the XDG rule says: progress goes
// under the home folder, never under the folder the game was started in.
TEST(ProgressFolder, ARelativeXdgDataHomeIsIgnored) {
    TempFolder scratch("progress");
    const fs::path home = scratch.path / "home";
    auto run = Play(scratch, "", "HOME=" + Quoted(home) + " XDG_DATA_HOME=relative/share");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(home / ".local/share/burger-kitchen/prefs.db"));
    EXPECT_FALSE(fs::exists(scratch.path / "relative"));
    run = Play(scratch, "", "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(scratch.path / "xdg"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(scratch.path / "xdg/burger-kitchen/prefs.db"));
}

// The store and the log are opened without following a link in their place:
// the files the links point at stay exactly as they were.
TEST(ProgressFolder, LinksInPlaceOfTheStoreAndTheLogAreNotFollowed) {
    TempFolder scratch("progress");
    const fs::path data = scratch.path / "data", elsewhere = scratch.path / "elsewhere";
    fs::create_directories(elsewhere);
    // A real store with coins in it, somewhere else.
    ASSERT_EQ(Play(scratch, "--data " + Quoted(elsewhere)).exitCode, 0);
    fs::remove(elsewhere / "burger.lock");
    std::ofstream(elsewhere / "notes.txt") << "the player's own notes\n";
    const std::string store = Read(elsewhere / "prefs.db"), notes = Read(elsewhere / "notes.txt");
    fs::create_directories(data);
    fs::create_symlink(elsewhere / "prefs.db", data / "prefs.db");
    fs::create_symlink(elsewhere / "notes.txt", data / "burger.log");

    auto run = Play(scratch, "--data " + Quoted(data));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read(elsewhere / "prefs.db"), store);
    EXPECT_EQ(Read(elsewhere / "notes.txt"), notes);
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    // The game plays on a store of its own in the folder, the link kept aside.
    EXPECT_FALSE(fs::is_symlink(data / "prefs.db"));
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.db"));
    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(data))
        keptAside |= fs::is_symlink(e.symlink_status()) && e.path().filename().string().rfind("prefs.db.", 0) == 0;
    EXPECT_TRUE(keptAside);
}
