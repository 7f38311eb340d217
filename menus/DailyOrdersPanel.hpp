#pragma once

#include "engine/Component.hpp"

// The daily orders panel "PopUpDailyOrders": today's three orders with their
// progress bars, rewards and free rerolls, and the weekly card. It makes its
// rows from the scene's DailyOrderRow template the first time it is filled,
// and fills them again while it is open (a new day may come meanwhile).
class DailyOrdersPanel : public Component {
public:
    // Seconds between two fillings while the panel is open.
    static constexpr float kRefreshSeconds = 0.5f;

    void Start() override { Refresh(); }
    void Update() override;
    // Fills the rows and the card; the orders shown are no longer waiting.
    void Refresh();
    // The reroll and collect buttons of row slot, and the weekly card's.
    void Reroll(int slot);
    void Collect(int slot);
    void CollectWeekly();

private:
    void MakeRows();
    float sinceRefresh_ = 0;
    bool madeRows_ = false;
};
