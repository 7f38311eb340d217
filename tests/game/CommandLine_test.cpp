/*
 * Starts the real game binary through a shell and judges it from outside, by exit code, standard
 * output and standard error. Most cases go through one helper that runs the binary inside a
 * temporary folder with two of its environment variables cleared, so a case sees the setting it
 * names and not the developer's own. The refusal cases are rows of a table that share one set of
 * checks. The last test builds its own command line, because it pipes a script of driver commands
 * into a headless game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "ProgramRun.hpp"
#include "TempFolder.hpp"

namespace {

// args and env are pasted into the shell line unquoted, so one string can carry several words and
// the caller must quote whatever needs it. env(1) applies its -u removals before its assignments,
// so a BURGER_FONT=... given here still reaches the game. The cd lets cases use relative names,
// and /dev/null gives a run that reads commands an immediate end of input instead of a wait on the
// terminal.
ProgramRun Burger(const std::string& args, const TempFolder& dir, const std::string& env = "") {
    return RunProgram("cd " + Quoted(dir.path) + " && env -u BURGER_ASSETS -u BURGER_FONT " + env + " '" +
                          BURGER_BINARY + "' " + args + " < /dev/null",
                      dir.path);
}

// Counts newline characters, so a count of 1 also demands that the line is terminated; text
// without a final newline would give 0.
size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    TempFolder dir("cli");
    auto help = Burger("--help", dir);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    // Every option, and what a newcomer needs to know about them.
    for (const char* word :
         {"--headless", "--driver", "--agreed", "--verbose", "--data DIR", "--assets DIR", "--seed N", "--bundles L",
          "--desktop-host", "--gzip IN OUT", "--gunzip IN OUT", "stands alone", "--version", "--help",
          "~/.local/share/burger-kitchen", "BURGER_FONT", "BURGER_ASSETS", "BURGER_VERBOSE"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(Burger("-h", dir).out, help.out);
    // One name for each folder: the game data (read) and the progress folder (written).
    for (const char* name : {"the game data", "the progress folder", "--data=DIR", "- is standard"})
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
    // The help has two names for two folders, and this vaguer third one would leave open which of
    // them is meant.
    EXPECT_EQ(help.out.find("data folder"), std::string::npos) << help.out;

    auto version = Burger("--version", dir);
    EXPECT_EQ(version.exitCode, 0);
    // rfind with start position 0 can match at the very beginning and nowhere else, which makes
    // this a starts-with test.
    EXPECT_EQ(version.out.rfind("Burger Kitchen ", 0), 0u) << version.out;
    EXPECT_EQ(Lines(version.out), 1u);
}

TEST(CommandLine, EveryMistakeIsNamedInOneLine) {
    TempFolder dir("cli");
    // Both files are named relatively in the table and found through Burger's cd. The first is
    // readable but no font, which separates "not a font file" from "cannot be read"; the second
    // stands where a folder is expected.
    std::ofstream(dir.path / "notafont.ttf") << "these are not the glyphs you are looking for";
    std::ofstream(dir.path / "afile") << "a file where the progress folder would be";
    // The inner quotes in args are for the shell: '' arrives as an empty argument, which is a
    // different mistake from a missing one. named is matched as a substring, so a row may give
    // just the telling part of its message. The long row of nines is beyond 64 bits and must be
    // refused, not wrapped to some other seed.
    struct Case {
        std::string args, env, named;
    } cases[] = {
        {"--nosuchflag", "", "unknown option --nosuchflag"},
        {"--gzip onlyone", "", "--gzip takes IN OUT and stands alone"},
        {"--headless --gzip a b", "", "--gzip takes IN OUT and stands alone"},
        {"--gunzip", "", "--gunzip takes IN OUT"},
        {"--seed abc", "", "--seed takes a whole number, not \"abc\""},
        {"--seed -3", "", "--seed takes a whole number"},
        {"--seed 99999999999999999999999", "", "--seed takes a whole number"},
        {"--data", "", "--data needs a value"},
        {"--headless --bundles", "", "--bundles needs a value"},
        {"--bundles '{}'", "", "--bundles takes a JSON array"},
        {"--headless --driver", "", "cannot be used together"},
        {"--headless --assets /nonexistent", "", "--assets names \"/nonexistent\", which holds no game data"},
        {"--headless", "BURGER_ASSETS=/nonexistent", "BURGER_ASSETS names \"/nonexistent\""},
        {"--headless", "BURGER_FONT=/nonexistent/font.ttf",
         "BURGER_FONT names \"/nonexistent/font.ttf\", which cannot be read"},
        {"--headless", "BURGER_FONT=notafont.ttf", "BURGER_FONT names \"notafont.ttf\", which is not a font file"},
        {"--version extra", "", "--version stands alone"},
        {"--help --headless", "", "--help stands alone"},
        {"--headless -h", "", "-h stands alone"},
        {"--version=2", "", "--version stands alone"},
        {"--headless=yes", "", "--headless takes no value"},
        {"--seed=x", "", "--seed takes a whole number, not \"x\""},
        {"--headless --data ''", "", "--data needs a folder"},
        {"--headless --data=", "", "--data needs a folder"},
        {"--headless --assets=", "", "--assets needs a folder"},
        {"--headless --data afile", "", "afile is not a folder: progress cannot be saved there"},
        {"--headless --data afile/sub", "", "the progress folder afile/sub cannot be created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args + " " + c.env);
        auto run = Burger(c.args, dir, c.env);
        EXPECT_EQ(run.exitCode, 2);
        // A refusal leaves standard output empty, so whatever reads the game's output is not
        // handed an error text.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
}

TEST(CommandLine, TheManualPageListsEveryOptionOfTheHelp) {
    TempFolder dir("cli");
    const auto help = Burger("--help", dir).out;
    // The page's source lies in a folder beside the assets. parent_path drops the last component,
    // so BURGER_ASSETS_DIR must not end in a slash. A file that cannot be opened reads as empty
    // and stops the test at the assertion below.
    std::ifstream in(std::filesystem::path(BURGER_ASSETS_DIR).parent_path() / "desktop" / "burger.6.in");
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    // Searching from the start each time still ends, because every replacement makes the page one
    // character shorter.
    for (size_t at; (at = page.find("\\-")) != std::string::npos;) page.replace(at, 2, "-");  // troff's minus
    // Each option heads a paragraph of its own (a .B, .BI or .BR line).
    std::string heads;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(".B", 0) == 0 && line.find("--") != std::string::npos) heads += line + "\n";
    // Takes the bare name out of the help, so "--data=DIR" yields "--data". A name the help
    // mentions twice is checked and counted twice.
    const std::regex option("--[a-z][a-z-]*");
    int options = 0;
    // The option must come straight after the macro, and the character behind it may not continue
    // the name: a heading for "--seeds" would not pass for "--seed".
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator();
         ++it, ++options)
        EXPECT_TRUE(
            std::regex_search(heads, std::regex("^\\.B[IR]? " + it->str() + "([^a-z-]|$)", std::regex::multiline)))
            << it->str() << " is not described in burger(6)";
    // Without a minimum, a help text in which the pattern found nothing would pass with no check
    // made.
    EXPECT_GT(options, 10);
    for (const char* variable : {"BURGER_ASSETS", "BURGER_FONT", "BURGER_VERBOSE", "XDG_DATA_HOME"})
        EXPECT_NE(page.find(variable), std::string::npos) << variable;
}

// Every option with a value takes it after an equals sign too, and means the
// same: the same seed plays the same game, in the folder named.
TEST(CommandLine, AValueAfterAnEqualsSignIsTheSameAsOneAfterABlank) {
    TempFolder dir("cli");
    // The doubled backslashes leave \n for printf to expand, so the game receives three commands
    // on three lines.
    const std::string script = "printf 'wait 3\\nscene\\nget GlobalVariables.currentLevel\\n' | ";
    auto run = [&](const std::string& args) {
        return RunProgram(script + "'" + BURGER_BINARY + "' --headless --agreed " + args, dir.path);
    };
    // Each run has its own folder; in a shared one the second would start from the progress the
    // first had saved.
    const auto spaced = run("--data " + Quoted(dir.path / "a") + " --seed 7 --bundles '[\"\"]'");
    const auto joined = run("--data=" + Quoted(dir.path / "b") + " --seed=7 --bundles='[\"\"]'");
    EXPECT_EQ(spaced.exitCode, 0) << spaced.err;
    EXPECT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_EQ(joined.out, spaced.out);
    // Equal output alone could also mean that both runs stopped at the same early point.
    EXPECT_NE(joined.out.find("MainScene"), std::string::npos) << joined.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "b" / "prefs.db"));
}
