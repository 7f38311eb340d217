/*
 * Fills the upgrade pop-up from RushUpgrades and carries out purchases. Refresh makes the rows on
 * its first run and afterwards finds them by name, Upgrade0 upward, so one index ties together a
 * row, its offer, its RushTable entry and the slot its button passes to Buy. A purchase ends in
 * another Refresh, except when coins are short and the menu manager shows the refusal instead.
 */
#include "menus/RushShop.hpp"

#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/RushUpgrades.hpp"

BURGER_COMPONENT(RushShop) {
    b.Operation("Refresh", &RushShop::Refresh);
    // The row buttons made in MakeRows name this operation as text, so both strings must change
    // together.
    b.Operation("Buy", &RushShop::Buy);
}

namespace {
constexpr const char* kRowsHolder = "AnimationHolder/Body/RowsHolder";
constexpr const char* kBalance = "AnimationHolder/Body/HeaderHolder/Coins/Amount";
constexpr const char* kRowTemplate = "RushShopRow";
constexpr float kRowStep = 150;
}  // namespace

void RushShop::MakeRows() {
    // Set before the holder is looked up, so the rows are attempted once and later refreshes
    // cannot add a second set.
    madeRows_ = true;
    GameObject* holder = FindIn(gameObject(), kRowsHolder);
    if (!holder) return;
    const auto offers = RushUpgrades::Offers();
    // Centres the rows around 0: three offers give a top of 150 and rows at 150, 0 and -150. The
    // cast to int comes before the subtraction, as an unsigned size of 0 would wrap.
    const float top = kRowStep * float(int(offers.size()) - 1) / 2;
    for (int i = 0; i < int(offers.size()); ++i) {
        GameObject* row = Engine::Current().Instantiate(kRowTemplate, holder);
        if (!row) return;
        row->Rename("Upgrade" + std::to_string(i));
        row->rect.anchoredPosition = {0, top - kRowStep * float(i)};
        if (auto* button = Get<Button>(FindIn(row, "Buy")))
            button->onClick.push_back({gameObject()->Path(), "RushShop", "Buy", std::to_string(i)});
    }
}

void RushShop::Refresh() {
    if (!madeRows_) MakeRows();
    const auto offers = RushUpgrades::Offers();
    const auto& table = RushTable::Get();
    GameObject* holder = FindIn(gameObject(), kRowsHolder);
    for (int i = 0; i < int(offers.size()); ++i) {
        GameObject* row = FindIn(holder, "Upgrade" + std::to_string(i));
        if (!row) continue;
        const auto& o = offers[size_t(i)];
        SetLabel(FindIn(row, "Name"), o.label);
        // The description comes from the table, not the offer, so this needs both lists in the
        // same order and the table at least as long.
        SetLabel(FindIn(row, "About"), table.upgrades[size_t(i)].about);
        SetLabel(FindIn(row, "Level"),
                 Languages::Fill(N_("等级 {}/{}"), {std::to_string(o.level), std::to_string(o.levels)}));
        // A next price of 0 means there is no further level to buy, so the Full object takes the
        // button's place.
        const bool more = o.nextPrice > 0;
        SetActive(FindIn(row, "Buy"), more);
        SetActive(FindIn(row, "Full"), !more);
        if (more) SetLabel(FindIn(row, "Buy/Price"), std::to_string(o.nextPrice));
    }
    SetLabel(FindIn(gameObject(), kBalance), std::to_string(GlobalVariables::coins));
}

void RushShop::Buy(int slot) {
    const auto offers = RushUpgrades::Offers();
    // The slot arrives from a button's text argument and is checked before it indexes the offers,
    // which are read afresh on each tap.
    if (slot < 0 || slot >= int(offers.size())) return;
    const auto bought = RushUpgrades::Buy(offers[size_t(slot)].name);
    if (bought.outcome == RushUpgrades::Outcome::CoinsShort) {
        if (auto* menus = MenuManager::OnCanvas()) menus->RefuseForCoins(bought.price);
        return;
    }
    if (bought.outcome == RushUpgrades::Outcome::Bought) {
        SoundManager::Do(&SoundManager::Play_Coins);
        if (auto* menus = MenuManager::OnCanvas()) menus->ShowBalance();
    }
    Refresh();
}
