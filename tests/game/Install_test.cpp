/*
 * Installs the already built program once for the whole suite, then runs it as a player would and
 * checks its output. The suite setup keeps the install's result and log in static members, and
 * each test stops at once with that log if the install failed. Both tests launch through one
 * helper, which pipes driver commands to the game's standard input. The first test runs the
 * installed copy in place, while the second runs a copy of the binary alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "ProgramRun.hpp"
#include "TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// The build installed once into a temporary DESTDIR (the program already
// built is copied, not built again).
class Install : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = std::make_unique<TempFolder>("install");
        const auto run = RunProgram("DESTDIR=" + Quoted(folder->path / "dest") + " '" + BURGER_CMAKE + "' --install '" +
                                        BURGER_BUILD_DIR + "' --prefix /usr",
                                    folder->path);
        installed = run.exitCode == 0;
        installLog = run.out + run.err;
    }
    static void TearDownTestSuite() { folder.reset(); }
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
    // half-made install.
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    // DESTDIR is put in front of the prefix, so /usr lands in dest/usr. Keep "usr" without its
    // slash: joining an absolute path would discard everything before it.
    static fs::path Prefix() { return folder->path / "dest" / "usr"; }
    // The installed program, started from another working folder, with nothing
    // in the environment pointing at the data.
    static ProgramRun Play(const fs::path& program, const std::string& commands) {
        const auto elsewhere = folder->path / "elsewhere";
        fs::create_directories(elsewhere);
        // The shell's printf turns each \n in the commands into a line break, so they must hold no
        // single quote or stray percent sign. The game ends the pipeline, so its exit code is the
        // one reported.
        return RunProgram("cd " + Quoted(elsewhere) + " && printf '" + commands + "' | env -u BURGER_ASSETS " +
                              Quoted(program) + " --headless --agreed --data " + Quoted(folder->path / "data"),
                          folder->path);
    }

    static inline std::unique_ptr<TempFolder> folder;
    static inline bool installed = false;
    static inline std::string installLog;
};

}  // namespace

TEST_F(Install, TheInstalledGameFindsItsDataBesideItselfAndReachesTheMainMenu) {
    for (const char* file :
         {"bin/burger", "share/burger/scenes/build.txt", "share/burger/channel/desktop_host.json",
          "share/applications/org.burgerkitchen.BurgerKitchen.desktop",
          "share/metainfo/org.burgerkitchen.BurgerKitchen.metainfo.xml", "share/man/man6/burger.6.gz",
          "share/icons/hicolor/scalable/apps/org.burgerkitchen.BurgerKitchen.svg",
          "share/icons/hicolor/48x48/apps/org.burgerkitchen.BurgerKitchen.png",
          "share/icons/hicolor/256x256/apps/org.burgerkitchen.BurgerKitchen.png", "share/doc/burger-kitchen/copyright",
          "share/doc/burger-kitchen/README.md"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;
    // The manual page names the player's guide where it is installed.
    std::ifstream man(fs::path(BURGER_ASSETS_DIR).parent_path() / "desktop" / "burger.6.in");
    // The extra parentheses keep this from being parsed as a function declaration. An unreadable
    // file gives an empty page, which fails the next check.
    const std::string page((std::istreambuf_iterator<char>(man)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("/usr/share/doc/@BURGER_PACKAGE@/README.md"), std::string::npos);
    const auto run = Play(Prefix() / "bin" / "burger", "wait 3\\nscene\\nlog\\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Keeps the first two lines: in "ok\nMainScene\n" the second line break is at index 12, so 12
    // characters are compared.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n', run.out.find('\n') + 1)), "ok\nMainScene") << run.out;
    const std::string from =
        "game data from " + (Prefix() / "share" / "burger").string() + " (installed beside the program)";
    EXPECT_NE(run.out.find(from), std::string::npos) << run.out;
}

TEST_F(Install, WithNoDataTheGameSaysSoInOneLineAndStops) {
    // The same program with no data anywhere it looks: not beside it, and it
    // is not in its build folder.
    const auto lonely = folder->path / "lonely" / "bin";
    fs::create_directories(lonely);
    fs::copy_file(Prefix() / "bin" / "burger", lonely / "burger");
    const auto run = Play(lonely / "burger", "scene\\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("burger: the game's data was not found"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--assets DIR"), std::string::npos) << run.err;
}
