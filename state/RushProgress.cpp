/*
 * Keeps the rush's progress in the Store as single numbers and comma-separated lists, one entry
 * per level. Every read holds the stored value within its range, so damaged data cannot produce an
 * index or count outside it. Record is the one writer: it updates all the values, saves once and
 * then calls the listener.
 */
#include "state/RushProgress.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/GlobalVariables.hpp"
#include "state/RushTable.hpp"
#include "state/StoredKeys.hpp"
#include "state/XmlTable.hpp"

namespace RushProgress {

namespace {
// A local static is built on first use, so a listener can be set from another file's static
// initialisation, as Progress does.
std::function<void(const RushShiftOutcome&)>& Listener() {
    static std::function<void(const RushShiftOutcome&)> listener;
    return listener;
}

// A stored list of kLevels numbers, each held within low..high; a damaged
// text keeps what still reads (with a log line) and the rest are low.
std::vector<int> ReadList(const char* key, int low, int high) {
    std::vector<int> out(kLevels, low);
    const std::string text = Store::Current().GetString(key);
    if (text.empty()) return out;
    size_t at = 0;
    int bad = 0;
    // With a range of 0..3, "3,9" gives 3, then low for the 9 (counted bad) and low for the levels
    // after it (not counted).
    for (int i = 0; i < kLevels && at <= text.size(); ++i) {
        const size_t comma = std::min(text.find(',', at), text.size());
        auto v = XmlTable::Integer(std::string_view(text).substr(at, comma - at));
        if (v && *v >= low && *v <= high) out[size_t(i)] = *v;
        else ++bad;
        // After the last item this steps past the end of the text, which ends the loop before
        // substr could throw.
        at = comma + 1;
    }
    if (bad)
        Debug("RushProgress: stored " + std::string(key) + " has " + std::to_string(bad) +
              " entries that do not read; they count as " + std::to_string(low));
    return out;
}

void WriteList(const char* key, const std::vector<int>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
    Store::Current().SetString(key, text);
}

constexpr int kMostTries = 1000000;
}  // namespace

bool Open() { return GlobalVariables::maxLevelWorld1 >= kOpensAfterCareerLevel; }

int MaxLevel() {
    const int stored = Store::Current().GetInt(StoredKey::RushMaxLevel, 1);
    return std::clamp(stored, 1, kLevels);
}

std::vector<int> AllStars() { return ReadList(StoredKey::RushStars, 0, 3); }

// Returns 0 for a level outside the list, since the index is level - 1.
int Stars(int level) {
    if (level < 1 || level > kLevels) return 0;
    return AllStars()[size_t(level - 1)];
}

int LostTries(int level) {
    if (level < 1 || level > kLevels) return 0;
    return ReadList(StoredKey::RushLostTries, 0, kMostTries)[size_t(level - 1)];
}

bool OffersEasier(int level) { return LostTries(level) >= RushTable::Get().easierAfter; }

int BestCombo() { return std::max(0, Store::Current().GetInt(StoredKey::RushBestCombo, 0)); }

int BurntPatties() { return std::max(0, Store::Current().GetInt(StoredKey::RushBurntPatties, 0)); }

void Record(const RushShiftOutcome& o) {
    if (o.level < 1 || o.level > kLevels) {
        Debug("RushProgress: no rush level " + std::to_string(o.level) + " to record");
        return;
    }
    Store& store = Store::Current();
    const size_t i = size_t(o.level - 1);
    auto stars = AllStars();
    stars[i] = std::max(stars[i], std::clamp(o.stars, 0, 3));
    WriteList(StoredKey::RushStars, stars);
    auto tries = ReadList(StoredKey::RushLostTries, 0, kMostTries);
    // A win resets the count, so the easier shift has to be earned again; a loss adds one up to
    // the cap.
    tries[i] = o.stars > 0 ? 0 : std::min(tries[i] + 1, kMostTries);
    WriteList(StoredKey::RushLostTries, tries);
    // Only ever raises the stored level: winning 4 with 4 open stores 5, while replaying 2 changes
    // nothing.
    if (o.stars > 0 && o.level < kLevels && MaxLevel() < o.level + 1)
        store.SetInt(StoredKey::RushMaxLevel, o.level + 1);
    if (o.bestCombo > BestCombo()) store.SetInt(StoredKey::RushBestCombo, o.bestCombo);
    store.SetInt(StoredKey::RushBurntPatties, std::min(BurntPatties() + std::max(0, o.burnt), kMostTries));
    store.Save();
    // Runs after the save, so a listener that reads the progress finds this shift already in it.
    if (Listener()) Listener()(o);
}

void SetListener(std::function<void(const RushShiftOutcome&)> listener) { Listener() = std::move(listener); }

}  // namespace RushProgress
