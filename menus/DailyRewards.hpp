#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/WallClock.hpp"

class Text;

// The main menu's daily reward pop-up ("DailyReward"): a six-day streak that
// advances on the calendar day after the last visit.
class DailyRewards : public Component {
public:
    // Coins by streak day (index = day, 1 to 6).
    static std::vector<int> DailyRewardAmount;
    // The streak day 1 to 6 (0 before the first reward); stored as "LevelReward".
    static int LevelReward;
    // The calendar day (YYYY-MM-DD) of the last visit this process counted, so
    // that coming back to the menu cannot count the same reference twice.
    static std::string checkedDay;

    bool rewardCompleted = false;
    DateTime quitTime;
    std::string lastPlayDate;
    std::string timeQuitString;
    std::string enterDay, enterMonth, enterYear;
    std::string quitDay, quitMonth, quitYear;

    Text* moneyText() const;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Collect();
    void TakeReward();
    void TakeSixthReward();
    void HideAfterSixtDay();
    // Marks day dayNumber as today's, and the days before it as collected.
    void SetActiveDay(int dayNumber);
    // The pop-up is in front: arrived and not yet collected, or still leaving.
    bool Showing() const;

    enum class Visit { SameDay, NextDay, Restart };
    // How today stands against the reference day of the last pause or quit.
    static Visit Classify(const DateTime& today, const DateTime& reference);

private:
    void DailyCheck();
    void NextDay();
    void Restart();
    void StoreQuitTime();
    uint64_t moneyTextId_ = 0;
    bool shown_ = false;
};
