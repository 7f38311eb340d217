#include "state/ChampionshipCooldown.hpp"

#include "engine/Store.hpp"
#include "engine/WallClock.hpp"
#include "state/StoredKeys.hpp"

namespace ChampionshipCooldown {

float& counterTime() {
    static float seconds = 0;
    return seconds;
}

float RestStillToRun() {
    if (counterTime() > 0) return counterTime();
    Store& store = Store::Current();
    if (!store.HasKey(StoredKey::ChefTimer)) return 0;
    float rest = store.GetFloat(StoredKey::ChefTimer);
    // Without a readable moment the stored rest is kept as it stands.
    if (auto since = WallClock::Parse(store.GetString(StoredKey::VremeQuit)))
        rest -= float(WallClock::Now().ToSeconds() - since->ToSeconds());
    return rest > 0 ? rest : 0;
}

}  // namespace ChampionshipCooldown
