// Judging the taps on the ingredient and side-dish buttons and serving a
// finished order.

#include <algorithm>

#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/Progress.hpp"

namespace {
constexpr int kTimeAttackBonusSeconds = 2;
// Kept positive; WrongTap negates it when it takes the time off.
constexpr int kTimeAttackPenaltySeconds = 2;
// Seconds between serving and the next order, during which the buttons stay locked.
constexpr float kNextOrderDelay = 1.0f;

}  // namespace

// Shows and books the mistake for both kinds of button: time lost in time attack, the order
// spoiled, the wrong mark and its sound. It doesn't restart the food; each caller does that, since
// what must restart depends on what was ordered.
void LevelGenerator::WrongTap() {
    if (GlobalVariables::IsTimeAttack())
        if (auto* timer = FindComponent<LevelTimer>("LevelTimer")) timer->AddOrRemoveTime(-kTimeAttackPenaltySeconds);
    orders.Spoil();
    GameObject* verdict = CorrectHolder.get();
    // Child 1 of the holder carries the mark for right and wrong alike, so it is set anew before
    // each arrival.
    SetSprite(ChildOf(verdict, 1), IncorectSprite);
    SoundManager::Do(&SoundManager::Play_WrongIngredient);
    PlayState(verdict, "CorrectArrival");
}

// Reached from either tap method, whichever finishes the last open half of the order. It books the
// earnings, sends the customer or clock its reward, locks the buttons and schedules the next
// order.
void LevelGenerator::Serve() {
    GameObject* verdict = CorrectHolder.get();
    SetSprite(ChildOf(verdict, 1), CorrectSprite);
    PlayState(verdict, "CorrectArrival");

    // Must read the price before the next line, which takes it out of the order; GenerateNewOrder
    // takes it again, and by then a served meal has been booked.
    AddPointsToScore(orders.mealPrice);
    shift().mealEarningFinal += orders.TakeMealPrice();
    Progress::Served();

    if (GlobalVariables::IsCareer()) {
        // Without a patience bar in the scene the customer still leaves happy and tips.
        auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar");
        if (patience) patience->StopCustomerTimer();
        SoundManager::Do(&SoundManager::Stop_CustomerMad);
        SoundManager::Do(&SoundManager::Play_CustomerHappyDeparting);
        PlayState(Character.get(), "CharacterHappyDeparting");
        if (patience) patience->ResetCustomerTimer();
        CreateTip();
    } else if (GlobalVariables::IsTimeAttack()) {
        if (auto* timer = FindComponent<LevelTimer>("LevelTimer")) timer->AddOrRemoveTime(kTimeAttackBonusSeconds);
    }

    // Locks the buttons until GenerateNewOrder unlocks them, so no tap is judged against the order
    // just served. When time runs out meanwhile, that method returns early and they stay locked.
    DisableInteraction();
    Invoke("GenerateNewOrder", kNextOrderDelay);
    PlayState(FoodDeliveryHolder.get(), "TrayDeparting");
}

// Ids count from 1. After the range check, championship and rush taps go to their own handlers;
// only career and time attack are judged against the customer's order here.
void LevelGenerator::ClickedIngredient(int k) {
    if (k < 1 || k > kIngredientCount) {
        Debug("LevelGenerator: no ingredient " + std::to_string(k) + " (1.." + std::to_string(kIngredientCount) +
              "); tap ignored");
        return;
    }
    if (GlobalVariables::IsChampionship()) {
        ChampionshipIngredient(k);
        return;
    }
    if (GlobalVariables::GameplayMode == GameMode::Rush) {
        // With no rush kitchen in the scene the tap is dropped.
        if (auto* rush = RushKitchen::InScene()) rush->TapIngredient(k);
        return;
    }
    if (!GlobalVariables::IsCareer() && !GlobalVariables::IsTimeAttack()) {
        Debug("LevelGenerator: ClickedIngredient in GameplayMode " + std::to_string(GlobalVariables::GameplayMode) +
              " ignored");
        return;
    }

    // This and the due item are read before judging, which can change both; the wrong-tap branch
    // needs them as they stood when the player tapped.
    const bool burgerDone = orders.mainFoodFoodChecked;
    const int due = orders.DueIngredient();
    const OrderBook::Verdict verdict = orders.JudgeIngredient(k);
    if (verdict != OrderBook::Verdict::Wrong) {
        SoundManager::Do(&SoundManager::Play_Ingredient);
        // Judging has already moved the index past the item: after the lower bun it is 1, so the
        // picture goes to child 0 and the plate arrives with it.
        const int placed = orders.currentIndexOfIngredient - 1;
        if (placed == 0) PlayState(Find("Plate"), "IgredientArrival");
        GameObject* item = ChildOf(DeliveryHolder.get(), placed);
        if (InRange(k - 1, IngredientsSprites.size())) SetSprite(item, IngredientsSprites[size_t(k - 1)]);
        PlayState(item, "IgredientArrival");
        if (verdict == OrderBook::Verdict::Placed) {
            // The arrow moves from the item just placed to the one now due.
            if (HintsOn()) {
                ShowIngredientHint(k, false);
                ShowIngredientHint(orders.DueIngredient(), true);
            }
        } else {
            ShowIngredientHint(k, false);
            // A finished burger is served only if the side dishes are done too; otherwise
            // ClickedSideFood serves when the last dish lands.
            if (orders.sideFoodChecked) Serve();
        }
        return;
    }

    WrongTap();
    // A tap after the burger was done spoils it only when one was ordered.
    if (!burgerDone || orders.numberofMainMealOrders == 1) {
        ShowIngredientHint(due, false);
        ResetMainFood();
    }
    // One wrong ingredient costs the side dishes as well, so the whole order starts again.
    if (orders.numberOfSideFoodOrders > 0) {
        orders.currentSideOrder = 0;
        ResetSideFood();
    }
}

