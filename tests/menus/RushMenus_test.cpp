// The rush in the menus: its tab in the world chooser (locked until the
// first chapter's level 3 is won), its grid of 30 levels with the stored
// stars, and its upgrade shop, on the real main scene.

#include "MenuFixture.hpp"

#include "engine/Button.hpp"
#include "menus/RushShop.hpp"
#include "state/RushProgress.hpp"

using namespace menutest;

namespace {

// kRushTab below is built from kModes, so kModes has to stay above it: constants of one source
// file are initialised from top to bottom, and a later kModes would still be empty when read.
const std::string kModes = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/";
const std::string kRushTab = kModes + "DeselectedHolder/RushDeselected";
const std::string kTitle = "Canvas/Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/LevelChooseText";
const std::string kShopButton =
    "Canvas/Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/HeaderHolder/ButtonRushShop";
const std::string kShop = "Canvas/PopUps/PopUpRushShop";
const std::string kMessageTitle = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";

// Shown by its own flag (the menus around it may be closed).
bool Shown(const std::string& path) { return Obj(path) && Obj(path)->activeSelf(); }

// maxLevelWorld1 and GameplayMode are static and outlive the engine of a single test, so they are
// put back both before and after each test. Without the TearDown a rush left selected would carry
// over into the next test of the same run.
struct RushMenus : ::testing::Test {
    MenuEngine t;
    void SetUp() override {
        t.AddGameState();
        t.AddSound();
        t.Load("MainScene");
        GlobalVariables::maxLevelWorld1 = 0;
        GlobalVariables::GameplayMode = GameMode::Career;
        // Drops the log lines written while the scene loaded, so that a later Logged check answers
        // for what the test itself did.
        Log::TakeRecent();
    }
    void TearDown() override {
        GlobalVariables::maxLevelWorld1 = 0;
        GlobalVariables::GameplayMode = GameMode::Career;
    }
    MenuManager& m() { return *Manager(); }
    // The index counts from 0 while levels count from 1, so rush level 4 is Level(3).
    GameObject* Level(int i) { return Obj("LevelsHolder")->GetChild(i); }
    // Three career levels won is the lowest count that opens the tab, so SelectGameMode accepts
    // the rush here. A failed ASSERT ends this helper but not the test that called it, whose later
    // checks then fail too.
    void OpenTheRush() {
        GlobalVariables::maxLevelWorld1 = 3;
        m().RefreshRushTab();
        m().SelectGameMode(GameMode::Rush);
        ASSERT_EQ(GlobalVariables::GameplayMode, GameMode::Rush);
    }
};

}  // namespace

// The rows 2 and 3 stand on either side of the limit; 12 shows that the tab stays open beyond it.
TEST_F(RushMenus, TheTabIsLockedUntilTheThirdCareerLevelIsWon) {
    const struct {
        int won;
        bool open;
    } cases[] = {{0, false}, {2, false}, {3, true}, {12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " career levels won");
        // A refused choice keeps the old mode, so each row starts from career: with 2 levels won,
        // the mode read afterwards must still be Career.
        GlobalVariables::GameplayMode = GameMode::Career;
        GlobalVariables::maxLevelWorld1 = c.won;
        m().RefreshRushTab();
        EXPECT_EQ(Shown(kRushTab + "/Locked"), !c.open);
        EXPECT_EQ(Shown(kRushTab + "/Label"), c.open);
        m().SelectGameMode(GameMode::Rush);
        EXPECT_EQ(GlobalVariables::GameplayMode, c.open ? GameMode::Rush : GameMode::Career);
        EXPECT_EQ(Shown(kModes + "SelectedHolder/RushSelected"), c.open);
        if (!c.open) {
            EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpMessage"));
            EXPECT_EQ(TextOf(kMessageTitle), "急速未开启");
            m().CloseMessage();
        }
        // Leaves the rush again, so that its selected tab is not still showing when the next row
        // is checked.
        m().SelectGameMode(GameMode::Career);
    }
}

