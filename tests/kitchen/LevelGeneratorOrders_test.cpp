/*
 * Checks the orders the kitchen makes up and how they are shown. Most tests open a kitchen, call
 * for new orders in a loop and compare the order lists, the customer type at the counter and the
 * bubble's pictures after each call. The level-driven stream checks both that no order breaks a
 * rule and that the allowed sizes and side dish counts really occur. The last two tests start the
 * game and look at the order's visibility and place on the screen.
 */
#include <algorithm>
#include <set>

#include "KitchenFixture.hpp"
#include "engine/Layout.hpp"

namespace {

// One row holds the limits expected at a level. Ingredient ids run from 1 to unlocked, with 1 the
// lower bun and 2 the upper one; side dish ids run from 1 to sideFoods.
struct OrderRules {
    int level;
    int unlocked;  // U, the ingredient ids in play
    int largest;  // M, the largest burger
    int sideFoods;  // side dishes in play
};

class OrderStream : public KitchenTest, public ::testing::WithParamInterface<OrderRules> {};

// Many orders from one seeded stream: every order keeps the rules of the
// kitchen, and over the stream every allowed shape shows up.
TEST_P(OrderStream, EveryOrderKeepsTheRules) {
    const OrderRules r = GetParam();
    // The seed differs by level, 20246 for level 6 for instance, so a failing stream can be
    // repeated exactly.
    ASSERT_NO_FATAL_FAILURE(Open({1, r.level}, 20240 + r.level));
    // The checks below take their bounds from the row, so they mean something only if the kitchen
    // was set up with the same limits.
    ASSERT_EQ(GlobalVariables::numberOfUnlockedIngredients, r.unlocked);
    ASSERT_EQ(lg->orders.maxNumberOfIngredientsPerOrder, r.largest);
    ASSERT_EQ(lg->orders.maxNumberOfSideFoodOrders, r.sideFoods);

    // These collect what came up during the stream; the loops at the end compare them with what
    // should be possible.
    std::set<int> sizes, sideCounts, underTop, aboveBottom;
    // No order came before. As -1 is not 1, the rule against two orders without a burger also
    // demands a burger from the first order.
    int lastBurger = -1;
    // Taken before the loop, so the first order's customer is also compared with the type
    // remembered until then.
    int lastType = ShiftState::Current().lastCharacter;
    GameObject* bubble = Obj("MainMealOrder");
    GameObject* sideBubble = Obj("SideFoodOrder");
    for (int n = 0; n < 1500; ++n) {
        lg->GenerateNewOrder();
        const auto& b = lg->orders.ingredientsList;
        const bool burger = lg->orders.numberofMainMealOrders == 1;
        // Adds the order's number to a failure message, which is the only way to tell the 1500
        // rounds apart.
        SCOPED_TRACE("order " + std::to_string(n));

        if (n == 0) {
            EXPECT_TRUE(burger) << "the first order is a burger";
            EXPECT_EQ(lg->orders.numberOfSideFoodOrders, 0) << "the first order has no side dishes";
        }
        EXPECT_TRUE(burger || lastBurger == 1) << "two orders in a row without a burger";
        EXPECT_TRUE(burger || lg->orders.numberOfSideFoodOrders > 0) << "an order with nothing in it";
        if (r.sideFoods == 0) {
            EXPECT_TRUE(burger && lg->orders.numberOfSideFoodOrders == 0);
        }
        lastBurger = lg->orders.numberofMainMealOrders;

        if (burger) {
            // Fatal on purpose: the checks below read the second item and the one before last,
            // which a shorter list might not have.
            ASSERT_GE(b.size(), 3u);
            ASSERT_LE(int(b.size()), r.largest);
            EXPECT_EQ(lg->orders.numberOfIngredientsForMainMeal, int(b.size()));
            EXPECT_EQ(b.front(), 1);
            EXPECT_EQ(b.back(), 2);
            // Runs over the fillings only. Each is compared with the item below it, so the first
            // filling is also checked against the lower bun.
            for (size_t p = 1; p + 1 < b.size(); ++p) {
                EXPECT_NE(b[p], 2) << "upper bun inside the burger";
                EXPECT_GE(b[p], 1);
                EXPECT_LE(b[p], r.unlocked) << "locked ingredient ordered";
                EXPECT_NE(b[p], b[p - 1]) << "the same ingredient twice in a row";
            }
            // The lower bun may return as a filling, but not directly below the upper bun, so this
            // position needs id 3 or higher.
            EXPECT_GE(b[b.size() - 2], 3) << "a bun right under the upper bun";
            // In a three-item burger the item above the bottom is also the one under the top,
            // which would mix the two positions.
            if (b.size() >= 4) aboveBottom.insert(b[1]);
            underTop.insert(b[b.size() - 2]);
            EXPECT_NE(b[1], 1) << "the lower bun twice at the bottom";
            sizes.insert(int(b.size()));
            EXPECT_FALSE(lg->orders.mainFoodFoodChecked);
            // Runs over all ten rows, not just the burger's, so pictures left from a longer order
            // would be noticed. Ids count from 1: id 3 shows sprite 2.
            for (int p = 0; p < 10; ++p) {
                std::string want =
                    p < int(b.size()) ? lg->IngredientsSprites[size_t(b[size_t(p)] - 1)].name : "ui/empty";
                EXPECT_EQ(SpriteOf(ChildOf(bubble, p)), want) << "bubble row " << p;
            }
        } else {
            EXPECT_TRUE(b.empty());
            EXPECT_TRUE(lg->orders.mainFoodFoodChecked) << "nothing to build counts as done";
        }

        const auto& sides = lg->orders.sideFoodOrders;
        EXPECT_EQ(int(sides.size()), lg->orders.numberOfSideFoodOrders);
        // At the start the working list and its backup are equal.
        EXPECT_EQ(lg->orders.sideFoodOrdersBackUp, sides);
        // A set drops duplicates, so equal sizes prove that the dishes differ.
        EXPECT_EQ(std::set<int>(sides.begin(), sides.end()).size(), sides.size()) << "a side dish twice";
        for (int s : sides) EXPECT_TRUE(s >= 1 && s <= r.sideFoods);
        // With no side dish ordered, that half counts as done from the start.
        EXPECT_EQ(lg->orders.sideFoodChecked, sides.empty());
        for (int s = 1; s <= 4; ++s) {
            bool ordered = std::find(sides.begin(), sides.end(), s) != sides.end();
            EXPECT_EQ(SpriteOf(ChildOf(sideBubble, s - 1)),
                      ordered ? lg->SideFoodSprites[size_t(s - 1)].name : "ui/empty");
        }
        sideCounts.insert(lg->orders.numberOfSideFoodOrders);

        const int type = ShiftState::Current().counters[0].currentCharacter;
        EXPECT_GE(type, 0);
        // Types count from 0, so with two types only 0 and 1 may come.
        EXPECT_LT(type, lg->orders.maxNumberOfCharachters);
        EXPECT_NE(type, lastType) << "the same customer type twice in a row";
        lastType = type;
        EXPECT_EQ(ShiftState::Current().lastCharacter, type);

        // A finished order would be scored; the next order books its value.
        lg->orders.mealPrice = 0;
    }
    // Without this the stream would also pass if the kitchen made nothing but three-item burgers.
    for (int size = 3; size <= r.largest; ++size) EXPECT_TRUE(sizes.count(size)) << "no burger of " << size;
    for (int count = 0; count <= r.sideFoods; ++count)
        EXPECT_TRUE(sideCounts.count(count)) << "no order with " << count << " side dishes";
    if (r.unlocked == 5) {
        // With five ids, the places next to the end buns leave exactly 3, 4 and 5, as neither bun
        // may stand there.
        EXPECT_EQ(underTop, (std::set<int>{3, 4, 5}));
        EXPECT_EQ(aboveBottom, (std::set<int>{3, 4, 5}));
    }
}

// Level 1 covers orders without side dishes, level 54 the widest case with 14 ingredients, ten
// items and four side dishes.
INSTANTIATE_TEST_SUITE_P(ByLevel, OrderStream,
                         ::testing::Values(OrderRules{1, 5, 5, 0}, OrderRules{6, 5, 5, 1}, OrderRules{12, 6, 6, 1},
                                           OrderRules{47, 14, 9, 2}, OrderRules{54, 14, 10, 4}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(KitchenTest, FiveUnlockedIngredientsKeepTheMiddleOfAFiveItemBurgerToOneThreeFourFive) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 3}, 77));
    std::set<int> middle, threeItem;
    for (int n = 0; n < 3000; ++n) {
        lg->GenerateNewOrder();
        const auto& b = lg->orders.ingredientsList;
        // The single filling touches both buns, so neither bun can be it.
        if (b.size() == 3) threeItem.insert(b[1]);
        // Index 2 of five items touches neither end, the one position here where the lower bun may
        // return.
        if (b.size() == 5) middle.insert(b[2]);
    }
    EXPECT_EQ(threeItem, (std::set<int>{3, 4, 5}));
    // Inside a longer burger the lower bun may come back, never the upper one.
    EXPECT_EQ(middle, (std::set<int>{1, 3, 4, 5}));
}

