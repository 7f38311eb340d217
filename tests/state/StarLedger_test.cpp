/*
 * Checks how GlobalVariables reads, repairs, changes and stores the star ledger, one string
 * holding three worlds of 60 levels. Worlds are joined by "%" and levels by "!"; an entry is -1
 * for locked, 0 for open without stars, or 1 to 3 stars. The fixture runs a scene whose first
 * frame loads the ledger, and Load() swaps in another and reads it again. ReadLevels() computes
 * totals and unlocked worlds into static fields, whereas ChangeStarsOnWorld() updates one world's
 * entries and the stored string, so star totals lag until the next read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.hpp"
#include "state/GlobalVariables.hpp"

namespace {

using Entries = std::vector<std::string>;

// A world part of 60 entries: the given ones first, then locked levels.
Entries World(Entries first) {
    first.resize(60, "-1");
    return first;
}

std::string Part(const Entries& e) {
    std::string s;
    for (size_t i = 0; i < e.size(); ++i) s += (i ? "!" : "") + e[i];
    return s;
}

std::string Ledger(const Entries& w1, const Entries& w2, const Entries& w3) {
    return Part(w1) + "%" + Part(w2) + "%" + Part(w3);
}

class StarLedger : public ::testing::Test {
protected:
    void SetUp() override {
        auto objs = t.Add("object State\n  + GlobalVariables\n");
        ASSERT_FALSE(objs.empty());
        gv = objs[0]->GetComponent<GlobalVariables>();
        t.engine->Frames(1);
        ASSERT_TRUE(gv->loaded());
    }
    void Load(const std::string& ledger) {
        t.store->SetString("AllLevels", ledger);
        // Without this read the vectors and totals would still describe the ledger that SetUp's
        // frame loaded.
        gv->ReadLevels();
    }
    std::string Stored() { return t.store->GetString("AllLevels"); }

    TestEngine t;
    GlobalVariables* gv = nullptr;
};

TEST_F(StarLedger, FirstLaunchOpensLevelOneOfEveryWorld) {
    const Entries fresh = World({"0"});
    EXPECT_EQ(gv->world1Stars, fresh);
    EXPECT_EQ(gv->world2Stars, fresh);
    EXPECT_EQ(gv->world3Stars, fresh);
    EXPECT_EQ(gv->allLevels, (Entries{Part(fresh), Part(fresh), Part(fresh)}));
    EXPECT_EQ(Stored(), Ledger(fresh, fresh, fresh));
    EXPECT_EQ(GlobalVariables::currentStars, 0);
    EXPECT_EQ(GlobalVariables::currentStarsWorld1 + GlobalVariables::currentStarsWorld2 +
                  GlobalVariables::currentStarsWorld3,
              0);
    EXPECT_EQ(GlobalVariables::maxLevelWorld1, 0);
    EXPECT_EQ(GlobalVariables::maxLevelWorld2, 0);
    EXPECT_EQ(GlobalVariables::maxLevelWorld3, 0);
    EXPECT_EQ(GlobalVariables::numberOfWorldUnlocked, 1);
}

TEST_F(StarLedger, ReadingSumsStarsAndFindsTheHighestOpenLevel) {
    // The first world gives 3 + 2 + 1 + 0 = 6; the -1 of its 56 locked levels is not subtracted.
    // The highest open level is a zero-based index, so four open entries give 3.
    Load(Ledger(World({"3", "2", "1", "0"}), World({"0"}), World({"1", "0"})));
    EXPECT_EQ(GlobalVariables::currentStarsWorld1, 6);
    EXPECT_EQ(GlobalVariables::currentStarsWorld2, 0);
    EXPECT_EQ(GlobalVariables::currentStarsWorld3, 1);
    EXPECT_EQ(GlobalVariables::currentStars, 7);
    EXPECT_EQ(GlobalVariables::maxLevelWorld1, 3);
    EXPECT_EQ(GlobalVariables::maxLevelWorld2, 0);
    EXPECT_EQ(GlobalVariables::maxLevelWorld3, 1);
    // The trailing space belongs to the stored key; without it the lookup would use a different
    // key.
    EXPECT_EQ(t.store->GetInt("maxLevelWorld1 "), 3);
    EXPECT_EQ(t.store->GetInt("maxLevelWorld3 "), 1);
    EXPECT_TRUE(t.Logged("Ukupno ima zvezdica 7"));
}

TEST_F(StarLedger, StarTotalsOpenWorlds) {
    struct Case {
        int stars;
        int unlockedBefore;
        int unlockedAfter;
    };
    // The second world opens at 150 stars and the third at 310, and a single read may open both.
    // The last two cases show that an open world is not closed when the total is below its
    // threshold.
    for (Case c : {Case{149, 1, 1}, Case{150, 1, 2}, Case{309, 1, 2}, Case{310, 1, 3}, Case{310, 2, 3}, Case{20, 3, 3},
                   Case{200, 3, 3}}) {
        // Full marks in the first world, the rest in the second.
        Entries w1, w2;
        // For example, 310 stars become 60 threes in the first world (180), then 43 threes and a 1
        // in the second (130).
        for (int left = c.stars, i = 0; left > 0; ++i) {
            int s = left < 3 ? left : 3;
            (i < 60 ? w1 : w2).push_back(std::to_string(s));
            left -= s;
        }
        // Up to 180 stars nothing spills over; level one of the second world must still be open,
        // or the read would treat the ledger as damaged.
        if (w2.empty()) w2.push_back("0");
        GlobalVariables::numberOfWorldUnlocked = c.unlockedBefore;
        Load(Ledger(World(w1), World(w2), World({"0"})));
        EXPECT_EQ(GlobalVariables::currentStars, c.stars);
        EXPECT_EQ(GlobalVariables::numberOfWorldUnlocked, c.unlockedAfter)
            << c.stars << " stars with " << c.unlockedBefore << " open";
        EXPECT_EQ(t.store->GetInt("numberOfWorldUnlocked"), c.unlockedAfter);
    }
}

TEST_F(StarLedger, WinInTheSecondWorldOpensItsNextLevel) {
    Load(Ledger(World({"3"}), World({"3", "3", "2", "1", "0"}), World({"0"})));
    const Entries world1 = gv->world1Stars, world3 = gv->world3Stars;
    GlobalVariables::currentLevel = 5;

    // Levels count from 1 and entries from 0: level 5 is entry 4, and winning it turns entry 5
    // from -1 to 0.
    gv->ChangeStarsOnWorld(2, 2);
    EXPECT_EQ(gv->world2Stars[4], "2");
    EXPECT_EQ(gv->world2Stars[5], "0");
    EXPECT_EQ(gv->world2Stars[6], "-1");
    EXPECT_EQ(GlobalVariables::maxLevelWorld2, 5);
    EXPECT_EQ(gv->world1Stars, world1);
    EXPECT_EQ(gv->world3Stars, world3);
    EXPECT_EQ(Stored(), Ledger(world1, gv->world2Stars, world3));
    EXPECT_EQ(GlobalVariables::currentStars, 3 + 9) << "totals wait for the next read";

    gv->ChangeStarsOnWorld(2, 1);  // worse: kept
    EXPECT_EQ(gv->world2Stars[4], "2");
    gv->ChangeStarsOnWorld(2, 3);  // better: raised
    EXPECT_EQ(gv->world2Stars[4], "3");
    EXPECT_EQ(gv->world2Stars[5], "0");
    EXPECT_EQ(gv->world2Stars[6], "-1");
    EXPECT_EQ(Stored(), Ledger(world1, gv->world2Stars, world3));

    gv->ReadLevels();
    EXPECT_EQ(GlobalVariables::currentStarsWorld2, 3 + 3 + 2 + 1 + 3);
}

TEST_F(StarLedger, WinInTheThirdWorldChangesOnlyIt) {
    const Entries world1 = gv->world1Stars, world2 = gv->world2Stars;
    GlobalVariables::currentLevel = 1;
    // World number 0 selects the third world; 1 and 2 select the first and second.
    gv->ChangeStarsOnWorld(0, 3);
    EXPECT_EQ(gv->world3Stars, World({"3", "0"}));
    EXPECT_EQ(GlobalVariables::maxLevelWorld3, 1);
    EXPECT_EQ(gv->world1Stars, world1);
    EXPECT_EQ(gv->world2Stars, world2);
    EXPECT_EQ(Stored(), Ledger(world1, world2, World({"3", "0"})));
}

TEST_F(StarLedger, FirstWorldWinIsLogged) {
    GlobalVariables::currentLevel = 1;
    t.Logs();
    gv->ChangeStarsOnWorld(1, 1);
    // Logged before the next level opens.
    EXPECT_TRUE(t.Logged("currentLevel 1 maxLevelWorld1 0"));
    EXPECT_EQ(GlobalVariables::maxLevelWorld1, 1);
}

// The ledger records; what the win screen offers on a world's last level is the screen's.
TEST_F(StarLedger, TheLastLevelRecordsItsStarsAndLeavesTheWinScreenAlone) {
    t.Add(R"(object WinMenu
  object AnimationHolder
    object WinHolder
      object AnimationHolder
        object ButtonsHolder
          object ButtonNext
          object ButtonRestartBG
          object ButtonRestart
            rect pos=-100,40
)");
    Entries w1(60, "3");
    // Level 60 is open but has no stars yet. There is no level after it to open, so the win must
    // record its stars without adding a 61st entry.
    w1[59] = "0";
    Load(Ledger(w1, World({"0"}), World({"0"})));
    GlobalVariables::currentLevel = 60;

    gv->ChangeStarsOnWorld(1, 2);
    EXPECT_EQ(gv->world1Stars[59], "2");
    EXPECT_EQ(gv->world1Stars.size(), 60u);
    EXPECT_EQ(Stored(), Ledger(gv->world1Stars, World({"0"}), World({"0"})));
    GameObject* buttons = t.engine->FindObject("WinMenu/AnimationHolder/WinHolder/AnimationHolder/ButtonsHolder");
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->Find("ButtonNext")->activeSelf());
    EXPECT_TRUE(buttons->Find("ButtonRestartBG")->activeSelf());
    EXPECT_FLOAT_EQ(buttons->Find("ButtonRestart")->rect.anchoredPosition.x, -100);
}

TEST_F(StarLedger, CallsOutsideTheContractLeaveTheLedgerAsItIs) {
    Load(Ledger(World({"2", "0"}), World({"0"}), World({"0"})));
    const std::string before = Stored();
    struct Case {
        int world, level, stars;
    };
    // Worlds other than 0, 1 and 2, levels outside 1 to 60 and stars outside 1 to 3 are ignored. A
    // win with 7 stars is refused, not held at 3 as a stored 7 is when read.
    for (Case c : {Case{3, 1, 2}, Case{-1, 1, 2}, Case{1, 0, 3}, Case{1, 61, 3}, Case{1, 2, 0}, Case{1, 2, 7}}) {
        GlobalVariables::currentLevel = c.level;
        gv->ChangeStarsOnWorld(c.world, c.stars);
        EXPECT_EQ(Stored(), before) << "world " << c.world << " level " << c.level << " stars " << c.stars;
        EXPECT_EQ(gv->world1Stars, World({"2", "0"}));
    }
}

struct Damaged {
    const char* name;
    std::string stored;
    std::string repaired;
};

// Must stand above kDamaged, whose initializer uses it: globals of one source file are initialized
// in order of definition.
const Entries kOpen = World({"0"});

// Repair works entry by entry: an unreadable value becomes locked, a number is held within -1 to
// 3, missing entries become locked, surplus ones are dropped, and level one of each world is
// opened. In CutShort the first world is 177 characters long, so the 140 kept end in a lone "-",
// which reads as locked.
const std::vector<Damaged> kDamaged = {
    // Cut inside the first world: what follows the cut is locked.
    {"CutShort", Ledger(World({"3", "2"}), World({"1"}), kOpen).substr(0, 140),
     Ledger(World({"3", "2"}), kOpen, kOpen)},
    {"GarbageEntry", Ledger(World({"3", "x", "2", "0"}), kOpen, World({"1", "?"})),
     Ledger(World({"3", "-1", "2", "0"}), kOpen, World({"1"}))},
    {"MissingParts", Part(World({"3", "3", "0"})), Ledger(World({"3", "3", "0"}), kOpen, kOpen)},
    {"ExtraPart", Ledger(World({"2"}), kOpen, kOpen) + "%0!0", Ledger(World({"2"}), kOpen, kOpen)},
    {"ExtraEntries", Part(World({"1"})) + "!3!3%" + Part(kOpen) + "%" + Part(kOpen),
     Ledger(World({"1"}), kOpen, kOpen)},
    {"OutOfRange", Ledger(World({"7", "-5", "02", " 1"}), kOpen, kOpen),
     Ledger(World({"3", "-1", "2", "1"}), kOpen, kOpen)},
    {"LevelOneLocked", Ledger(World({"-1"}), kOpen, World({"-1"})), Ledger(kOpen, kOpen, kOpen)},
    {"Empty", "", Ledger(kOpen, kOpen, kOpen)},
    {"NotALedger", "hello", Ledger(kOpen, kOpen, kOpen)},
};

class RepairedLedger : public StarLedger, public ::testing::WithParamInterface<Damaged> {};

TEST_P(RepairedLedger, KeepsWhatReadsAndStoresTheRepair) {
    const Damaged& d = GetParam();
    t.Logs();
    Load(d.stored);
    EXPECT_TRUE(t.Logged("star ledger was damaged"));
    EXPECT_EQ(Stored(), d.repaired);
    EXPECT_EQ(gv->world1Stars.size(), 60u);
    EXPECT_EQ(gv->world2Stars.size(), 60u);
    EXPECT_EQ(gv->world3Stars.size(), 60u);

    // The repaired ledger reads cleanly from now on.
    gv->ReadLevels();
    // The first read's message would match too, so this relies on Logged() using up the lines it
    // searched.
    EXPECT_FALSE(t.Logged("damaged"));
    EXPECT_EQ(Stored(), d.repaired);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairedLedger, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarLedger, LedgerOfTheWrongKindIsRepaired) {
    t.store->SetInt("AllLevels", 5);
    t.Logs();
    gv->ReadLevels();
    EXPECT_TRUE(t.Logged("damaged"));
    EXPECT_EQ(Stored(), GlobalVariables::InitialLedger());
}

TEST_F(StarLedger, WellFormedLedgerIsNotRewritten) {
    const std::string ledger = Ledger(World({"3", "1", "0"}), World({"2", "0"}), kOpen);
    Load(ledger);
    EXPECT_FALSE(t.Logged("damaged"));
    EXPECT_EQ(Stored(), ledger);
}

TEST_F(StarLedger, WinOnAHandEditedLedgerRepairsItFirst) {
    // Written straight to the store, since Load() would read and repair it before the win.
    t.store->SetString("AllLevels", "3!3");
    GlobalVariables::currentLevel = 2;
    gv->world1Stars.clear();  // as if never read
    // The win has to read and repair first: 3!3 becomes 60 entries, the single star does not lower
    // level 2's 3, and level 3 opens.
    gv->ChangeStarsOnWorld(1, 1);
    EXPECT_EQ(Stored(), Ledger(World({"3", "3", "0"}), kOpen, kOpen));
}

}  // namespace
