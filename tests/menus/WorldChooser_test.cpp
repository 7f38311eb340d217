/*
 * Plays through the world chooser on the real main scene: moving the carousel, choosing a mode,
 * and starting a world that is open or locked. The selection lives in static GlobalVariables,
 * which the tests set directly before calling the MenuManager. They then read the result from the
 * animator states, from the open menus, from SceneToLoad and from the messages sent out for
 * adverts. The world number is not the chapter number: 1 and 2 are the first and second world, and
 * 0 is the third.
 */
#include "MenuFixture.hpp"

#include "engine/AudioSource.hpp"
#include "engine/Layout.hpp"
#include "menus/SoundManager.hpp"

using namespace menutest;

namespace {

const std::string kWorlds = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/WorldsHolder";
const std::string kDeselected =
    "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder";
const std::string kSelected =
    "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/SelectedHolder";

struct WorldChooser : ::testing::Test {
    MenuEngine t;
    void SetUp() override {
        t.AddGameState();
        t.AddSound();
        t.Load("MainScene");
        // Sent hands over the waiting messages and empties the list, so this drops what loading
        // the scene sent; the log is emptied for the same reason. Each test then sees its own
        // messages.
        t.Sent();
        Log::TakeRecent();
    }
    MenuManager& m() { return *Manager(); }
    // A missing source counts as not playing, so a test that expects silence cannot tell the two
    // apart. Tests that rely on the music therefore first assert that it plays.
    bool MenuMusicPlaying() {
        auto* a = FindComponent<AudioSource>("SoundManager/MenuMusic");
        return a && a->isPlaying();
    }
    // The tab's position is the mode number: 0 championship, 1 career, 2 time attack. The selected
    // and the deselected holder each have a tab for it, and one of the two shows.
    bool Tab(const std::string& holder, int i) { return ChildOf(Obj(holder), i)->activeSelf(); }
};

// Left runs 1, 2, 0 and back to 1; right runs the same ring backwards and plays the reversed clip
// of the same step. From 2, left gives 0 with WorldsMove2, and right from 0 gives 2 with
// WorldsMove2Reverse. A number outside the ring, such as 3 or -1, stays as it is and is logged.
TEST_F(WorldChooser, CarouselMovesByTheTable) {
    struct Row {
        int before;
        bool left;
        int after;
        const char* state;  // null: nothing played
    };
    const Row rows[] = {
        {1, true, 2, "WorldsMove1"},
        {2, true, 0, "WorldsMove2"},
        {0, true, 1, "WorldsMove3"},
        {1, false, 0, "WorldsMove3Reverse"},
        {2, false, 1, "WorldsMove1Reverse"},
        {0, false, 2, "WorldsMove2Reverse"},
        {3, true, 3, nullptr},
        {-1, false, -1, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.before) + (r.left ? " left" : " right"));
        // Puts the carousel in a known state, so that a row without a move can be told by the
        // state still being World1Shown.
        Obj(kWorlds)->GetComponent<Animator>()->Play("World1Shown");
        GlobalVariables::numberOfWorldSelected = r.before;
        Log::TakeRecent();
        if (r.left) m().MoveLeftWorld();
        else m().MoveRightWorld();
        EXPECT_EQ(GlobalVariables::numberOfWorldSelected, r.after);
        EXPECT_EQ(StateOf(kWorlds), r.state ? r.state : "World1Shown");
        // The advert is asked for on each press, even when the world number is out of range and
        // nothing moves.
        EXPECT_EQ(t.Sent(), "ADShowNative 108");
        if (!r.state) {
            EXPECT_TRUE(t.Logged("greska u GlobalVariables.numberOfWorld " + std::to_string(r.before)));
        } else if (r.left) {
            EXPECT_TRUE(t.Logged("SVET JE " + std::to_string(r.after)));
        }
    }
}

TEST_F(WorldChooser, ThreeLeftsComeBackToTheFirstWorld) {
    m().ShowPopUpMenu(Obj("Canvas/Menus/WorldChooserMenu"));
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i) {
        m().MoveLeftWorld();
        // The state is taken straight after the press, while the move is still playing. The half
        // second after it lets the move end, and the last one settles in World1Shown.
        states.push_back(StateOf(kWorlds));
        t.engine->Advance(0.5);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"WorldsMove1", "WorldsMove2", "WorldsMove3"}));
    EXPECT_EQ(GlobalVariables::numberOfWorldSelected, 1);
    EXPECT_EQ(StateOf(kWorlds), "World1Shown");
    EXPECT_FLOAT_EQ(Obj(kWorlds)->rect.anchoredPosition.x, 0);
}