// The stored string has one number per level from level 1 on, so "3,1,0" gives 3 + 1 + 0 = 4 stars
// in the header. rushMaxLevel 3 opens levels 1 to 3; level 3 is open with no star, level 4 is
// closed.
TEST_F(RushMenus, TheGridShowsThirtyLevelsWithTheirStoredStars) {
    t.store->SetString("rushStars", "3,1,0");
    t.store->SetInt("rushMaxLevel", 3);
    OpenTheRush();
    m().StartModeOrLevelSelector();
    ASSERT_TRUE(IsOpen("Canvas/Menus/LevelChooserMenu"));
    EXPECT_EQ(TextOf(kTitle), "急速 · 第一章");
    EXPECT_TRUE(Shown(kShopButton));
    EXPECT_EQ(TextOf("TextStarsCurrentLevelChooser"), "4") << "the rush's own stars";
    const struct {
        int level;
        bool open;
        int stars;
    } cases[] = {{1, true, 3}, {2, true, 1}, {3, true, 0}, {4, false, 0}, {30, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rush level " + std::to_string(c.level));
        GameObject* b = Level(c.level - 1);
        ASSERT_TRUE(b->activeSelf());
        EXPECT_EQ(b->GetComponent<Button>()->interactable, c.open);
        // Children 1 and 2 of a button exclude each other: the first shows on an open level and
        // holds its stars, the second shows on a closed one.
        EXPECT_EQ(b->GetChild(1)->activeSelf(), c.open);
        EXPECT_EQ(b->GetChild(2)->activeSelf(), !c.open);
        GameObject* stars = b->GetChild(1)->TryFind("StarsHolder");
        for (int s = 0; s < 3; ++s) EXPECT_EQ(stars->GetChild(s)->activeSelf(), s < c.stars) << "star " << s;
    }
    // The rush shares the 60 buttons of the career grid, so the last 30 have to be hidden here and
    // brought back when the career opens the grid again.
    for (int i = 30; i < 60; ++i) EXPECT_FALSE(Level(i)->activeSelf()) << "no rush level " << i + 1;

    // Back on the career, its grid has every level again and no shop.
    m().SelectGameMode(GameMode::Career);
    m().StartModeOrLevelSelector();
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(Level(i)->activeSelf()) << "career level " << i + 1;
    EXPECT_FALSE(Shown(kShopButton));
    EXPECT_EQ(TextOf(kTitle), "第一章");
    EXPECT_EQ(TextOf("TextStarsCurrentLevelChooser"), std::to_string(GlobalVariables::currentStars));
}

TEST_F(RushMenus, ALevelButtonStartsThatRushLevelAndALockedOneNothing) {
    t.store->SetInt("rushMaxLevel", 4);
    OpenTheRush();
    m().StartModeOrLevelSelector();
    // A known starting value: if the refused level 9 set a target anyway, SceneToLoad would no
    // longer be MainMenu.
    GlobalVariables::SceneToLoad = SceneTarget::MainMenu;
    m().LoadLevel(9);
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::MainMenu) << "level 9 is not open";
    EXPECT_TRUE(t.Logged("rush level 9 is not open"));
    ASSERT_TRUE(Level(3)->GetComponent<Button>()->Press());
    EXPECT_EQ(GlobalVariables::rushLevel, 4);
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::Rush);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/LoadingMenu"));
}

// The price is read from the row itself, so the checks hold whatever the first level costs, as
// long as it is at most 1000 coins.
TEST_F(RushMenus, TheShopBuysTheNextLevelOrRefusesWithTheUsualMessage) {
    OpenTheRush();
    m().StartModeOrLevelSelector();
    ASSERT_TRUE(Get<Button>(Obj(kShopButton))->Press());
    ASSERT_TRUE(IsOpen(kShop));
    const std::string row = kShop + "/AnimationHolder/Body/RowsHolder/Upgrade0/";
    EXPECT_EQ(TextOf(row + "Name"), "烤架");
    EXPECT_EQ(TextOf(row + "Level"), "等级 0/4");
    const std::string price = TextOf(row + "Buy/Price");
    ASSERT_FALSE(price.empty());

    // One coin short is the closest a purchase can come to succeeding; the refusal must leave both
    // the coins and the stored level as they were.
    GlobalVariables::coins = std::stoi(price) - 1;
    ASSERT_TRUE(Get<Button>(Obj(row + "Buy"))->Press());
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpMessage"));
    EXPECT_EQ(TextOf(kMessageTitle), "金币不足");
    EXPECT_EQ(t.store->GetInt("rushGrill"), 0);
    EXPECT_EQ(GlobalVariables::coins, std::stoi(price) - 1);
    m().CloseMessage();

    GlobalVariables::coins = 1000;
    ASSERT_TRUE(Get<Button>(Obj(row + "Buy"))->Press());
    EXPECT_EQ(GlobalVariables::coins, 1000 - std::stoi(price));
    EXPECT_EQ(t.store->GetInt("rushGrill"), 1);
    EXPECT_EQ(t.store->GetInt("coins"), 1000 - std::stoi(price));
    EXPECT_EQ(TextOf(row + "Level"), "等级 1/4");
    EXPECT_NE(TextOf(row + "Buy/Price"), price) << "the next level's price";
    EXPECT_EQ(TextOf(kShop + "/AnimationHolder/Body/HeaderHolder/Coins/Amount"),
              std::to_string(1000 - std::stoi(price)));

    // Every level bought: the row says so instead of a price.
    GlobalVariables::coins = 100000;
    // One level is already owned, so the first three presses go from 1 to 4 and the last two must
    // not push the stored level past 4. Their results are not checked, since the Buy button is
    // hidden once the row is full.
    for (int i = 0; i < 5; ++i) Get<Button>(Obj(row + "Buy"))->Press();
    EXPECT_EQ(t.store->GetInt("rushGrill"), 4);
    EXPECT_FALSE(Shown(row + "Buy"));
    EXPECT_TRUE(Shown(row + "Full"));

    t.Back();
    EXPECT_FALSE(IsOpen(kShop)) << "the back key closes the shop";
    EXPECT_TRUE(IsOpen("Canvas/Menus/LevelChooserMenu"));
}
