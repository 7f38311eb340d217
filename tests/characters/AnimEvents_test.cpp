/*
 * Tests the AnimEvents hooks in two settings. Hooks that depend on the loaded scene run in small
 * scenes loaded by name from a temporary assets folder; those that act on their own parents, the
 * tips or the pop-ups run on objects added as text to a single engine. The game mode, the scene
 * choice and startShowned are static, so tests set the values they rely on before the step that
 * reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "characters/AnimEvents.hpp"
#include "clocks/ShiftTestScene.hpp"
#include "engine/Animator.hpp"
#include "engine/Text.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"

namespace fs = std::filesystem;

namespace {

// Scenes by name for the hooks that look at the loaded scene: an assets
// folder of small scenes sharing the real parts and animations.
class NamedScenes {
public:
    NamedScenes() {
        // The process id separates test programs running at the same time, and the counter
        // separates instances within one program.
        dir_ = fs::temp_directory_path() /
            ("burger_hooks_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(dir_ / "scenes");
        // Linked instead of copied, so the small scenes include the real parts and play the real
        // animations.
        fs::create_directory_symlink(fs::path(BURGER_ASSETS_DIR) / "scenes" / "parts", dir_ / "scenes" / "parts");
        fs::create_directory_symlink(fs::path(BURGER_ASSETS_DIR) / "animations", dir_ / "animations");
        // Kitchen-like scenes: the sound manager, the pop-ups and one hook copy.
        const std::string body = "include parts/PersistentSound\n"
                                 "object Canvas\n"
                                 "  rect stretch\n"
                                 "  + MenuManager\n"
                                 "  object PopUps\n"
                                 "    rect stretch\n"
                                 "    include parts/GamePlayPopUps\n"
                                 "object Hooks\n"
                                 "  + AnimEvents\n";
        // The kitchen's shift controller opens the pop-up the hook asks for.
        Write("GamePlay", body + "object LevelGenerator\n  + LevelGenerator\n");
        // These two get the same hook and pop-ups but no shift controller, so what differs from
        // the kitchen is the scene's name and the missing controller.
        for (const char* name : {"MainScene", "LoadingGamePlayScene"}) Write(name, body);
    }
    ~NamedScenes() {
        std::error_code ec;
        // Removing the tree deletes the links themselves and does not follow them, so the real
        // assets stay. The error code variant keeps the destructor from throwing.
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "scenes" / (name + ".scene")) << text;
    }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
    static inline int counter_ = 0;
};

// An engine on its own scene folder. The folder is declared before the engine, so it exists when
// the engine is given its path and is removed only after the engine is gone.
struct HookScenes {
    ScopedLongClips clips;
    NamedScenes files;
    std::unique_ptr<Engine> engine;
    Store store;

    HookScenes() {
        EngineOptions o;
        o.seed = 1;
        o.openStore = false;
        o.logToFile = false;
        o.assetsDir = files.dir();
        engine = std::make_unique<Engine>(o);
        Store::SetCurrent(&store);
        Log::TakeRecent();
    }
    ~HookScenes() {
        // The engine is destroyed while the store is still current; only then is the pointer
        // cleared, before the store member itself goes.
        engine.reset();
        Store::SetCurrent(nullptr);
    }
    // Records the loader's message on failure and also returns the result, so that a test can stop
    // with ASSERT_TRUE.
    bool Load(const std::string& name) {
        bool ok = engine->LoadScene(name);
        EXPECT_TRUE(ok) << engine->lastLoadError();
        return ok;
    }
    bool Open(const char* popUp) {
        // A pop-up that cannot be found counts as closed.
        auto* o = FindIn(Find("Canvas/PopUps"), popUp);
        return o && o->activeSelf();
    }
};

std::string Label(const std::string& path) {
    auto* t = FindComponent<Text>(path);
    // The marker keeps a missing label from passing as an empty one.
    return t ? t->text : "<none>";
}

// In mode 1 an unlocked item puts its own pop-up in place of the goal; modes 0 and 2 open the
// message pop-up and differ in its title.
TEST(StartingPopUp, OpensTheShiftsFirstPopUpOneSecondAfterTheKitchenStarts) {
    const struct {
        int mode;
        int unlockedItem;
        const char* popUp;
        const char* title;
    } cases[] = {
        {1, 3, "PopUpUnlocked", nullptr},
        {1, 0, "PopUpGoal", nullptr},
        {0, 0, "PopUpMessage", "厨师锦标赛"},
        {2, 0, "PopUpMessage", "计时赛"},
    };
    for (auto c : cases) {
        HookScenes h;
        // The level table, the mode and the level are set before Load, so the kitchen starts with
        // them.
        ScopedLevelTable table(1000, c.unlockedItem);
        GlobalVariables::GameplayMode = c.mode;
        GlobalVariables::currentLevel = 12;
        ASSERT_TRUE(h.Load("GamePlay"));
        h.engine->Frames(1);
        EXPECT_TRUE(SoundSource("LoadingDeparting")->isPlaying()) << c.popUp;
        // One frame plus 0.9 s is still short of the second; the next 0.1 s reaches it. That
        // brackets the delay from both sides.
        h.engine->Advance(0.9);
        EXPECT_FALSE(h.Open(c.popUp)) << c.popUp;
        EXPECT_FALSE(AnimEvents::startShowned);
        h.engine->Advance(0.1);
        EXPECT_TRUE(h.Open(c.popUp)) << c.mode << " " << c.popUp;
        EXPECT_TRUE(AnimEvents::startShowned);
        // Compares two yes-or-no values: the unlock sound must have played exactly when the table
        // unlocks an item.
        EXPECT_EQ(SoundSource("UnlockNewItem")->playCount() > 0, c.unlockedItem != 0) << c.popUp;
        if (c.title) {
            EXPECT_EQ(Label("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), c.title);
            EXPECT_FALSE(h.Open("PopUpGoal"));
        }
        if (c.mode == 1) {
            // Checks the other one of the two career pop-ups, so that opening both would fail.
            EXPECT_FALSE(h.Open(c.unlockedItem ? "PopUpGoal" : "PopUpUnlocked"));
        }
    }
}

TEST(StartingPopUp, OpensNothingOutsideTheKitchenOrOnceTheShiftRuns) {
    ScopedLevelTable table(1000);
    GlobalVariables::GameplayMode = GameMode::Career;
    for (const char* scene : {"MainScene", "LoadingGamePlayScene"}) {
        HookScenes h;
        ASSERT_TRUE(h.Load(scene));
        // Twice the delay after which the kitchen opens its pop-up, so a late opening would show
        // as well.
        h.engine->Advance(2);
        EXPECT_FALSE(h.Open("PopUpGoal")) << scene;
        EXPECT_FALSE(AnimEvents::startShowned) << scene;
        EXPECT_EQ(SoundSource("LoadingDeparting")->playCount(), 0) << scene;
    }
    // Set once the scene is built, before the hook's first frame: a new
    // kitchen starts its shift afresh.
    auto skipped = [](auto setUp) {
        // Returns true when the goal pop-up stays closed. The change is made between loading and
        // the first frame, because loading the kitchen would reset it.
        HookScenes h;
        EXPECT_TRUE(h.Load("GamePlay"));
        setUp();
        h.engine->Advance(2);
        return !h.Open("PopUpGoal");
    };
    EXPECT_TRUE(skipped([] { ShiftState::Current().gameActive = true; }));
    EXPECT_TRUE(skipped([] { ShiftState::Current().Hold(ShiftState::kFreezeHold); }));
    EXPECT_TRUE(skipped([] { AnimEvents::startShowned = true; }));
    // The counter-check: with nothing changed the pop-up does open, so the three results above
    // come from the state each one sets.
    EXPECT_FALSE(skipped([] {}));
}

TEST(LoadingHooks, LoadTheSceneTheChoiceAsksFor) {
    const struct {
        int sceneToLoad;
        const char* loaded;
    } cases[] = {
        {0, "MainScene"}, {1, "LoadingGamePlayScene"}, {2, "LoadingGamePlayScene"}, {3, "LoadingGamePlayScene"}};
    for (auto c : cases) {
        HookScenes h;
        ASSERT_TRUE(h.Load("GamePlay"));
        GlobalVariables::SceneToLoad = c.sceneToLoad;
        // The scene has changed by the time the hook returns, as its name is read without a frame
        // in between.
        FindComponent<AnimEvents>("Hooks")->LoadAdequateScene();
        EXPECT_EQ(h.engine->sceneName(), c.loaded) << c.sceneToLoad;
    }
    HookScenes h;
    ASSERT_TRUE(h.Load("GamePlay"));
    FindComponent<AnimEvents>("Hooks")->LoadGamePlayScene();
    EXPECT_EQ(h.engine->sceneName(), "LoadingGamePlayScene");
    // Looked up again because the scene change replaced the object that held the previous hook.
    FindComponent<AnimEvents>("Hooks")->LoadMainScene();
    EXPECT_EQ(h.engine->sceneName(), "MainScene");
    // The sound manager came along once; the copy in each loaded scene gave way.
    h.engine->Frames(1);
    // Three scenes were loaded here and each includes the sound part, so without the clean-up
    // there would be up to three managers. The cast gives null for other components, which adds 0.
    int managers = 0;
    h.engine->ForEachComponent([&](Component* c) { managers += dynamic_cast<SoundManager*>(c) != nullptr; });
    EXPECT_EQ(managers, 1);
}

TEST(LoadingHooks, CustomerArrivalSoundOnlyInTheKitchen) {
    HookScenes h;
    for (const char* scene : {"MainScene", "GamePlay"}) {
        ASSERT_TRUE(h.Load(scene));
        FindComponent<AnimEvents>("Hooks")->CustomerArrivalSound();
    }
    // The hook ran once in each scene, so a count of 1 means that the call in MainScene added
    // nothing.
    EXPECT_EQ(SoundSource("CustomerArrival")->playCount(), 1);
}

TEST(LoadingHooks, TheKitchenCurtainLiftsAndSwitchesItsPopUpOff) {
    HookScenes h;
    ASSERT_TRUE(h.Load("GamePlay"));
    auto* curtain = FindComponent<Animator>("Canvas/PopUps/LoadingHolder/LoadingHolder/AnimationHolder");
    ASSERT_TRUE(curtain);
    // Starts the departing clip directly. After 1.1 s its end must have switched off the outer
    // LoadingHolder, the pop-up two levels above the animated object.
    curtain->Play("LoadingGameplayDeparting");
    h.engine->Advance(1.1);
    EXPECT_FALSE(h.Open("LoadingHolder"));
}

// ---- Hooks on the hook's own objects --------------------------------------

class Hooks : public ::testing::Test {
protected:
    ScopedLongClips clips;
    TestEngine t;
    void SetUp() override {
        // Two branches of equal depth: Coins sits below an object with a tip of 35, Curtain below
        // one without a tip. The same hook can thus be called with and without something to act
        // on.
        t.Add(ShiftSceneText() +
              "object Counter\n"
              "  object Tip\n"
              "    + TipsCollect\n"
              "      tipsAmount = 35\n"
              "    object Coins\n"
              "      + Animator\n"
              "        controller = KitchenTip\n"
              "      + AnimEvents\n"
              "object Screen\n"
              "  object Inner\n"
              "    object Curtain\n"
              "      + AnimEvents\n");
        t.Logs();
    }
    AnimEvents* Coins() { return FindComponent<AnimEvents>("Counter/Tip/Coins"); }
};

TEST_F(Hooks, TurnOfLoadingHidesTheScreenTwoLevelsUp) {
    // Only the object two levels up is switched; the one between keeps its own switch on. From
    // Coins the same two steps lead to Counter, past Tip.
    FindComponent<AnimEvents>("Screen/Inner/Curtain")->TurnOfLoading();
    EXPECT_FALSE(Find("Screen")->activeSelf());
    EXPECT_TRUE(Find("Screen/Inner")->activeSelf());
    FindComponent<AnimEvents>("Counter/Tip/Coins")->TurnOfLoading();
    EXPECT_FALSE(Find("Counter")->activeSelf());
}

TEST_F(Hooks, AddTipsPaysTheTipOfItsParent) {
    // The hook tells the shift, which pays.
    t.Add("object LevelGenerator\n  + LevelGenerator\n");
    t.engine->Frames(1);
    // Set after the frame in which the shift controller starts, so the sum begins from a known
    // value: 10 + 35 = 45.
    ShiftState::Current().tipsEarningsFinal = 10;
    Coins()->AddTips();
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 45);
    // Without a tip above it nothing is paid.
    FindComponent<AnimEvents>("Screen/Inner/Curtain")->AddTips();
    EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, 45);
}

TEST_F(Hooks, CleanTipsRemovesTheTipAndCountsDownToZero) {
    // The last pair shows the lower limit: with no tips counted, removing one leaves 0 rather than
    // -1.
    const struct { int before, after; } cases[] = {{2, 1}, {1, 0}, {0, 0}};
    int n = 0;
    for (auto c : cases) {
        // The hook removes the tip, so every round builds a new branch under its own name, from
        // Counter1 to Counter3.
        const std::string counter = "Counter" + std::to_string(++n);
        t.Add("object " + counter + "\n  object Tip\n    object Coins\n      + AnimEvents\n");
        ShiftState::Current().numberOfTips = c.before;
        FindComponent<AnimEvents>(counter + "/Tip/Coins")->CleanTipsAnimEvent();
        // The child count is read only after a frame, which gives the removal time to take effect.
        t.engine->Frames(1);
        EXPECT_EQ(Find(counter)->childCount(), 0) << c.before;
        EXPECT_EQ(ShiftState::Current().numberOfTips, c.after) << c.before;
    }
}

TEST_F(Hooks, StartTipsDepartingOnlyOnceTheTipsTutorialIsDone) {
    auto* anim = FindComponent<Animator>("Counter/Tip/Coins");
    // With the flag off the animator must not enter the departing state; the same call with the
    // flag on must enter it at once, without a frame.
    ShiftState::Current().tipsTutorial = false;
    Coins()->StartTipsDeparting();
    EXPECT_NE(anim->currentState(), "TipsDeparting");
    ShiftState::Current().tipsTutorial = true;
    Coins()->StartTipsDeparting();
    EXPECT_EQ(anim->currentState(), "TipsDeparting");
}

TEST_F(Hooks, WinSparklesOnlyInCareerLevels) {
    auto* sparkles = FindIn(Find("WinHolder"), "AnimationHolder/SparklesMain");
    ASSERT_TRUE(sparkles);
    // The other modes come first: once switched on, the sparkles would stay on and hide the
    // difference.
    for (int mode : {0, 2}) {
        GlobalVariables::GameplayMode = mode;
        Coins()->WinSparkles();
        EXPECT_FALSE(sparkles->activeSelf()) << mode;
    }
    GlobalVariables::GameplayMode = GameMode::Career;
    Coins()->WinSparkles();
    EXPECT_TRUE(sparkles->activeSelf());
}

TEST_F(Hooks, TimeUpDisableInteractionLocksTheKitchen) {
    // Makes sure the buttons can be tapped beforehand, so the locked state afterwards is the
    // hook's doing. The helper takes the state that is expected.
    ASSERT_TRUE(KitchenButtonsTappable(true));
    Coins()->TimeUpDisableInteraction();
    EXPECT_TRUE(KitchenButtonsTappable(false));
}

TEST_F(Hooks, ChampionshipLeaderboardSetsTheBackKeyState) {
    t.Add("object LevelGenerator\n  + LevelGenerator\n");
    t.engine->Frames(1);
    Coins()->ChampionshipLeaderboard();
    // The pop-up type and the arriving animation are both set within the call, as no frame runs
    // before they are read.
    EXPECT_EQ(MenuManager::popupType, PopupType::Leaderboard);
    auto* board = FindComponent<Animator>("Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentState(), "ChampionshipLeaderBoardArriving");
}

}  // namespace
