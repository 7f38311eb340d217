#include "state/ChampionshipCooldown.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"
#include "state/StoredKeys.hpp"

namespace ChampionshipCooldown {

float& counterTime() {
    static float seconds = 0;
    return seconds;
}

bool& counting() {
    static bool live = false;
    return live;
}

namespace {
// The UTC seconds stored with the moment text, when they were written with
// this very text (a version that wrote only "VremeQuit" leaves stale ones).
std::optional<int64_t> UtcMoment(const Store& store, const std::string& moment) {
    const std::string utc = store.GetString(StoredKey::VremeQuitUtc);
    const size_t blank = utc.find(' ');
    if (blank == std::string::npos || utc.substr(blank + 1) != moment) return std::nullopt;
    int64_t seconds = 0;
    auto [end, ec] = std::from_chars(utc.data(), utc.data() + blank, seconds);
    if (ec != std::errc() || end != utc.data() + blank) return std::nullopt;
    return seconds;
}
}  // namespace

float StoredRestNow() {
    Store& store = Store::Current();
    if (!store.HasKey(StoredKey::ChefTimer)) return 0;
    float rest = store.GetFloat(StoredKey::ChefTimer);
    if (!std::isfinite(rest)) {
        Debug("ChampionshipCooldown: stored ChefTimer " + Store::Format(rest) + " is not a time; no rest is counted");
        return 0;
    }
    const std::string moment = store.GetString(StoredKey::VremeQuit);
    std::optional<int64_t> elapsed;
    if (auto utc = UtcMoment(store, moment)) elapsed = WallClock::UtcNow().ToSeconds() - *utc;
    else if (auto since = WallClock::Parse(moment)) elapsed = WallClock::Now().ToSeconds() - since->ToSeconds();
    if (elapsed) rest -= float(std::max<int64_t>(*elapsed, 0));
    else
        // Without a readable moment the stored rest is kept as it stands.
        Debug("ChampionshipCooldown: stored VremeQuit \"" + moment + "\" does not parse; the stored rest is kept");
    return std::clamp(rest, 0.0f, kRestSeconds);
}

double& lastCounted() {
    static double at = 0;
    return at;
}

float RestStillToRun() {
    if (counting()) {
        // Up to a second between ticks is the tick's own; more is time the
        // process was stopped or the machine slept, which the tick will take.
        const double away = lastCounted() > 0 ? std::max(0.0, WallClock::RealSeconds() - lastCounted() - 1) : 0.0;
        return std::clamp(float(double(counterTime()) - away), 0.0f, kRestSeconds);
    }
    return StoredRestNow();
}

void StoreRest(float rest) {
    Store& store = Store::Current();
    const std::string moment = WallClock::Format(WallClock::Now());
    store.SetFloat(StoredKey::ChefTimer, rest);
    store.SetString(StoredKey::VremeQuit, moment);
    store.SetString(StoredKey::VremeQuitUtc, std::to_string(WallClock::UtcNow().ToSeconds()) + " " + moment);
}

}  // namespace ChampionshipCooldown
