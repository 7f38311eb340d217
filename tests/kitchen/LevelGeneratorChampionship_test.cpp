/*
 * Plays the championship kitchen through the fixture's taps and checks what lands on the plate,
 * the tray and the leaderboard. SetUp opens mode 0 and runs past the start wait, so a test's first
 * tap already counts. Burger items and side dishes share one list of placed ids, while two
 * counters and the shown sprites must stay in step with it through taps and undos. The prize tests
 * skip the submit control and call the leaderboard step directly, again and again.
 */
#include <map>

#include "KitchenFixture.hpp"
#include "clocks/Timer.hpp"
#include "engine/Random.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"
#include "menus/MenuManager.hpp"
#include "state/ChampionshipCooldown.hpp"

namespace {

// Ends in a slash so that a place's name can be appended; the check of the board's own state cuts
// the slash off again.
constexpr const char* kBoard = "Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard/";
// The index is the place, 0 to 2, and also picks the prize. The name labels count from 1, so place
// 0 holds "Name1".
const char* const kPlaces[] = {"FirstPlaceHolder", "SecondPlaceHolder", "ThirdPlaceHolder"};

class Championship : public KitchenTest {
protected:
    void SetUp() override {
        // A fatal failure inside Open leaves only Open; the wrapper ends SetUp as well, so the
        // start is not tried on a kitchen that failed to open.
        ASSERT_NO_FATAL_FAILURE(Open({0, 1}));
        lg->StartGame();
        // The shift becomes active about 1.5 s after the start; 1.6 s puts the tests just past
        // that wait.
        t->engine->Advance(1.6);
    }
    void TearDown() override {
        // This value is reached through a static call and so outlives the test's kitchen; without
        // the reset a submission would leave its cooldown to the next test.
        ChampionshipCooldown::counterTime() = 0;
        KitchenTest::TearDown();
    }
    // Ids in the order of placing, as a copy. An ingredient keeps its id, a side dish is 20 plus
    // its slot: TapSide(2) gives 22.
    std::vector<int> Placed() const { return lg->championship.championshipallMealsOrder; }
    std::string Plate(int child) { return SpriteOf(ChildOf(lg->DeliveryHolder.get(), child)); }
    std::string Tray(int slot) { return SpriteOf(ChildOf(lg->DeliverySideFoodHolder.get(), slot)); }
    // An undo takes effect after a short wait; 0.2 s carries it through, so the caller sees the
    // finished result.
    void Undo() {
        lg->UndoMeal();
        t->engine->Advance(0.2);
    }
    // The player's place on the leaderboard, from the names shown.
    int PlayerPlace() {
        for (int p = 0; p < 3; ++p)
            if (TextOf(std::string(kBoard) + kPlaces[p] + "/Name" + std::to_string(p + 1)) == "你") return p;
        // No place shows the player; callers must check this before using the result as an index.
        return -1;
    }
    // Counts the children that show something other than the empty picture, so gaps between filled
    // ones do not matter.
    int Filled(const std::string& holder, int children) {
        int n = 0;
        for (int i = 0; i < children; ++i) n += SpriteOf(ChildOf(Obj(holder), i)) != lg->empty.name ? 1 : 0;
        return n;
    }
    const std::string empty = "ui/empty";
};

TEST_F(Championship, TheBurgerStartsWithTheLowerBunAndTakesTheUpperBunAsItsTenthItemAtTheLatest) {
    // The tap helper returns true though nothing is placed: the result says that the button took
    // the tap, not that the item was accepted.
    EXPECT_TRUE(TapIngredient(5));
    EXPECT_TRUE(Placed().empty()) << "a filling on an empty plate";
    EXPECT_EQ(StateOf("IngredientsHolder/Ingredient1"), "IngredientChampionshipWrongIdle");
    EXPECT_TRUE(TapIngredient(1));
    // Eight items on top of the first bun make nine. Id 1 comes up again among them and is
    // accepted as a filling.
    for (int id : {3, 4, 5, 6, 7, 8, 1, 9}) EXPECT_TRUE(TapIngredient(id));
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 9)
        << "the lower bun counts as a filling after the first item";
    TapIngredient(3);
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 9) << "the tenth item can only be the upper bun";
    EXPECT_EQ(StateOf("IngredientsHolder/Ingredient2"), "IngredientChampionshipWrongIdle");
    // Id 2 takes row 9, the last of ten, and closes the burger, so the index ends at 10.
    TapIngredient(2);
    EXPECT_TRUE(lg->championship.championshipEndOrder);
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 10);
    EXPECT_EQ(Plate(9), lg->IngredientsSprites[1].name);
    EXPECT_EQ(Plate(0), lg->IngredientsSprites[0].name);
    TapIngredient(4);
    EXPECT_EQ(Placed().size(), 10u) << "a closed burger takes nothing more";
    EXPECT_EQ(StateOf("SubmitHolder"), "SubmitPulsing");
}