// Mirrors ClickedIngredient for side dishes, but its slots count from 0.
void LevelGenerator::ClickedSideFood(int j) {
    if (j < 0 || j >= kSideFoodCount) {
        Debug("LevelGenerator: no side dish slot " + std::to_string(j) + " (0.." + std::to_string(kSideFoodCount - 1) +
              "); tap ignored");
        return;
    }
    if (GlobalVariables::IsChampionship()) {
        ChampionshipSideFood(j);
        return;
    }
    if (GlobalVariables::GameplayMode == GameMode::Rush) {
        // Side-dish slots count from 0, the rush's ids from 1.
        if (auto* rush = RushKitchen::InScene()) rush->TapSide(j + 1);
        return;
    }
    if (!GlobalVariables::IsCareer() && !GlobalVariables::IsTimeAttack()) {
        Debug("LevelGenerator: ClickedSideFood in GameplayMode " + std::to_string(GlobalVariables::GameplayMode) +
              " ignored");
        return;
    }

    // The order lists ids from 1, while children and pictures use the slot: slot 0 is id 1 with
    // picture 0.
    const int s = j + 1;
    const OrderBook::Verdict verdict = orders.JudgeSideDish(s);
    if (verdict != OrderBook::Verdict::Wrong) {
        GameObject* dish = ChildOf(DeliverySideFoodHolder.get(), j);
        if (InRange(j, SideFoodSprites.size())) SetSprite(dish, SideFoodSprites[size_t(j)]);
        PlayState(dish, "IgredientArrival");
        SoundManager::Do(&SoundManager::Play_Ingredient);
        ShowSideFoodHint(s, false);
        if (verdict == OrderBook::Verdict::Done) {
            // With the burger still open nothing is served yet; its last ingredient will do it.
            if (orders.mainFoodFoodChecked) Serve();
        } else if (HintsOn() && !orders.sideFoodOrders.empty()) {
            ShowSideFoodHint(orders.sideFoodOrders.front(), true);
        }
        return;
    }

    WrongTap();
    orders.currentSideOrder = 0;
    // An order of side dishes alone has no burger to restart and no burger arrow to clear.
    if (orders.numberofMainMealOrders == 1) {
        // The burger starts again from the lower bun: the arrow must not stay on
        // the item that was due before.
        ShowIngredientHint(orders.DueIngredient(), false);
        ResetMainFood();
    }
    if (orders.numberOfSideFoodOrders > 0) ResetSideFood();
}

// Takes the burger back to its start, both in the order and on the tray. Used after a wrong tap
// and when a new order is made.
void LevelGenerator::ResetMainFood() {
    orders.RestartBurger();
    SetChildrenSprite(DeliveryHolder.get(), kBurgerRows, empty, true);
    if (HintsOn()) {
        // With no burger ordered all arrows go out, so none is left from an earlier order;
        // otherwise the arrow returns to ingredient 1.
        if (orders.numberofMainMealOrders == 0) {
            for (int id = 1; id <= kIngredientCount; ++id) ShowIngredientHint(id, false);
        } else {
            ShowIngredientHint(1, true);
        }
    }
}

// The order's list is restarted first, because the arrow below is set on the list's first dish.
void LevelGenerator::ResetSideFood() {
    orders.RestartSideDishes();
    SetChildrenSprite(DeliverySideFoodHolder.get(), kSideFoodCount, empty, true);
    if (HintsOn()) {
        if (orders.numberOfSideFoodOrders == 0) {
            for (int id = 1; id <= kSideFoodCount; ++id) ShowSideFoodHint(id, false);
        } else if (!orders.sideFoodOrders.empty()) {
            ShowSideFoodHint(orders.sideFoodOrders.front(), true);
        }
    }
}

// Unlocks only the slots this level offers. The clamp keeps the counts within the slots that
// exist: a negative count unlocks none, a too large one unlocks all.
void LevelGenerator::EnableInteraction() {
    SetSlotButtonsTappable(sideFoodHintsHolder.get(), std::clamp(orders.maxNumberOfSideFoodOrders, 0, kSideFoodCount),
                           true);
    SetSlotButtonsTappable(hintHolder.get(),
                           std::clamp(GlobalVariables::numberOfUnlockedIngredients, 0, kIngredientCount), true);
}

// Uses the same counts as EnableInteraction so that it locks exactly the buttons the other
// unlocked; change both together.
void LevelGenerator::DisableInteraction() {
    SetSlotButtonsTappable(sideFoodHintsHolder.get(), std::clamp(orders.maxNumberOfSideFoodOrders, 0, kSideFoodCount),
                           false);
    SetSlotButtonsTappable(hintHolder.get(),
                           std::clamp(GlobalVariables::numberOfUnlockedIngredients, 0, kIngredientCount), false);
}

void LevelGenerator::FoodDeliveryStart() {
    // The championship's tray stands on the table from the start.
    if (GlobalVariables::IsChampionship()) return;
    // Counterpart of the tray's departure in Serve.
    PlayState(FoodDeliveryHolder.get(), "TrayArriving");
}