TEST_F(WorldChooser, ModeTabsFollowTheSelection) {
    ASSERT_TRUE(GlobalVariables::IsCareer());
    EXPECT_TRUE(Tab(kSelected, 1));
    EXPECT_FALSE(Tab(kDeselected, 1));

    m().SelectGameMode(2);
    EXPECT_TRUE(GlobalVariables::IsTimeAttack());
    EXPECT_TRUE(Tab(kDeselected, 1));
    EXPECT_FALSE(Tab(kSelected, 1));
    EXPECT_FALSE(Tab(kDeselected, 2));
    EXPECT_TRUE(Tab(kSelected, 2));

    // Choosing the current mode again must not act as a switch that turns its tab off.
    m().SelectGameMode(2);  // the current mode stays selected
    EXPECT_FALSE(Tab(kDeselected, 2));
    EXPECT_TRUE(Tab(kSelected, 2));

    m().SelectGameMode(0);
    EXPECT_TRUE(Tab(kSelected, 0));
    EXPECT_FALSE(Tab(kSelected, 2));
    EXPECT_TRUE(Tab(kDeselected, 2));
    for (int i : {1, 2}) EXPECT_FALSE(Tab(kSelected, i));

    // The number is checked before anything changes; otherwise the old tab would be deselected
    // with no new one to take its place.
    m().SelectGameMode(5);  // no such tab: nothing changes
    EXPECT_TRUE(GlobalVariables::IsChampionship());
    EXPECT_TRUE(Tab(kSelected, 0));
}

// One case of the lock: the world chosen, how many worlds are unlocked, and whether the start must
// go through.
struct GateRow {
    int world;
    int unlocked;
    bool open;
};
// World 1 needs 1 unlocked, world 2 needs 2, and any other number is treated like the third world
// and needs 3. So world 0 with 2 unlocked is refused, and so is the unknown world 7, which opens
// with 3.
constexpr GateRow kGate[] = {
    {1, 1, true},  {2, 1, false}, {2, 2, true},  {2, 3, true}, {0, 1, false},
    {0, 2, false}, {0, 3, true},  {7, 2, false}, {7, 3, true},
};

TEST_F(WorldChooser, WorldGateForCareer) {
    for (const auto& g : kGate) {
        SCOPED_TRACE("world " + std::to_string(g.world) + " unlocked " + std::to_string(g.unlocked));
        // The scene is shared by all rows, so the level menu, the pop-up type and both locks are
        // put back first. A lock still in LockedWorldClick would look like a refusal in a row that
        // opens.
        SetActive(Obj("Canvas/Menus/LevelChooserMenu"), false);
        MenuManager::popupType = PopupType::WorldChooser;
        for (const char* lock : {"World2/Locked", "World3/Locked"}) Obj(lock)->GetComponent<Animator>()->Play("Idle");
        GlobalVariables::GameplayMode = GameMode::Career;
        GlobalVariables::numberOfWorldSelected = g.world;
        GlobalVariables::numberOfWorldUnlocked = g.unlocked;
        m().StartModeOrLevelSelector();
        EXPECT_EQ(Active("Canvas/Menus/LevelChooserMenu"), g.open);
        // A refused start says why in the message pop-up; closing it goes back to the chooser.
        EXPECT_EQ(MenuManager::popupType, g.open ? PopupType::LevelSelector : PopupType::Message);
        EXPECT_EQ(Active("Canvas/PopUps/PopUpMessage"), !g.open);
        // Worlds 0 and 7 shake the third world's lock. World 1 has no lock in this test, so its
        // row checks that the third one stays idle.
        const char* lock = g.world == 2 ? "World2/Locked" : "World3/Locked";
        EXPECT_EQ(StateOf(lock), g.open ? "Idle" : "LockedWorldClick");
        if (!g.open) {
            m().CloseMessage();
            EXPECT_EQ(MenuManager::popupType, PopupType::WorldChooser);
            // Hides the pop-up directly, without waiting for it to close, so that the next row
            // does not find it still active.
            SetActive(Obj("Canvas/PopUps/PopUpMessage"), false);
        }
    }
}

