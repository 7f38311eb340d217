/*
 * Sells the rush upgrades and reports what is owned. The Store holds one number per upgrade, the
 * level bought, under a key made from its name; names, prices and level counts come from the table
 * passed in. Equipment, Offers, Buy and Json all read that number through StoredLevel, so they
 * agree on the clamped value.
 */
#include "state/RushUpgrades.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

namespace RushUpgrades {

// Appends the name with its first letter raised, so "grill" ends the key as "Grill". Renaming an
// upgrade in the table changes its key and loses sight of the bought level.
std::string Key(std::string_view name) {
    std::string key = StoredKey::RushUpgradePrefix;
    key += name;
    // An empty name adds nothing after the prefix, so there is no letter to raise.
    if (key.size() > std::string_view(StoredKey::RushUpgradePrefix).size()) {
        char& first = key[std::string_view(StoredKey::RushUpgradePrefix).size()];
        first = char(std::toupper(static_cast<unsigned char>(first)));
    }
    return key;
}

namespace {
int StoredLevel(const RushUpgrade& u) {
    const int stored = Store::Current().GetInt(Key(u.name), 0);
    // Covers a table that now has fewer levels than were bought; the stored number itself is left
    // as it is.
    const int kept = std::clamp(stored, 0, int(u.levels.size()));
    if (kept != stored)
        Debug("RushUpgrades: stored " + Key(u.name) + " " + std::to_string(stored) + " is past its levels; using " +
              std::to_string(kept));
    return kept;
}
}  // namespace

// Keeps the table's order, because RushEquipment::Of matches levels to upgrades by index.
std::vector<int> Levels(const RushTable& table) {
    std::vector<int> levels;
    for (const RushUpgrade& u : table.upgrades) levels.push_back(StoredLevel(u));
    return levels;
}

RushEquipment Equipment(const RushTable& table) { return RushEquipment::Of(table, Levels(table)); }

std::vector<Offer> Offers(const RushTable& table) {
    std::vector<Offer> offers;
    for (const RushUpgrade& u : table.upgrades) {
        Offer o{u.name, u.label, StoredLevel(u), int(u.levels.size()), 0};
        // Levels count from 1 and the list from 0, so the owned level is also the index of the
        // next: owning 1 of 3 reads levels[1], the second. With all bought the price stays 0.
        if (o.level < o.levels) o.nextPrice = u.levels[size_t(o.level)].price;
        offers.push_back(o);
    }
    return offers;
}

Purchase Buy(std::string_view name, const RushTable& table) {
    // The balance and the levels must be the stored ones before anything is paid.
    GlobalVariables::EnsureLoaded();
    const RushUpgrade* u = table.Upgrade(name);
    if (!u) {
        Debug("RushUpgrades: no upgrade \"" + std::string(name) + "\"");
        return {Outcome::Unknown, 0, 0};
    }
    const int level = StoredLevel(*u);
    // Must precede the price lookup, which would index past the end at the top level.
    if (level >= int(u->levels.size())) return {Outcome::AllBought, level, 0};
    const int price = u->levels[size_t(level)].price;
    if (!Wallet::CanPay(price)) {
        Debug("RushUpgrades: " + u->name + " level " + std::to_string(level + 1) + " costs " + std::to_string(price) +
              ", the balance is " + std::to_string(GlobalVariables::coins));
        return {Outcome::CoinsShort, level, price};
    }
    // The level is set in memory first; the wallet's change saves it with the coins.
    Store::Current().SetInt(Key(u->name), level + 1);
    Wallet::Change(-price, "rush upgrade " + u->name + " level " + std::to_string(level + 1));
    return {Outcome::Bought, level + 1, price};
}

std::string Json(const RushTable& table) {
    GlobalVariables::EnsureLoaded();
    nlohmann::json out;
    out["coins"] = GlobalVariables::coins;
    // Set as an array up front so that a table without upgrades gives [] and not a missing entry.
    out["upgrades"] = nlohmann::json::array();
    for (const Offer& o : Offers(table))
        out["upgrades"].push_back({{"name", o.name},
                                   {"label", o.label},
                                   {"level", o.level},
                                   {"levels", o.levels},
                                   {"nextPrice", o.nextPrice}});
    return out.dump();
}

}  // namespace RushUpgrades
