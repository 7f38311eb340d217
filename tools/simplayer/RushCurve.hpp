#pragma once

// The rush's curve as the simulated players meet it: campaigns summed up,
// the points the curve must reach, and the report.

#include <string>
#include <vector>

#include "tools/simplayer/Curve.hpp"
#include "tools/simplayer/RushPlayer.hpp"

namespace sim {

// The campaigns the report needs: each profile with upgrades and the easier
// shift, the average player without upgrades, the skilled one with neither.
struct RushCampaigns {
    std::vector<Campaign> standard;
    std::vector<Campaign> averageNoUpgrades;
    std::vector<Campaign> skilledAlone;
};

// inKitchen: every shift on the kitchen scene (the shipped table), not on the model alone.
RushCampaigns PlayRushCampaigns(const RushTable& table, int seeds, int firstSeed = 1, int toLevel = 30,
                                bool inKitchen = false);

std::vector<Check> CheckRushCurve(const RushTable& table, const RushCampaigns& campaigns);

// One line per level and profile: mean coins, stars, walkouts, burnt, first-try three stars.
std::string RushCsv(const RushTable& table, const RushCampaigns& campaigns);
std::string RushMarkdown(const RushTable& table, const RushCampaigns& campaigns, const std::vector<Check>& checks,
                         const std::string& how);

}  // namespace sim