// In these two modes the menu music stops even when the world is locked, while a refused career
// start leaves it running. The target scene must stay what it was, and no loading menu may open.
TEST_F(WorldChooser, RefusedTimeAttackOrChampionshipLeavesTheMusicOffAndNothingChosen) {
    for (int mode : {2, 0}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        // The refused start of the pass before has stopped the music, so it is started again for
        // this one.
        SoundManager::Instance()->Play_MenuMusic();
        ASSERT_TRUE(MenuMusicPlaying());
        GlobalVariables::GameplayMode = mode;
        GlobalVariables::numberOfWorldSelected = 2;
        GlobalVariables::numberOfWorldUnlocked = 1;
        GlobalVariables::SceneToLoad = SceneTarget::CareerLevel;
        m().StartModeOrLevelSelector();
        EXPECT_FALSE(MenuMusicPlaying());
        EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::CareerLevel);
        EXPECT_FALSE(Active("Canvas/PopUps/LoadingMenu"));
        EXPECT_EQ(StateOf("World2/Locked"), "LockedWorldClick");
        EXPECT_TRUE(t.Logged(mode == 2 ? "Pusti TIME-ATTACK mode" : "Pusti SAMPIONAT mode"));
    }
}

TEST_F(WorldChooser, RefusedCareerStartKeepsTheMusic) {
    ASSERT_TRUE(MenuMusicPlaying());
    GlobalVariables::numberOfWorldSelected = 0;
    GlobalVariables::numberOfWorldUnlocked = 2;
    m().StartModeOrLevelSelector();
    EXPECT_TRUE(MenuMusicPlaying());
    EXPECT_FALSE(Active("Canvas/Menus/LevelChooserMenu"));
}

// Both modes open the loading menu but treat the main menu differently: time attack closes it,
// championship leaves it open underneath.
TEST_F(WorldChooser, TimeAttackReplacesTheMenuChampionshipOpensOverIt) {
    GlobalVariables::GameplayMode = GameMode::TimeAttack;
    m().StartModeOrLevelSelector();
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::TimeAttack);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/LoadingMenu"));
    EXPECT_FALSE(IsOpen("Canvas/Menus/MainMenu"));
    EXPECT_EQ(t.Sent(), "ADShowNative 108");

    // Time attack has closed the main menu, so the scene is loaded afresh before the championship
    // is tried.
    t.Load("MainScene");
    GlobalVariables::GameplayMode = GameMode::Championship;
    m().StartModeOrLevelSelector();
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::Championship);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/LoadingMenu"));
    EXPECT_TRUE(IsOpen("Canvas/Menus/MainMenu"));
}

TEST_F(WorldChooser, CareerOpensTheLevelSelectorWithTheChapterTitle) {
    const std::string title = "Canvas/Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/LevelChooseText";
    const std::string coins =
        "Canvas/Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/HeaderHolder/CoinHolderlHolder/"
        "CoinlLevelsChooserText";
    // Unlocks all three worlds, so the loop tests the titles and not the lock. World 0 must give
    // the third chapter's title.
    GlobalVariables::numberOfWorldUnlocked = 3;
    GlobalVariables::coins = 4321;
    const std::pair<int, const char*> worlds[] = {{1, "第一章"}, {2, "第二章"}, {0, "第三章"}};
    for (auto [world, chapter] : worlds) {
        GlobalVariables::numberOfWorldSelected = world;
        m().StartModeOrLevelSelector();
        EXPECT_EQ(TextOf(title), chapter);
        EXPECT_TRUE(IsOpen("Canvas/Menus/LevelChooserMenu"));
    }
    EXPECT_EQ(TextOf(coins), "4321");
}

// Until the tutorial is passed, the play button skips the chooser and starts career level 1. The
// mode and world chosen before are left alone, so time attack and world 2 are still selected
// afterwards.
TEST_F(WorldChooser, FirstPlayGoesStraightIntoTheTutorialLevel) {
    ASSERT_FALSE(GlobalVariables::tutorialPassed);
    GlobalVariables::GameplayMode = GameMode::TimeAttack;
    GlobalVariables::numberOfWorldSelected = 2;
    ASSERT_TRUE(MenuMusicPlaying());
    m().StartWorldChooser();
    EXPECT_EQ(t.Sent(), "ADShowNative 108");
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::CareerLevel);
    EXPECT_EQ(GlobalVariables::currentLevel, 1);
    EXPECT_TRUE(GlobalVariables::IsTimeAttack());
    EXPECT_EQ(GlobalVariables::numberOfWorldSelected, 2);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/LoadingMenu"));
    EXPECT_FALSE(MenuMusicPlaying());
    EXPECT_EQ(FindComponent<AudioSource>("SoundManager/LoadingArrival")->playCount(), 1);
    // Gives the loading menu time to finish and hand over to the loading scene.
    t.engine->Advance(1.5);
    EXPECT_FALSE(Active("Canvas/Menus/WorldChooserMenu"));
    EXPECT_EQ(t.engine->sceneName(), "LoadingGamePlayScene");
}

