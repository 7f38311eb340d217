#include "engine/Translator.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "engine/Text.hpp"

namespace {

// A small catalog: plain texts, texts with figures, and the entries that
// must be left out (fuzzy, untranslated, obsolete, figures lost).
const char* const kCatalog = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "开始"
msgstr "Play"

msgid "第二章"
msgstr "Chapter 2"

#, python-brace-format
msgid "需要 {} 星"
msgstr "Needs {} stars"

#, python-brace-format
msgid "需要 {} 金币，你现在有 {} 金币。"
msgstr "It costs {} coins; you have {}."

#, python-brace-format
msgid "{}未开启"
msgstr "{} is locked"

#, python-brace-format
msgid "资源包加载失败\n{}"
msgstr "Bundle failed\n{}"

#, python-brace-format
msgid "资源包缓存不可用: {}"
msgstr "Cache unusable: {}"

msgid "两行\n文字"
msgstr "Two\nlines"

#, fuzzy
msgid "暂停"
msgstr "Pause?"

msgid "商店"
msgstr ""

#, python-brace-format
msgid "关卡 {}"
msgstr "Level"

#, python-brace-format
msgid "第{}关未开启"
msgstr "Level {} is locked"

#~ msgid "旧的"
#~ msgstr "Old"
)";

struct Catalogs : ::testing::Test {
    TempFolder dir{"catalog"};
    std::string Write(const std::string& text, const std::string& name = "en.po") {
        const std::string path = (dir.path / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(Catalogs, KeepsTranslatedEntriesOnly) {
    Catalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.Read(Write(kCatalog), error)) << error;
    ASSERT_NE(catalog.Find("开始"), nullptr);
    EXPECT_EQ(*catalog.Find("开始"), "Play");
    ASSERT_NE(catalog.Find("两行\n文字"), nullptr);
    EXPECT_EQ(*catalog.Find("两行\n文字"), "Two\nlines");
    for (const char* left : {"暂停", "商店", "旧的", "关卡 {}", ""}) EXPECT_EQ(catalog.Find(left), nullptr) << left;
}

// A broken catalog is refused whole with its place and reason; the game then
// stays in Chinese instead of showing half of one.
TEST_F(Catalogs, ABrokenCatalogIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"unclosed quote", std::string(kCatalog) + "\nmsgid \"坏\nmsgstr \"x\"\n", "line"},
        {"msgstr without msgid", "msgstr \"x\"\n", "line"},
        {"the same text twice", std::string(kCatalog) + "\nmsgid \"开始\"\nmsgstr \"Go\"\n", "line"},
        {"not UTF-8 as it says",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\nmsgid \"\xff\"\nmsgstr \"x\"\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalog catalog;
        std::string error;
        EXPECT_FALSE(catalog.Read(Write(c.text, "broken.po"), error));
        EXPECT_NE(error.find("broken.po"), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_EQ(catalog.size(), 0u);
    }
    Catalog none;
    std::string error;
    EXPECT_FALSE(none.Read((dir.path / "missing.po").string(), error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

TEST(Languages, TheLocaleNamesItsLanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"zh_CN.UTF-8", Language::Chinese},
        {"zh_TW", Language::Chinese},
        {"zh", Language::Chinese},
        {"C", Language::Chinese},
        {"C.UTF-8", Language::Chinese},
        {"POSIX", Language::Chinese},
        {"", Language::Chinese},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"de_DE@euro", Language::English},
        {"fr:zh", Language::English},
        {"zh_CN:en", Language::Chinese},
        {"ja_JP.UTF-8", Language::English},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(Languages::OfLocale(locale), language) << locale;
}

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first one set and not empty decides.
TEST(Languages, TheFirstLocaleVariableSetDecides) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    struct Case {
        std::vector<const char*> values;  // in the order of names; null: unset
        Language language;
    };
    const Case cases[] = {
        {{nullptr, nullptr, nullptr, nullptr}, Language::Chinese},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, Language::English},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, Language::Chinese},
        {{"en_GB:en", "C.UTF-8", nullptr, nullptr}, Language::English},
        {{"", "zh_CN.UTF-8", nullptr, "en_US.UTF-8"}, Language::Chinese},
        {{nullptr, nullptr, "de_DE.UTF-8", "zh_CN.UTF-8"}, Language::English},
        {{"zh_CN", nullptr, nullptr, "en_US.UTF-8"}, Language::Chinese},
        {{nullptr, "POSIX", "en_US.UTF-8", nullptr}, Language::Chinese},
    };
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names)
        saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);
    for (const Case& c : cases) {
        std::string shown;
        for (size_t i = 0; i < 4; ++i) {
            if (c.values[i]) setenv(names[i], c.values[i], 1), shown += std::string(names[i]) + "=" + c.values[i] + " ";
            else unsetenv(names[i]);
        }
        EXPECT_EQ(Languages::FromEnvironment(), c.language) << shown;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

struct Translating : Catalogs {
    std::optional<Translator> translator;
    void SetUp() override {
        translator.emplace(Write(kCatalog));
        translator->Use(Language::English);
        ASSERT_TRUE(translator->catalogRead());
    }
};

// A text is shown through its entry; one with figures through the entry of
// its form, the figures kept in order, a figure that is a text of its own
// translated too; anything else as it is.
TEST_F(Translating, ShowsEachTextThroughItsEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"开始", "Play"},
        {"需要 150 星", "Needs 150 stars"},
        {"需要 1000 金币，你现在有 20 金币。", "It costs 1000 coins; you have 20."},
        {"第二章未开启", "Chapter 2 is locked"},
        {"资源包加载失败\n资源包缓存不可用: /data/bundles", "Bundle failed\nCache unusable: /data/bundles"},
        {"资源包加载失败\nhttp://x/a.bundle: refused", "Bundle failed\nhttp://x/a.bundle: refused"},
        {"1200", "1200"},
        {"第3关未开启", "Level 3 is locked"},  // the form with more words of its own
        {"3:00", "3:00"},
        {"暂停", "暂停"},  // fuzzy: left out
        {"关卡 3", "关卡 3"},  // its English lost the figure: left out
        {"需要  星", "需要  星"},  // no figure where one belongs
        {"", ""},
    };
    for (auto [source, shown] : cases) EXPECT_EQ(translator->Translate(source), shown) << source;
    translator->Use(Language::Chinese);
    for (auto [source, shown] : cases) EXPECT_EQ(translator->Translate(source), source) << source;
}

