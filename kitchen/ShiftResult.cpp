/*
 * Ends a shift on screen and stores what came of it. The career path silences the kitchen,
 * compares the score with the level's goal, opens the win or lose screen and fills its labels; a
 * win then goes on to stars and progress. The time attack path has no goal: it opens its end
 * screen, records the earnings among the world's bests and shows the standing that comes back.
 * Both read the totals from ShiftState, and the helpers look up scene objects by name, so renaming
 * one in the scene breaks its link here.
 */
#include "kitchen/ShiftResult.hpp"

#include <string>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "kitchen/KitchenScene.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"
#include "state/Progress.hpp"
#include "state/ShiftState.hpp"
#include "state/StoredKeys.hpp"
#include "state/TimeAttackBests.hpp"

namespace {
// The guided first level's hint arrows cover its first six ingredients.
constexpr int kTutorialIngredients = 6;

GameObject* PopUp(const char* name) { return FindIn(Find("Canvas/PopUps"), name); }

// Child 0 of the button (child 0) of each of the first `count` slots.
void HideHintArrows(const char* holderName, int count) {
    // The slots are taken in child order, so a count of 6 reaches children 0 to 5 of the holder.
    auto* holder = Find(holderName);
    if (!holder) return;
    for (int i = 0; i < count; ++i) SetActive(ChildOf(ChildOf(ChildOf(holder, i), 0), 0), false);
}

void HideSmoke() {
    auto* head = Find("HeadBG");
    SetActive(FindIn(head, "ParticlesHolder/SmokeParticleRight"), false);
    SetActive(FindIn(head, "ParticlesHolder/SmokeParticleLeft"), false);
    SetActive(FindIn(Find("ClockHolder"), "AnimationHolder/SmokeHolder/SmokeParticleMidle"), false);
}

// The last level of a world has no next level to offer: restart takes the
// next button's place.
void OfferNoNextLevel() {
    GameObject* buttons = FindIn(PopUp("WinMenu"), "AnimationHolder/WinHolder/AnimationHolder/ButtonsHolder");
    GameObject* next = FindIn(buttons, "ButtonNext");
    SetActive(FindIn(buttons, "ButtonRestartBG"), false);
    GameObject* restart = FindIn(buttons, "ButtonRestart");
    // Both buttons are needed from here on, since restart takes its position from next. The
    // restart background is already hidden by then.
    if (!next || !restart) return;
    SetActive(next, false);
    // The depth is copied along with the position, so restart also sits at the same z as the
    // button it replaces.
    restart->rect.anchoredPosition = next->rect.anchoredPosition;
    restart->rect.z = next->rect.z;
}

void ShowScreen(const char* name) {
    auto* menus = MenuManager::OnCanvas();
    // Without the popup or the menu manager no screen opens, but the callers carry on and still
    // store the result.
    if (auto* screen = PopUp(name); screen && menus) menus->ShowMenu(screen);
}
}  // namespace

