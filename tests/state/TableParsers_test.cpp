/*
 * Exercises LevelsParser and CharacterParser, which turn XML tables into static lists of level and
 * customer records. ParseText() returns how many records it read; a faulty record ends the reading
 * but keeps those before it, while text that is unreadable or nested too deep yields nothing.
 * Level() and Character() look records up by position, hold an index outside the table at its
 * nearest end, and read the shipped table themselves when the list is empty. The lists outlive a
 * test, so the fixture empties them before and after each one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestScene.hpp"
#include "state/CharacterParser.hpp"
#include "state/LevelsParser.hpp"

namespace {

class Tables : public ::testing::Test {
protected:
    void SetUp() override {
        LevelsParser::ListOfLevels.clear();
        CharacterParser::ListOfCharacters.clear();
        t.Logs();
    }
    void TearDown() override {
        LevelsParser::ListOfLevels.clear();
        CharacterParser::ListOfCharacters.clear();
    }
    TestEngine t;
};

// Writes a record with every element the reader requires. The goal goes in unescaped, so callers
// can pass bad numbers or nested markup.
std::string Level(int number, const std::string& goal, const std::string& extra = {}) {
    std::string s =
        "<level number=\"" + std::to_string(number) + "\"><goal>" + goal + "</goal><unlockedItem>0</unlockedItem>";
    for (int w = 1; w <= 3; ++w) {
        std::string n = std::to_string(w);
        s += "<unlockedTitleWorld" + n + ">T" + n + "</unlockedTitleWorld" + n + "><unlockedMessageWorld" + n + ">M" +
            n + "</unlockedMessageWorld" + n + ">";
    }
    return s + extra + "</level>";
}

TEST_F(Tables, ShippedTablesReadOnFirstFrame) {
    t.Add("object Tables\n  + LevelsParser\n  + CharacterParser\n");
    EXPECT_TRUE(LevelsParser::ListOfLevels.empty()) << "read on the first frame, not on creation";
    t.engine->Frames(1);
    EXPECT_FALSE(t.Logged("record")) << "the shipped tables read without an error";

    const auto& levels = LevelsParser::ListOfLevels;
    ASSERT_EQ(levels.size(), 60u);
    // Items unlocked by the kitchen at these levels, in the order of the unlock pictures.
    const std::vector<int> unlockLevels = {6, 8, 10, 11, 14, 18, 21, 22, 26, 30, 32, 34, 38, 42, 46, 48, 50, 54};
    // Counts the unlocks met so far; items are numbered from 1 in this order, so level 6 must
    // carry item 1, level 8 item 2 and level 54 item 18.
    size_t next = 0;
    for (int i = 0; i < 60; ++i) {
        const auto& l = levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(l.levelNumber, i + 1);
        // Goals never fall through the on-ramp and the middle of a world; in
        // the last levels they follow what the bigger orders still allow
        // (the simulated player's test holds that curve).
        if (i > 0 && i < 44) {
            EXPECT_GE(l.levelGoal, levels[i - 1].levelGoal) << "goals rise or hold with the level";
        }
        EXPECT_GE(l.levelGoal, levels[0].levelGoal);
        if (next < unlockLevels.size() && unlockLevels[next] == i + 1) {
            EXPECT_EQ(l.levelUnlockedItem, int(next) + 1);
            for (const std::string* text :
                 {&l.levelUnlockedTitleWorld1, &l.levelUnlockedMessageWorld1, &l.levelUnlockedTitleWorld2,
                  &l.levelUnlockedMessageWorld2, &l.levelUnlockedTitleWorld3, &l.levelUnlockedMessageWorld3})
                EXPECT_FALSE(text->empty());
            ++next;
        } else {
            EXPECT_EQ(l.levelUnlockedItem, 0);
        }
    }
    EXPECT_EQ(next, unlockLevels.size());

    const auto& customers = CharacterParser::ListOfCharacters;
    ASSERT_EQ(customers.size(), 7u);
    std::set<std::string> names;
    for (const auto& c : customers) {
        EXPECT_GT(c.maxTip, 0);
        EXPECT_GT(c.patience, 0);
        names.insert(c.characterName);
    }
    // A set drops duplicates, so 7 names mean no two customer types share one.
    EXPECT_EQ(names.size(), 7u);

    // Starting again (the scene loaded again) does not read a second copy.
    t.Add("object MoreTables\n  + LevelsParser\n  + CharacterParser\n");
    // The new components have their first frame here; a second reading would give 120 levels and
    // 14 customers.
    t.engine->Frames(1);
    EXPECT_EQ(LevelsParser::ListOfLevels.size(), 60u);
    EXPECT_EQ(CharacterParser::ListOfCharacters.size(), 7u);
}

TEST_F(Tables, RecordsAreServedByPositionNotByNumber) {
    // Positions follow the order in the text and count from 0: position 0 holds number 3, and
    // position 2 holds number 2 with goal 200.
    const std::string xml = "<xml>" + Level(3, "300") + Level(1, "100") + Level(2, "200") + "</xml>";
    EXPECT_EQ(LevelsParser::ParseText(xml), 3);
    EXPECT_EQ(LevelsParser::Level(0).levelNumber, 3);
    EXPECT_EQ(LevelsParser::Level(0).levelGoal, 300);
    EXPECT_EQ(LevelsParser::Level(2).levelGoal, 200);
}

TEST_F(Tables, ExtraAttributesElementsAndTextAreIgnored) {
    // Spaces around a number and a leading plus are accepted, CDATA is taken literally, and an
    // element written as empty counts as present with empty text. The level inside the "other"
    // element is not a direct child of the root, so the count is two, not three.
    const std::string xml = "<?xml version=\"1.0\"?><xml note=\"x\">stray text<!-- a comment -->" +
        std::string("<level number=\"1\" theme=\"grill\"><goal> 120 </goal><stars>3</stars>"
                    "<unlockedItem>4</unlockedItem><unlockedTitleWorld1>新<b>食材</b>！"
                    "</unlockedTitleWorld1><unlockedMessageWorld1><![CDATA[解锁了<番茄>]]>"
                    "</unlockedMessageWorld1><unlockedTitleWorld2/><unlockedMessageWorld2/>"
                    "<unlockedTitleWorld3/><unlockedMessageWorld3/>"
                    "<goal>999</goal></level>") +
        "<other><level number=\"9\"/></other>" + Level(2, "+150") + "</xml>";
    EXPECT_EQ(LevelsParser::ParseText(xml), 2);
    ASSERT_EQ(LevelsParser::ListOfLevels.size(), 2u);
    const auto& l = LevelsParser::ListOfLevels[0];
    EXPECT_EQ(l.levelGoal, 120) << "the first goal element counts";
    EXPECT_EQ(l.levelUnlockedItem, 4);
    EXPECT_EQ(l.levelUnlockedTitleWorld1, "新食材！") << "inner text joins the text below the element";
    EXPECT_EQ(l.levelUnlockedMessageWorld1, "解锁了<番茄>");
    EXPECT_EQ(l.levelUnlockedTitleWorld2, "");
    EXPECT_EQ(LevelsParser::ListOfLevels[1].levelGoal, 150);
    EXPECT_EQ(LevelsParser::ListOfLevels[1].levelUnlockedMessageWorld3, "M3");
}

TEST_F(Tables, FaultyLevelRecordKeepsTheRecordsBeforeIt) {
    struct Case {
        const char* name;
        std::string third;
        const char* reason;
    };
    // Text after the digits and a value too large for an int fail just as letters do. In BadNumber
    // the record's opening is 15 characters long up to and including the quote, so index 15 is the
    // digit 3. MissingChild expects the first absent element to be named.
    const Case cases[] = {
        {"BadGoal", Level(3, "abc"), "goal \"abc\" is not an integer"},
        {"GoalWithUnit", Level(3, "300 coins"), "goal"},
        {"TooLarge", Level(3, "99999999999"), "goal"},
        {"NoNumber", "<level><goal>1</goal></level>", "no attribute number"},
        {"BadNumber", Level(3, "300").replace(15, 1, "x"), "number"},
        {"MissingChild", "<level number=\"3\"><goal>300</goal><unlockedItem>0</unlockedItem></level>",
         "no element unlockedTitleWorld1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsParser::ListOfLevels.clear();
        // The fourth record is valid but comes after the fault, so it must not be read.
        const std::string xml = "<xml>" + Level(1, "100") + Level(2, "200") + c.third + Level(4, "400") + "</xml>";
        EXPECT_EQ(LevelsParser::ParseText(xml, "Levels/Levels.xml"), 2);
        ASSERT_EQ(LevelsParser::ListOfLevels.size(), 2u);
        EXPECT_EQ(LevelsParser::ListOfLevels[1].levelGoal, 200);
        bool logged = false;
        // Both parts must be in one line, and taking the log once per case keeps an earlier case's
        // message from passing for this one.
        for (auto& line : t.Logs())
            logged = logged ||
                (line.find("Levels/Levels.xml record 3") != std::string::npos &&
                 line.find(c.reason) != std::string::npos);
        EXPECT_TRUE(logged);
    }
}

TEST_F(Tables, ALongFaultyValueIsQuotedByItsStartAndEnd) {
    // A value far longer than a log line: the message keeps its start and end.
    const std::string value = "START" + std::string(20000, '9') + "x" + std::string(20000, '7') + "END";
    struct Case {
        const char* name;
        std::string xml;
        // Both parsers share this signature, so one loop serves them. Default arguments do not
        // apply through a function pointer, so the call passes the table name itself.
        int (*parse)(std::string_view, std::string_view);
        const char* field;
    };
    // The level in LevelNumber has no elements at all: its number is checked before them, so that
    // is the fault reported.
    const Case cases[] = {
        {"LevelGoal", "<xml>" + Level(1, value) + "</xml>", &LevelsParser::ParseText, "goal"},
        {"LevelNumber", "<xml><level number=\"" + value + "\"/></xml>", &LevelsParser::ParseText, "number"},
        {"CustomerTip",
         "<xml><character name=\"A\"><maxtip>" + value + "</maxtip><patience>1</patience></character></xml>",
         &CharacterParser::ParseText, "maxtip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.Logs();
        EXPECT_EQ(c.parse(c.xml, "table.xml"), 0);
        bool quoted = false;
        for (const std::string& line : t.Logs()) {
            // The value has 40,009 characters, so staying below 400 proves it was shortened; the
            // failure text is cut to keep the report readable.
            EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
            quoted = quoted ||
                (line.find(std::string(c.field) + " \"START") != std::string::npos &&
                 line.find("\u2026") != std::string::npos && line.find("END\" is not an integer") != std::string::npos);
        }
        EXPECT_TRUE(quoted);
    }
}

TEST_F(Tables, UnreadableTextReadsNothing) {
    EXPECT_EQ(LevelsParser::ParseText("<xml><level number=\"1\">", "Levels/Levels.xml"), 0);
    EXPECT_TRUE(t.Logged("Levels/Levels.xml is not readable XML"));
    EXPECT_EQ(LevelsParser::ParseText("<root>" + Level(1, "100") + "</root>"), 0) << "records sit under /xml";
    EXPECT_EQ(CharacterParser::ParseText(""), 0);
    EXPECT_TRUE(LevelsParser::ListOfLevels.empty());
}

TEST_F(Tables, FaultyCustomerRecordKeepsTheRecordsBeforeIt) {
    // B has its elements in the other order, plus an unknown attribute and element, and still
    // counts. C has the fault, so D is not read and the result is 2.
    const std::string xml =
        "<xml><character name=\"A\"><maxtip>10</maxtip><patience>12</patience></character>"
        "<character name=\"B\" mood=\"calm\"><patience>12</patience><maxtip> 15 </maxtip><hat/></character>"
        "<character name=\"C\"><maxtip>lots</maxtip><patience>12</patience></character>"
        "<character name=\"D\"><maxtip>30</maxtip><patience>12</patience></character></xml>";
    EXPECT_EQ(CharacterParser::ParseText(xml, "Characters/Characters.xml"), 2);
    ASSERT_EQ(CharacterParser::ListOfCharacters.size(), 2u);
    EXPECT_EQ(CharacterParser::ListOfCharacters[1].characterName, "B");
    EXPECT_EQ(CharacterParser::ListOfCharacters[1].maxTip, 15);
    EXPECT_TRUE(t.Logged("Characters/Characters.xml record 3: maxtip \"lots\" is not an integer"));

    CharacterParser::ListOfCharacters.clear();
    EXPECT_EQ(CharacterParser::ParseText("<xml><character><maxtip>1</maxtip><patience>1</patience></character></xml>"),
              0);
    EXPECT_TRUE(t.Logged("no attribute name"));
    EXPECT_EQ(CharacterParser::ParseText("<xml><character name=\"A\"><maxtip>1</maxtip></character></xml>"), 0);
    EXPECT_TRUE(t.Logged("no element patience"));
}

TEST_F(Tables, SafeReadersStayInsideTheTables) {
    LevelsParser::ParseText("<xml>" + Level(1, "100") + Level(2, "200") + "</xml>");
    EXPECT_EQ(LevelsParser::Level(1).levelGoal, 200);
    // Checked before the reads outside the table, since those log the message sought.
    EXPECT_FALSE(t.Logged("no record"));
    EXPECT_EQ(LevelsParser::Level(59).levelGoal, 200);
    EXPECT_TRUE(t.Logged("no record 59 in the level table"));
    EXPECT_EQ(LevelsParser::Level(-1).levelGoal, 100);
    EXPECT_TRUE(t.Logged("no record -1"));

    CharacterParser::ParseText("<xml><character name=\"A\"><maxtip>10</maxtip><patience>12</patience></character>"
                               "<character name=\"B\"><maxtip>20</maxtip><patience>12</patience></character></xml>");
    EXPECT_EQ(CharacterParser::Character(0).maxTip, 10);
    // With two records, 6 is held at the last one, position 1, and -1 at position 0.
    EXPECT_EQ(CharacterParser::Character(6).maxTip, 20);
    EXPECT_TRUE(t.Logged("no customer type 6"));
    EXPECT_EQ(CharacterParser::Character(-1).maxTip, 10);
}

TEST_F(Tables, SafeReadersReadTheTableWhenNothingHasYet) {
    // SetUp emptied the lists and no scene object reads them here, so the lookup itself must load
    // the table.
    EXPECT_EQ(LevelsParser::Level(59).levelNumber, 60);
    EXPECT_EQ(LevelsParser::ListOfLevels.size(), 60u);
    EXPECT_GT(CharacterParser::Character(6).maxTip, 0);
    EXPECT_EQ(CharacterParser::ListOfCharacters.size(), 7u);
}

}  // namespace

namespace {
std::string Wrapped(int levels, const std::string& inner) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<b>";
        close += "</b>";
    }
    return open + inner + close;
}
}  // namespace

TEST_F(Tables, DeeplyNestedTableIsRefusedWhole) {
    // A goal written inside 100,000 elements would walk the reader off the stack.
    EXPECT_EQ(LevelsParser::ParseText("<xml>" + Level(1, "5") + Level(2, Wrapped(100000, "7")) + "</xml>"), 0);
    EXPECT_TRUE(t.Logged("Levels/Levels nests elements deeper than 32 levels; no records read"));
    EXPECT_TRUE(LevelsParser::ListOfLevels.empty());
    // Nesting a reader sees through is read as before.
    EXPECT_EQ(LevelsParser::ParseText("<xml>" + Level(1, "5") + Level(2, Wrapped(20, "7")) + "</xml>"), 2);
    EXPECT_EQ(LevelsParser::ListOfLevels.at(1).levelGoal, 7);
}