TEST_F(Championship, SideDishesArePlacedOnceAtAnyTimeAndUndoTakesBackTheLatestItem) {
    TapSide(2);
    // The same dish again is dropped: neither the list nor the side counter grows.
    TapSide(2);
    EXPECT_EQ(Placed(), (std::vector<int>{22}));
    EXPECT_EQ(lg->championship.championshipSideOrderIndex, 1);
    EXPECT_EQ(Tray(2), lg->SideFoodSprites[2].name);
    TapIngredient(1);
    TapIngredient(2);  // closes the burger as its second item
    EXPECT_TRUE(lg->championship.championshipEndOrder);
    // Closing the burger stops ingredients only; a side dish may still follow it.
    TapSide(0);
    EXPECT_EQ(Placed(), (std::vector<int>{22, 1, 2, 20}));

    // Undo follows the order of placing across both halves: first side dish 20 goes, then the
    // upper bun, each lowering its own counter.
    Undo();
    EXPECT_EQ(Tray(0), empty);
    EXPECT_EQ(lg->championship.championshipSideOrderIndex, 1);
    Undo();
    EXPECT_FALSE(lg->championship.championshipEndOrder) << "taking the upper bun back opens the burger";
    EXPECT_EQ(Plate(1), empty);
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 1);
    TapIngredient(6);
    EXPECT_EQ(Placed(), (std::vector<int>{22, 1, 6}));
    // Three undos take back 6, 1 and 22, which empties the list and brings both counters to 0.
    Undo();
    Undo();
    Undo();
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(lg->championship.championshipSideOrderIndex, 0);
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 0);
    TapSide(2);
    EXPECT_EQ(Placed(), (std::vector<int>{22})) << "an undone side dish can be placed again";
    Undo();
    Undo();  // nothing left
    EXPECT_TRUE(Placed().empty());
}

TEST_F(Championship, AnUndoDuringAnEarlierUndosWaitIsIgnored) {
    TapIngredient(1);
    TapIngredient(7);
    lg->UndoMeal();
    t->engine->Advance(0.05);
    // Both calls fall into the first undo's wait. If they were queued, the later advance would
    // take the lower bun away too; only id 7 may go.
    lg->UndoMeal();
    lg->UndoMeal();
    t->engine->Advance(0.3);
    EXPECT_EQ(Placed(), (std::vector<int>{1}));
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 1);
    EXPECT_EQ(Plate(0), lg->IngredientsSprites[0].name);
    // The first of these takes the last item, the second finds an empty plate.
    Undo();
    Undo();
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 0) << "never below zero";
}

// A tap while an undo waits would land on the burger the undo is about to
// change: the item taken back and the counters would no longer agree.
TEST_F(Championship, TapsDuringAnUndosWaitAreIgnored) {
    TapIngredient(1);
    TapIngredient(7);
    lg->UndoMeal();
    t->engine->Advance(0.05);
    TapSide(1);
    TapIngredient(5);
    t->engine->Advance(0.3);
    EXPECT_EQ(Placed(), (std::vector<int>{1}));
    EXPECT_EQ(lg->championship.championshipMainOrderIndex, 1);
    EXPECT_EQ(lg->championship.championshipSideOrderIndex, 0);
    EXPECT_EQ(Plate(1), empty);
    EXPECT_EQ(Tray(1), empty);
    TapSide(1);
    TapIngredient(5);
    EXPECT_EQ(Placed(), (std::vector<int>{1, 21, 5})) << "taps count again once the undo is done";
    // Id 5 sits in row 1 although it is the third item placed: the side dish between uses a tray
    // slot, not a plate row.
    EXPECT_EQ(Plate(1), lg->IngredientsSprites[4].name);
}