// The numbers lie below, just above and far above the modes in use. Each must be stopped before
// the first side effect: no target, no menu, no advert.
TEST_F(WorldChooser, AModeNumberNoModeHasStartsNothing) {
    GlobalVariables::tutorialPassed = true;
    for (int mode : {-1, 4, 99}) {
        SCOPED_TRACE(mode);
        GlobalVariables::GameplayMode = mode;
        GlobalVariables::SceneToLoad = SceneTarget::MainMenu;
        t.Sent();
        m().StartModeOrLevelSelector();
        EXPECT_TRUE(t.Logged("mode " + std::to_string(mode) + " is no way to play; nothing is started"));
        EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::MainMenu) << "not sent to the championship";
        EXPECT_FALSE(IsOpen("Canvas/PopUps/LoadingMenu"));
        EXPECT_FALSE(IsOpen("Canvas/Menus/LevelChooserMenu"));
        EXPECT_EQ(t.Sent(), "") << "no advert asked for";
        // The same 1.5 s take a real start into the loading scene, so a start that was merely
        // delayed would show up here.
        t.engine->Advance(1.5);
        EXPECT_EQ(t.engine->sceneName(), "MainScene");
    }
}

// The two menus change in turn: the main menu begins to leave at once, and the chooser is open
// half a second later. The coin text is already filled in while the main menu is leaving.
TEST_F(WorldChooser, AfterTheTutorialThePlayButtonOpensTheChooser) {
    GlobalVariables::tutorialPassed = true;
    GlobalVariables::coins = 77;
    m().StartWorldChooser();
    EXPECT_EQ(StateOf("Canvas/Menus/MainMenu"), "Departing");
    EXPECT_EQ(TextOf("CoinlWorldChooserText"), "77");
    t.engine->Advance(0.5);
    EXPECT_TRUE(IsOpen("Canvas/Menus/WorldChooserMenu"));
    EXPECT_EQ(StateOf("Canvas/Menus/WorldChooserMenu/WorldChooseHolder"), "LevelChooseArriving");
    EXPECT_EQ(t.engine->sceneName(), "MainScene");
}

TEST_F(WorldChooser, LevelButtonLoadsThatLevel) {
    ASSERT_TRUE(MenuMusicPlaying());
    auto* b = Obj("LevelsHolder")->GetChild(6)->GetComponent<Button>();
    // Level 7 is opened by hand and its menu switched on, so that the press is accepted without
    // any progress having been won.
    b->interactable = true;
    SetActive(Obj("Canvas/Menus/LevelChooserMenu"), true);
    ASSERT_TRUE(b->Press());
    EXPECT_EQ(GlobalVariables::currentLevel, 7);
    EXPECT_EQ(GlobalVariables::SceneToLoad, SceneTarget::CareerLevel);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/LoadingMenu"));
    EXPECT_FALSE(MenuMusicPlaying());
    EXPECT_EQ(t.Sent(), "ADShowNative 108");
}

TEST_F(WorldChooser, EveryLevelButtonPassesItsOwnNumber) {
    GameObject* holder = Obj("LevelsHolder");
    ASSERT_EQ(holder->childCount(), 60);
    // The number is part of the scene and not worked out from the position, so one wrong entry
    // would start another level: child 0 must pass "1" and child 59 must pass "60".
    for (int i = 0; i < 60; ++i) {
        auto* b = holder->GetChild(i)->GetComponent<Button>();
        ASSERT_TRUE(b);
        bool found = false;
        for (auto& c : b->onClick)
            if (c.operation == "LoadLevel") found = c.argument == std::to_string(i + 1);
        EXPECT_TRUE(found) << "button " << i;
    }
}

