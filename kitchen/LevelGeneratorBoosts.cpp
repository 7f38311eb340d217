// The start-of-shift boosts bought on the goal pop-up: Hint, Tip Master and
// Happy Time. Their effects are carried out where the flags are read.

#include "channel/ClientIdeSystem.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

namespace {
// Child index, counted from 0, of the mark inside a boost's entry that BuyBoost switches on once
// the boost is paid for.
constexpr int kBoughtMarkChild = 4;
constexpr int kHappyTimeEntry = 2;
}  // namespace

namespace {
std::string Label(GameObject* o) {
    auto* text = Get<Text>(o);
    return text ? text->text : std::string();
}
}  // namespace

// True when the player is leaving or the clock has run out; either one closes the sale of boosts.
bool LevelGenerator::ShiftOver() const { return leaving_ || shift().timeUp; }

// Shared path of the three Activate methods. Every refusal returns before money, flag or store is
// touched. The entry number picks both the unlock level in boostOpensAt_ and the child of the
// boost row, so the two must keep the same order.
void LevelGenerator::BuyBoost(int entry, bool& flag, int price, const char* analyticsName) {
    // A raised flag means already bought, so a second tap costs nothing.
    if (flag) return;
    // Zero or less means the boost is open; a positive value is passed on to the refusal pop-up.
    if (const int opensAt = boostOpensAt_[size_t(entry)]; opensAt > 0) {
        if (auto* menus = MenuManager::OnCanvas())
            menus->RefuseBoostLocked(Label(ChildOf(ChildOf(Find(kitchen::kBoostRowPath), entry), 1)), opensAt);
        return;
    }
    if (ShiftOver()) {
        // The flags are process-wide: one raised now would carry into the next shift.
        Debug(std::string("LevelGenerator: the shift is over, ") + analyticsName + " not bought");
        return;
    }
    if (!Wallet::CanPay(price)) {
        SoundManager::Do(&SoundManager::Play_NoMoney);
        PlayState(Find("CoinsHolder"), "NotEnoughCoins");
        if (auto* menus = MenuManager::OnCanvas()) menus->RefuseForCoins(price);
        return;
    }
    SoundManager::Do(&SoundManager::Play_Boost);
    // Adds up over all boosts of this shift, because the stored key holds one total: prices of 30
    // and then 50 leave 80 to give back.
    boostsPaid_ += price;
    // Saved with the payment below: a game ended before the shift starts
    // gives them back on its next start.
    Store::Current().SetInt(StoredKey::BoostsPaidUnplayed, boostsPaid_);
    // The price is positive here and the payment is a change in coins, hence the minus sign.
    BuyStartPowerUp(-price);
    // The flag is a reference into the shift state, so raising it here is what the rest of the
    // shift sees.
    flag = true;
    if (entry == kHappyTimeEntry) PlayState(Find("CustomerTimer"), "CustomerTimerIdle");
    SetActive(ChildOf(ChildOf(Find(kitchen::kBoostRowPath), entry), kBoughtMarkChild), true);
    ClientIdeSystem::FlurryLevelStartBoostUsed(analyticsName);
}

void LevelGenerator::ActivateHintPowerUp() { BuyBoost(0, shift().hintsPowerActive, hintPowerPrice, "HintPower"); }

void LevelGenerator::ActivateTipMasterPowerUp() {
    BuyBoost(1, shift().tipsMasterPowerActive, tipsMasterPowerPrice, "TipMasterPower");
}

void LevelGenerator::ActivateHappyTimePowerUp() {
    BuyBoost(kHappyTimeEntry, shift().happyTimePowerActive, happyTimePowerPrice, "HappyTimePower");
}

void LevelGenerator::BuyStartPowerUp(int numberOfCoins) {
    GameObject* goalCoins = Find("NumberOfCoinsGoal");
    StartCoroutine(GlobalVariables::moneyCounter(numberOfCoins, Get<Text>(goalCoins)), "moneyCounter");
    SetLabel(CoinsNumberText.get(), std::to_string(GlobalVariables::coins));
}

// Refunds only before the shift has started. Clearing the total at the end makes a second call do
// nothing, so the same coins can't be returned twice.
void LevelGenerator::GiveBackUnplayedBoosts() {
    if (shiftStarted_ || boostsPaid_ <= 0) return;
    Debug("LevelGenerator: the shift was left before it started, " + std::to_string(boostsPaid_) +
          " coins of boosts given back");
    Store::Current().DeleteKey(StoredKey::BoostsPaidUnplayed);  // in the refund's own save
    Wallet::Change(boostsPaid_, "boosts given back");
    boostsPaid_ = 0;
}

// Drops the stored refund claim once the boosts count as played. If the key stayed, the next start
// of the game would pay back boosts already used.
void LevelGenerator::KeepPlayedBoosts() {
    Store& store = Store::Current();
    // With no claim stored there is nothing to change, so the save is skipped.
    if (!store.HasKey(StoredKey::BoostsPaidUnplayed)) return;
    store.DeleteKey(StoredKey::BoostsPaidUnplayed);
    store.Save();
}
