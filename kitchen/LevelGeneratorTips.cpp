// The shift's score and coins, and the tips that served customers leave on
// the counter.

#include <algorithm>

#include "clocks/LevelTimer.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "menus/SoundManager.hpp"
#include "state/CharacterParser.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"
#include "state/Wallet.hpp"

namespace {
constexpr const char* kTipsHolderPath = "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips";
constexpr float kTipMasterCollectDelay = 1.0f;
constexpr int kCoinPiles = 4;

std::string TipPath(int slot) { return std::string(kTipsHolderPath) + "/Tip" + std::to_string(slot + 1); }
}  // namespace

int LevelGenerator::CurrentGoal() const { return LevelsParser::Level(GlobalVariables::currentLevel - 1).levelGoal; }

int LevelGenerator::PilesForTip(int amount) {
    if (amount <= 10) return 1;
    if (amount <= 20) return 2;
    if (amount <= 25) return 3;
    return 4;
}

void LevelGenerator::AddPointsToScore(int amount) {
    if (ShiftState::Current().timeUp) {
        // The result screen, the score and the star ledger all read the score at 00:00.
        Debug("LevelGenerator: " + std::to_string(amount) + " points after the time was up, not paid");
        return;
    }
    const int mode = GlobalVariables::GameplayMode;
    const int goal = mode == GameMode::Career ? CurrentGoal() : 0;
    if (mode == GameMode::Career && shift().score < goal && shift().score + amount >= goal)
        PlayState(Find("GoalHolder"), "GoalReach");

    shift().score = ClampedAdd(shift().score, amount, -GlobalVariables::kMaxCoins, GlobalVariables::kMaxCoins);

    Wallet::Change(amount, "score", {"CoinsText"});
    SoundManager::Do(&SoundManager::Play_Coins);

    if (mode == GameMode::Career) {
        const std::string shown = shift().score < goal ? std::to_string(shift().score)
                                                       : "<color=green>" + std::to_string(shift().score) + "</color>";
        SetLabel(Find("MainGoalText"), shown + "/" + std::to_string(goal));
    } else if (mode == GameMode::TimeAttack) {
        SetLabel(Find("MainGoalText"), std::to_string(shift().score));
    }
}

int LevelGenerator::FreeTipSlot() const {
    const int slots = std::min(tipSlotCount, int(tipsPositions.size()));
    for (int i = 0; i < slots; ++i) {
        GameObject* lying = tipInSlot_[size_t(i)].get();
        if (!lying || lying->pendingDestroy) return i;
    }
    return -1;
}

int LevelGenerator::TipsLyingOnCounter() const {
    GameObject* holder = Engine::Current().FindObject(kTipsHolderPath);
    if (!holder) return 0;
    int n = 0;
    for (auto& child : holder->children())
        if (!child->pendingDestroy && child->GetComponent<TipsCollect>()) ++n;
    return n;
}

