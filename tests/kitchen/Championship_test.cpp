// The championship's burger and verdict without a scene.

#include "kitchen/Championship.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/Random.hpp"

using Tap = Championship::Tap;

// One burger is carried through the whole test, so each step depends on what the earlier ones
// placed.
TEST(ChampionshipVerdict, TheBurgerKeepsItsFrameAndTakesNothingAfterItIsClosedOrSubmitted) {
    Championship c;
    EXPECT_EQ(c.TapIngredient(5).kind, Tap::WrongFrame) << "the lower bun comes first";
    EXPECT_EQ(c.TapIngredient(5).required, 1);
    EXPECT_EQ(c.TapIngredient(1).kind, Tap::Placed);
    // With the lower bun these eight make nine items, which leaves only the tenth place, kept for
    // the upper bun.
    for (int id = 3; id <= 10; ++id) EXPECT_EQ(c.TapIngredient(id).kind, Tap::Placed) << id;
    const Tap tenth = c.TapIngredient(11);
    EXPECT_EQ(tenth.kind, Tap::WrongFrame) << "the tenth item is the upper bun";
    EXPECT_EQ(tenth.required, 2);
    EXPECT_TRUE(c.TapSideDish(2));
    EXPECT_FALSE(c.TapSideDish(2)) << "a side dish once";
    EXPECT_EQ(c.TapIngredient(2).kind, Tap::Placed);
    EXPECT_TRUE(c.championshipEndOrder);
    EXPECT_EQ(c.TapIngredient(4).kind, Tap::Closed);
    // Ten counts the two buns and the eight fillings; the refused taps added nothing.
    EXPECT_EQ(c.championshipMainOrderIndex, 10);
    EXPECT_EQ(c.championshipSideOrderIndex, 1);

    // Taking back the last two entries (the upper bun, then the side dish).
    c.TakeBack(2);
    // Side dishes share the list with the ingredients, shifted by kSideFoodMark, so side dish 2
    // isn't taken for the upper bun, also 2.
    c.TakeBack(Championship::kSideFoodMark + 2);
    EXPECT_EQ(c.championshipMainOrderIndex, 9);
    EXPECT_EQ(c.championshipSideOrderIndex, 0);
    EXPECT_EQ(c.championshipallMealsOrder.back(), 10);

    c.Submit();
    // The upper bun was taken back, so the burger is open again at nine items and would accept it;
    // Ignored therefore comes from Submit.
    EXPECT_EQ(c.TapIngredient(2).kind, Tap::Ignored);
    EXPECT_FALSE(c.TapSideDish(0));
}

TEST(ChampionshipVerdict, EveryVerdictPutsThePlayerAndTwoFramedRivalBurgersOnThreeDifferentPlaces) {
    const int prizes[] = {500, 100, 50};
    std::set<int> placesSeen;
    // Fixed seeds make the sixty verdicts the same on every run.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random::Seed(seed);
        const Championship::Verdict v = Championship::Judge();
        placesSeen.insert(v.place);
        // Places count from zero and index both prizes and names: place 0 wins 500, place 2 wins
        // 50.
        EXPECT_EQ(v.prize, prizes[v.place]);
        EXPECT_STREQ(v.names[size_t(v.place)], "你");
        std::set<int> places{v.place};
        for (const auto& rival : v.rivals) {
            places.insert(rival.place);
            ASSERT_GE(rival.burger.size(), 6u);
            ASSERT_LE(rival.burger.size(), 9u);
            // Rival burgers number the buns 0 and 1, one less than the ids TapIngredient takes.
            EXPECT_EQ(rival.burger.front(), 0);
            EXPECT_EQ(rival.burger.back(), 1);
            for (size_t i = 1; i + 1 < rival.burger.size(); ++i)
                EXPECT_TRUE(rival.burger[i] >= 2 && rival.burger[i] <= 10) << rival.burger[i];
            EXPECT_TRUE(rival.sideDishes >= 0 && rival.sideDishes <= 4);
        }
        EXPECT_EQ(places.size(), 3u);
        // Rivals come in order of place: with the player on 1, they hold 0 and 2.
        EXPECT_LT(v.rivals[0].place, v.rivals[1].place);
    }
    EXPECT_EQ(placesSeen.size(), 3u) << "sixty draws reach every place";
}
