/*
 * Keeps two stored values per world: an all-time best and a text of day scores. Both entry points
 * clamp the world, parse the text through Week and take its highest score; Record also merges the
 * run in, writes both keys back and saves. Nothing is cached between calls.
 */
#include "state/TimeAttackBests.hpp"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/DayCount.hpp"
#include "state/StoredKeys.hpp"

namespace TimeAttackBests {

namespace {
std::string BestKey(int world) { return StoredKey::TimeAttackBestPrefix + std::to_string(world); }
std::string WeekKey(int world) { return StoredKey::TimeAttackWeekPrefix + std::to_string(world); }

// "day:score" entries of the last seven days up to today; others are dropped,
// and an entry that does not read is skipped with a log line.
std::map<int, int> Week(int world, int today) {
    std::map<int, int> days;
    const std::string text = Store::Current().GetString(WeekKey(world));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // After the last entry end is the text's size, so this steps past it and ends the loop.
        start = end + 1;
        const size_t colon = entry.find(':');
        char *a = nullptr, *b = nullptr;
        const long day = colon == std::string::npos ? 0 : std::strtol(entry.c_str(), &a, 10);
        const long score = colon == std::string::npos ? 0 : std::strtol(entry.c_str() + colon + 1, &b, 10);
        // Both numbers must be read whole: the first has to stop exactly at the colon, the second
        // at the end of the entry. "100:25x" leaves b on the x and is skipped.
        if (colon == std::string::npos || a != entry.c_str() + colon || !b || *b != 0 || score < 0) {
            Debug("TimeAttackBests: stored week entry \"" + entry + "\" does not read; skipped");
            continue;
        }
        // With today 100, days 94 to 100 are kept. A day listed twice keeps its higher score.
        if (day > today - kWeekDays && day <= today) days[int(day)] = std::max(days[int(day)], int(score));
    }
    return days;
}

int BestOf(const std::map<int, int>& days) {
    int best = 0;
    for (const auto& [day, score] : days) best = std::max(best, score);
    return best;
}

int World(int world) { return std::clamp(world, 1, 3); }
}  // namespace

Standing Read(int world) {
    world = World(world);
    Standing s;
    s.best = std::max(0, Store::Current().GetInt(BestKey(world), 0));
    s.weekBest = BestOf(Week(world, DayCount::Today()));
    return s;
}

Standing Record(int world, int score) {
    world = World(world);
    score = std::max(0, score);
    Store& store = Store::Current();
    const int today = DayCount::Today();
    Standing s;
    s.run = score;
    // Read before the write below, and compared strictly: with 300 stored, a run of 300 is no new
    // best, 301 is.
    const int before = std::max(0, store.GetInt(BestKey(world), 0));
    s.newBest = score > before;
    s.best = std::max(before, score);
    std::map<int, int> days = Week(world, today);
    // A day not yet in the map starts at 0. Week has dropped the days outside the window, so
    // writing the map back prunes the stored text too.
    days[today] = std::max(days[today], score);
    s.weekBest = BestOf(days);
    std::string text;
    for (const auto& [day, best] : days)
        text += (text.empty() ? "" : ";") + std::to_string(day) + ":" + std::to_string(best);
    store.SetInt(BestKey(world), s.best);
    store.SetString(WeekKey(world), text);
    store.Save();
    return s;
}

}  // namespace TimeAttackBests
