#pragma once

#include <vector>

#include "state/GameModes.hpp"

// One customer's order and how far the player has got with it: the burger,
// bottom first, and the side dishes, drawn at random within what the level
// has unlocked, and the judging of each tap against them. A plain object
// held by the shift controller, which shows the order and plays the verdicts;
// a test can draw and judge orders without a scene.
//
// Ingredient ids are 1..14 (1 lower bun, 2 upper bun), side-dish ids 1..4.
class OrderBook {
public:
    static constexpr int kIngredientCount = KitchenIds::Ingredients;
    static constexpr int kSideFoodCount = KitchenIds::SideDishes;
    // The order bubble's burger column and the plate hold this many items.
    static constexpr int kBurgerRows = 10;

    // What a tap did to the order.
    enum class Verdict { Wrong, Placed, Done };

    // ---- The level's limits, set when the shift is set up.
    int maxNumberOfCharachters = 0;
    int maxNumberOfIngredientsPerOrder = 0;
    int maxNumberOfSideFoodOrders = 0;

    // ---- The order (the names are those the scene files and the driver know).
    bool firstOrder = true;
    int numberofMainMealOrders = 0;  // 1 when a burger is ordered
    int lastNumberofMainMealOrders = -1;
    int numberOfIngredientsForMainMeal = 0;
    std::vector<int> ingredientsList;
    int lastIngredient = 99;
    int numberOfSideFoodOrders = 0;
    std::vector<int> allPosiblleSideFoodOrders;
    std::vector<int> sideFoodOrders;  // still due
    std::vector<int> sideFoodOrdersBackUp;
    bool mainFoodFoodChecked = false;  // the burger is done (or none was ordered)
    bool sideFoodChecked = false;  // the side dishes are done (or none were ordered)
    int currentIndexOfIngredient = 0;
    int currentSideOrder = 0;
    int mealPrice = 0;  // points the order pays, one per item placed

    // ---- Drawing a new order, in the order of the draws.
    // Forgets the last order.
    void Clear();
    // What the last order earned, taken out of the book.
    int TakeMealPrice();
    // Draws how many side dishes and whether a burger; true when a burger is
    // due (then DrawBurger follows), and marks the parts not ordered as done.
    bool DrawCounts();
    // Draws the burger: 3..maxNumberOfIngredientsPerOrder items, the lower bun
    // first, the upper bun last, no filling twice in a row, among the first
    // `unlocked` ingredients.
    void DrawBurger(int unlocked);
    // Draws count distinct side dishes among those the level offers.
    void DrawSideDishes(int count);

    // ---- Judging.
    // The ingredient due next, or 0 when none is.
    int DueIngredient() const;
    Verdict JudgeIngredient(int id);
    Verdict JudgeSideDish(int id);
    bool Complete() const { return mainFoodFoodChecked && sideFoodChecked; }
    // A wrong tap: the order pays nothing so far.
    void Spoil() { mealPrice = 0; }
    // The burger, or the side dishes, start again from nothing.
    void RestartBurger();
    void RestartSideDishes();
};
