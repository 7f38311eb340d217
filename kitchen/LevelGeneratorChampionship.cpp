// The Chef Championship: one burger built freely, items taken back, the
// burger submitted to the judges and placed against two rival chefs.

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Store.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;
// Side dishes go into the list as their slot plus this.
constexpr int kSideFoodMark = 20;
constexpr float kUndoSeconds = 0.15f;
constexpr double kJudgesArriveSeconds = 0.5;
constexpr double kJudgesThinkSeconds = 5;
constexpr const char* kChampionshipMenu = "ChefChampionshipMenu";
constexpr const char* kWaitingPanel = "ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder";

struct Place {
    const char* holder;
    float upTo;  // the draw's share ends here
    int prize;
    const char* names[3];
};
// Shares 60 %, 25 % and 15 %; the names of "Name1".."Name3" with the player as "你".
constexpr Place kPlaces[3] = {
    {"FirstPlaceHolder", 0.6f, 500, {"你", "宙斯", "汤姆"}},
    {"SecondPlaceHolder", 0.85f, 100, {"伊丽莎白", "你", "谢尔顿"}},
    {"ThirdPlaceHolder", 1.0f, 50, {"霍华德", "大卫", "你"}},
};

GameObject* PopUp(const std::string& path) { return FindIn(Find("Canvas/PopUps"), path); }

GameObject* BurgerHolder(int place) {
    return PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" + kPlaces[place].holder +
                 "/FoodHolder/DeliveryHolderPlace");
}

GameObject* SideFoodHolder(int place) {
    return PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" + kPlaces[place].holder +
                 "/FoodHolder/DeliverySideFoodHolderPlace");
}

const Sprite& SpriteOf(GameObject* object) {
    static const Sprite none;
    auto* image = object ? object->GetComponent<Image>() : nullptr;
    return image ? image->sprite : none;
}
}  // namespace

int LevelGenerator::PlaceForDraw(float r) {
    for (int place = 0; place < 2; ++place)
        if (r <= kPlaces[place].upTo) return place;
    return 2;
}

void LevelGenerator::NudgeIngredientSlot(int id) {
    PlayState(ChildOf(hintHolder.get(), id - 1), "IngredientChampionshipWrongIdle");
}

void LevelGenerator::PlaceOnPlate(int k) {
    championshipallMealsOrder.push_back(k);
    ++championshipMainOrderIndex;
    GameObject* item = ChildOf(DeliveryHolder.get(), championshipMainOrderIndex - 1);
    if (k >= 1 && k <= int(IngredientsSprites.size())) SetSprite(item, IngredientsSprites[size_t(k - 1)]);
    PlayState(item, "IgredientArrival");
    SoundManager::Do(&SoundManager::Play_Ingredient);
}

void LevelGenerator::ChampionshipIngredient(int k) {
    if (k < 1 || k > kIngredientCount) {
        Debug("LevelGenerator: no ingredient " + std::to_string(k));
        return;
    }
    if (submitted_) return;
    if (championshipEndOrder) {
        PlayState(Find("SubmitHolder"), "SubmitPulsing");
        return;
    }
    const int onPlate = championshipMainOrderIndex;
    // The burger's frame: the lower bun first, the upper bun as the tenth item at the latest.
    const int required = onPlate == 0 ? kLowerBun : onPlate == kBurgerRows - 1 ? kUpperBun : 0;
    if (required != 0 && k != required) {
        SoundManager::Do(&SoundManager::Play_WrongIngredient);
        NudgeIngredientSlot(required);
        return;
    }
    if (onPlate == 0) PlayState(FindIn(FoodDeliveryHolder.get(), "TrayHolder/Plate"), "IgredientArrival");
    if (k == kUpperBun && onPlate > 0) championshipEndOrder = true;
    PlaceOnPlate(k);
}

void LevelGenerator::ChampionshipSideFood(int j) {
    if (j < 0 || j >= kSideFoodCount) {
        Debug("LevelGenerator: no side-dish slot " + std::to_string(j));
        return;
    }
    if (submitted_) return;
    const int mark = j + kSideFoodMark;
    for (int v : championshipallMealsOrder)
        if (v == mark) return;
    championshipallMealsOrder.push_back(mark);
    ++championshipSideOrderIndex;
    GameObject* dish = ChildOf(DeliverySideFoodHolder.get(), j);
    if (InRange(j, SideFoodSprites.size())) SetSprite(dish, SideFoodSprites[size_t(j)]);
    PlayState(dish, "IgredientArrival");
    SoundManager::Do(&SoundManager::Play_SideFood);
}

