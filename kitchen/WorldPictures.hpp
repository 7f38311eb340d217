#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The pictures of one world's kitchen, one record per world, set in the
// kitchen scene on the children of "LevelGenerator". The shift controller
// dresses the kitchen from the record of the selected world.
class WorldPictures : public Component {
public:
    // The world it dresses: 1 first, 2 second, 0 third.
    int world = 1;
    // Ten kitchen pictures, by their place in the kitchen (background,
    // blurred background, restaurant, tray, plate, table leg, table, poster,
    // slot, shelf).
    std::vector<Sprite> kitchen;
    // 14 each, index id-1: in the order bubble and on the plate, and on the buttons.
    std::vector<Sprite> ingredients;
    std::vector<Sprite> ingredientsOnTable;
    // 4, index id-1.
    std::vector<Sprite> sideFoods;
    // The items a level unlocks, by the level's levelUnlockedItem - 1.
    std::vector<Sprite> unlocked;

    void Awake() override;

    // The record of the world in the loaded kitchen, or null (logged).
    static const WorldPictures* For(int world);
};