void LevelGenerator::CreateTip() {
    const int amount = CharacterParser::Character(shift().counters[0].currentCharacter).maxTip;
    GameObject* holder = Find(kTipsHolderPath);
    const int slot = holder ? FreeTipSlot() : -1;
    GameObject* tip = slot >= 0 ? Engine::Current().Instantiate(TipsTemplate, holder) : nullptr;
    if (!tip) {
        // Every place on the counter is taken (or the tip cannot be made): the
        // customer pays the tip straight away instead of stacking it on another.
        Debug("LevelGenerator: no free tip slot, tip of " + std::to_string(amount) + " paid at once");
        shift().tipsEarningsFinal += amount;
        AddPointsToScore(amount);
        SoundManager::Do(&SoundManager::Play_TipsCollect);
        return;
    }

    if (!shift().tipsTutorial) {
        shift().gameActive = false;
        shift().tipsTutorialHolding = true;
        if (auto* clock = FindComponent<LevelTimer>("LevelTimer")) clock->StopTimerDecrease();
        SetAnimSpeed(Find("ClockHolder"), 0);
        PlayState(Find("TipsTutorialHolder"), "TipsTutorialArriving");
    }

    // Slot names are unique among the tips lying there, so the tip's button
    // can name its own tip.
    tip->Rename("Tip" + std::to_string(slot + 1));
    if (auto* collect = Get<TipsCollect>(tip)) collect->tipsAmount = amount;
    if (auto* button = Get<Button>(tip)) {
        button->onClick = {{TipPath(slot), "TipsCollect", "Collect", ""},
                           {TipPath(slot), "TipsCollect", "ContinueTutorial", ""}};
        if (shift().tipsMasterPowerActive) button->interactable = false;
    }
    tipInSlot_[size_t(slot)] = ObjectRef(tip);
    shift().numberOfTips = TipsLyingOnCounter();

    const Vec3& at = tipsPositions[size_t(slot)];
    tip->rect.anchoredPosition = {at.x, at.y};
    tip->rect.z = at.z;

    if (!shift().tipsTutorial) {
        if (GameObject* arrow = Engine::Current().Instantiate("ArrowTips", tip)) {
            arrow->Rename("ArrowTips");
            arrow->rect.anchoredPosition = {0, 0};
            arrow->rect.z = 0;
        }
    }

    GameObject* animated = ChildOf(tip, 0);
    if (shift().tipsMasterPowerActive && animated)
        StartCoroutine(CleanTips(animated, kTipMasterCollectDelay), "CleanTips");

    const int piles = PilesForTip(amount);
    for (int i = 0; i < kCoinPiles; ++i) SetActive(ChildOf(animated, i), i < piles);
    PlayState(animated, "TipsArriving");
}

Routine LevelGenerator::CleanTips(GameObject* tips, float time) {
    ObjectRef tip(tips);
    co_await Seconds(time);
    GameObject* animated = tip.get();
    if (!animated || animated->pendingDestroy) co_return;
    // Counted down by the removal hook at the end of the animation, as for a tapped tip.
    PlayState(animated, TipsCollect::CollectStateFor(animated));
    SoundManager::Do(&SoundManager::Play_TipsCollect);
}

void LevelGenerator::PayTip(TipsCollect* tip) {
    if (!tip || tip->paid) return;
    if (ShiftState::Current().timeUp) {
        // The result was settled at 00:00; what was still due then was paid then.
        Debug("LevelGenerator: tip of " + std::to_string(tip->tipsAmount) + " after the time was up, not paid");
        return;
    }
    tip->paid = true;
    shift().tipsEarningsFinal += tip->tipsAmount;
    if (auto* kitchen = InScene()) kitchen->AddPointsToScore(tip->tipsAmount);
}

void LevelGenerator::ClearTipsAtShiftEnd() {
    // Tip Master collects every tip by itself: at 00:00 it does so at once.
    const bool collectsItself = shift().tipsMasterPowerActive;
    StopCoroutine("CleanTips");
    GameObject* holder = Engine::Current().FindObject(kTipsHolderPath);
    if (!holder) return;
    for (auto& child : holder->children()) {
        auto* tip = child->pendingDestroy ? nullptr : child->GetComponent<TipsCollect>();
        if (!tip) continue;
        SetTappable(child.get(), false);
        GameObject* animated = ChildOf(child.get(), 0);
        auto* anim = Get<Animator>(animated);
        const std::string state = anim ? anim->currentState() : "";
        const bool lying = state == "TipsArriving" || state == "TipsWaiting";
        const bool collecting = state == "TipsCollected" || state == "TipsCollectedShort";
        // A tip tapped (or collected by Tip Master) in time pays now, before the
        // result is read; its animation finishes without paying again. A tip
        // lying untouched leaves the counter unpaid.
        if (collecting || (lying && collectsItself)) {
            PayTip(tip);
            if (lying && anim) anim->Play(TipsCollect::CollectStateFor(animated));
        } else if (lying && anim) {
            anim->Play("TipsDeparting");
        }
    }
}

void LevelGenerator::updata() { SetLabel(Find("NumberOfCoinsGoal"), std::to_string(GlobalVariables::coins)); }