void LevelGenerator::UndoMeal() {
    if (championshipallMealsOrder.empty() || submitted_) return;
    // One item per press: a press while the last undo still waits would see
    // the same last item and take it back twice.
    if (RunningCoroutines("UndoMealCoorutine") > 0) {
        Debug("LevelGenerator: an undo is still running, this press is ignored");
        return;
    }
    StartCoroutine("UndoMealCoorutine");
}

Routine LevelGenerator::UndoMealCoorutine() {
    if (championshipallMealsOrder.empty()) co_return;
    const int v = championshipallMealsOrder.back();
    if (v >= 1 && v <= kIngredientCount) {
        championshipEndOrder = false;
        const int child = championshipMainOrderIndex - 1;
        PlayState(ChildOf(DeliveryHolder.get(), child), "IgredientDeparting");
        co_await Seconds(kUndoSeconds);
        SetSprite(ChildOf(DeliveryHolder.get(), child), empty);
        championshipallMealsOrder.pop_back();
        --championshipMainOrderIndex;
    } else if (v >= kSideFoodMark && v < kSideFoodMark + kSideFoodCount) {
        const int slot = v - kSideFoodMark;
        PlayState(ChildOf(DeliverySideFoodHolder.get(), slot), "IgredientDeparting");
        co_await Seconds(kUndoSeconds);
        SetSprite(ChildOf(DeliverySideFoodHolder.get(), slot), empty);
        championshipallMealsOrder.pop_back();
        --championshipSideOrderIndex;
    }
}

void LevelGenerator::SubmitMeal() {
    if (championshipallMealsOrder.empty()) {
        NudgeIngredientSlot(kLowerBun);
        return;
    }
    // One verdict and one prize per championship.
    if (submitted_) return;
    // An undo still waiting would change the burger after it was judged.
    if (RunningCoroutines("UndoMealCoorutine") > 0) return;
    submitted_ = true;
    SetActive(PopUp(kWaitingPanel), true);
    StartCoroutine("WaitForJudges");
    if (auto* menus = MenuManager::OnCanvas()) menus->ShowPopUpMenu(PopUp(kChampionshipMenu));
    GenerateLeaderBoardFood();
}

Routine LevelGenerator::WaitForJudges() {
    co_await Seconds(kJudgesArriveSeconds);
    PlayState(PopUp(kWaitingPanel), "WaitingForJudgesArriving");
    co_await Seconds(kJudgesThinkSeconds);
    PlayState(PopUp(kWaitingPanel), "WaitingForJudgesDeparting");
}

void LevelGenerator::GenerateLeaderBoardFood() {
    const int player = PlaceForDraw(Random::value());

    GameObject* burger = BurgerHolder(player);
    for (int i = 0; i < kBurgerRows; ++i)
        SetSprite(ChildOf(burger, i), SpriteOf(ChildOf(DeliveryHolder.get(), i)));
    GameObject* sides = SideFoodHolder(player);
    for (int i = 0; i < kSideFoodCount; ++i)
        SetSprite(ChildOf(sides, i), SpriteOf(ChildOf(DeliverySideFoodHolder.get(), i)));

    Wallet::Change(kPlaces[player].prize, "championship prize");
    for (int n = 0; n < 3; ++n)
        SetLabel(PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" +
                               kPlaces[n].holder + "/Name" + std::to_string(n + 1)),
                         kPlaces[player].names[n]);

    // Rival sizes are drawn for both rivals first, the better-placed one first.
    const int size1 = Random::Range(5, 9), size2 = Random::Range(5, 9);
    const int count1 = Random::Range(0, 5), count2 = Random::Range(0, 5);
    int rival = 0;
    for (int place = 0; place < 3; ++place) {
        if (place == player) continue;
        const int x = rival == 0 ? size1 : size2, y = rival == 0 ? count1 : count2;
        ++rival;
        GameObject* holder = BurgerHolder(place);
        auto ingredient = [&](size_t entry) -> const Sprite& {
            static const Sprite none;
            return entry < IngredientsSprites.size() ? IngredientsSprites[entry] : none;
        };
        SetSprite(ChildOf(holder, 0), ingredient(0));
        for (int i = 1; i < x; ++i) SetSprite(ChildOf(holder, i), ingredient(size_t(Random::Range(2, 11))));
        SetSprite(ChildOf(holder, x), ingredient(1));
        GameObject* dishes = SideFoodHolder(place);
        for (int i = 0; i < y && i < int(SideFoodSprites.size()); ++i)
            SetSprite(ChildOf(dishes, i), SideFoodSprites[size_t(i)]);
    }

    Store& store = Store::Current();
    ChampionshipCooldown::StoreRest(ChampionshipCooldown::kRestSeconds);
    store.SetInt(StoredKey::ChefPlayed, 1);
    store.Save();
}
