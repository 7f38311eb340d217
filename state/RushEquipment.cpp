/*
 * Folds the bought level of each upgrade into one set of bonuses, pairing table and levels by
 * index. Levels are clamped to what the table holds, and surplus entries on either side are
 * ignored.
 */
#include "state/RushEquipment.hpp"

#include <algorithm>

RushEquipment RushEquipment::Of(const RushTable& table, const std::vector<int>& levels) {
    RushEquipment e;
    for (size_t u = 0; u < table.upgrades.size() && u < levels.size(); ++u) {
        const auto& all = table.upgrades[u].levels;
        const int level = std::clamp(levels[u], 0, int(all.size()));
        if (level == 0) continue;
        // Each level says what it adds in all, so the bought level alone counts.
        const RushUpgradeLevel& l = all[size_t(level - 1)];
        e.goodSeconds += l.goodSeconds;
        e.grillSlots += l.grillSlots;
        e.trayPlaces = std::max(e.trayPlaces, l.trayPlaces);
        e.traySeconds = std::max(e.traySeconds, l.traySeconds);
        e.patience += l.patience;
        e.tips += l.tips;
        // Overwrites instead of adding: the last upgrade with a time wins, and a zero leaves it
        // alone.
        if (l.collectSeconds > 0) e.collectSeconds = l.collectSeconds;
        e.mealShare += l.mealShare;
    }
    return e;
}
