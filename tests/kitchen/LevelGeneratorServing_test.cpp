/*
 * Sets a known order in place of a drawn one, taps it out and checks the score, the money, the
 * plate and the customer. An order has two halves, burger and side dishes, and is served with the
 * tap that completes the second of them. A wrong tap in either half sends both back to the start
 * and drops the value gathered so far. The last test repeats this in the time attack, where
 * mistakes and served orders move the level clock.
 */
#include "KitchenFixture.hpp"

namespace {

class Serving : public KitchenTest {
protected:
    // A career shift at level 54: all 14 ingredients and 4 side dishes.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open({1, 54}));
        // Puts a customer type at the counter by hand; -1 would stand for no customer.
        ShiftState::Current().counters[0].currentCharacter = 0;
    }
    GameObject* Plate(int p) { return ChildOf(Obj("DeliveryHolder"), p); }
    GameObject* Tray(int slot) { return ChildOf(Obj("DeliverySideFoodHolder"), slot); }
    // One picture serves both outcomes, so its sprite name tells a served order from a wrong tap.
    std::string Verdict() { return SpriteOf(ChildOf(Obj("CorrectHolder"), 1)); }
};

TEST_F(Serving, AFaultlessOrderIsWorthItsItemsAndIsServed) {
    // SetOrder takes ids from 1, TapSide takes slots from 0: side dishes 2 and 4 are tapped as 1
    // and 3.
    SetOrder({1, 3, 4, 5, 2}, {2, 4});
    const int coins = GlobalVariables::coins;
    for (int id : {1, 3, 4}) EXPECT_TRUE(TapIngredient(id));
    // The index points at the next item due, here the 5 at position 3.
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 3);
    EXPECT_EQ(SpriteOf(Plate(2)), lg->IngredientsSprites[3].name);
    EXPECT_EQ(StateOf(Plate(2)), "IgredientArrival");
    EXPECT_TRUE(TapSide(3));  // side dishes in any order, between burger items too
    EXPECT_EQ(SpriteOf(Tray(3)), lg->SideFoodSprites[3].name);
    EXPECT_TRUE(TapIngredient(5));
    EXPECT_TRUE(TapIngredient(2));
    EXPECT_TRUE(lg->orders.mainFoodFoodChecked);
    EXPECT_EQ(ShiftState::Current().score, 0) << "not served before the last side dish";
    EXPECT_TRUE(TapSide(1));

    // One for each item: five in the burger and two side dishes.
    EXPECT_EQ(ShiftState::Current().score, 7);
    EXPECT_EQ(ShiftState::Current().mealEarningFinal, 7) << "the meal is booked when it is served";
    EXPECT_EQ(GlobalVariables::coins, coins + 7);
    EXPECT_EQ(t->store->GetInt("coins"), coins + 7);
    EXPECT_EQ(Verdict(), lg->CorrectSprite.name);
    EXPECT_EQ(StateOf("CorrectHolder"), "CorrectArrival");
    EXPECT_EQ(StateOf("FoodDeliveryHolder"), "TrayDeparting");
    EXPECT_EQ(Tips().size(), 1u) << "a career customer leaves a tip";
    EXPECT_FALSE(TapIngredient(1)) << "no taps between serving and the next order";
    EXPECT_FALSE(TapSide(0));

    // The served order stays in the list for about a second; at 0.9 s it is unchanged, and by 1.1
    // s the next has come and taps count again.
    t->engine->Advance(0.9);
    EXPECT_EQ(lg->orders.ingredientsList, (std::vector<int>{1, 3, 4, 5, 2}));
    t->engine->Advance(0.2);
    EXPECT_EQ(ShiftState::Current().mealEarningFinal, 7) << "the next order books nothing more";
    EXPECT_EQ(lg->orders.mealPrice, 0);
    // A wrong item is a taken tap too, so this shows that the buttons work again, whatever was
    // ordered.
    EXPECT_TRUE(TapIngredient(lg->orders.numberofMainMealOrders == 1 ? 1 : 5));
}

