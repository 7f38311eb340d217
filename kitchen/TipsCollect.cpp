/*
 * Handles the tap on a tip and the end of the tips tutorial. Collect pays nothing itself: it
 * blocks further taps, counts the collection and starts the animation whose hooks pay and remove
 * the tip. ContinueTutorial sets a held shift going again, using flags in ShiftState.
 */
#include "kitchen/TipsCollect.hpp"

#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/Progress.hpp"

BURGER_COMPONENT(TipsCollect) {
    b.Field("tipsAmount", &TipsCollect::tipsAmount);
    b.Operation("Collect", &TipsCollect::Collect);
    b.Operation("ContinueTutorial", &TipsCollect::ContinueTutorial);
}

const char* TipsCollect::CollectStateFor(GameObject* animatedPart) {
    // The visible coin pile picks the animation, not tipsAmount; a missing part or pile gives the
    // short one.
    GameObject* pile2 = animatedPart ? animatedPart->GetChild(2) : nullptr;
    return pile2 && pile2->activeSelf() ? "TipsCollected" : "TipsCollectedShort";
}

void TipsCollect::Collect() {
    // The tip stays on the counter (and in the count) until its collect
    // animation has paid it out and removed it; the removal hook lowers
    // numberOfTips. A second tap during that animation would pay it twice.
    SetTappable(gameObject(), false);
    Progress::TipCollectedByHand();
    SoundManager::Do(&SoundManager::Play_TipsCollect);
    GameObject* animated = ChildOf(gameObject(), 0);
    PlayState(animated, CollectStateFor(animated));
}

void TipsCollect::ContinueTutorial() {
    // The flag is set at the end of this method, so a repeated call returns here and can't start
    // the clocks twice.
    if (ShiftState::Current().tipsTutorial) return;
    ShiftState::Current().gameActive = true;
    ShiftState::Current().tipsTutorialHolding = false;
    if (GameObject* arrow = Engine::Current().FindObject("ArrowTips")) Destroy(arrow);

    const int mode = GlobalVariables::GameplayMode;
    if (mode == GameMode::Career || mode == GameMode::TimeAttack) {
        SetAnimSpeed(Find("ClockHolder"), 1);
        if (auto* clock = FindComponent<LevelTimer>("LevelTimer")) clock->StartTimerDecreaseForTut();
    }
    // Patience resumes in the career alone, while the level clock above also resumes in the time
    // attack.
    if (mode == GameMode::Career)
        if (auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar")) patience->ContinueCustomerTimer();

    PlayState(Find("TipsTutorialHolder"), "TipsTutorialDeparting");
    ShiftState::Current().tipsTutorial = true;
}
