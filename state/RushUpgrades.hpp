#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/RushEquipment.hpp"
#include "state/RushTable.hpp"

// The rush's lasting equipment: each upgrade's level, kept in the store, and
// buying the next level through the wallet. The level and the coins are
// written in one save, so a game killed at any moment keeps both or neither.
namespace RushUpgrades {

// The stored key of an upgrade ("rushGrill" for "grill").
std::string Key(std::string_view name);
// The stored level of each upgrade of the table, in its order (held within
// the upgrade's levels, with a log line for a stored value past them).
std::vector<int> Levels(const RushTable& table = RushTable::Get());
RushEquipment Equipment(const RushTable& table = RushTable::Get());

struct Offer {
    std::string name, label;
    int level = 0;  // bought
    int levels = 0;  // in all
    int nextPrice = 0;  // 0 when every level is bought
};
std::vector<Offer> Offers(const RushTable& table = RushTable::Get());

enum class Outcome { Bought, Unknown, AllBought, CoinsShort };
struct Purchase {
    Outcome outcome = Outcome::Unknown;
    int level = 0;  // the upgrade's level after the purchase
    int price = 0;  // of the level asked for
};
// Buys the next level of the upgrade named; coins short, an unknown name or a
// top level already bought change nothing.
Purchase Buy(std::string_view name, const RushTable& table = RushTable::Get());

// The levels and next prices as one line of JSON:
// {"coins":N,"upgrades":[{"name":"grill","label":"…","level":1,"levels":4,"nextPrice":220},…]}
std::string Json(const RushTable& table = RushTable::Get());

}  // namespace RushUpgrades
