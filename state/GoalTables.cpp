/*
 * Turns the XML text of the two goal tables into rows and keeps each result in a function-local
 * cache. Daily and Achievements load on first use: the text comes from Resources, a parser checks
 * it row by row, and the outcome stays cached until Use replaces it or Forget clears it. Both
 * parsers take the shared fields through ReadCommon and carry the reason for a bad row in a
 * string, where empty means that the row has read well so far. Playable and OpenNow judge a row's
 * need separately from parsing.
 */
#include "state/GoalTables.hpp"

#include <optional>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "state/GameModes.hpp"
#include "state/RushProgress.hpp"
#include "state/XmlTable.hpp"

namespace GoalTables {

namespace {
constexpr const char* kDailyResource = "Levels/DailyOrders";
constexpr const char* kAchievementsResource = "Levels/Achievements";
constexpr const char* kTierNames[kTiers] = {"easy", "medium", "hard"};
// A target past this is a typing slip in the table, not a goal.
constexpr int kMaxTarget = 1'000'000;
constexpr int kMaxReward = 100'000;

// The position in kTierNames becomes the enum value, so the names must stay in the order of Tier.
std::optional<Tier> TierNamed(std::string_view name) {
    for (int i = 0; i < kTiers; ++i)
        if (name == kTierNames[i]) return Tier(i);
    return std::nullopt;
}

// Reads the fields every goal row has; on failure says why in error.
template <class Row> bool ReadCommon(pugi::xml_node node, Row& row, std::string& error) {
    // Stops at the first failure and may leave row half filled, so the caller must drop it then.
    // pugixml gives an empty string for a missing attribute, so a missing id fails like an empty
    // one. The need is not checked: a row naming an unknown mode is kept, and Playable turns it
    // down later.
    row.id = node.attribute("id").value();
    row.needs = node.attribute("needs").value();
    row.text = XmlTable::InnerText(node);
    if (row.id.empty()) return error = "no id", false;
    if (row.text.empty()) return error = "no text", false;
    const std::string kind = node.attribute("kind").value();
    const auto feat = FeatNamed(kind);
    if (!feat) return error = "unknown kind \"" + kind + "\"", false;
    row.feat = *feat;
    const auto target = XmlTable::Integer(node.attribute("target").value());
    if (!target || *target < 1 || *target > kMaxTarget) return error = "target is not a number from 1", false;
    row.target = *target;
    return true;
}

template <class Row> bool Unique(const std::vector<Row>& rows, const std::string& id) {
    for (const auto& r : rows)
        if (r.id == id) return false;
    return true;
}

void Skip(std::string_view file, std::string_view what, int record, const std::string& error) {
    Debug("GoalTables: " + std::string(file) + " " + std::string(what) + " " + std::to_string(record) + ": " + error +
          "; left out");
}

std::optional<std::string> TableText(const char* resource) {
    auto text = Resources::LoadText(resource);
    if (!text) Debug(std::string("GoalTables: cannot read the table ") + resource + "; it has no goals");
    return text;
}

// An empty optional means not read yet, which differs from a table that was read and has no rows.
std::optional<DailyTable>& DailyCache() {
    static std::optional<DailyTable> table;
    return table;
}
std::optional<std::vector<AchievementRow>>& AchievementsCache() {
    static std::optional<std::vector<AchievementRow>> rows;
    return rows;
}
}  // namespace

bool Playable(const std::string& needs) {
    if (needs.empty()) return true;
    for (const auto& mode : GameModes::kAll)
        if (needs == mode.name) return true;
    return false;
}

bool OpenNow(const std::string& needs) {
    if (!Playable(needs)) return false;
    // The rush is the one mode with a further condition; the others count as open as soon as they
    // exist.
    return needs != "rush" || RushProgress::Open();
}

DailyTable ParseDaily(std::string_view xml, std::string_view file) {
    DailyTable table;
    pugi::xml_document doc;
    if (!XmlTable::Parse(xml, file, "GoalTables", doc)) return table;
    pugi::xml_node root = doc.child("xml");
    for (pugi::xml_node t : root.children("tier")) {
        const auto tier = TierNamed(t.attribute("name").value());
        const auto reward = XmlTable::Integer(t.attribute("reward").value());
        if (!tier || !reward || *reward < 0 || *reward > kMaxReward) {
            Debug("GoalTables: " + std::string(file) + " tier \"" + t.attribute("name").value() +
                  "\" does not read; it pays nothing");
            continue;
        }
        // A later tier element of the same name overwrites an earlier one, and a tier the table
        // lacks keeps its reward of 0.
        table.rewards[int(*tier)] = *reward;
    }
    if (pugi::xml_node w = root.child("weekly")) {
        const auto reward = XmlTable::Integer(w.attribute("reward").value());
        const auto days = XmlTable::Integer(w.attribute("days").value());
        // Reward and days are taken together or not at all, so a bad value in one leaves both at
        // 0.
        if (reward && days && *reward >= 0 && *reward <= kMaxReward && *days >= 1 && *days <= 7) {
            table.weeklyReward = *reward;
            table.weeklyDaysNeeded = *days;
        } else {
            Debug("GoalTables: " + std::string(file) + " weekly card does not read; there is none");
        }
    }
    int record = 0;
    for (pugi::xml_node o : root.children("order")) {
        // Rows left out are counted too, so the number logged is the row's place among the orders
        // in the text.
        ++record;
        OrderRow row;
        std::string error;
        if (ReadCommon(o, row, error)) {
            if (const auto tier = TierNamed(o.attribute("tier").value())) row.tier = *tier;
            else error = "unknown tier \"" + std::string(o.attribute("tier").value()) + "\"";
        }
        // The check needs an empty error, because row.feat holds its default until ReadCommon has
        // read the kind.
        if (error.empty() && InfoOf(row.feat).measure == FeatMeasure::Held)
            error = "kind \"" + std::string(InfoOf(row.feat).name) + "\" cannot count within one day";
        // Compares with the rows kept so far: the first of two equal ids stays, and a row left out
        // does not use up its id.
        if (error.empty() && !Unique(table.orders, row.id)) error = "id \"" + row.id + "\" comes twice";
        if (!error.empty()) {
            Skip(file, "order", record, error);
            continue;
        }
        table.orders.push_back(std::move(row));
    }
    return table;
}

std::vector<AchievementRow> ParseAchievements(std::string_view xml, std::string_view file) {
    std::vector<AchievementRow> rows;
    pugi::xml_document doc;
    if (!XmlTable::Parse(xml, file, "GoalTables", doc)) return rows;
    int record = 0;
    for (pugi::xml_node a : doc.child("xml").children("achievement")) {
        ++record;
        AchievementRow row;
        std::string error;
        if (ReadCommon(a, row, error)) {
            const auto reward = XmlTable::Integer(a.attribute("reward").value());
            if (!reward || *reward < 0 || *reward > kMaxReward) error = "reward is not a number of coins";
            else row.reward = *reward;
        }
        if (error.empty() && !Unique(rows, row.id)) error = "id \"" + row.id + "\" comes twice";
        if (!error.empty()) {
            Skip(file, "achievement", record, error);
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const DailyTable& Daily() {
    auto& cache = DailyCache();
    if (!cache) {
        // Filling the cache before reading means that a table that cannot be read stays empty and
        // is tried once, not at each call. The caller gets a reference into the cache, so rows
        // must not be held across Use or Forget.
        cache = DailyTable{};
        if (auto text = TableText(kDailyResource)) cache = ParseDaily(*text, kDailyResource);
    }
    return *cache;
}

const std::vector<AchievementRow>& Achievements() {
    auto& cache = AchievementsCache();
    if (!cache) {
        cache = std::vector<AchievementRow>{};
        if (auto text = TableText(kAchievementsResource)) cache = ParseAchievements(*text, kAchievementsResource);
    }
    return *cache;
}

void Use(DailyTable daily, std::vector<AchievementRow> achievements) {
    // With both caches filled, neither table is read from the resources until Forget.
    DailyCache() = std::move(daily);
    AchievementsCache() = std::move(achievements);
}

void Forget() {
    DailyCache().reset();
    AchievementsCache().reset();
}

}  // namespace GoalTables