TEST_F(KitchenTest, WithTwoCustomerTypesTheyAlternateStrictly) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 4}));
    ASSERT_EQ(lg->orders.maxNumberOfCharachters, 2);
    // Gives the loop a type to start from.
    lg->GenerateNewOrder();
    int previous = ShiftState::Current().counters[0].currentCharacter;
    for (int n = 0; n < 50; ++n) {
        lg->GenerateNewOrder();
        // The types are 0 and 1 and none may repeat, so the next must be the other: after 1 comes
        // 0.
        EXPECT_EQ(ShiftState::Current().counters[0].currentCharacter, 1 - previous);
        previous = ShiftState::Current().counters[0].currentCharacter;
    }
}

TEST_F(KitchenTest, ReturningCustomerTypeNeverWearsTheSameLookTwiceInARow) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 50}));
    for (int type = 0; type < 7; ++type) {
        // The type is set by hand, because NewCharacter dresses the type now at the counter and
        // would otherwise follow the last order.
        ShiftState::Current().counters[0].currentCharacter = type;
        std::set<int> seen;
        int last = -1;
        for (int n = 0; n < 60; ++n) {
            lg->NewCharacter();
            const auto field = "character" + std::to_string(type + 1);
            // The fields are found by name so that one loop serves seven types: type 0 reads
            // "character1RandomCurrent". The value comes as text and has to be parsed.
            int look = std::stoi(lg->klass()->FindField(field + "RandomCurrent")->get(lg));
            EXPECT_EQ(std::stoi(lg->klass()->FindField(field + "RandomLast")->get(lg)), look);
            // Each type owns three looks in a row: type 2 has 6, 7 and 8.
            EXPECT_GE(look, 3 * type);
            EXPECT_LT(look, 3 * type + 3);
            EXPECT_NE(look, last);
            last = look;
            seen.insert(look);
        }
        // Sixty draws must reach the whole range; switching between just two looks would satisfy
        // the checks above.
        EXPECT_EQ(seen.size(), 3u) << "type " << type << " wears all three of its looks";
    }
}