// The arrows agree with the art: the arrow pointing left brings in the world
// drawn on the left of the one in the middle, the arrow pointing right the
// one drawn on the right.
TEST_F(WorldChooser, EachArrowBringsInTheWorldOnItsSide) {
    m().ShowPopUpMenu(Obj("Canvas/Menus/WorldChooserMenu"));
    const std::string arrows = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/";
    auto middle = [&] {
        // The world card nearest the middle of the screen, and its neighbours' order by x.
        GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (auto& card : Obj(kWorlds)->children()) {
            Rect r = ScreenRect(card.get());
            // Compares the card's centre, not its left edge, with the middle, so the width of a
            // card does not matter.
            float d = std::abs(r.x + r.w / 2 - 960);
            if (d < bestDistance) bestDistance = d, best = card.get();
        }
        return best;
    };
    auto beside = [&](GameObject* of, int side) {
        // The card drawn next to `of` on that side (-1 left, +1 right), or null.
        GameObject* best = nullptr;
        float at = ScreenRect(of).x, bestGap = 1e9f;
        for (auto& card : Obj(kWorlds)->children()) {
            // Multiplying by the side makes a distance positive on the wanted side. With the card
            // at 500 and another at 200, side -1 gives 300 and side +1 gives -300, which is
            // dropped. The limit of 1 keeps out the card itself, whose gap is 0.
            float gap = (ScreenRect(card.get()).x - at) * float(side);
            if (gap > 1 && gap < bestGap) bestGap = gap, best = card.get();
        }
        return best;
    };
    // Looks for the arrow by the picture it shows and not by its object name, because the player
    // goes by the picture. A failed check leaves the lambda but not the test; the checks after it
    // then fail in turn.
    auto tap = [&](const char* sprite) {
        for (const char* name : {"ArrowLeft", "ArrowRight"}) {
            GameObject* arrow = Obj(arrows + name);
            if (arrow && Get<Image>(arrow)->sprite.name == sprite) {
                ASSERT_TRUE(arrow->GetComponent<Button>()->Press());
                return;
            }
        }
        FAIL() << "no arrow drawn with " << sprite;
    };
    GlobalVariables::numberOfWorldSelected = 1;
    m().MoveLeftWorld();  // to the second world, which has a world drawn on each side
    t.engine->Advance(1);
    GameObject* now = middle();
    ASSERT_EQ(now->name(), "World2");
    GameObject* left = beside(now, -1);
    GameObject* right = beside(now, +1);
    // With a card missing on one side, a wrong direction could not be told from no move, so both
    // neighbours are required.
    ASSERT_TRUE(left && right);
    tap("ui/arrow_left");
    t.engine->Advance(1);
    EXPECT_EQ(middle(), left) << "the left arrow shows the world on the left";
    // Going back to the second world first lets both arrows be judged from the same place, with
    // left and right still meaning the cards noted above.
    tap("ui/arrow_right");
    t.engine->Advance(1);
    EXPECT_EQ(middle(), now);
    tap("ui/arrow_right");
    t.engine->Advance(1);
    EXPECT_EQ(middle(), right) << "the right arrow shows the world on the right";
}

// Starting a locked world shakes its lock, which says how many stars it
// needs and how many are still missing.
TEST_F(WorldChooser, ALockedWorldSaysTheStarsItNeeds) {
    t.Load("MainScene");  // the first frame reads the stars: none won yet
    const std::string second = kWorlds + "/World2/Locked/", third = kWorlds + "/World3/Locked/";
    // With no stars won, the number still missing equals the number needed: 150 - 0 = 150 and 310
    // - 0 = 310.
    EXPECT_EQ(TextOf(second + "NeedStars"), "需要 150 星");
    EXPECT_EQ(TextOf(second + "StarsMissing"), "还差 150 星");
    EXPECT_EQ(TextOf(third + "NeedStars"), "需要 310 星");
    EXPECT_EQ(TextOf(third + "StarsMissing"), "还差 310 星");
    GlobalVariables::numberOfWorldSelected = 2;
    GlobalVariables::GameplayMode = GameMode::Career;
    m().StartModeOrLevelSelector();
    EXPECT_EQ(StateOf(kWorlds + "/World2/Locked"), "LockedWorldClick");
    EXPECT_FALSE(Obj("Canvas/Menus/LevelChooserMenu")->activeSelf());
}

}  // namespace
