// The rush's table: the one the game ships reads whole, and a broken one is
// refused with a line naming the file and the fault, keeping what was there.

#include "state/RushTable.hpp"

#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "state/RushEquipment.hpp"

namespace {

// Puts a whole table together from its parts: settings is a run of attributes, levels and upgrades
// are finished elements. An empty settings string leaves the element without attributes.
std::string Table(const std::string& settings, const std::string& levels, const std::string& upgrades = {}) {
    return "<rush><settings " + settings + "/>" + levels + upgrades + "</rush>";
}

// A level that reads without fault, so that a broken case using it fails for its own reason and
// not for want of a level.
const std::string kLevel = R"(<level n="1" goal="10" goal2="20" goal3="30" arrival="9" patience="30" items="3-5"/>)";

// Looks through the recent log lines and takes them away in doing so. A second call does not see
// the same lines again, so check one message per event.
bool Logged(const std::string& words) {
    for (const auto& l : Log::TakeRecent())
        if (l.find(words) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(RushTable, AGoodTableReadsItsSettingsLevelsAndUpgrades) {
    RushTable t;
    ASSERT_TRUE(RushTable::Parse(
        Table(
            R"(shiftSeconds="90" goodFrom="1,4" goodSeconds="6,2")",
            kLevel + R"(<level n="2" goal="11" goal2="21" goal3="31" arrival="8" patience="29" items="4"/>)",
            R"(<upgrade name="grill"><label>G</label><level price="5" goodSeconds="1"/><level price="9" grillSlots="1"/></upgrade>)"),
        "good.xml", t));
    EXPECT_FLOAT_EQ(t.shiftSeconds, 90);
    ASSERT_EQ(t.LevelCount(), 2);
    // "3-5" gives a fewest and a most, while a lone "4" sets both ends to 4.
    EXPECT_EQ(t.Level(1).mostItems, 5);
    EXPECT_EQ(t.Level(2).fewestItems, 4);
    EXPECT_EQ(t.Level(2).mostItems, 4);
    // goodFrom and goodSeconds pair up by place: 6 seconds hold from 1, 2 seconds from 4. So 3
    // still gets 6, and 4 is the first to get 2.
    EXPECT_FLOAT_EQ(t.GoodSeconds(3), 6);
    EXPECT_FLOAT_EQ(t.GoodSeconds(4), 2);
    ASSERT_NE(t.Upgrade("grill"), nullptr);
    EXPECT_EQ(t.Upgrade("grill")->levels[1].price, 9);
    EXPECT_EQ(t.Upgrade("grill")->label, "G");
    EXPECT_EQ(t.Upgrade("sauce"), nullptr);
    // Drops older lines, so the message found below comes from asking for level 7.
    Log::TakeRecent();
    EXPECT_EQ(t.Level(7).level, 2) << "past the table: the last level";
    EXPECT_TRUE(Logged("no rush level 7"));
}

TEST(RushTable, ABrokenTableIsRefusedWithItsFaultAndChangesNothing) {
    // Each case spoils one thing, and "says" is a piece of the line it must log. Some values are
    // numbers and still refused: "inf", a count that is far too large, shares of 0.7 and 0.7 that
    // make 1.4, and a price of 0.
    const struct {
        const char* what;
        std::string xml;
        const char* says;
    } cases[] = {
        {"not xml", "<rush><settings", "bad.xml"},
        {"no rush", "<xml/>", "no <rush>"},
        {"an unknown setting", Table(R"(shiftSecond="90")", kLevel), "no setting shiftSecond"},
        {"a word for a number", Table(R"(cookSeconds="four")", kLevel), "cookSeconds \"four\""},
        {"an infinite number", Table(R"(cookSeconds="inf")", kLevel), "cookSeconds"},
        {"a huge number", Table(R"(queuePlaces="99999999")", kLevel), "queuePlaces"},
        {"no level", Table("", ""), "no level"},
        {"levels out of order", Table("", R"(<level n="2" goal="1" goal2="2" goal3="3"/>)"), "numbered 2"},
        {"goals falling", Table("", R"(<level n="1" goal="30" goal2="20" goal3="10"/>)"), "goals"},
        {"an items range backwards", Table("", R"(<level n="1" goal="1" goal2="2" goal3="3" items="6-4"/>)"),
         "items \"6-4\""},
        {"a burger of two", Table("", R"(<level n="1" goal="1" goal2="2" goal3="3" items="2-3"/>)"), "3 to 10"},
        {"no time to cook", Table(R"(cookSeconds="0")", kLevel), "grill"},
        {"good seconds unpaired", Table(R"(goodFrom="1,2" goodSeconds="3")", kLevel), "pair up"},
        {"kinds over everyone", Table(R"(hurriedShare="0.7" easygoingShare="0.7")", kLevel), "shares"},
        {"a free upgrade", Table("", kLevel, R"(<upgrade name="x"><level price="0"/></upgrade>)"), "price"},
        {"an upgrade without levels", Table("", kLevel, R"(<upgrade name="x"/>)"), "without a name or levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RushTable t;
        // A mark to recognise the table by. Parse may write to its output only when the whole text
        // is good; a half-read table would show as a lost 77 or as levels that appeared.
        t.shiftSeconds = 77;
        Log::TakeRecent();
        EXPECT_FALSE(RushTable::Parse(c.xml, "bad.xml", t));
        EXPECT_FLOAT_EQ(t.shiftSeconds, 77) << "the table in use stays as it was";
        EXPECT_TRUE(t.levels.empty());
        EXPECT_TRUE(Logged(c.says));
    }
}

TEST(RushTable, TheShippedTableHasThirtyLevelsGrowingHarderAndTheFiveUpgrades) {
    // The log is emptied before Get, so that a fault found here belongs to the shipped table.
    Log::TakeRecent();
    const RushTable& t = RushTable::Get();
    EXPECT_FALSE(Logged("RushTable")) << "the shipped table reads without a fault";
    ASSERT_EQ(t.LevelCount(), 30);
    // Starts at 2 because each level is compared with the one before. Neighbours may be equal
    // here, whereas upgrade prices further down must rise at every step.
    for (int n = 2; n <= 30; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_GE(t.Level(n).goal, t.Level(n - 1).goal);
        EXPECT_LE(t.Level(n).arrival, t.Level(n - 1).arrival);
        EXPECT_GE(t.Level(n).mostItems, t.Level(n - 1).mostItems);
    }
    // Listed in the table's own order, since names are compared place by place. A reordered table
    // fails here even with the same upgrades in it.
    const struct {
        const char* name;
        size_t levels;
    } upgrades[] = {{"grill", 4}, {"tray", 3}, {"stools", 4}, {"tipjar", 3}, {"sauce", 5}};
    ASSERT_EQ(t.upgrades.size(), std::size(upgrades));
    for (size_t i = 0; i < std::size(upgrades); ++i) {
        SCOPED_TRACE(upgrades[i].name);
        EXPECT_EQ(t.upgrades[i].name, upgrades[i].name);
        EXPECT_NE(t.upgrades[i].label, t.upgrades[i].name) << "a name of its own in the shop";
        EXPECT_FALSE(t.upgrades[i].about.empty());
        ASSERT_EQ(t.upgrades[i].levels.size(), upgrades[i].levels);
        for (size_t l = 1; l < upgrades[i].levels; ++l)
            EXPECT_GT(t.upgrades[i].levels[l].price, t.upgrades[i].levels[l - 1].price);
    }
}

TEST(RushEquipment, TheBoughtLevelOfEachUpgradeCountsAndLevelsPastTheTableAreHeld) {
    RushTable t;
    ASSERT_TRUE(RushTable::Parse(Table("", kLevel,
                                       R"(<upgrade name="grill"><level price="1" goodSeconds="1"/>)"
                                       R"(<level price="2" goodSeconds="1" grillSlots="1"/></upgrade>)"
                                       R"(<upgrade name="jar"><level price="1" tips="0.05"/>)"
                                       R"(<level price="2" tips="0.1" collectSeconds="6"/></upgrade>)"),
                                 "up.xml", t));
    // Levels stand in table order, grill first and then jar, and a missing one counts as 0. The
    // bought level's own numbers hold and are not added to those below it: grill at 2 gives
    // goodSeconds 1, not 2, and jar at 2 gives tips 0.1, not 0.15.
    const struct {
        std::vector<int> levels;
        float good;
        int slots;
        float tips, collect;
    } cases[] = {
        {{}, 0, 0, 0, 0},        {{1, 0}, 1, 0, 0, 0},  {{2, 1}, 1, 1, 0.05f, 0},
        {{2, 2}, 1, 1, 0.1f, 6}, {{9, -3}, 1, 1, 0, 0},  // held to 2 and 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        const RushEquipment e = RushEquipment::Of(t, c.levels);
        EXPECT_FLOAT_EQ(e.goodSeconds, c.good);
        EXPECT_EQ(e.grillSlots, c.slots);
        EXPECT_FLOAT_EQ(e.tips, c.tips);
        EXPECT_FLOAT_EQ(e.collectSeconds, c.collect);
    }
}