TEST_F(Serving, AWrongIngredientSendsBothHalvesBackToTheStart) {
    SetOrder({1, 3, 4, 2}, {1, 3});
    EXPECT_TRUE(TapIngredient(1));
    EXPECT_TRUE(TapIngredient(3));
    EXPECT_TRUE(TapSide(2));
    // Two ingredients and one side dish were right, one point each.
    EXPECT_EQ(lg->orders.mealPrice, 3);
    EXPECT_TRUE(TapIngredient(5));  // 4 was due

    EXPECT_EQ(lg->orders.mealPrice, 0);
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 0);
    EXPECT_EQ(lg->orders.currentSideOrder, 0);
    // Dish 3 had already been placed, yet it is due again with the rest.
    EXPECT_EQ(lg->orders.sideFoodOrders, (std::vector<int>{1, 3}));
    for (int p = 0; p < 10; ++p) EXPECT_EQ(SpriteOf(Plate(p)), "ui/empty");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SpriteOf(Tray(s)), "ui/empty");
    // The emptied items rest in their idle state.
    EXPECT_EQ(StateOf(Plate(1)), "New State");
    EXPECT_EQ(StateOf(Tray(2)), "New State");
    EXPECT_EQ(Verdict(), lg->IncorectSprite.name);
    EXPECT_EQ(StateOf("CorrectHolder"), "CorrectArrival");

    // Only the final faultless pass counts.
    for (int id : {1, 3, 4, 2}) TapIngredient(id);
    TapSide(0);
    TapSide(2);
    // Four ingredients and two side dishes; the three right taps before the mistake add nothing.
    EXPECT_EQ(ShiftState::Current().score, 6);
}

TEST_F(Serving, AnIngredientAfterTheFinishedBurgerThrowsItAway) {
    // The side dish keeps the order open after the burger is closed; without it the third tap
    // would serve the order and the extra ingredient could not be tested.
    SetOrder({1, 6, 2}, {2});
    for (int id : {1, 6, 2}) TapIngredient(id);
    ASSERT_TRUE(lg->orders.mainFoodFoodChecked);
    EXPECT_TRUE(TapIngredient(6));
    EXPECT_FALSE(lg->orders.mainFoodFoodChecked);
    EXPECT_EQ(lg->orders.mealPrice, 0);
    EXPECT_EQ(SpriteOf(Plate(0)), "ui/empty");
    EXPECT_EQ(ShiftState::Current().score, 0);
}

TEST_F(Serving, ASideDishAlreadyOnTheTrayIsWrong) {
    SetOrder({1, 3, 2}, {1, 2});
    TapIngredient(1);
    TapSide(0);
    // The dish is on the order, but its one portion is already placed, so the second tap is a
    // mistake for both halves.
    TapSide(0);
    EXPECT_EQ(lg->orders.mealPrice, 0);
    EXPECT_EQ(lg->orders.sideFoodOrders, (std::vector<int>{1, 2}));
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 0) << "the burger starts again too";
    EXPECT_EQ(SpriteOf(Tray(0)), "ui/empty");
}

TEST_F(Serving, ASideDishOrderIsServedByItsSideDishesAlone) {
    SetOrder({}, {3});
    EXPECT_TRUE(TapIngredient(1));  // nothing to build: every ingredient is wrong
    // The reset must leave the missing burger marked as done, or the side dish alone could not
    // complete the order.
    EXPECT_TRUE(lg->orders.mainFoodFoodChecked);
    EXPECT_EQ(lg->orders.mealPrice, 0);
    TapSide(2);
    EXPECT_EQ(ShiftState::Current().score, 1);
    EXPECT_EQ(StateOf("FoodDeliveryHolder"), "TrayDeparting");
}

TEST_F(Serving, ServingSendsTheCustomerAwayAndResetsThePatience) {
    auto* patience = Ensure<CustomerTimer>("CustomerTimerBar");
    ASSERT_NE(patience, nullptr);
    t->engine->Frames(1);
    patience->StartCustomerTimer();
    // With no side dishes the third ingredient serves the order.
    SetOrder({1, 3, 2}, {});
    for (int id : {1, 3, 2}) TapIngredient(id);
    EXPECT_FALSE(ShiftState::Current().counters[0].customerActive) << "the served customer's patience stops";
    EXPECT_EQ(patience->countdown.left, CustomerTimer::patience);
    // Just past the 0.7 s delay.
    t->engine->Advance(0.75);
    EXPECT_TRUE(ShiftState::Current().counters[0].customerActive) << "the next customer's patience starts 0.7 s later";
}

