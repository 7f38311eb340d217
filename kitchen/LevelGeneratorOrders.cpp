// Making each customer's order and showing it in the order bubble.

#include <algorithm>

#include "characters/CharacterChanger.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "state/GlobalVariables.hpp"

namespace {
constexpr float kNewCharacterDelay = 0.33f;
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;
constexpr int kLooksPerType = 3;
constexpr int kCustomerTypes = 7;
// How far each burger layer in the bubble sits above the one below, as a
// share of a layer's box.
constexpr float kLayerRise = 0.55f;
// The upper bun rides higher still by this share of a box, so that white
// shows under it and the layer there is never read as the bun's edge.
constexpr float kUpperBunLift = 0.22f;
constexpr const char* kOrderTicket = "ui/order_ticket";
}  // namespace

void LevelGenerator::GenerateNewOrder() {
    if (ShiftState::Current().timeUp) {
        // A next order still due from the last second (a serve, a customer
        // leaving) would make the kitchen tappable under the result screen.
        Debug("LevelGenerator: no new order after the time was up");
        return;
    }
    EnableInteraction();
    PlayState(Find("Plate"), "IgredientDeparting");

    if (GlobalVariables::IsCareer()) {
        int types = std::clamp(orders.maxNumberOfCharachters, 1, kCustomerTypes);
        if (types != orders.maxNumberOfCharachters)
            Debug("LevelGenerator: maxNumberOfCharachters " + std::to_string(orders.maxNumberOfCharachters) +
                  " served as " + std::to_string(types));
        do {
            shift().counters[0].currentCharacter = Random::Range(0, types);
        } while (shift().counters[0].currentCharacter == shift().lastCharacter && types > 1);
        shift().lastCharacter = shift().counters[0].currentCharacter;
    }

    orders.Clear();

    ResetSideFood();
    ResetMainFood();

    SetChildrenSprite(MainMealOrder.get(), kBurgerRows, empty, false);
    SetChildrenSprite(DeliveryHolder.get(), kBurgerRows, empty, false);

    Invoke("NewCharacter", kNewCharacterDelay);

    // What the last order earned was booked when it was served; an order that
    // left unserved earned nothing.
    orders.TakeMealPrice();
    SetChildrenSprite(SideFoodOrder.get(), kSideFoodCount, empty, false);

    if (orders.DrawCounts()) MainMealOrded();
    if (orders.numberOfSideFoodOrders > 0) SideMealOrder(orders.numberOfSideFoodOrders);
    else LayOutSideDishes();
}

void LevelGenerator::MainMealOrded() {
    orders.DrawBurger(GlobalVariables::numberOfUnlockedIngredients);
    ShowBurgerOrder();
    if (orders.numberofMainMealOrders == 1 && HintsOn()) ShowIngredientHint(kLowerBun, true);
}

void LevelGenerator::ShowBurgerOrder() {
    GameObject* column = MainMealOrder.get();
    if (!column) return;
    const auto& ingredientsList = orders.ingredientsList;
    const int n = std::min(int(ingredientsList.size()), kBurgerRows);
    for (int p = 0; p < n; ++p) {
        const int id = ingredientsList[size_t(p)];
        if (InRange(id - 1, IngredientsSprites.size()))
            SetSprite(ChildOf(column, p), IngredientsSprites[size_t(id - 1)]);
    }
    // A layer's picture is mostly air around a thin band (cheese, ketchup):
    // raise each layer by a good share of its box, less only when the
    // column is too short for the whole burger.
    GameObject* first = ChildOf(column, 0);
    if (!first || n < 2) return;
    const float box = first->rect.sizeDelta.y, height = column->rect.sizeDelta.y;
    const float lift = ingredientsList[size_t(n - 1)] == kUpperBun ? box * kUpperBunLift : 0;
    const float step = std::min(box * kLayerRise, (height - box - lift) / float(n - 1));
    for (int p = 0; p < kBurgerRows; ++p)
        if (GameObject* layer = ChildOf(column, p))
            layer->rect.anchoredPosition.y = step * float(std::min(p, n - 1)) + (p >= n - 1 ? lift : 0);
}

void LevelGenerator::ShowOrderOnTicket() {
    GameObject* bubble = OrderBubble.get();
    if (!bubble) return;
    // Where the bubble stands beside the customer's (empty) place: centred
    // there it would run up under the shift clock and down behind the burger
    // being built on the tray.
    SetSprite(bubble, Sprite{std::string(kOrderTicket)});
}

