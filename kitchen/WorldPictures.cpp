/*
 * Checks the picture lists of a world's kitchen when the scene loads, and finds the record for a
 * given world. The check only logs: a list of the wrong length stays in use.
 */
#include "kitchen/WorldPictures.hpp"

#include <string>

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "state/GameModes.hpp"

BURGER_COMPONENT(WorldPictures) {
    b.Field("world", &WorldPictures::world);
    b.Field("kitchen", &WorldPictures::kitchen);
    b.Field("ingredients", &WorldPictures::ingredients);
    b.Field("ingredientsOnTable", &WorldPictures::ingredientsOnTable);
    b.Field("sideFoods", &WorldPictures::sideFoods);
    b.Field("unlocked", &WorldPictures::unlocked);
}

namespace {
constexpr size_t kKitchenPictures = 10;
}  // namespace

void WorldPictures::Awake() {
    // Checked when the scene loads: a short list would dress part of the kitchen.
    const std::string where = "WorldPictures on " + gameObject()->Path() + ": ";
    if (kitchen.size() != kKitchenPictures)
        Debug(where + std::to_string(kitchen.size()) + " kitchen pictures, not " + std::to_string(kKitchenPictures));
    // Both lists are indexed by id - 1, so each needs one picture per ingredient id. One message
    // serves both and doesn't say which list is off.
    if (ingredients.size() != size_t(KitchenIds::Ingredients) ||
        ingredientsOnTable.size() != size_t(KitchenIds::Ingredients))
        Debug(where + "an ingredient list does not hold " + std::to_string(KitchenIds::Ingredients) + " pictures");
    if (sideFoods.size() != size_t(KitchenIds::SideDishes))
        Debug(where + std::to_string(sideFoods.size()) + " side-dish pictures, not " +
              std::to_string(KitchenIds::SideDishes));
}

const WorldPictures* WorldPictures::For(int world) {
    GameObject* holder = Find("LevelGenerator");
    if (!holder) return nullptr;
    // The first child with a matching record wins, so a second record for the same world is never
    // reached. A scene without the holder returns null above without a log line.
    for (auto& child : holder->children())
        if (auto* record = child->GetComponent<WorldPictures>(); record && record->world == world) return record;
    Debug("WorldPictures: the kitchen has no pictures for world " + std::to_string(world));
    return nullptr;
}
