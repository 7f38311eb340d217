/*
 * Draws a customer's order at random and judges taps against it. Clear comes before DrawCounts,
 * which decides the two parts and fills the pool of side ids; DrawBurger and DrawSideDishes then
 * fill the lists that JudgeIngredient and JudgeSideDish check. The burger must be tapped in list
 * order, tracked by an index, while side dishes may come in any order and are struck off a list.
 */
#include "kitchen/OrderBook.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Random.hpp"

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;
constexpr int kFirstFilling = 3;
constexpr int kNoIngredient = 99;
// The burger draw needs at least two ids for the item under the upper bun.
constexpr int kFewestUnlockedIngredients = 4;
}  // namespace

void OrderBook::Clear() {
    ingredientsList.clear();
    sideFoodOrders.clear();
    sideFoodOrdersBackUp.clear();
    allPosiblleSideFoodOrders.clear();
    numberOfSideFoodOrders = 0;
    numberofMainMealOrders = 0;
}

int OrderBook::TakeMealPrice() {
    const int earned = mealPrice;
    mealPrice = 0;
    currentSideOrder = 0;
    return earned;
}

bool OrderBook::DrawCounts() {
    // The pool is appended to, so without Clear beforehand an id could be in it twice and be drawn
    // twice.
    for (int s = 1; s <= std::min(maxNumberOfSideFoodOrders, kSideFoodCount); ++s)
        allPosiblleSideFoodOrders.push_back(s);
    currentIndexOfIngredient = 0;

    if (maxNumberOfSideFoodOrders >= 1 && maxNumberOfSideFoodOrders <= kSideFoodCount)
        numberOfSideFoodOrders = Random::Range(0, maxNumberOfSideFoodOrders + 1);

    if (firstOrder) {
        firstOrder = false;
        numberOfSideFoodOrders = 0;
        numberofMainMealOrders = 1;
    } else if (numberOfSideFoodOrders == 0) {
        numberofMainMealOrders = 1;
    } else {
        numberofMainMealOrders = Random::Range(0, 2);
    }

    // Never two orders in a row without a burger.
    bool burger;
    // The last count starts at -1, so only a real order without a burger can force the next one to
    // have it.
    if (lastNumberofMainMealOrders == 0 && numberofMainMealOrders == 0) {
        lastNumberofMainMealOrders = 1;
        numberofMainMealOrders = 1;
        burger = true;
    } else {
        lastNumberofMainMealOrders = numberofMainMealOrders;
        burger = numberofMainMealOrders == 1;
        if (!burger) mainFoodFoodChecked = true;
    }
    if (numberOfSideFoodOrders == 0) sideFoodChecked = true;
    return burger;
}

void OrderBook::DrawBurger(int unlockedIngredients) {
    const int unlocked = std::clamp(unlockedIngredients, kFewestUnlockedIngredients, kIngredientCount);
    if (unlocked != unlockedIngredients)
        Debug("LevelGenerator: numberOfUnlockedIngredients " + std::to_string(unlockedIngredients) + " served as " +
              std::to_string(unlocked));
    const int largest = std::clamp(maxNumberOfIngredientsPerOrder, 3, kBurgerRows);

    const int n = Random::Range(3, largest + 1);
    numberOfIngredientsForMainMeal = n;
    for (int p = 0; p < n; ++p) {
        int id;
        if (p == 0) {
            id = kLowerBun;
            lastIngredient = id;
        } else if (p == n - 1) {
            id = kUpperBun;
        } else {
            // The row under the upper bun starts at 3, so a lower bun never lies there; rows
            // further down may draw id 1 again as a middle bun.
            const int lowest = p == n - 2 ? kFirstFilling : kLowerBun;
            // This ends because two or more ids stay possible: with 4 unlocked, the row under the
            // upper bun has 3 and 4, and lastIngredient rules out at most one.
            do {
                id = Random::Range(lowest, unlocked + 1);
            } while (id == kUpperBun || id == lastIngredient);
            lastIngredient = id;
        }
        ingredientsList.push_back(id);
    }
    lastIngredient = kNoIngredient;
}

void OrderBook::DrawSideDishes(int count) {
    for (int i = 0; i < count && !allPosiblleSideFoodOrders.empty(); ++i) {
        const int pick = Random::Range(0, int(allPosiblleSideFoodOrders.size()));
        sideFoodOrders.push_back(allPosiblleSideFoodOrders[size_t(pick)]);
        allPosiblleSideFoodOrders.erase(allPosiblleSideFoodOrders.begin() + pick);
    }
    // The copy keeps the full list, since JudgeSideDish erases from the working one and
    // RestartSideDishes needs it back.
    sideFoodOrdersBackUp = sideFoodOrders;
}

int OrderBook::DueIngredient() const {
    return currentIndexOfIngredient < int(ingredientsList.size()) ? ingredientsList[size_t(currentIndexOfIngredient)]
                                                                  : 0;
}

OrderBook::Verdict OrderBook::JudgeIngredient(int id) {
    // DueIngredient gives 0 when nothing is due, so id 0 is refused before it could match. For {1,
    // 5, 3, 2}, taps 1, 5 and 3 return Placed and 2 returns Done; a 3 tapped second is Wrong and
    // moves nothing.
    if (mainFoodFoodChecked || id == 0 || id != DueIngredient()) return Verdict::Wrong;
    ++currentIndexOfIngredient;
    ++mealPrice;
    if (currentIndexOfIngredient < int(ingredientsList.size())) return Verdict::Placed;
    mainFoodFoodChecked = true;
    return Verdict::Done;
}

OrderBook::Verdict OrderBook::JudgeSideDish(int id) {
    auto due = std::find(sideFoodOrders.begin(), sideFoodOrders.end(), id);
    if (due == sideFoodOrders.end()) return Verdict::Wrong;
    sideFoodOrders.erase(due);
    ++currentSideOrder;
    ++mealPrice;
    if (currentSideOrder != numberOfSideFoodOrders) return Verdict::Placed;
    sideFoodChecked = true;
    return Verdict::Done;
}

void OrderBook::RestartBurger() {
    mainFoodFoodChecked = false;
    currentIndexOfIngredient = 0;
}

void OrderBook::RestartSideDishes() {
    sideFoodChecked = false;
    sideFoodOrders = sideFoodOrdersBackUp;
}