// A Chinese text without English is logged once; a text with no Chinese in
// it (a key cap, the studio's name, a time) reads the same in English and is
// never logged, however often it is drawn.
TEST_F(Translating, ATextWithoutEnglishIsLoggedOnceAndOneWithNoChineseNever) {
    const std::pair<const char*, int> cases[] = {{"没有的文字", 1}, {"Q", 0}, {"Mirelto Games", 0}, {"3:00", 0}};
    for (auto [source, logged] : cases) {
        Log::TakeRecent();
        EXPECT_EQ(translator->Translate(source), source);
        EXPECT_EQ(translator->Translate(source), source);
        int said = 0;
        for (auto& line : Log::TakeRecent())
            said += line.find("no English for \"" + std::string(source) + "\"") != std::string::npos;
        EXPECT_EQ(said, logged) << source;
    }
}

TEST_F(Catalogs, WithoutACatalogTheTextsStayChinese) {
    Translator translator((dir.path / "missing.po").string());
    Log::TakeRecent();
    translator.Use(Language::English);
    EXPECT_EQ(translator.language(), Language::English);
    EXPECT_FALSE(translator.catalogRead());
    EXPECT_EQ(translator.Translate("开始"), "开始");
    EXPECT_TRUE(LoggedSinceLastLook("no English texts"));
}

// A label shows its text in the language of the moment, and follows both a
// switch and a new text at once.
TEST_F(Catalogs, ALabelShowsTheLanguageOfTheMoment) {
    EngineOptions options;
    options.openStore = false;
    options.logToFile = false;
    options.catalog = Write(kCatalog);
    Engine engine(options);
    Text label;
    label.text = "开始";
    EXPECT_EQ(label.shown(), "开始");
    engine.translator().Use(Language::English);
    EXPECT_EQ(label.shown(), "Play");
    label.text = "需要 310 星";
    EXPECT_EQ(label.shown(), "Needs 310 stars");
    label.translate = false;
    EXPECT_EQ(label.shown(), "需要 310 星");
    label.translate = true;
    engine.translator().Use(Language::Chinese);
    EXPECT_EQ(label.shown(), "需要 310 星");
}

}  // namespace