void LevelGenerator::Update() {
    if (!GlobalVariables::IsCareer()) return;
    GameObject* bubble = OrderBubble.get();
    GameObject* customer = Character.get();
    if (bubble && customer) bubble->alpha = customer->alpha;
}

void LevelGenerator::SideMealOrder(int count) {
    GameObject* bubble = SideFoodOrder.get();
    orders.DrawSideDishes(count);
    for (int id : orders.sideFoodOrders)
        if (InRange(id - 1, SideFoodSprites.size()))
            SetSprite(ChildOf(bubble, id - 1), SideFoodSprites[size_t(id - 1)]);
    if (count > 0 && HintsOn() && !orders.sideFoodOrders.empty()) ShowSideFoodHint(orders.sideFoodOrders.front(), true);
    LayOutSideDishes();
}

void LevelGenerator::LayOutSideDishes() {
    GameObject* column = SideFoodOrder.get();
    if (!column) return;
    if (!sideLayout_.taken) {
        // The scene's column beside the burger, as it was laid out.
        sideLayout_.taken = true;
        sideLayout_.position = column->rect.anchoredPosition;
        sideLayout_.size = column->rect.sizeDelta;
        for (int i = 0; i < kSideFoodCount; ++i)
            if (GameObject* dish = ChildOf(column, i)) {
                sideLayout_.dishes[size_t(i)] = dish->rect.anchoredPosition;
                sideLayout_.dishSize = dish->rect.sizeDelta;
            }
        if (GameObject* burger = MainMealOrder.get()) {
            sideLayout_.alonePosition = burger->rect.anchoredPosition;
            sideLayout_.aloneSize = {sideLayout_.position.x + sideLayout_.size.x - burger->rect.anchoredPosition.x,
                                     sideLayout_.size.y};
        }
    }
    const bool alone = orders.ingredientsList.empty() && !orders.sideFoodOrders.empty();
    const int n = int(orders.sideFoodOrders.size());
    // Side dishes alone fill the bubble's whole content, large and centred;
    // with a burger they stand in their column beside it.
    column->rect.anchoredPosition = alone ? sideLayout_.alonePosition : sideLayout_.position;
    column->rect.sizeDelta = alone ? sideLayout_.aloneSize : sideLayout_.size;
    const float side = n <= 1 ? kAloneDish : n == 2 ? kAloneDish * 0.85f : kAloneDish * 0.75f;
    int k = 0;
    for (int i = 0; i < kSideFoodCount; ++i) {
        GameObject* dish = ChildOf(column, i);
        if (!dish) continue;
        if (!alone) {
            dish->rect.anchoredPosition = sideLayout_.dishes[size_t(i)];
            dish->rect.sizeDelta = sideLayout_.dishSize;
            continue;
        }
        const bool ordered =
            std::find(orders.sideFoodOrders.begin(), orders.sideFoodOrders.end(), i + 1) != orders.sideFoodOrders.end();
        dish->rect.sizeDelta = {side, side};
        if (!ordered) continue;
        // One in the middle, two side by side, three or four two by two.
        const int columns = n <= 1 ? 1 : 2, rows = n <= 2 ? 1 : 2;
        const int col = k % columns, row = k / columns;
        const float gap = side * 0.1f;
        const float x = (float(col) - float(columns - 1) / 2) * (side + gap);
        const float top = (sideLayout_.aloneSize.y + float(rows) * side + float(rows - 1) * gap) / 2;
        dish->rect.anchoredPosition = {x, top - float(row + 1) * side - float(row) * gap};
        ++k;
    }
}

void LevelGenerator::NewCharacter() {
    int t = shift().counters[0].currentCharacter;
    if (t < 0 || t >= kCustomerTypes) return;
    int& last = LookLast(t);
    int look;
    do {
        look = Random::Range(kLooksPerType * t, kLooksPerType * t + kLooksPerType);
    } while (look == last);
    LookCurrent(t) = look;
    last = look;
    if (auto* changer = Get<CharacterChanger>(CharacterChangerObject.get())) changer->ChangeCharacter(look);
}

std::string LevelGenerator::GetRandomName() {
    int g = Random::Range(0, 2);
    int i = Random::Range(0, 15);
    const auto& names = g == 1 ? girlNames : boyNames;
    if (i < int(names.size())) return names[size_t(i)];
    return names.empty() ? std::string() : names.back();
}