TEST_F(KitchenTest, TimeAttackOrdersHaveNoCustomer) {
    ASSERT_NO_FATAL_FAILURE(Open({2, 30}));
    EXPECT_EQ(lg->orders.maxNumberOfIngredientsPerOrder, 10);
    for (int n = 0; n < 40; ++n) lg->GenerateNewOrder();
    EXPECT_EQ(ShiftState::Current().counters[0].currentCharacter, -1);
    t->engine->Advance(0.5);  // the delayed NewCharacter has run
    // The looks of the seven types run from 0 to 20, so -1 and 99 show that none was drawn.
    EXPECT_EQ(lg->character1RandomCurrent, -1);
    EXPECT_EQ(lg->character1RandomLast, 99);
    EXPECT_EQ(lg->character7RandomLast, 99);
}

TEST_F(KitchenTest, ANewOrderClearsThePlateAndBooksNothingOfAnUnservedOne) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}));
    lg->GenerateNewOrder();
    lg->orders.mealPrice = 4;  // the correct taps of a customer who left angry
    // A round amount makes a wrong booking visible: adding the unserved meal's 4 would give 14.
    ShiftState::Current().mealEarningFinal = 10;
    lg->GenerateNewOrder();
    EXPECT_EQ(ShiftState::Current().mealEarningFinal, 10) << "a meal never served is never booked";
    EXPECT_EQ(lg->orders.mealPrice, 0);
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 0);
    for (int p = 0; p < 10; ++p) EXPECT_EQ(SpriteOf(ChildOf(Obj("DeliveryHolder"), p)), "ui/empty");
    EXPECT_EQ(StateOf("Plate"), "IgredientDeparting");
}

TEST_F(KitchenTest, RandomNamesComeFromBothLists) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}));
    std::set<std::string> girls(lg->girlNames.begin(), lg->girlNames.end());
    std::set<std::string> boys(lg->boyNames.begin(), lg->boyNames.end());
    // The sets hold 15 entries each, so no name occurs twice within its list.
    ASSERT_EQ(girls.size(), 15u);
    ASSERT_EQ(boys.size(), 15u);
    EXPECT_EQ(lg->girlNames.front(), "Emma");
    EXPECT_EQ(lg->boyNames.back(), "Derek");
    int fromGirls = 0, fromBoys = 0;
    for (int n = 0; n < 400; ++n) {
        auto name = lg->GetRandomName();
        if (girls.count(name)) ++fromGirls;
        else if (boys.count(name)) ++fromBoys;
        else ADD_FAILURE() << "unknown name " << name;
    }
    // An even split would give about 200 from each list; 100 is a loose bound that still fails if
    // one list is hardly used.
    EXPECT_GT(fromGirls, 100);
    EXPECT_GT(fromBoys, 100);
}

}  // namespace

