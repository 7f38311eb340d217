/*
 * Starts the real program under a chosen locale and checks which language it shows through the
 * driver's replies. Locale fixes the locale variables of this process, RunDriver starts the game,
 * which inherits them, and the replies come back in the order of the script's commands. Runs that
 * share a data folder act as successive starts of one installation, so what one run stores is what
 * the next one finds. The Locale must therefore be in place before the RunDriver call it is meant
 * for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "DriverRun.hpp"

// The language the game shows, through the real program: the desktop's on
// the first start, kept in the store, changed by the settings (or the
// driver) at once, and --lang for one run.
namespace {

// A whole driver command, unlike kLocks, which is only a path prefix and needs a command in front
// and a child's name behind it.
const char* const kPlay = "text Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay/Label";
const char* const kLocks = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/WorldsHolder/";

// The locale variables of the runs started inside its scope.
class Locale {
public:
    // Saves and clears all four variables before setting the requested ones, so a variable the
    // case leaves out is absent instead of inherited from the machine running the tests. The old
    // value is copied into a string because the pointer from getenv may not survive the setenv and
    // unsetenv calls.
    explicit Locale(std::vector<std::pair<const char*, const char*>> set) {
        for (const char* name : kNames) {
            const char* now = std::getenv(name);
            saved_.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
            unsetenv(name);
        }
        for (auto [name, value] : set) setenv(name, value, 1);
    }
    // A variable that was not set before is removed again, not left as an empty string, which is a
    // different state for the game's lookup.
    ~Locale() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(Language, TheFirstStartTakesTheDesktopsLanguageAndKeepsIt) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> locale;
        const char* language;
        const char* play;
    };
    // Without a locale, or with the plain C one, Chinese is expected; a language that is neither,
    // such as German, gives English. LANGUAGE wins over LC_ALL=C.UTF-8 in the fifth row, and
    // LC_MESSAGES over LANG in the sixth.
    const Case cases[] = {
        {{}, "zh", "开始"},
        {{{"LANG", "C.UTF-8"}}, "zh", "开始"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh", "开始"},
        {{{"LANG", "en_US.UTF-8"}}, "en", "Play"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, "en", "Play"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_TW.UTF-8"}}, "zh", "开始"},
        {{{"LANG", "de_DE.UTF-8"}}, "en", "Play"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto [n, v] : c.locale) shown += std::string(n) + "=" + v + " ";
        SCOPED_TRACE(shown);
        auto dir = FreshDataDir("lang-first");
        {
            // The inner scope ends before the second Locale is made, so the two never overlap and
            // each restores what it found.
            Locale locale(c.locale);
            auto first = RunDriver({"wait 3", "language", kPlay, "pref Language"}, dir);
            ASSERT_EQ(first.replies.size(), 4u) << first.stderrText;
            EXPECT_EQ(first.replies[1], c.language);
            EXPECT_EQ(first.replies[2], c.play);
            EXPECT_EQ(first.replies[3], c.language) << "stored";
        }
        // The next start keeps it, whatever the desktop says then.
        const char* otherLang = std::string(c.language) == "en" ? "zh_CN.UTF-8" : "en_US.UTF-8";
        Locale other(std::vector<std::pair<const char*, const char*>>{{"LANG", otherLang}});
        auto again = RunDriver({"wait 3", "language", kPlay}, dir);
        ASSERT_EQ(again.replies.size(), 3u) << again.stderrText;
        EXPECT_EQ(again.replies[1], c.language);
        EXPECT_EQ(again.replies[2], c.play);
        std::filesystem::remove_all(dir);
    }
}

// The settings' 中文 and English show the language at once, no restart, and
// store it; texts with figures follow too.
TEST(Language, TheSettingsSwitchTheLanguageAtOnce) {
    Locale locale({});
    auto dir = FreshDataDir("lang-switch");
    const std::string settings = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/";
    // The sentence holds the number 150, so it shows that texts built with figures are rebuilt on
    // a switch and not only the fixed labels.
    const std::string need = std::string("text ") + kLocks + "World2/Locked/NeedStars";
    auto run =
        RunDriver({"wait 3", kPlay, need, "call Canvas MenuManager ShowPopUpMenu Canvas/PopUps/PopUpSettings", "wait 1",
                   "tap " + settings + "Language/English", kPlay, need,
                   "text Canvas/PopUps/PopUpSettings/AnimationHolder/Body/HeaderHolder/TextHeader",
                   "sprite " + settings + "Language/English", "pref Language", "tap " + settings + "Language/Chinese",
                   kPlay, need, "pref Language", "language en", kPlay, "language fr"},
                  dir);
    // One reply for each of the 18 commands, in script order, read across the two columns.
    // "language en" answers with the language itself, and the unsupported "fr" is refused with an
    // error.
    const std::vector<std::string> expected = {"ok",          "开始",
                                               "需要 150 星", "ok",
                                               "ok",          "ok",
                                               "Play",        "Needs 150 stars",
                                               "Settings",    "ui/button_green",
                                               "en",          "ok",
                                               "开始",        "需要 150 星",
                                               "zh",          "en",
                                               "Play",        "error: language takes zh or en"};
    EXPECT_EQ(run.replies, expected) << run.stderrText;
    std::filesystem::remove_all(dir);
}

// A script that loads a scene at once, before any frame, sees the language too.
TEST(Language, AScriptThatLoadsASceneAtOnceSeesTheLanguage) {
    Locale locale(std::vector<std::pair<const char*, const char*>>{{"LANG", "en_US.UTF-8"}});
    auto dir = FreshDataDir("lang-at-once");
    // No "wait" comes first, so the language has to be chosen and stored by the time the first
    // command is answered.
    auto run = RunDriver({"load MainScene", "language", kPlay, "pref Language"}, dir);
    EXPECT_EQ(run.replies, (std::vector<std::string>{"ok", "en", "Play", "en"})) << run.stderrText;
    std::filesystem::remove_all(dir);
}

// --lang is for one run: it is shown, never stored; a wrong one is named.
TEST(Language, TheCommandLineSetsTheLanguageForOneRun) {
    Locale locale({});
    auto dir = FreshDataDir("lang-run");
    auto first = RunDriver({"wait 3", "language", kPlay, "pref Language"}, dir, "--lang en");
    EXPECT_EQ(first.replies, (std::vector<std::string>{"ok", "en", "Play", "missing"})) << first.stderrText;
    // The same folder without the option falls back to zh from the cleared locale; had the first
    // run stored en, this one would show it.
    auto next = RunDriver({"wait 3", "language", kPlay}, dir);
    EXPECT_EQ(next.replies, (std::vector<std::string>{"ok", "zh", "开始"})) << next.stderrText;
    // An unknown language, a missing value and a wrong case each end the program with code 2
    // before it answers the one command.
    for (const char* wrong : {"--lang fr", "--lang", "--lang EN"}) {
        SCOPED_TRACE(wrong);
        auto bad = RunDriver({"language"}, dir, wrong);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_NE(bad.stderrText.find("--lang"), std::string::npos) << bad.stderrText;
        EXPECT_TRUE(bad.replies.empty());
    }
    std::filesystem::remove_all(dir);
}
