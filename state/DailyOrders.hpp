#pragma once

#include <string>
#include <vector>

#include "state/Feats.hpp"
#include "state/GoalTables.hpp"

// Today's three daily orders (easy, medium, hard), drawn from the daily table
// for the day DayCount counts, and the weekly card. The store holds the set,
// its progress and what has been paid. An order done is stored done at once
// and waits to be collected on the panel; collecting marks it collected in the
// same save that pays its coins, so a kill never pays twice nor loses one.
namespace DailyOrders {

struct Order {
    std::string id, text;
    GoalTables::Tier tier = GoalTables::Tier::Easy;
    Feat feat = Feat::Served;
    int target = 1, progress = 0, reward = 0;
    bool done = false;  // its target reached (stored at once)
    bool rerolled = false;  // the day's free reroll is used
    bool collected = false;  // its coins paid
};

struct Card {
    int firstDay = 0;  // the card covers firstDay .. firstDay + 6
    int today = 0;  // 0..6 within the card
    int daysDone = 0;  // days of the card on which every daily order was done
    int marks = 0;  // bit d: day d of the card is one of them
    int daysNeeded = 0, reward = 0;
    bool paid = false;
    bool todayDone = false;
    // Enough days marked: the card's coins wait to be collected (until paid).
    bool complete() const { return daysNeeded > 0 && daysDone >= daysNeeded; }
};

// Today's orders, a new set when the counted day has moved on.
std::vector<Order> Today();

// Counts a feat for today's orders (amount: how many, or the score of one go
// for a best). Orders it completes are stored done and announced (Progress).
void Count(Feat feat, int amount);

// Pays a done order of slot 0..2 (once). Returns the coins paid.
int Collect(int slot);
// Pays the weekly card once it is complete (once). Returns the coins paid.
int CollectWeekly();

// Swaps order slot (0..2) for another of its tier, once a day per order and
// not once it is done. Returns whether it swapped.
bool Reroll(int slot);

// The weekly card as of today.
Card Weekly();

// An order done today, or the weekly card, waiting to be collected.
bool Waiting();

}  // namespace DailyOrders