TEST_F(Championship, SubmittingShowsTheJudgesThenTheLeaderboardAndPaysOnce) {
    // With an empty plate the lower bun is what is missing, so its button shows the refusal.
    lg->SubmitMeal();
    EXPECT_EQ(StateOf("IngredientsHolder/Ingredient1"), "IngredientChampionshipWrongIdle");
    EXPECT_FALSE(Obj("Canvas/PopUps/ChefChampionshipMenu")->activeSelf()) << "nothing placed, nothing judged";

    GlobalVariables::coins = 0;
    for (int id : {1, 3, 4, 2}) TapIngredient(id);
    TapSide(1);
    EXPECT_TRUE(Press("ChampionshipHolder/SubmitHolder"));
    EXPECT_TRUE(Obj("Canvas/PopUps/ChefChampionshipMenu")->activeSelf());
    // The place is drawn, so the test reads it from the board and derives the prize and the
    // rivals' places from it.
    const int place = PlayerPlace();
    ASSERT_GE(place, 0);
    const int prize[] = {500, 100, 50};
    EXPECT_EQ(GlobalVariables::coins, prize[place]);
    EXPECT_EQ(t->store->GetInt("coins"), prize[place]);
    EXPECT_FLOAT_EQ(t->store->GetFloat("ChefTimer"), 7200);
    EXPECT_EQ(t->store->GetInt("ChefPlayed"), 1);
    EXPECT_TRUE(WallClock::Parse(t->store->GetString("VremeQuit")).has_value());

    const std::string mine = std::string(kBoard) + kPlaces[place] + "/FoodHolder/";
    // The player's place must show the same burger, row by row, as the plate in the kitchen.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SpriteOf(ChildOf(Obj(mine + "DeliveryHolderPlace"), i)), Plate(i));
    EXPECT_EQ(SpriteOf(ChildOf(Obj(mine + "DeliverySideFoodHolderPlace"), 1)), lg->SideFoodSprites[1].name);
    for (int p = 0; p < 3; ++p) {
        if (p == place) continue;
        const std::string rival = std::string(kBoard) + kPlaces[p] + "/FoodHolder/";
        const int items = Filled(rival + "DeliveryHolderPlace", 10);
        EXPECT_GE(items, 6);
        EXPECT_LE(items, 9);
        EXPECT_LE(Filled(rival + "DeliverySideFoodHolderPlace", 4), 4);
        EXPECT_NE(TextOf(std::string(kBoard) + kPlaces[p] + "/Name" + std::to_string(p + 1)), "你");
    }

    // After judging, a second submit, an undo and a tap must all change nothing: four ingredients
    // and one side dish remain.
    lg->SubmitMeal();
    lg->UndoMeal();
    TapIngredient(5);
    EXPECT_EQ(GlobalVariables::coins, prize[place]) << "one prize per championship";
    EXPECT_EQ(Placed().size(), 5u) << "the judged burger stays as it was";

    EXPECT_EQ(StateOf("Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder"),
              "WaitingForJudgesIdle");
    t->engine->Advance(0.6);
    EXPECT_EQ(StateOf("Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder"),
              "WaitingForJudgesArriving");
    t->engine->Advance(6.2);
    EXPECT_EQ(StateOf(std::string(kBoard).substr(0, std::string(kBoard).size() - 1)), "ChampionshipLeaderBoardShown");
    EXPECT_EQ(MenuManager::popupType, 4);
    EXPECT_FALSE(Obj("Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder")->activeSelf());
}

TEST_F(Championship, ThePrizeStopsAtTheBalancesLimit) {
    Random::Seed(20261230);
    TapIngredient(1);
    for (int i = 0; i < 20; ++i) {
        // Starting each draw at the limit means that a prize of whatever size would go past it;
        // both the balance and its stored copy must stay put.
        GlobalVariables::coins = GlobalVariables::kMaxCoins;
        lg->GenerateLeaderBoardFood();
        ASSERT_EQ(GlobalVariables::coins, GlobalVariables::kMaxCoins) << "draw " << i;
        ASSERT_EQ(t->store->GetInt("coins"), GlobalVariables::kMaxCoins) << "draw " << i;
    }
}

TEST(ChampionshipPlaces, TheDrawsSharesAreSixtyTwentyFiveAndFifteen) {
    EXPECT_EQ(LevelGenerator::PlaceForDraw(0), 0);
    // The upper bounds belong to the better place: 0.6 is still first, 0.85 still second.
    EXPECT_EQ(LevelGenerator::PlaceForDraw(0.6f), 0);
    EXPECT_EQ(LevelGenerator::PlaceForDraw(0.6001f), 1);
    EXPECT_EQ(LevelGenerator::PlaceForDraw(0.85f), 1);
    EXPECT_EQ(LevelGenerator::PlaceForDraw(0.8501f), 2);
    EXPECT_EQ(LevelGenerator::PlaceForDraw(1), 2);
}

TEST_F(Championship, OverManySubmissionsThePrizesComeInTheirShares) {
    // A fixed seed makes the counts the same on each run, so the tolerances cannot fail by chance
    // now and then.
    Random::Seed(20261230);
    TapIngredient(1);
    std::map<int, int> prizes;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const int before = GlobalVariables::coins;
        lg->GenerateLeaderBoardFood();
        ++prizes[GlobalVariables::coins - before];
    }
    // Exactly three differences came up. An unpaid or cut prize would add a fourth key, such as 0.
    EXPECT_EQ(prizes.size(), 3u);
    // Three standard deviations of a binomial count of 4000 draws: about 2.3 %.
    EXPECT_NEAR(prizes[500] / double(n), 0.60, 0.025);
    // The same reckoning gives about 2.1 % here and 1.7 % for the last place, hence its narrower
    // bound.
    EXPECT_NEAR(prizes[100] / double(n), 0.25, 0.025);
    EXPECT_NEAR(prizes[50] / double(n), 0.15, 0.02);
}

}  // namespace
