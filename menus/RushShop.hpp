#pragma once

#include <string>

#include "engine/Component.hpp"

// The rush's upgrade shop "PopUpRushShop": one row per upgrade of the rush's
// table (made from the scene's RushShopRow template the first time it is
// filled) with its name, what it does, the level bought and the next price.
// A buy goes through RushUpgrades (the wallet and the level in one save); a
// balance short of the price gets the usual refusal message.
class RushShop : public Component {
public:
    void Start() override { Refresh(); }
    // Fills every row and the balance.
    void Refresh();
    // The buy button of row slot.
    void Buy(int slot);

private:
    void MakeRows();
    bool madeRows_ = false;
};
