/*
 * Presses the back key in the menu scene and in a cut-down kitchen, and checks which panel closes
 * or opens, which popupType follows and how long further presses are locked out. popupType is
 * static and tells the key which screen is in front; canEscape on the scene's manager is false
 * while the lock lasts. The two tables run all their rows on one loaded scene, so a row sets its
 * state, presses, checks, and lets the lock run out before the next.
 */
#include "MenuFixture.hpp"

#include "clocks/LevelTimer.hpp"
#include "kitchen/LevelGenerator.hpp"

using namespace menutest;

namespace {

// ---- "MainScene": the game's own menu scene --------------------------------

struct MainSceneBack : ::testing::Test {
    MenuEngine t;
    void SetUp() override {
        t.AddGameState();
        t.Load("MainScene");
    }
    MenuManager& m() { return *Manager(); }
};

// One press: popupType before it, the panel it must close, the seconds until the key works again,
// and popupType after it. Screens opened from another one return to it, as 7 to 6 or 10 to 2; a
// null panel with lock 0 means the press changes nothing.
struct MainRow {
    int popupType;
    const char* panel;  // under "Canvas", or null
    double lock;  // 0: none
    int next;
};

TEST_F(MainSceneBack, EachScreenClosesBackToTheOneBeneath) {
    const MainRow rows[] = {
        {2, "Menus/ShopHolder", 1.0, 1},
        {3, "PopUps/PopUpCrossPromotionOfferWall", 1.0, 1},
        {4, "PopUps/PopUpSettings", 1.0, 1},
        {5, "PopUps/PopUpInterstitial", 1.0, 1},
        {6, "Menus/WorldChooserMenu", 1.5, 1},
        {7, "Menus/LevelChooserMenu", 1.0, 6},
        {9, "PopUps/PopUpRate", 1.0, 1},
        {10, "PopUps/PopUpMessage", 1.0, 2},
        {14, "PopUps/PopUpRushShop", 1.0, 7},
        {1, nullptr, 0, 1},
        {0, nullptr, 0, 0},
        {8, nullptr, 0, 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("popupType " + std::to_string(r.popupType));
        const std::string panel = r.panel ? std::string("Canvas/") + r.panel : "";
        if (r.panel) m().ShowPopUpMenu(Obj(panel));
        MenuManager::popupType = r.popupType;
        t.Back();
        EXPECT_EQ(MenuManager::popupType, r.next);
        EXPECT_EQ(m().canEscape, r.lock == 0);
        if (r.panel) {
            EXPECT_FALSE(IsOpen(panel));
        }
        t.engine->Advance(r.lock + 0.05);
        EXPECT_TRUE(m().canEscape);
        if (r.panel) {
            // The panel counts as closed from the press on, but its object may stay active a
            // little longer, so that is checked only now: with a lock of 1.0 s, 2.25 s after the
            // press.
            t.engine->Advance(1.2);
            EXPECT_FALSE(Active(panel));
        }
    }
    EXPECT_FALSE(t.engine->quitRequested);
}

TEST_F(MainSceneBack, SecondPressDuringTheLockIsIgnored) {
    m().ShowPopUpMenu(Obj("Canvas/Menus/ShopHolder"));
    MenuManager::popupType = PopupType::Shop;
    t.Back();
    EXPECT_EQ(MenuManager::popupType, PopupType::Home);
    // Needed to tell the outcomes apart: on the home screen a press changes nothing anyway, while
    // an accepted one here would turn Shop into Home. The press at 0.5 s falls halfway through the
    // shop's 1.0 s lock.
    MenuManager::popupType = PopupType::Shop;  // as if the shop were opened again at once
    t.engine->Advance(0.5);
    t.Back();
    EXPECT_EQ(MenuManager::popupType, PopupType::Shop);
}

TEST_F(MainSceneBack, LevelSelectorThenWorldChooser) {
    m().ShowPopUpMenu(Obj("Canvas/Menus/WorldChooserMenu"));
    m().ShowPopUpMenu(Obj("Canvas/Menus/LevelChooserMenu"));
    MenuManager::popupType = PopupType::LevelSelector;
    t.Back();
    EXPECT_EQ(MenuManager::popupType, PopupType::WorldChooser);
    // Past the level selector's 1.0 s lock, so the second press counts.
    t.engine->Advance(1.25);
    EXPECT_FALSE(Active("Canvas/Menus/LevelChooserMenu"));
    EXPECT_TRUE(IsOpen("Canvas/Menus/WorldChooserMenu"));
    t.Back();
    EXPECT_EQ(MenuManager::popupType, PopupType::Home);
    t.engine->Advance(1.25);
    EXPECT_FALSE(Active("Canvas/Menus/WorldChooserMenu"));
}

TEST_F(MainSceneBack, FirstFrameStartsFromTheHomeScreen) {
    // Stands for a value left by an earlier scene: being static it outlives the load, so the new
    // scene has to set it.
    MenuManager::popupType = PopupType::LevelSelector;
    t.Load("MainScene");
    EXPECT_EQ(MenuManager::popupType, PopupType::Home);
    EXPECT_TRUE(IsOpen("Canvas/Menus/MainMenu"));
}

// ---- "GamePlay": a kitchen reduced to what the back key touches -------------

std::string KitchenScene(bool withGenerator) {
    // The indentation is the nesting, and the paths used below depend on it: the pop-ups must land
    // under Canvas/PopUps. The include needs the part that Start copies before loading.
    std::string s = "object Canvas\n"
                    "  rect stretch\n"
                    "  include parts/GamePlayCanvas\n" +
        PanelText("MainMenu", 1, true) +
        "  object PopUps\n"
        "    rect stretch\n" +
        PanelText("PopUpPause", 2) + PanelText("ShopHolder", 2) + PanelText("PopUpMessage", 2) +
        "object LevelTimer\n"
        "  + Image\n"
        "  + LevelTimer\n"
        "  object TimerText\n"
        "    + Text\n";
    if (withGenerator) s += "object LevelGenerator\n  + LevelGenerator\n";
    return s;
}

struct KitchenBack : ::testing::Test {
    // Declared before the engine and so destroyed after it: the asset folder outlives the engine
    // that was given its path.
    OwnAssets assets;
    std::unique_ptr<MenuEngine> t;
    void Start(bool withGenerator = false) {
        std::filesystem::copy_file(std::filesystem::path(RealAssets()) / "scenes/parts/GamePlayCanvas.scene",
                                   std::filesystem::path(assets.dir()) / "scenes/parts/GamePlayCanvas.scene");
        assets.Scene("GamePlay", KitchenScene(withGenerator));
        t = std::make_unique<MenuEngine>(assets.dir());
        t->Load("GamePlay");
    }
    LevelTimer* timer() { return FindComponent<LevelTimer>("LevelTimer"); }
};

struct KitchenRow {
    int mode;
    int popupType;
    bool pauseOpen;  // the pause pop-up is open before the press
    double lock;
    const char* opens;  // pop-up opened by the press
    const char* closes;  // pop-up closed by the press
    int next;
    int pauseExpected;  // -1: the clock is not touched; 0/1: LevelTimer.isPause afterwards
};

TEST_F(KitchenBack, TableByModeAndState) {
    // The mode decides what the same popupType does: on 1, modes 1 and 2 open the pause pop-up and
    // pause the clock, mode 0 opens it with a 2.0 s lock and leaves the clock alone, and mode 3
    // does nothing.
    const KitchenRow rows[] = {
        {1, 1, false, 1.5, "PopUpPause", nullptr, 2, 1},    {2, 1, false, 1.5, "PopUpPause", nullptr, 2, 1},
        {1, 2, true, 1.5, nullptr, "PopUpPause", 1, 0},     {2, 2, true, 1.5, nullptr, "PopUpPause", 1, 0},
        {1, 3, false, 1.5, "ShopHolder", nullptr, 1, 1},    {0, 1, false, 2.0, "PopUpPause", nullptr, 2, -1},
        {0, 2, true, 1.5, nullptr, "PopUpPause", 1, -1},    {0, 3, false, 1.5, "ShopHolder", nullptr, 1, -1},
        {0, 5, false, 2.0, nullptr, "PopUpMessage", 3, -1}, {1, 0, false, 0, nullptr, nullptr, 0, -1},
        {1, 4, false, 0, nullptr, nullptr, 4, -1},          {0, 0, false, 0, nullptr, nullptr, 0, -1},
        {3, 1, false, 0, nullptr, nullptr, 1, -1},
    };
    Start();
    EXPECT_EQ(MenuManager::popupType, PopupType::NoBackAction) << "the kitchen starts with no back action";
    for (const auto& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + " popupType " + std::to_string(r.popupType));
        for (const char* p : {"PopUpPause", "ShopHolder", "PopUpMessage"})
            SetActive(Obj(std::string("Canvas/PopUps/") + p), false);
        GlobalVariables::GameplayMode = r.mode;
        ShiftState::Current().gameStarted = true;
        ShiftState::Current().gameActive = !r.pauseOpen;
        timer()->isPause = r.pauseOpen;
        if (r.pauseOpen) Manager()->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
        if (r.closes && !r.pauseOpen) Manager()->ShowPopUpMenu(Obj(std::string("Canvas/PopUps/") + r.closes));
        MenuManager::popupType = r.popupType;
        t->Back();
        EXPECT_EQ(MenuManager::popupType, r.next);
        EXPECT_EQ(Manager()->canEscape, r.lock == 0);
        if (r.opens) {
            EXPECT_TRUE(IsOpen(std::string("Canvas/PopUps/") + r.opens));
        }
        if (r.closes) {
            EXPECT_FALSE(IsOpen(std::string("Canvas/PopUps/") + r.closes));
        }
        if (r.pauseExpected >= 0) {
            EXPECT_EQ(timer()->isPause, r.pauseExpected == 1);
        } else {
            // Compares with the value set before the press: the row with mode 0 and popupType 2
            // closes the pause pop-up, yet isPause stays true.
            EXPECT_EQ(timer()->isPause, r.pauseOpen) << "the championship has no level clock to pause";
        }
        // Brackets the lock from both sides: with 1.5 s the key is still locked at 1.4 s and free
        // at 1.55 s. A lock of 0 skips this wait.
        t->engine->Advance(r.lock - 0.1 > 0 ? r.lock - 0.1 : 0);
        if (r.lock > 0) {
            EXPECT_FALSE(Manager()->canEscape);
        }
        t->engine->Advance(0.15);
        EXPECT_TRUE(Manager()->canEscape);
        // Stops whatever a row left running on the clock, so it cannot tick into the next row.
        timer()->StopAllCoroutines();
    }
}

TEST_F(KitchenBack, ChampionshipLeaderboardLeavesForHomeAndKeepsItsState) {
    Start(true);
    GlobalVariables::GameplayMode = GameMode::Championship;
    // Differs from the expected target, so the check below proves that the press changed it.
    GlobalVariables::SceneToLoad = SceneTarget::Championship;
    MenuManager::popupType = PopupType::Leaderboard;
    t->Back();
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::MainMenu);
    EXPECT_EQ(MenuManager::popupType, PopupType::Leaderboard);
    EXPECT_FALSE(Manager()->canEscape);
}

}  // namespace
