#pragma once

#include <vector>

#include "state/RushTable.hpp"

// What the bought upgrades add to a rush shift, worked out from their levels
// (one level per upgrade of the table, in the table's order; 0 not bought).
struct RushEquipment {
    float goodSeconds = 0;
    int grillSlots = 0;
    int trayPlaces = 0;  // 0: the tray's own
    float traySeconds = 0;  // 0: the tray's own
    float patience = 0;
    float tips = 0;
    float collectSeconds = 0;  // 0: tips wait to be tapped
    float mealShare = 0;

    static RushEquipment Of(const RushTable& table, const std::vector<int>& levels);
};