namespace ShiftResult {

void ShowCareer(ShiftState& shift) {
    if (shift.tutorial) HideHintArrows("IngredientsHolder", kTutorialIngredients);

    SoundManager::resumeCountdownTime = 0;
    SoundManager::Do(&SoundManager::Stop_TimeCountDown);
    SoundManager::Do(&SoundManager::Stop_CustomerMad);
    SoundManager::Do(&SoundManager::Stop_CustomerMadDeparting);
    SoundManager::Do(&SoundManager::Stop_CustomerHappyDeparting);

    HideSmoke();
    HideHintArrows("IngredientsHolder", KitchenIds::Ingredients);
    HideHintArrows("SideFoodsHolder", KitchenIds::SideDishes);

    // Levels count from 1 and the parser's list from 0: level 1 reads entry 0.
    const int goal = LevelsParser::Level(GlobalVariables::currentLevel - 1).levelGoal;
    const int score = shift.score;
    // Reaching the goal exactly is a win.
    const bool won = score >= goal;
    // The score includes the tips, so the meals are the rest: 500 with 80 in tips leaves 420. It
    // must be set before the labels below read it.
    shift.mealEarningFinal = score - shift.tipsEarningsFinal;

    if (won) {
        ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::ScreenChange);
        shift.winGame = true;
        if (shift.tutorial) {
            // Set in memory for this run and saved at once for the next, so the two agree.
            GlobalVariables::tutorialPassed = true;
            Store::Current().SetInt(StoredKey::TutorialPassed, 1);
            Store::Current().Save();
        }
        SoundManager::Do(&SoundManager::Stop_GameplayMusic);
        SoundManager::Do(&SoundManager::Play_Win);
    } else {
        SoundManager::Do(&SoundManager::Stop_GameplayMusic);
        SoundManager::Do(&SoundManager::Play_Lose);
        ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::ScreenChange);
    }
    // Set before the screen opens, for the win and the lose screen alike.
    MenuManager::popupType = PopupType::NoBackAction;
    ShowScreen(won ? "WinMenu" : "LoseMenu");

    // Completes the label names, which differ between the screens by this word alone:
    // IngredientsScoreWinText or IngredientsScoreLoseText.
    const std::string kind = won ? "Win" : "Lose";
    SetLabel(Find("IngredientsScore" + kind + "Text"), std::to_string(shift.mealEarningFinal));
    SetLabel(Find("TipsScore" + kind + "Text"), std::to_string(shift.tipsEarningsFinal));
    // Just the score is coloured: 450 against a goal of 400 gives a green 450 followed by a plain
    // /400.
    SetLabel(Find("GoalFinal" + kind + "Text"),
             std::string(won ? "<color=#00ff00ff>" : "<color=#ff0000ff>") + std::to_string(score) + "</color>/" +
                 std::to_string(goal));
    // A lost shift ends here: no stars and no career progress are stored.
    if (!won) return;

    const int stars = LevelTimer::StarsFor(score, goal);
    // The star holders are only ever switched off here: two stars hide the third, one star hides
    // the second and third, and three leave the scene as it is.
    if (stars == 2) SetActive(Find("Star3Holder"), false);
    if (stars == 1) {
        SetActive(Find("Star2Holder"), false);
        SetActive(Find("Star3Holder"), false);
    }
    // The world's stars go through the component in the scene and are skipped if it is missing;
    // the career progress after it is stored either way.
    if (auto* state = FindComponent<GlobalVariables>("GlobalVariables"))
        state->ChangeStarsOnWorld(GlobalVariables::numberOfWorldSelected, stars);
    Progress::CareerWon(stars);
    if (GlobalVariables::currentLevel == GlobalVariables::kLevelsPerWorld) OfferNoNextLevel();
}

// Unlike the career path, this one doesn't work out mealEarningFinal, and its shift is const: the
// caller must have set it already.
void ShowTimeAttack(const ShiftState& shift) {
    SoundManager::Do(&SoundManager::Stop_GameplayMusic);
    Debug("TimeAttack MODE");
    SoundManager::Do(&SoundManager::Play_Win);
    ShowScreen("TimeAttackEndMenu");
    SetLabel(Find("TimeAttackFinalText"), std::to_string(shift.mealEarningFinal));

    // The third world is selected as 0 but recorded as 3, so 0, 1 and 2 become 3, 1 and 2.
    const int world = GlobalVariables::numberOfWorldSelected == 0 ? 3 : GlobalVariables::numberOfWorldSelected;
    const TimeAttackBests::Standing standing = TimeAttackBests::Record(world, shift.mealEarningFinal);
    SetLabel(Find("TimeAttackBestText"), Languages::Fill(N_("本章最佳 {}"), {std::to_string(standing.best)}));
    SetLabel(Find("TimeAttackWeekText"), Languages::Fill(N_("近七天最佳 {}"), {std::to_string(standing.weekBest)}));
    GameObject* newBest = Find("TimeAttackNewBest");
    // Switched both ways, so a badge left visible goes away when there is no new best.
    SetActive(newBest, standing.newBest);
    if (standing.newBest) {
        PlayState(newBest, "NewBestPulsing");
        SoundManager::Do(&SoundManager::Play_UnlockNewItem);
    }
    Progress::TimeAttackEnded(shift.mealEarningFinal);
}

}  // namespace ShiftResult
