#include "characters/AnimEvents.hpp"

#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/ShiftEvents.hpp"
#include "state/LevelsParser.hpp"

bool AnimEvents::startShowned = false;

namespace {
constexpr float kPopUpDelay = 1;
constexpr const char* kGamePlayScene = "GamePlay";

GameObject* PopUp(const char* name) { return FindIn(Find("Canvas/PopUps"), name); }
}  // namespace

void AnimEvents::Start() { StartCoroutine("StartingPopUp"); }

void AnimEvents::LoadGamePlayScene() { Engine::Current().LoadScene("LoadingGamePlayScene"); }

void AnimEvents::LoadMainScene() { Engine::Current().LoadScene("MainScene"); }

void AnimEvents::LoadAdequateScene() {
    if (GlobalVariables::SceneToLoad != SceneTarget::MainMenu)
        LoadGamePlayScene();
    else
        LoadMainScene();
}

void AnimEvents::TurnOfLoading() {
    auto* parent = gameObject()->parent();
    auto* screen = parent ? parent->parent() : nullptr;
    if (!screen) {
        Debug("AnimEvents.TurnOfLoading: " + gameObject()->Path() + " has no loading screen two levels up");
        return;
    }
    screen->SetActive(false);
}

void AnimEvents::StartWorldChooser() {
    auto* menus = MenuManager::OnCanvas();
    if (!menus) return;
    if (auto* chooser = Find("Canvas/Menus/WorldChooserMenu")) menus->ShowPopUpMenu(chooser);
    menus->SetArrivingStateOfWorldChooser();
}

void AnimEvents::AddTips() {
    GameObject* tip = gameObject()->parent();
    if (!tip) return;
    if (auto* shift = ShiftEvents::InScene()) shift->TipPaysOut(tip);
}

void AnimEvents::WinSparkles() {
    if (!GlobalVariables::IsCareer()) return;
    SetActive(FindIn(Find("WinHolder"), "AnimationHolder/SparklesMain"), true);
}

void AnimEvents::ChampionshipLeaderboard() {
    MenuManager::popupType = PopupType::Leaderboard;
    if (auto* board = Get<Animator>(PopUp("ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard")))
        board->Play("ChampionshipLeaderBoardArriving");
}

void AnimEvents::CustomerArrivalSound() {
    if (Engine::Current().sceneName() == kGamePlayScene) SoundManager::Do(&SoundManager::Play_CustomerArrival);
}

void AnimEvents::TimeUpDisableInteraction() { LevelTimer::DisableKitchenButtons(); }

void AnimEvents::StartTipsDeparting() {
    if (!ShiftState::Current().tipsTutorial) return;
    PlayState(gameObject(), "TipsDeparting");
}

void AnimEvents::CleanTipsAnimEvent() {
    if (ShiftState::Current().numberOfTips > 0) ShiftState::Current().numberOfTips -= 1;
    // Last: destroying the tip outside a frame removes this hook with it.
    if (auto* tip = gameObject()->parent())
        ::Destroy(tip);
    else
        Debug("AnimEvents.CleanTipsAnimEvent: " + gameObject()->name() + " has no tip above it");
}

Routine AnimEvents::StartingPopUp() {
    Debug("PROVERA StartingPopUp " + gameObject()->name());
    if (startShowned || Engine::Current().sceneName() != kGamePlayScene || ShiftState::Current().gameActive ||
        ShiftState::Current().timeFreezeActive)
        co_return;

    SoundManager::Do(&SoundManager::Play_LoadingDeparting);
    co_await Seconds(kPopUpDelay);

    auto* menus = MenuManager::OnCanvas();
    switch (GlobalVariables::GameplayMode) {
    case GameMode::Career:
        Debug("PROVERA GameplayMode==1");
        if (LevelsParser::Level(GlobalVariables::currentLevel - 1).levelUnlockedItem != 0) {
            SoundManager::Do(&SoundManager::Play_UnlockNewItem);
            if (auto* unlocked = PopUp("PopUpUnlocked"); unlocked && menus) menus->ShowPopUpMenu(unlocked);
        } else {
            Debug("PROVERA pozivanje popup goal-a");
            if (auto* goal = PopUp("PopUpGoal"); goal && menus) menus->ShowPopUpMenu(goal);
            Debug("POZOVI START ZA POZIVANJE NATIVE_A");
        }
        break;
    case GameMode::Championship:
        if (menus) menus->ShowPopUpMessage("厨师锦标赛", "制作一个独特的汉堡，与其他厨师竞争！");
        break;
    case GameMode::TimeAttack:
        if (auto* message = PopUp("PopUpMessage"); message && menus) menus->ShowPopUpMenu(message);
        if (menus) menus->ShowPopUpMessage("计时赛", "遵循食谱，快速并赢得丰厚奖金！");
        break;
    default:
        Debug("AnimEvents: unknown GameplayMode " + std::to_string(GlobalVariables::GameplayMode));
        break;
    }
    startShowned = true;
}

BURGER_COMPONENT(AnimEvents) {
    b.Shared("startShowned", &AnimEvents::startShowned);
    b.Operation("LoadGamePlayScene", &AnimEvents::LoadGamePlayScene);
    b.Operation("LoadMainScene", &AnimEvents::LoadMainScene);
    b.Operation("LoadAdequateScene", &AnimEvents::LoadAdequateScene);
    b.Operation("TurnOfLoading", &AnimEvents::TurnOfLoading);
    b.Operation("StartWorldChooser", &AnimEvents::StartWorldChooser);
    b.Operation("AddTips", &AnimEvents::AddTips);
    b.Operation("WinSparkles", &AnimEvents::WinSparkles);
    b.Operation("ChampionshipLeaderboard", &AnimEvents::ChampionshipLeaderboard);
    b.Operation("CustomerArrivalSound", &AnimEvents::CustomerArrivalSound);
    b.Operation("TimeUpDisableInteraction", &AnimEvents::TimeUpDisableInteraction);
    b.Operation("StartTipsDeparting", &AnimEvents::StartTipsDeparting);
    b.Operation("CleanTipsAnimEvent", &AnimEvents::CleanTipsAnimEvent);
    b.Routine("StartingPopUp", &AnimEvents::StartingPopUp);
}
