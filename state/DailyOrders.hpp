#pragma once

#include <string>
#include <vector>

#include "state/Feats.hpp"
#include "state/GoalTables.hpp"

// Today's three daily orders (easy, medium, hard), drawn from the daily table
// for the day DayCount counts, and the weekly card. The store holds the set,
// its progress and what has been paid; an order done is marked done in the
// same save that pays its coins, so a kill never pays twice nor loses one.
namespace DailyOrders {

struct Order {
    std::string id, text;
    GoalTables::Tier tier = GoalTables::Tier::Easy;
    Feat feat = Feat::Served;
    int target = 1, progress = 0, reward = 0;
    bool done = false;  // done and paid
    bool rerolled = false;  // the day's free reroll is used
    bool seen = false;  // shown on the panel since it was done
};

struct Card {
    int firstDay = 0;  // the card covers firstDay .. firstDay + 6
    int today = 0;  // 0..6 within the card
    int daysDone = 0;  // days of the card on which every daily order was done
    int marks = 0;  // bit d: day d of the card is one of them
    int daysNeeded = 0, reward = 0;
    bool paid = false;
    bool todayDone = false;
};

// Today's orders, a new set when the counted day has moved on.
std::vector<Order> Today();

// Counts a feat for today's orders (amount: how many, or the score of one go
// for a best). Orders it completes are paid, stored and announced (Progress).
void Count(Feat feat, int amount);

// Swaps order slot (0..2) for another of its tier, once a day per order and
// not once it is done. Returns whether it swapped.
bool Reroll(int slot);

// The weekly card as of today.
Card Weekly();

// An order done today that the panel has not shown yet.
bool Waiting();
// The panel shows today's orders: none waits any more.
void MarkSeen();

}  // namespace DailyOrders
