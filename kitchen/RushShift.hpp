#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "state/Countdown.hpp"
#include "state/RushEquipment.hpp"
#include "state/RushProgress.hpp"
#include "state/RushTable.hpp"

// One rush shift: several stools, a door queue, a grill and a warming tray,
// played by plain rules without a scene. Taps return a verdict and Tick
// advances game time; what happened (for the screen to show) is read from
// TakeEvents. The kitchen holds one and plays the verdicts on screen; a test
// or the simulated player plays it directly.
//
// Ingredient ids 1..14 as in the kitchen (1 lower bun, 2 upper bun, 3 the
// patty, cooked on the grill from the grill's level on), side dishes 1..4.
class RushShift {
public:
    static constexpr int kPatty = 3;

    struct Setup {
        int level = 1;
        bool easier = false;  // the easier shift offered after lost tries
        RushEquipment equipment;
        uint64_t seed = 1;
    };

    enum class Kind { Regular, Hurried, Easygoing };
    enum class Slot { Empty, Cooking, Done, Burnt };

    // What a tap did.
    enum class Verdict {
        Refused,  // nothing to do: no customer selected, no free slot, a closed stool
        Wrong,  // not what the selected order needs: a second off, the combo broken
        Selected,
        Placed,  // on the selected plate
        Served,  // the plate was complete: paid, the customer leaves a tip
        Cooking,  // a patty went on the grill
        Kept,  // a done patty went to the warming tray
        Binned,  // a burnt patty thrown out
        Collected,  // a tip paid
    };

    struct Customer {
        Kind kind = Kind::Regular;
        std::vector<int> burger;  // bottom first; empty when only sides are ordered
        std::vector<int> sides;
        int burgerBuilt = 0;  // burger items on the plate
        std::vector<int> sidesServed;
        Countdown patience;
        // How many of the order's items are on the plate.
        int Built() const { return burgerBuilt + int(sidesServed.size()); }
        int Items() const { return int(burger.size() + sides.size()); }
        // The burger item due next, or 0.
        int Due() const { return burgerBuilt < int(burger.size()) ? burger[size_t(burgerBuilt)] : 0; }
    };

    struct Counter {
        bool open = false;  // the stool takes customers now
        bool seated = false;  // a customer sits here (customer is theirs)
        Customer customer;
        // A tip left on the stool: the stool is closed until it is collected.
        bool tipWaiting = false;
        int tipValue = 0;  // as left
        float tipSeconds = 0;  // since it was left
        int TipNow(const RushTable& t) const;
    };

    struct GrillSlot {
        Slot state = Slot::Empty;
        float seconds = 0;  // in that state
    };

    struct Event {
        enum class Type {
            Arrived,  // counter: a new customer sat down
            SteppedUp,  // counter: the front of the queue sat down
            Queued,  // joined the door queue
            PassedBy,  // the queue was full
            Served,  // counter, coins: the meal and its combo
            Walkout,  // counter (-1: left the queue)
            WrongTap,  // counter
            PattyDone,  // slot
            PattyBurnt,  // slot
            Binned,  // slot, coins paid
            TrayExpired,  // place
            TipLeft,  // counter, coins (its value)
            TipCollected,  // counter, coins
            ComboBroken,
            StoolOpened,  // counter
            StoolClosed,  // counter
            Finished,
        };
        Type type;
        int counter = -1;
        int slot = -1;
        int coins = 0;
    };

    struct Result {
        int level = 1;
        bool easier = false;
        int score = 0;
        int meals = 0;  // coins from meals
        int tips = 0;
        int combos = 0;  // coins from the combo
        int binned = 0;  // coins paid for burnt patties
        int served = 0;
        int walkouts = 0;
        int passedBy = 0;
        int wrongTaps = 0;
        int burnt = 0;
        int bestCombo = 0;
        int stars = 0;
    };

    RushShift(const RushTable& table, const Setup& setup);

    // Game time passes (the kitchen does not call it while the shift is held).
    void Tick(float seconds);

    Verdict Select(int counter);
    Verdict TapIngredient(int id);
    Verdict TapSide(int id);
    // Puts a raw patty on a free grill slot.
    Verdict TapPatty();
    // A done patty goes on the selected plate when its order needs one now,
    // else to a free tray place; a burnt one is binned.
    Verdict TapGrillSlot(int slot);
    Verdict TapTrayPlace(int place);
    Verdict Bin(int slot);
    Verdict CollectTip(int counter);

    // What happened since the last call, in order.
    std::vector<Event> TakeEvents();

    // ---- Reading the shift.
    const RushTable& table() const { return table_; }
    const RushLevelRules& rules() const { return rules_; }
    int level() const { return setup_.level; }
    bool easier() const { return setup_.easier; }
    bool hasGrill() const { return setup_.level >= table_.grillFrom; }
    bool hasTray() const { return setup_.level >= table_.trayFrom; }
    const std::vector<Counter>& counters() const { return counters_; }
    int selected() const { return selected_; }  // -1: none
    // The door queue, front first: each waiting customer's patience.
    const std::vector<Customer>& queue() const { return queue_; }
    const std::vector<GrillSlot>& grill() const { return grill_; }
    // Each kept patty's seconds left.
    const std::vector<float>& tray() const { return tray_; }
    int trayPlaces() const { return trayPlaces_; }
    float goodSeconds() const { return good_; }
    const Countdown& clock() const { return clock_; }
    int score() const { return result_.score; }
    int combo() const { return combo_; }  // serves in the current streak
    int comboBonus() const;  // what the next serve adds
    bool finished() const { return finished_; }
    // The goals of this shift (lower on the easier shift).
    int goal(int stars) const;
    // The shift so far; final once finished().
    const Result& result() const { return result_; }
    // What the stored progress keeps of the shift (RushProgress::Record).
    RushShiftOutcome Outcome() const;

private:
    void Emit(Event::Type type, int counter = -1, int slot = -1, int coins = 0);
    void Arrive();
    void Seat(int counter, Customer c, bool fromQueue);
    void FillStools();
    void Leave(int counter);
    void BreakCombo();
    void WrongTap();
    Verdict PlacePatty();
    Verdict AfterPlaced();
    void Serve(int counter);
    void SelectNeediest();
    void UpdateStools();
    void Finish();
    Customer NewCustomer();
    float Uniform(float a, float b);
    int Between(int a, int b);  // a..b included
    float NextGap();
    bool ThirdStoolOpen() const;

    const RushTable& table_;
    RushLevelRules rules_;
    Setup setup_;
    std::mt19937_64 rng_;
    Countdown clock_;
    std::vector<Counter> counters_;
    std::vector<Customer> queue_;
    std::vector<GrillSlot> grill_;
    std::vector<float> tray_;
    int trayPlaces_ = 0;
    float trayKeeps_ = 0;
    float good_ = 0;
    float nextArrival_ = 0;
    int selected_ = -1;
    int combo_ = 0;
    bool finished_ = false;
    std::vector<Event> events_;
    Result result_;
};