TEST_F(Serving, WithHintsOnAWrongTapLightsTheStartOfBothHalvesAgain) {
    ShiftState::Current().hintsPowerActive = true;
    SetOrder({1, 7, 9, 2}, {4, 2});
    // Run after the flag and the order are set, so that the first item due in each half is lit.
    lg->ResetMainFood();
    lg->ResetSideFood();
    EXPECT_TRUE(IngredientHint(1));
    EXPECT_TRUE(SideHint(4));
    TapIngredient(1);
    EXPECT_FALSE(IngredientHint(1));
    EXPECT_TRUE(IngredientHint(7));
    // Slot 3 is dish 4, the first on the list, so the arrow moves on to dish 2.
    TapSide(3);
    EXPECT_FALSE(SideHint(4));
    EXPECT_TRUE(SideHint(2));

    TapSide(0);  // not ordered
    EXPECT_TRUE(IngredientHint(1));
    EXPECT_TRUE(SideHint(4));
    EXPECT_FALSE(IngredientHint(7)) << "the burger starts again: its old arrow must not stay lit";

    TapIngredient(1);
    TapIngredient(8);  // 7 was due
    EXPECT_TRUE(IngredientHint(1));
    EXPECT_FALSE(IngredientHint(7));
    EXPECT_TRUE(SideHint(4));
}

TEST_F(Serving, WithoutHintsNoArrowShows) {
    SetOrder({1, 7, 2}, {1});
    lg->ResetMainFood();
    TapIngredient(1);
    // Includes a wrong tap, since the reset it causes is another moment at which arrows could
    // light up.
    TapIngredient(4);
    for (int id = 1; id <= 14; ++id) EXPECT_FALSE(IngredientHint(id));
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(SideHint(id));
}

TEST_F(Serving, LockedButtonsAreNeverMadeTappable) {
    // Replaces the kitchen from SetUp, where nothing would be locked.
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}));  // 6 ingredients, 1 side dish
    lg->EnableInteraction();
    EXPECT_TRUE(Get<Button>(Obj("IngredientsHolder/Ingredient6/Button"))->interactable);
    EXPECT_FALSE(Get<Button>(Obj("IngredientsHolder/Ingredient7/Button"))->interactable);
    EXPECT_FALSE(Obj("IngredientsHolder/Ingredient7/Button")->activeSelf());
    EXPECT_TRUE(Obj("IngredientsHolder/Ingredient7/Lock")->activeSelf());
    EXPECT_FALSE(Obj("IngredientsHolder/Ingredient6/Lock")->activeSelf());
    EXPECT_TRUE(Get<Button>(Obj("SideFoodsHolder/SideFood1/Button"))->interactable);
    EXPECT_FALSE(Get<Button>(Obj("SideFoodsHolder/SideFood2/Button"))->interactable);
    lg->DisableInteraction();
    EXPECT_FALSE(Get<Button>(Obj("IngredientsHolder/Ingredient1/Button"))->interactable);
}

class TimeAttackServing : public KitchenTest {};

TEST_F(TimeAttackServing, WrongTapsCostTwoSecondsAndServedOrdersGiveThemBack) {
    ASSERT_NO_FATAL_FAILURE(Open({2, 30}));
    auto* clock = Ensure<LevelTimer>("LevelTimer");
    ASSERT_NE(clock, nullptr);
    t->engine->Frames(1);
    const float start = clock->countdown.length;
    // Makes sure the clock has room for the two losses below without running out.
    ASSERT_GT(start, 10);
    // The start sequence is skipped here, so the shift is marked as running by hand.
    ShiftState::Current().gameActive = true;

    SetOrder({1, 3, 2}, {});
    TapIngredient(4);
    TapIngredient(4);
    EXPECT_FLOAT_EQ(clock->countdown.left, start - 4);
    for (int id : {1, 3, 2}) TapIngredient(id);
    // Two mistakes took 4 s and the served order returned 2 s, which leaves a loss of 2 s.
    EXPECT_FLOAT_EQ(clock->countdown.left, start - 2);
    EXPECT_TRUE(Tips().empty()) << "no tips in the time attack";
    // The bare score of three items; a career shift would show its goal after a slash.
    EXPECT_EQ(TextOf("MainGoalText"), "3");
}

}  // namespace
