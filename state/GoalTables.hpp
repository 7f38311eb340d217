#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/Feats.hpp"

// The two tables of goals: the daily orders ("Levels/DailyOrders") and the
// achievements ("Levels/Achievements"). A row that does not read is left out
// with a log line naming it; the rest of the table stays.
namespace GoalTables {

enum class Tier { Easy = 0, Medium = 1, Hard = 2 };
inline constexpr int kTiers = 3;

struct OrderRow {
    std::string id, text;
    // A mode the row needs (its name in the table of modes): the row is left
    // aside while the game has no such mode.
    std::string needs;
    Tier tier = Tier::Easy;
    Feat feat = Feat::Served;
    int target = 1;
};

struct AchievementRow {
    std::string id, text;
    std::string needs;  // as OrderRow's
    Feat feat = Feat::Served;
    int target = 1;
    int reward = 0;
};

struct DailyTable {
    std::vector<OrderRow> orders;
    int rewards[kTiers] = {0, 0, 0};  // coins by tier
    int weeklyReward = 0;  // the weekly card's coins
    int weeklyDaysNeeded = 0;  // of its seven days
};

// The tables as read from the game's data (read once, then kept).
const DailyTable& Daily();
const std::vector<AchievementRow>& Achievements();

// Whether the game has the mode a row needs (an empty need always holds).
bool Playable(const std::string& needs);
// Whether the player can play it now (the rush opens with the career); a daily
// order is drawn only from rows the player can do today.
bool OpenNow(const std::string& needs);

// Reads a table's text (tests, and the readers above).
DailyTable ParseDaily(std::string_view xml, std::string_view file);
std::vector<AchievementRow> ParseAchievements(std::string_view xml, std::string_view file);

// Forgets the tables read, so that the next use reads them again; or puts
// tables in their place (tests).
void Forget();
void Use(DailyTable daily, std::vector<AchievementRow> achievements);

}  // namespace GoalTables
