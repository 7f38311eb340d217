#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rush's numbers, read from the table resource "Rush/Rush": what every
// shift shares, one record per level, and the upgrades with their levels and
// prices. A table that does not read whole keeps the built-in numbers (with
// a log line naming the file and the reason): a shift is always playable.
struct RushLevelRules {
    int level = 1;
    int goal = 60;  // one star, and the next level opens
    int goal2 = 80;
    int goal3 = 100;  // three stars with at most threeStarWalkouts walkouts
    float arrival = 13;  // seconds between arrivals, on average
    float patience = 40;  // seconds a seated customer waits
    int fewestItems = 3;  // burger items, buns included
    int mostItems = 4;
    int mostSides = 0;
    int mostPatties = 1;
    int ingredients = 5;  // the first n ingredient ids are offered
    int tip = 3;  // a tip served at once, before the kind and the jar
};

// One level of an upgrade: what it adds over no upgrade at all (not over the
// level before), and its price.
struct RushUpgradeLevel {
    int price = 0;
    float goodSeconds = 0;  // grill: a done patty stays good longer
    int grillSlots = 0;  // grill: slots added
    int trayPlaces = 0;  // tray: places in all (0: the tray's own)
    float traySeconds = 0;  // tray: seconds a patty keeps (0: the tray's own)
    float patience = 0;  // stools: share added to every patience
    float tips = 0;  // tip jar: share added to every tip
    float collectSeconds = 0;  // tip jar: tips collect themselves after this (0: never)
    float mealShare = 0;  // sauce: share added to what a meal pays
};

struct RushUpgrade {
    std::string name;  // "grill", "tray", "stools", "tipjar", "sauce"
    std::string label;  // the shop's name for it
    std::string about;  // what it does, as the shop says
    std::vector<RushUpgradeLevel> levels;
};

struct RushTable {
    float shiftSeconds = 120;
    float quietEnd = 12;  // no arrivals in the last seconds
    float arrivalJitter = 0.25f;  // each gap is the level's within this share
    float peakArrival = 0.8f;  // gaps in the middle third are this share
    int queuePlaces = 3;
    float queuePatience = 1.6f;  // the door queue waits this share of the stool's patience
    float wrongTapSeconds = 1;
    float coinsPerItem = 2;  // a meal pays this for each item, rounded
    float tipDecayEvery = 3;
    float tipDecayShare = 0.1f;
    float tipFloorShare = 0.5f;
    int comboMost = 4;
    int threeStarWalkouts = 1;
    float hurriedShare = 1.0f / 7, hurriedPatience = 0.75f, hurriedTip = 1.5f;
    float easygoingShare = 1.0f / 7, easygoingPatience = 1.35f, easygoingTip = 0.8f;
    int grillFrom = 3;
    int grillSlots = 2;
    float cookSeconds = 4;
    // Seconds a done patty stays good: goodSeconds[i] from level goodFrom[i] on.
    std::vector<int> goodFrom{3, 5, 10};
    std::vector<float> goodSeconds{5, 4, 3};
    int binCost = 2;
    int trayFrom = 8;
    int trayPlaces = 2;
    float traySeconds = 25;
    int thirdStoolFrom = 5;  // for the middle third of the shift
    int thirdStoolAlways = 10;
    int easierAfter = 3;  // lost tries before the easier shift is offered
    float easierPatience = 1.3f, easierArrival = 1.25f, easierGoal = 0.75f;
    std::vector<RushLevelRules> levels;
    std::vector<RushUpgrade> upgrades;

    static constexpr const char* kResource = "Rush/Rush";
    // The table of the game's data, read on first use.
    static const RushTable& Get();
    // Reads a table text; on any fault logs why (with file) and returns false,
    // leaving out untouched.
    static bool Parse(std::string_view xml, std::string_view file, RushTable& out);

    int LevelCount() const { return int(levels.size()); }
    // The record of level n, or the nearest one (logged) outside the table.
    const RushLevelRules& Level(int n) const;
    const RushUpgrade* Upgrade(std::string_view name) const;
    float GoodSeconds(int level) const;
};
