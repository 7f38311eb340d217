/*
 * Turns key frames of the scenes' animations into scene loads, sounds and requests to the shift or
 * the menus. The hooks keep no state of their own: each looks up its target at the moment of the
 * call, and those that go through InScene() skip the request when it returns null. Start launches
 * StartingPopUp, the one routine here, which shares startShowned with the other copies so that a
 * shift already opened is not opened again.
 */
#include "characters/AnimEvents.hpp"

#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "state/GlobalVariables.hpp"
#include "state/MenuRequests.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"
#include "state/Sounds.hpp"

bool AnimEvents::startShowned = false;

namespace {
constexpr float kPopUpDelay = 1;
constexpr const char* kGamePlayScene = "GamePlay";

}  // namespace

void AnimEvents::Start() { StartCoroutine("StartingPopUp"); }

void AnimEvents::LoadGamePlayScene() { Engine::Current().LoadScene("LoadingGamePlayScene"); }

void AnimEvents::LoadMainScene() { Engine::Current().LoadScene("MainScene"); }

// Every target other than the main menu goes through the gameplay loading scene.
void AnimEvents::LoadAdequateScene() {
    if (GlobalVariables::SceneToLoad != SceneTarget::MainMenu) LoadGamePlayScene();
    else LoadMainScene();
}

// The hook sits two levels below the loading screen, so the grandparent is switched off; with
// either level missing it only logs.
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
    // The menus stand above the animation hooks: asked through their requests in state/.
    if (auto* menus = MenuRequests::InScene()) menus->OpenWorldChooser();
}

void AnimEvents::AddTips() {
    GameObject* tip = gameObject()->parent();
    if (!tip) return;
    if (auto* shift = ShiftEvents::InScene()) shift->TipPaysOut(tip);
}

void AnimEvents::WinSparkles() {
    // Outside the career the win animation plays without sparkles.
    if (!GlobalVariables::IsCareer()) return;
    SetActive(FindIn(Find("WinHolder"), "AnimationHolder/SparklesMain"), true);
}

void AnimEvents::ChampionshipLeaderboard() {
    if (auto* shift = ShiftEvents::InScene()) shift->ShowLeaderboard();
}

void AnimEvents::CustomerArrivalSound() {
    if (Engine::Current().sceneName() == kGamePlayScene) Sounds::Do("Play_CustomerArrival");
}

void AnimEvents::TimeUpDisableInteraction() { LevelTimer::DisableKitchenButtons(); }

void AnimEvents::StartTipsDeparting() {
    if (!ShiftState::Current().tipsTutorial) return;
    PlayState(gameObject(), "TipsDeparting");
}

void AnimEvents::CleanTipsAnimEvent() {
    // The count stops at zero, so a tip removed after the count was cleared does not make it
    // negative.
    if (ShiftState::Current().numberOfTips > 0) ShiftState::Current().numberOfTips -= 1;
    // Last: destroying the tip outside a frame removes this hook with it.
    if (auto* tip = gameObject()->parent()) ::Destroy(tip);
    else Debug("AnimEvents.CleanTipsAnimEvent: " + gameObject()->name() + " has no tip above it");
}

Routine AnimEvents::StartingPopUp() {
    Debug("PROVERA StartingPopUp " + gameObject()->name());
    // These checks come before the sound and the wait, so a copy that starts in another scene,
    // during a running shift or under a time freeze does nothing further.
    if (startShowned || Engine::Current().sceneName() != kGamePlayScene || ShiftState::Current().gameActive ||
        ShiftState::Current().timeFreezeActive())
        co_return;

    Sounds::Do("Play_LoadingDeparting");
    co_await Seconds(kPopUpDelay);

    if (auto* shift = ShiftEvents::InScene()) shift->ShowStartPopUps();
    // Set only after the one-second wait: copies that start within that second pass the check
    // above too, and each asks for the pop-ups.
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
