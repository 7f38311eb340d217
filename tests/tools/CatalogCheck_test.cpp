/*
 * Runs the text-extraction script in its --check mode as a child process, first on the source tree
 * and then on copies of it that are each spoiled in one way. A case pairs an edit with a piece of
 * the message it must provoke. For each one the tree is copied, edited through Replace or a direct
 * write, checked, and judged by exit code and output together. The edits touch only the copies, so
 * the source tree stays as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// The source tree: the folder that holds assets/.
const fs::path kSource = fs::path(BURGER_ASSETS_DIR).parent_path();

// A file that can't be opened reads as an empty string, which Replace then reports as missing
// text.
std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// check's process reads it.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The check's verdict on a tree: its exit code and what it printed.
std::pair<int, std::string> Check(const fs::path& root) {
    // The quotes keep a path with spaces as one argument, and 2>&1 puts error messages into the
    // same output that the tests search.
    const std::string command = "python3 '" + (kSource / "tools" / "extract_texts.py").string() + "' --check --root '" +
        root.string() + "' 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {-1, "cannot run the check"};
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    // A child ended by a signal has no exit code; -1 keeps it apart from the 0 and 1 the tests
    // expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// What the check reads, copied: the scenes, the tables, the host's settings,
// the code and the catalog.
void CopyTree(const fs::path& to) {
    for (const char* part : {"assets/scenes", "assets/Levels", "assets/Characters", "assets/channel", "po", "engine",
                             "state", "kitchen", "clocks", "characters", "menus", "channel", "game", "tools"}) {
        // fs::copy makes the last folder itself but not its parents, so "assets" has to exist
        // before "assets/scenes" is copied.
        fs::create_directories((to / part).parent_path());
        fs::copy(kSource / part, to / part, fs::copy_options::recursive);
    }
}

// Changes the first match only. A failed ASSERT leaves just this function, so the caller has to
// look for the fatal failure itself.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = Read(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " holds " << from;
    text.replace(at, from.size(), to);
    Write(file, text);
}

}  // namespace

TEST(CatalogCheck, EveryTextOfTheGameHasItsEnglish) {
    auto [code, out] = Check(kSource);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("every text has its English"), std::string::npos) << out;
}

// Each way a text can slip past the catalog fails the check, naming it.
TEST(CatalogCheck, ATextWithoutItsEnglishFailsTheCheck) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        const char* said;
    };
    const Case cases[] =
        {
            {"a new label in a scene",
             [](const fs::path& r) {
        Replace(r / "assets/scenes/MainScene.scene", "text = 每日奖励", "text = 每日大奖");
             },
             "no entry in po/en.po for '每日大奖'"},
            {"a new label, the template made again but no English",
             [](const fs::path& r) {
        Replace(r / "assets/scenes/MainScene.scene", "text = 每日奖励", "text = 每日大奖");
        // The copy's own script, run without --check, brings the catalog files up to date with the
        // new label. That is why this case expects "no English" where the same edit alone gives
        // "no entry".
        ASSERT_EQ(std::system(("python3 '" + (r / "tools/extract_texts.py").string() + "' --root '" + r.string() +
                               "' >/dev/null 2>&1")
                                  .c_str()),
                  0);
             },
             "no English for '每日大奖'"},
               {"an English line emptied",
                [](const fs::path& r) { Replace(r / "po/en.po", "msgstr \"Daily reward\"", "msgstr \"\""); },
                "no English for '每日奖励'"},
               {"an English line marked fuzzy",
                [](const fs::path& r) {
        Replace(r / "po/en.po", "msgid \"每日奖励\"", "#, fuzzy\nmsgid \"每日奖励\"");
                },
                "marked fuzzy"},
        {"a figure lost in English",
         [](const fs::path& r) { Replace(r / "po/en.po", "msgstr \"Needs {} stars\"", "msgstr \"Needs stars\""); },
         "'需要 {} 星' has 1 figures, its English 0"},
        {"Chinese left in English",
         [](const fs::path& r) { Replace(r / "po/en.po", "msgstr \"Daily reward\"", "msgstr \"每日 reward\""); },
         "still holds Chinese"},
        {"an entry the game no longer shows",
         [](const fs::path& r) {
        std::ofstream(r / "po/en.po", std::ios::app) << "\nmsgid \"旧的文字\"\nmsgstr \"Old text\"\n";
         },
         "'旧的文字' is no longer a text of the game"},
        {"a Chinese literal in the code, not marked",
         [](const fs::path& r) { std::ofstream(r / "menus/Sample.cpp") << "const char* kShown = \"新的按钮\";\n"; },
         "menus/Sample.cpp:1: Chinese text neither marked"},
        {"a text built of pieces",
         [](const fs::path& r) {
        std::ofstream(r / "menus/Sample.cpp") << "std::string Shown(int n) { return N_(\"还剩 \") + n; }\n";
         },
         "no entry in po/en.po for '还剩 '"},
        {"a broken catalog",
         [](const fs::path& r) { Replace(r / "po/en.po", "msgstr \"Daily reward\"", "msgstr \"Daily reward"); },
         "msgfmt --check failed"},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one edit from adding its message to the next case's
        // output.
        TempFolder root("catalog-check");
        CopyTree(root.path);
        // Stops here if the edit didn't take, since an unspoiled tree would pass the check and
        // hide the real cause.
        ASSERT_NO_FATAL_FAILURE(c.breakIt(root.path));
        auto [code, out] = Check(root.path);
        EXPECT_EQ(code, 1) << out;
        // Python also exits with 1 on an uncaught exception, so the code alone doesn't show that
        // the check found this very fault.
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
    }
}
