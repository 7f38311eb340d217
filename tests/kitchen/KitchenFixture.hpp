#pragma once

// The kitchen scene "GamePlay" loaded as the game loads it, for one shift's
// mode, level and world, with helpers that tap its buttons and read it back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestScene.hpp"
#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassDb.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "state/CharacterParser.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"

struct Shift {
    int mode = 1;  // 0 championship, 1 career, 2 time attack
    int level = 12;
    int world = 1;
    bool tutorialPassed = true;
};

class KitchenTest : public ::testing::Test {
protected:
    static constexpr const char* kTips = "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips";

    std::unique_ptr<TestEngine> t;
    LevelGenerator* lg = nullptr;
    // Runs before the scene loads (after the engine has reset the shared state).
    std::function<void()> beforeLoad;

    void TearDown() override {
        t.reset();
        LevelsParser::ListOfLevels.clear();
        CharacterParser::ListOfCharacters.clear();
    }

    // Loads the kitchen and runs its first frame. `beforeFirstFrame` runs once
    // the scene is built and woken (world dressing done), before set-up.
    void Open(Shift s, uint64_t seed = 1, const std::function<void()>& beforeFirstFrame = {}) {
        t.reset();
        t = std::make_unique<TestEngine>(seed);
        GlobalVariables::GameplayMode = s.mode;
        GlobalVariables::currentLevel = s.level;
        GlobalVariables::numberOfWorldSelected = s.world;
        GlobalVariables::tutorialPassed = s.tutorialPassed;
        if (beforeLoad) beforeLoad();
        ASSERT_TRUE(t->engine->LoadScene("GamePlay")) << t->engine->lastLoadError();
        lg = LevelGenerator::InScene();
        ASSERT_NE(lg, nullptr);
        if (beforeFirstFrame) beforeFirstFrame();
        t->engine->Frames(1);
    }

    GameObject* Obj(const std::string& path) const { return t->engine->FindObject(path); }

    // The component of the object at path; added when the scene's object has
    // none yet (the clock and patience come from their owners' scene parts).
    template <class T> T* Ensure(const std::string& path) {
        GameObject* o = Obj(path);
        if (!o) {
            ADD_FAILURE() << "no object " << path;
            return nullptr;
        }
        if (auto* c = o->GetComponent<T>()) return c;
        return o->AddComponent<T>();
    }

    // Adds scene text as new roots when nothing is found at path (parts of the
    // scene that other subsystems fill in may not hold the object yet).
    void AddIfMissing(const std::string& path, const std::string& sceneText) {
        if (!Obj(path)) t->Add(sceneText);
    }

    bool Press(const std::string& path) {
        GameObject* o = Obj(path);
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->Press();
    }
    bool TapIngredient(int id) { return Press("IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"); }
    bool TapSide(int slot) { return Press("SideFoodsHolder/SideFood" + std::to_string(slot + 1) + "/Button"); }

    // Taps the current order's burger bottom-up and its side dishes.
    void ServeOrder() {
        std::vector<int> burger = lg->orders.ingredientsList;
        std::vector<int> sides = lg->orders.sideFoodOrdersBackUp;
        if (lg->orders.numberofMainMealOrders == 1) {
            for (int id : burger) EXPECT_TRUE(TapIngredient(id)) << "ingredient " << id;
        }
        for (int s : sides) EXPECT_TRUE(TapSide(s - 1)) << "side dish " << s;
    }

    // Sets the open order by hand (burger bottom first; side dish ids).
    void SetOrder(std::vector<int> burger, std::vector<int> sides) {
        lg->orders.ingredientsList = burger;
        lg->orders.numberofMainMealOrders = burger.empty() ? 0 : 1;
        lg->orders.numberOfIngredientsForMainMeal = int(burger.size());
        lg->orders.numberOfSideFoodOrders = int(sides.size());
        lg->orders.sideFoodOrders = sides;
        lg->orders.sideFoodOrdersBackUp = sides;
        lg->orders.mainFoodFoodChecked = burger.empty();
        lg->orders.sideFoodChecked = sides.empty();
        lg->orders.currentIndexOfIngredient = 0;
        lg->orders.currentSideOrder = 0;
        lg->orders.mealPrice = 0;
        lg->EnableInteraction();
    }

    bool IngredientHint(int id) const {
        GameObject* h = Obj("IngredientsHolder/Ingredient" + std::to_string(id) + "/Button/HintArrow");
        return h && h->activeSelf();
    }
    bool SideHint(int id) const {
        GameObject* h = Obj("SideFoodsHolder/SideFood" + std::to_string(id) + "/Button/HintArrow");
        return h && h->activeSelf();
    }
    std::string TextOf(const std::string& path) const {
        auto* tx = Get<Text>(Obj(path));
        return tx ? tx->text : "<no text at " + path + ">";
    }
    std::string SpriteOf(GameObject* o) const {
        auto* i = Get<Image>(o);
        return i ? i->sprite.name : "<no image>";
    }
    std::string SpriteOf(const std::string& path) const { return SpriteOf(Obj(path)); }
    std::string StateOf(GameObject* o) const {
        auto* a = Get<Animator>(o);
        return a ? a->currentState() : "<no animator>";
    }
    std::string StateOf(const std::string& path) const { return StateOf(Obj(path)); }

    // Tips lying on the counter (not yet removed).
    std::vector<GameObject*> Tips() const {
        std::vector<GameObject*> out;
        if (GameObject* holder = Obj(kTips))
            for (auto& c : holder->children())
                if (!c->pendingDestroy && c->GetComponent<TipsCollect>()) out.push_back(c.get());
        return out;
    }
};