namespace {
// How visible an object is: its own alpha and its parents'.
float Seen(const GameObject* o) {
    // Multiplies up to the root: 0.5 inside a parent of 0.5 gives 0.25. A null object would count
    // as fully visible, so callers check the pointer first.
    float a = 1;
    for (; o; o = o->parent()) a *= o->alpha;
    return a;
}
}  // namespace

// The order is seen with its customer: not while the served customer walks
// off and the next one is still away, fully once they stand at the counter.
TEST_F(KitchenTest, TheOrderBubbleComesAndGoesWithItsCustomer) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}));
    GameObject* bubble = Obj("OrderBubble");
    GameObject* figure = Obj("CharacterHolder/AnimationHolder");
    ASSERT_TRUE(bubble && figure);
    lg->StartGame();
    auto untilAtCounter = [&] {
        // The limit of 600 frames turns an animation that never reaches the counter into a failure
        // instead of an endless loop.
        for (int f = 0; f < 600 && StateOf(figure) != "CharacterIdle"; ++f) t->engine->Frames(1);
        ASSERT_EQ(StateOf(figure), "CharacterIdle");
        t->engine->Frames(1);
        EXPECT_GT(Seen(bubble), 0.95f) << "the customer at the counter shows the order";
    };
    // A fatal failure within the lambda ends only the lambda, so each call is wrapped to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(untilAtCounter());
    for (int served = 0; served < 3; ++served) {
        SCOPED_TRACE("order " + std::to_string(served + 1));
        // Copies, not references: the kitchen changes its lists in place, and the comparison below
        // needs the old order.
        const auto before = lg->orders.ingredientsList;
        const auto sidesBefore = lg->orders.sideFoodOrdersBackUp;
        ServeOrder();
        bool newOrderSeenAway = false, newOrderMade = false;
        for (int f = 0; f < 600 && StateOf(figure) != "CharacterIdle"; ++f) {
            t->engine->Frames(1);
            const std::string state = StateOf(figure);
            // Once set it stays set, so the frames after the change are still looked at. Either
            // list may differ, as an order can lack a burger or side dishes.
            newOrderMade =
                newOrderMade || lg->orders.ingredientsList != before || lg->orders.sideFoodOrdersBackUp != sidesBefore;
            // Looks only at the states in which no new customer is there yet, and lets a rest of
            // up to 0.05 pass as unseen.
            if (newOrderMade && (state == "CharacterAway" || state == "CharacterHappyDeparting") &&
                Seen(bubble) > 0.05f)
                newOrderSeenAway = true;
        }
        EXPECT_FALSE(newOrderSeenAway) << "the next order showed before its customer came in";
        ASSERT_NO_FATAL_FAILURE(untilAtCounter());
    }
}

// The time attack has no customers: its order hangs on a ticket beside the
// empty place, in full view from the start, clear of the shift clock and of
// the burger built on the tray.
TEST_F(KitchenTest, TheTimeAttackOrderIsOnATicketOverTheCounter) {
    ASSERT_NO_FATAL_FAILURE(Open({2, 30}));
    GameObject* bubble = Obj("OrderBubble");
    ASSERT_TRUE(bubble && Obj("ClockPlace") && Obj("DeliveryHolder"));
    lg->StartGame();
    t->engine->Advance(3);
    EXPECT_GT(Seen(bubble), 0.95f);
    EXPECT_EQ(SpriteOf(bubble), "ui/order_ticket") << "no speech bubble without a speaker";
    const Rect ticket = ScreenRect(bubble);
    for (const char* other : {"ClockPlace", "DeliveryHolder"}) {
        const Rect r = ScreenRect(Obj(other));
        // Two rectangles are apart if one ends where the other begins or earlier, on either axis;
        // touching edges count as apart.
        const bool apart =
            ticket.x + ticket.w <= r.x || r.x + r.w <= ticket.x || ticket.y + ticket.h <= r.y || r.y + r.h <= ticket.y;
        EXPECT_TRUE(apart) << other;
    }
}
