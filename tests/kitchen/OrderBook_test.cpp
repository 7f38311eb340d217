// Orders drawn and judged without a scene: what a shift's customers ask for
// and what the player's taps do to it.

#include "kitchen/OrderBook.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.hpp"

namespace {

// Sets only the two caps and leaves the rest of the book as constructed, so a test can rely on the
// first draw being the first order of a shift.
OrderBook Level(int largest, int sideDishes) {
    OrderBook book;
    book.maxNumberOfIngredientsPerOrder = largest;
    book.maxNumberOfSideFoodOrders = sideDishes;
    return book;
}

// Draws the next order as the shift controller does.
void Next(OrderBook& book, int unlocked) {
    book.Clear();
    book.RestartSideDishes();
    book.RestartBurger();
    // Taking the price also sets it back to 0. Without this, points from the previous order would
    // still count in the new one.
    book.TakeMealPrice();
    // DrawCounts has to run first: its answer decides whether there is a burger at all, and the
    // next line reads the side dish count it leaves.
    if (book.DrawCounts()) book.DrawBurger(unlocked);
    if (book.numberOfSideFoodOrders > 0) book.DrawSideDishes(book.numberOfSideFoodOrders);
}

}  // namespace

TEST(OrderBook, EveryOrderIsABurgerOfUnlockedItemsOrDistinctSideDishesAndNeverTwiceWithoutABurger) {
    Random::Seed(7);
    for (int unlocked : {4, 9, 14}) {
        OrderBook book = Level(10, 4);
        bool lastHadBurger = true;
        for (int n = 0; n < 300; ++n) {
            Next(book, unlocked);
            const auto& burger = book.ingredientsList;
            const bool hasBurger = book.numberofMainMealOrders == 1;
            // An assertion that stops the test, because front(), back() and size() - 2 below need
            // a burger with layers in it.
            ASSERT_EQ(hasBurger, !burger.empty());
            if (n == 0) {
                EXPECT_TRUE(hasBurger && book.sideFoodOrders.empty()) << "the first order is a plain burger";
            }
            EXPECT_TRUE(hasBurger || lastHadBurger) << "order " << n;
            EXPECT_FALSE(!hasBurger && book.sideFoodOrders.empty()) << "order " << n << " asks for nothing";
            lastHadBurger = hasBurger;
            if (hasBurger) {
                ASSERT_GE(burger.size(), 3u);
                ASSERT_LE(burger.size(), 10u);
                EXPECT_EQ(burger.front(), 1);
                EXPECT_EQ(burger.back(), 2);
                EXPECT_NE(burger[burger.size() - 2], 1) << "a lower bun right under the upper bun";
                // The loop covers the fillings only. Writing p + 1 < size() rather than p < size()
                // - 1 keeps the unsigned arithmetic from wrapping; a burger of 3 layers checks
                // just p = 1.
                for (size_t p = 1; p + 1 < burger.size(); ++p) {
                    EXPECT_TRUE(burger[p] != 2 && burger[p] <= unlocked) << burger[p];
                    EXPECT_NE(burger[p], burger[p - 1]) << "the same layer twice in a row";
                }
            }
            // A sorted copy puts equal dishes side by side, which adjacent_find needs, and leaves
            // the book's own list in its drawn order.
            auto dishes = book.sideFoodOrders;
            std::sort(dishes.begin(), dishes.end());
            EXPECT_EQ(std::adjacent_find(dishes.begin(), dishes.end()), dishes.end());
            for (int d : dishes) EXPECT_TRUE(d >= 1 && d <= 4) << d;
        }
    }
}

TEST(OrderBook, RightTapsCompleteTheOrderForOnePointAnItemAndAWrongOneCountsNothingTwice) {
    Random::Seed(11);
    OrderBook book = Level(8, 3);
    Next(book, 14);  // a plain burger
    Next(book, 14);
    while (book.numberofMainMealOrders != 1 || book.sideFoodOrders.empty()) Next(book, 14);
    // Copies, so the expected items stay fixed whatever the taps and restarts below do to the
    // book.
    const auto burger = book.ingredientsList;
    const auto dishes = book.sideFoodOrders;

    // A wrong layer halfway: the burger starts again, the price with it.
    const int wrong = burger[1] == 3 ? 4 : 3;
    EXPECT_EQ(book.JudgeIngredient(burger[0]), OrderBook::Verdict::Placed);
    EXPECT_EQ(book.JudgeIngredient(wrong), OrderBook::Verdict::Wrong);
    EXPECT_EQ(book.mealPrice, 1) << "judging a wrong tap changes nothing by itself";
    book.Spoil();
    book.RestartBurger();
    book.RestartSideDishes();
    EXPECT_EQ(book.mealPrice, 0);
    EXPECT_EQ(book.DueIngredient(), 1);

    // The whole burger is tapped from the bottom again. With 5 layers, the first 4 taps give
    // Placed and the fifth gives Done.
    for (size_t p = 0; p < burger.size(); ++p)
        EXPECT_EQ(book.JudgeIngredient(burger[p]),
                  p + 1 < burger.size() ? OrderBook::Verdict::Placed : OrderBook::Verdict::Done);
    EXPECT_EQ(book.JudgeIngredient(1), OrderBook::Verdict::Wrong) << "a layer on a finished burger";
    EXPECT_FALSE(book.Complete());
    EXPECT_EQ(book.JudgeSideDish(dishes.front()),
              dishes.size() == 1 ? OrderBook::Verdict::Done : OrderBook::Verdict::Placed);
    EXPECT_EQ(book.JudgeSideDish(dishes.front()), OrderBook::Verdict::Wrong) << "the same dish twice";
    for (size_t i = 1; i < dishes.size(); ++i) book.JudgeSideDish(dishes[i]);
    EXPECT_TRUE(book.Complete());
    // Only right taps count. A burger of 5 layers with 2 dishes comes to 7, although a spoilt
    // start, an extra layer and a repeated dish were tapped as well.
    EXPECT_EQ(book.mealPrice, int(burger.size() + dishes.size()));
    EXPECT_EQ(book.TakeMealPrice(), int(burger.size() + dishes.size()));
    EXPECT_EQ(book.mealPrice, 0);
}
