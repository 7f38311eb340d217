/*
 * Decides which achievements are earned and pays for them, with two id lists in the store as its
 * memory: done and collected. Tally and SetTally feed the figures, Settle compares the figures
 * with the table's targets and extends the done list, and Collect pays for a done id and adds it
 * to the collected list. All joins the table with both lists for display, and Waiting is derived
 * from it.
 */
#include "state/Achievements.hpp"

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "state/GlobalVariables.hpp"
#include "state/GoalTables.hpp"
#include "state/Progress.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

namespace Achievements {

namespace {
// The feat's name is part of the stored key, so renaming a feat would leave its old tally behind.
std::string TallyKey(Feat feat) { return StoredKey::TallyPrefix + std::string(InfoOf(feat).name); }

// Empty pieces are skipped and repeats collapse: "b;;a;b" gives a and b, which Join writes back as
// "a;b". An id must therefore not contain a semicolon.
std::set<std::string> Ids(const char* key) {
    std::set<std::string> ids;
    const std::string text = Store::Current().GetString(key);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) ids.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

std::string Join(const std::set<std::string>& ids) {
    std::string s;
    for (const auto& id : ids) s += (s.empty() ? "" : ";") + id;
    return s;
}
}  // namespace

int Figure(Feat feat) {
    switch (feat) {
        case Feat::Stars: return std::max(0, GlobalVariables::currentStars);
        case Feat::Worlds: return std::clamp(GlobalVariables::numberOfWorldUnlocked, 1, GlobalVariables::kWorlds);
        default: return std::max(0, Store::Current().GetInt(TallyKey(feat), 0));
    }
}

void Tally(Feat feat, int amount) {
    // Held feats are not written here, and an amount of zero or less is ignored, so a tally cannot
    // shrink through this function; SetTally can lower one.
    if (amount <= 0 || InfoOf(feat).measure == FeatMeasure::Held) return;
    const int now = Figure(feat);
    // With 5 stored and 3 offered, a best stays 5 while a sum becomes 8. The sum is made in 64
    // bits and capped, since int overflow would be undefined.
    const int next = InfoOf(feat).measure == FeatMeasure::Best
        ? std::max(now, amount)
        : int(std::min<int64_t>(int64_t(now) + amount, INT32_MAX));
    if (next != now) Store::Current().SetInt(TallyKey(feat), next);
}

void SetTally(Feat feat, int value) {
    if (InfoOf(feat).measure == FeatMeasure::Held) return;
    Store::Current().SetInt(TallyKey(feat), std::max(0, value));
}

std::vector<Achievement> All() {
    const std::set<std::string> done = Ids(StoredKey::AchievementsDone);
    const std::set<std::string> collected = Ids(StoredKey::AchievementsCollected);
    std::vector<Achievement> list;
    for (const auto& row : GoalTables::Achievements()) {
        if (!GoalTables::Playable(row.needs)) continue;
        Achievement a;
        a.id = row.id;
        a.text = row.text;
        a.feat = row.feat;
        a.target = row.target;
        a.reward = row.reward;
        a.done = done.count(row.id) > 0;
        a.collected = a.done && collected.count(row.id) > 0;
        // An earned row shows its full target even if the figure has dropped since. Otherwise the
        // figure is capped at the target.
        a.progress = a.done ? a.target : std::min(Figure(row.feat), a.target);
        list.push_back(std::move(a));
    }
    return list;
}

int Settle() {
    std::set<std::string> done = Ids(StoredKey::AchievementsDone);
    int earned = 0;
    for (const auto& row : GoalTables::Achievements()) {
        // Testing the done list first means a row is announced once, however often its figure
        // passes the target.
        if (done.count(row.id) || !GoalTables::Playable(row.needs) || Figure(row.feat) < row.target) continue;
        done.insert(row.id);
        ++earned;
        Debug("Achievements: \"" + row.id + "\" earned");
        Progress::Announce(N_("成就达成"), row.text, row.reward);
    }
    // Without a new achievement the store is neither changed nor saved.
    if (earned == 0) return 0;
    Store::Current().SetString(StoredKey::AchievementsDone, Join(done));
    Store::Current().Save();
    return earned;
}

int Collect(const std::string& id) {
    const std::set<std::string> done = Ids(StoredKey::AchievementsDone);
    std::set<std::string> collected = Ids(StoredKey::AchievementsCollected);
    // Refuses ids not yet earned and ids already paid, so a second press on the same achievement
    // yields 0.
    if (!done.count(id) || collected.count(id)) return 0;
    for (const auto& row : GoalTables::Achievements()) {
        if (row.id != id) continue;
        collected.insert(id);
        // The id collected and its coins go into the store in one save.
        Store::Current().SetString(StoredKey::AchievementsCollected, Join(collected));
        return Wallet::Change(row.reward, "achievement \"" + id + "\" collected");
    }
    // Reached when a done id has no row in the table: nothing is paid and the id is not marked
    // collected.
    return 0;
}

bool Waiting() {
    for (const auto& a : All())
        if (a.done && !a.collected) return true;
    return false;
}

}  // namespace Achievements
