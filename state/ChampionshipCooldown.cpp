#include "state/ChampionshipCooldown.hpp"

#include <algorithm>
#include <cmath>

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

float StoredRestNow() {
    Store& store = Store::Current();
    if (!store.HasKey(StoredKey::ChefTimer)) return 0;
    float rest = store.GetFloat(StoredKey::ChefTimer);
    if (!std::isfinite(rest)) {
        Debug("ChampionshipCooldown: stored ChefTimer " + Store::Format(rest) + " is not a time; no rest is counted");
        return 0;
    }
    const std::string moment = store.GetString(StoredKey::VremeQuit);
    if (auto since = WallClock::Parse(moment)) rest -= float(WallClock::Now().ToSeconds() - since->ToSeconds());
    else
        // Without a readable moment the stored rest is kept as it stands.
        Debug("ChampionshipCooldown: stored VremeQuit \"" + moment + "\" does not parse; the stored rest is kept");
    return std::clamp(rest, 0.0f, kRestSeconds);
}

float RestStillToRun() {
    if (counting()) return std::clamp(counterTime(), 0.0f, kRestSeconds);
    return StoredRestNow();
}

void StoreRest(float rest) {
    Store& store = Store::Current();
    store.SetFloat(StoredKey::ChefTimer, rest);
    store.SetString(StoredKey::VremeQuit, WallClock::Format(WallClock::Now()));
}

}  // namespace ChampionshipCooldown
