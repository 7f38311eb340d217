#pragma once

#include "engine/Component.hpp"

// The achievements panel "PopUpAchievements": every achievement of the table,
// done and not, five to a row, each with its progress bar and coins. The
// cards are made from the scene's AchievementCard template.
class AchievementsPanel : public Component {
public:
    static constexpr int kColumns = 5;

    void Start() override { Refresh(); }
    void Refresh();
    // The collect button of card 1.. (in the table's order).
    void Collect(int card);

private:
    void MakeCards(int count);
    int made_ = -1;
};
