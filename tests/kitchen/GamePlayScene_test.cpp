// The kitchen scene file as the kitchen's code and the window front end read
// it: object paths, child layouts, button bindings, pictures and layout.

#include <regex>

#include "KitchenFixture.hpp"
#include "engine/Layout.hpp"
#include "kitchen/WorldPictures.hpp"

namespace {

// The kitchen's picture record of a world (1, 2, or 0 for the third).
inline const WorldPictures& W(int world) {
    // Static because the function returns a reference: when no record is found, the caller still
    // gets an object that outlives the call.
    static const WorldPictures none;
    const WorldPictures* record = WorldPictures::For(world);
    // EXPECT rather than ASSERT, as gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns a reference.
    EXPECT_NE(record, nullptr) << "world " << world;
    return record ? *record : none;
}

class GamePlayScene : public KitchenTest {
protected:
    // The braces fill mode 1 and level 54; Shift's defaults add world 1 and a passed tutorial.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open({1, 54})); }

    // A fatal check here ends this helper alone, so a caller's loop goes on to the next slot. The
    // size check has to come before onClick[0] is read, and it also rejects a second binding on
    // the same button. The argument is compared as text, which is why callers pass numbers through
    // std::to_string.
    void ExpectBinding(GameObject* button, const std::string& operation, const std::string& argument) {
        auto* b = Get<Button>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->onClick.size(), 1u) << button->Path();
        EXPECT_EQ(b->onClick[0].objectPath, "LevelGenerator");
        EXPECT_EQ(b->onClick[0].component, "LevelGenerator");
        EXPECT_EQ(b->onClick[0].operation, operation);
        EXPECT_EQ(b->onClick[0].argument, argument);
    }
    static Rect Screen(GameObject* o) { return ScreenRect(o); }
    // Edges count as inside: a rect with x 1820 and w 100 ends at 1920 and passes, one pixel more
    // fails.
    static bool Inside(const Rect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= 1920 && r.y + r.h <= 1080; }
    // Strict comparisons let neighbours touch: spans 0 to 100 and 100 to 200 share an edge, 100 <
    // 100 is false, so they do not overlap.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

// Child positions carry the meaning: in a slot, child 0 is the button and child 1 the lock, and
// the hint arrow is the button's own child 0. Reordering them in the scene fails this test even
// when the names stay.
TEST_F(GamePlayScene, EverySlotHasItsButtonHintAndLockInOrder) {
    GameObject* ingredients = Obj("IngredientsHolder");
    ASSERT_NE(ingredients, nullptr);
    ASSERT_EQ(ingredients->childCount(), 14);
    // Ingredient ids start at 1 and child indices at 0: child 0 has to pass "1" and child 13 has
    // to pass "14".
    for (int k = 1; k <= 14; ++k) {
        GameObject* slot = ChildOf(ingredients, k - 1);
        SCOPED_TRACE(slot->Path());
        GameObject* button = ChildOf(slot, 0);
        ExpectBinding(button, "ClickedIngredient", std::to_string(k));
        EXPECT_EQ(SpriteOf(ChildOf(button, 0)), "ui/arrow_hint");
        EXPECT_EQ(SpriteOf(ChildOf(slot, 1)), "ui/lock");
    }
    GameObject* sides = Obj("SideFoodsHolder");
    ASSERT_EQ(sides->childCount(), 4);
    for (int j = 0; j < 4; ++j) {
        GameObject* slot = ChildOf(sides, j);
        SCOPED_TRACE(slot->Path());
        // Slot j stands for side dish j + 1 and passes its own index.
        ExpectBinding(ChildOf(slot, 0), "ClickedSideFood", std::to_string(j));
        EXPECT_EQ(SpriteOf(ChildOf(ChildOf(slot, 0), 0)), "ui/arrow_hint");
        EXPECT_EQ(SpriteOf(ChildOf(slot, 1)), "ui/lock");
    }
}

// Presses the scene's buttons instead of calling the kitchen, so a slot bound to another slot's
// argument would be judged as the wrong item. The three burger items have to bring mealPrice to 3,
// and the side dish takes the score to 4.
TEST_F(GamePlayScene, TappingASlotButtonJudgesItsOwnItem) {
    SetOrder({1, 12, 2}, {3});
    for (int id : {1, 12, 2}) TapIngredient(id);
    EXPECT_TRUE(lg->orders.mainFoodFoodChecked);
    EXPECT_EQ(lg->orders.mealPrice, 3);
    // TapSide takes a zero-based slot and adds 1 for the name: 2 presses SideFood3, whose binding
    // passes "2" for the dish with id 3 in the order.
    TapSide(2);
    EXPECT_EQ(ShiftState::Current().score, 4);
}

TEST_F(GamePlayScene, TheMealHoldersHaveTheirRows) {
    // `animated` marks the delivery holders, whose rows need an Animator with both states besides
    // the Image.
    struct Holder {
        const char* path;
        int children;
        bool animated;
    };
    for (const Holder& h : {Holder{"MainMealOrder", 10, false}, Holder{"SideFoodOrder", 4, false},
                            Holder{"DeliveryHolder", 10, true}, Holder{"DeliverySideFoodHolder", 4, true}}) {
        GameObject* holder = Obj(h.path);
        ASSERT_NE(holder, nullptr) << h.path;
        // Fatal, because the loop below indexes exactly this many children.
        ASSERT_EQ(holder->childCount(), h.children) << h.path;
        for (int i = 0; i < h.children; ++i) {
            GameObject* row = ChildOf(holder, i);
            EXPECT_NE(Get<Image>(row), nullptr);
            if (h.animated) {
                auto* a = Get<Animator>(row);
                ASSERT_NE(a, nullptr);
                EXPECT_TRUE(a->HasState("IgredientArrival"));
                EXPECT_TRUE(a->HasState("IgredientDeparting"));
            }
        }
    }
    // Burger rows stack upwards from the bottom.
    GameObject* plate = Obj("DeliveryHolder");
    // Screen y grows downwards, so a row higher up has the smaller y; two rows at the same height
    // fail.
    for (int i = 1; i < 10; ++i) EXPECT_LT(Screen(ChildOf(plate, i)).y, Screen(ChildOf(plate, i - 1)).y);
    // The loop below reads the first nine children; further ones are allowed.
    EXPECT_GE(Obj("TableHolder")->childCount(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_NE(Get<Image>(ChildOf(Obj("TableHolder"), i)), nullptr);
}

// The list mixes bare names, partial paths and full paths from Canvas, and each spelling has to
// resolve as it stands, CoinHolderlHolder included. Moving or renaming an object in the scene can
// leave one form working and break another.
TEST_F(GamePlayScene, NamedObjectsAreWhereTheKitchenLooksForThem) {
    for (const char* path : {"MainMenu/AnimationHolder/BG",
                             "MainMenu/AnimationHolder/BG/BGBlur",
                             "RestorantHolder",
                             "Tray",
                             "Plate",
                             "TrayHolder/Plate",
                             "LeftLegImage",
                             "RightLegImage",
                             "TableHolderImage",
                             "BurgerPosterImage",
                             "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips",
                             "CoinsText",
                             "HeaderHolder/GoalHolder",
                             "MainMenu/AnimationHolder/HeaderHolder/CoinHolderlHolder",
                             "GoalHolder",
                             "MainGoalText",
                             "ButtonPause",
                             "PowerUpsHolder",
                             "StopTimeImage",
                             "LockedStopTime",
                             "AddTimeImage",
                             "LockedAddTime",
                             "ChampionshipHolder",
                             "FoodDeliveryHolder",
                             "CorrectHolder",
                             "ReferenceImage/CorrectImage",
                             "ReferenceImage/IncorrectImage",
                             "TipsTutorialHolder",
                             "LevelTimerHolder",
                             "ClockHolder",
                             "LevelTimer",
                             "CustomerTimer",
                             "CustomerTimerBar",
                             "CharacterHolder",
                             "CharacterHolder/AnimationHolder",
                             "HeadBG",
                             "HeadBG/ParticlesHolder",
                             "Canvas/PopUps",
                             "Canvas/PopUps/LoadingHolder"})
        EXPECT_NE(Obj(path), nullptr) << path;
    EXPECT_NE(Get<Text>(Obj("CoinsText")), nullptr);
    EXPECT_NE(Get<Text>(Obj("MainGoalText")), nullptr);
    EXPECT_TRUE(Get<Animator>(Obj("GoalHolder"))->HasState("GoalReach"));
    EXPECT_TRUE(Get<Animator>(Obj("HeaderHolder/CoinHolderlHolder"))->HasState("NotEnoughCoins"));
    EXPECT_TRUE(Get<Animator>(Obj("CorrectHolder"))->HasState("CorrectArrival"));
    // The picture is reached by position: the second child must carry the Image.
    EXPECT_NE(Get<Image>(ChildOf(Obj("CorrectHolder"), 1)), nullptr);
    auto* plate = Get<Animator>(Obj("Plate"));
    EXPECT_TRUE(plate->HasState("IgredientArrival"));
    EXPECT_TRUE(plate->HasState("IgredientDeparting"));
    auto* tray = Get<Animator>(Obj("FoodDeliveryHolder"));
    EXPECT_TRUE(tray->HasState("TrayArriving"));
    EXPECT_TRUE(tray->HasState("TrayDeparting"));
    auto* tutorial = Get<Animator>(Obj("TipsTutorialHolder"));
    EXPECT_TRUE(tutorial->HasState("TipsTutorialArriving"));
    EXPECT_TRUE(tutorial->HasState("TipsTutorialDeparting"));
    auto* ok = Get<Button>(Obj("TipsTutorialHolder/TipsTutorialButton"));
    ASSERT_NE(ok, nullptr);
    ASSERT_EQ(ok->onClick.size(), 1u);
    EXPECT_EQ(ok->onClick[0].operation, "ContinueTutorial");
    EXPECT_EQ(lg->CorrectSprite.name, "ui/correct");
    EXPECT_EQ(lg->IncorectSprite.name, "ui/incorrect");
}

TEST_F(GamePlayScene, TheTrayComesBackAfterServing) {
    auto* tray = Get<Animator>(Obj("FoodDeliveryHolder"));
    lg->FoodDeliveryStart();
    t->engine->Advance(0.6);
    ASSERT_EQ(tray->currentState(), "TrayIdle");
    // Copied while the tray is idle, so the later comparisons have a fixed point while the
    // animation moves the live anchoredPosition.
    const Vec2 rest = Obj("FoodDeliveryHolder")->rect.anchoredPosition;
    tray->Play("TrayDeparting");
    t->engine->Advance(1.0);
    EXPECT_NE(Obj("FoodDeliveryHolder")->rect.anchoredPosition, rest) << "away while the next order is made";
    // Makes 1.7 seconds since TrayDeparting began. The tray has to return without a second
    // FoodDeliveryStart, to exactly the place it left.
    t->engine->Advance(0.7);
    EXPECT_EQ(tray->currentState(), "TrayIdle");
    EXPECT_EQ(Obj("FoodDeliveryHolder")->rect.anchoredPosition, rest);
}

TEST_F(GamePlayScene, PicturesUseTheTeamsNames) {
    const std::regex ingredient("world[123]/ingredient_[a-z_]+");
    // Points at a list inside a world's record instead of copying it; count and pattern are what
    // that list must satisfy.
    struct Set {
        const std::vector<Sprite>* pictures;
        size_t count;
        const char* pattern;
    };
    // Argument 0 selects the third world, so W(0) is matched against world3 names. The kitchen
    // list is covered for all three worlds, the other lists for one or two.
    for (const Set& s :
         {Set{&W(1).kitchen, 10, "world1/[a-z_]+"}, Set{&W(2).kitchen, 10, "world2/[a-z_]+"},
          Set{&W(0).kitchen, 10, "world3/[a-z_]+"}, Set{&W(1).ingredients, 14, "world1/ingredient_[a-z_]+"},
          Set{&W(0).ingredients, 14, "world3/ingredient_[a-z_]+"},
          Set{&W(2).ingredientsOnTable, 14, "world2/ingredient_[a-z_]+_table"},
          Set{&W(2).sideFoods, 4, "world2/side_[a-z_]+"}, Set{&W(1).unlocked, 18, "(world1/unlock_[a-z_]+|ui/[a-z_]+)"},
          Set{&W(0).unlocked, 18, "(world3/unlock_[a-z_]+|ui/[a-z_]+)"}}) {
        ASSERT_EQ(s.pictures->size(), s.count);
        // regex_match has to cover the whole name: "world1/tray" fits "world1/[a-z_]+", while
        // "world1/tray2" would not.
        for (auto& p : *s.pictures) EXPECT_TRUE(std::regex_match(p.name, std::regex(s.pattern))) << p.name;
    }
    // Position matters as well as the name. Ingredient pictures sit at id - 1: index 0 is the
    // lower bun with id 1, index 1 the upper bun with id 2, index 13 is ingredient 14.
    EXPECT_EQ(W(1).kitchen[3].name, "world1/tray");
    EXPECT_EQ(W(2).kitchen[9].name, "world2/shelf");
    EXPECT_EQ(W(1).ingredients[0].name, "world1/ingredient_bun_bottom");
    EXPECT_EQ(W(1).ingredients[1].name, "world1/ingredient_bun_top");
    EXPECT_EQ(W(1).ingredientsOnTable[13].name, "world1/ingredient_avocado_table");
    EXPECT_EQ(W(1).sideFoods[2].name, "world1/side_onion_rings");
    EXPECT_EQ(lg->empty.name, "ui/empty");
}

TEST_F(GamePlayScene, TheTipTemplateCarriesItsHooks) {
    lg->CreateTip();
    auto tips = Tips();
    ASSERT_EQ(tips.size(), 1u);
    // The tip object itself carries TipsCollect, which is how Tips() finds it; the Animator and
    // AnimEvents sit one level below, on its first child.
    GameObject* animated = ChildOf(tips[0], 0);
    ASSERT_NE(animated, nullptr);
    EXPECT_NE(animated->GetComponent("AnimEvents"), nullptr);
    auto* a = Get<Animator>(animated);
    ASSERT_NE(a, nullptr);
    for (const char* state : {"TipsArriving", "TipsCollected", "TipsCollectedShort", "TipsDeparting"})
        EXPECT_TRUE(a->HasState(state)) << state;
    EXPECT_EQ(animated->childCount(), 4);
}

TEST_F(GamePlayScene, TheKitchenFitsALandscapeScreen) {
    // Inside() has the same 1920 by 1080 written in, so its limits hold only while the canvas
    // keeps this size.
    EXPECT_EQ(Screen(Obj("Canvas")).w, 1920);
    EXPECT_EQ(Screen(Obj("Canvas")).h, 1080);
    // Brings the tray in before anything is measured. After 0.6 seconds it is idle, so Tray and
    // Plate are checked at rest and not on their way.
    lg->FoodDeliveryStart();
    t->engine->Advance(0.6);
    std::vector<GameObject*> controls;
    for (int k = 0; k < 14; ++k) controls.push_back(ChildOf(Obj("IngredientsHolder"), k));
    for (int j = 0; j < 4; ++j) controls.push_back(ChildOf(Obj("SideFoodsHolder"), j));
    // 14 ingredient and 4 side dish slots make 18 controls and 18 * 17 / 2 = 153 pairs. Starting k
    // at i + 1 tests each pair once and keeps a slot from being compared with itself.
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(Inside(Screen(controls[i]))) << controls[i]->Path();
        for (size_t k = i + 1; k < controls.size(); ++k)
            EXPECT_FALSE(Overlap(Screen(controls[i]), Screen(controls[k])))
                << controls[i]->Path() << " / " << controls[k]->Path();
    }
    for (const char* path :
         {"MainMealOrder", "SideFoodOrder", "Tray", "Plate", "CoinsText", "MainGoalText", "ButtonPause",
          "StopTimeImage", "AddTimeImage", "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips", "TipsTutorialHolder",
          "CorrectHolder", "BurgerPosterImage"})
        EXPECT_TRUE(Inside(Screen(Obj(path)))) << path;
    // Customer and order up top, meal in the middle, buttons at the bottom.
    const Rect bubble = Screen(Obj("MainMealOrder"));
    const Rect tray = Screen(Obj("Tray"));
    const Rect buttons = Screen(Obj("IngredientsHolder"));
    EXPECT_LT(bubble.y, tray.y);
    EXPECT_LT(tray.y + tray.h, buttons.y + buttons.h);
    // 1080 / 2 is 540, so the button area has to begin in the lower half of the screen.
    EXPECT_GT(buttons.y, 1080 / 2);
    EXPECT_FALSE(Overlap(Screen(Obj("Tray")), buttons));
}

}  // namespace
