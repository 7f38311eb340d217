/*
 * Runs a shift as a state machine over stools, a door queue, grill slots and tray places, driven
 * by Tick for time and by taps for the player. Arrivals sit down or queue, placed items fill the
 * selected order, and a full plate is paid, frees the seat and leaves a tip that blocks the stool
 * until it is collected. Tick and the taps share the score, the combo and the selected stool, and
 * append to one event list that TakeEvents empties. Once the clock runs out the stars are set, and
 * further ticks and taps change nothing.
 */
#include "kitchen/RushShift.hpp"

#include <algorithm>
#include <cmath>

#include "state/GameModes.hpp"

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;
// UpdateStools and the constructor address the third stool as index 2, so this must stay at least
// 3.
constexpr int kStools = 3;
}  // namespace

// Loses value in whole steps, not smoothly. With a tip of 10, a step every 5 seconds and a decay
// share of 0.1, 12 seconds make 2 steps, a share of 0.8 and 8 coins. The share stops at
// tipFloorShare, and a waiting tip pays at least 1 coin.
int RushShift::Counter::TipNow(const RushTable& t) const {
    if (!tipWaiting) return 0;
    const int steps = t.tipDecayEvery > 0 ? int(tipSeconds / t.tipDecayEvery) : 0;
    const float share = std::max(t.tipFloorShare, 1.0f - t.tipDecayShare * float(steps));
    return std::max(1, int(std::lround(float(tipValue) * share)));
}

// Keeps a reference to the table, which must therefore outlive the shift. The rules are looked up
// first and the level is then taken from them, so that the level checks and the rules agree.
RushShift::RushShift(const RushTable& table, const Setup& setup)
    : table_(table), rules_(table.Level(setup.level)), setup_(setup), rng_(setup.seed) {
    setup_.level = rules_.level;
    result_.level = setup_.level;
    result_.easier = setup_.easier;
    clock_.Restart(table_.shiftSeconds);
    counters_.resize(kStools);
    counters_[0].open = counters_[1].open = true;
    counters_[2].open = setup_.level >= table_.thirdStoolAlways;
    if (hasGrill()) grill_.resize(size_t(std::max(1, table_.grillSlots + setup_.equipment.grillSlots)));
    good_ = table_.GoodSeconds(setup_.level) + setup_.equipment.goodSeconds;
    trayPlaces_ = hasTray() ? std::max(table_.trayPlaces, setup_.equipment.trayPlaces) : 0;
    trayKeeps_ = std::max(table_.traySeconds, setup_.equipment.traySeconds);
    // The first customer is drawn here, so the rules, the clock and the stools must be set before
    // this. The next one follows after half a normal gap.
    Arrive();
    nextArrival_ = NextGap() * 0.5f;
}

float RushShift::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

// An empty or reversed range gives a without a draw, since uniform_int_distribution requires a <=
// b.
int RushShift::Between(int a, int b) { return b <= a ? a : std::uniform_int_distribution<int>(a, b)(rng_); }

// Between thirdStoolFrom and thirdStoolAlways the stool opens for the middle third of the shift:
// of 120 seconds, from 40 up to but not including 80.
bool RushShift::ThirdStoolOpen() const {
    if (setup_.level >= table_.thirdStoolAlways) return true;
    if (setup_.level < table_.thirdStoolFrom) return false;
    const float elapsed = clock_.length - clock_.left;
    return elapsed >= clock_.length / 3 && elapsed < clock_.length * 2 / 3;
}

float RushShift::NextGap() {
    float gap = rules_.arrival * Uniform(1 - table_.arrivalJitter, 1 + table_.arrivalJitter);
    if (setup_.level >= table_.thirdStoolFrom && setup_.level < table_.thirdStoolAlways && ThirdStoolOpen())
        gap *= table_.peakArrival;
    if (setup_.easier) gap *= table_.easierArrival;
    return gap;
}

// The easier shift has a single goal, scaled from the one-star goal whatever stars is passed: 200
// with a factor of 0.7 gives 140.
int RushShift::goal(int stars) const {
    const int g = stars <= 1 ? rules_.goal : stars == 2 ? rules_.goal2 : rules_.goal3;
    return setup_.easier ? int(std::lround(float(rules_.goal) * table_.easierGoal)) : g;
}

int RushShift::comboBonus() const { return std::min(combo_, table_.comboMost); }

void RushShift::Emit(Event::Type type, int counter, int slot, int coins) {
    events_.push_back({type, counter, slot, coins});
}

std::vector<RushShift::Event> RushShift::TakeEvents() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

// Every draw here advances the shared generator, so adding or reordering draws changes the
// customers that a given seed produces.
RushShift::Customer RushShift::NewCustomer() {
    Customer c;
    const float roll = Uniform(0, 1);
    float patience = rules_.patience * (1 + setup_.equipment.patience);
    // One roll picks the kind. With shares of 0.2 and 0.3, a roll of 0.1 is hurried, 0.4 is
    // easygoing and 0.8 is regular.
    if (roll < table_.hurriedShare) {
        c.kind = Kind::Hurried;
        patience *= table_.hurriedPatience;
    } else if (roll < table_.hurriedShare + table_.easygoingShare) {
        c.kind = Kind::Easygoing;
        patience *= table_.easygoingPatience;
    }
    if (setup_.easier) patience *= table_.easierPatience;
    c.patience.Restart(patience);

    const int items = Between(rules_.fewestItems, rules_.mostItems);
    const int sides = Between(0, std::min(rules_.mostSides, KitchenIds::SideDishes));
    // The two buns count as items, so a burger needs at least 3; below that burger stays empty and
    // Due() returns 0. With 6 items there are 4 fillings; if 2 are patties, the other 2 are split
    // at random below and above them.
    if (items >= 3) {
        const int fillings = items - 2;
        const int patties = std::min(Between(1, std::max(1, rules_.mostPatties)), fillings);
        // The patties lie together; the other fillings are drawn around them,
        // never the same twice in a row.
        const int others = fillings - patties;
        const int below = Between(0, others);
        const int unlocked = std::clamp(rules_.ingredients, 4, KitchenIds::Ingredients);
        int last = kLowerBun;
        auto filling = [&] {
            int id;
            // The second condition ends the loop when just one filling is unlocked, as a different
            // id could then never be drawn.
            do id = Between(kPatty + 1, unlocked);
            while (id == last && unlocked > kPatty + 1);
            last = id;
            return id;
        };
        c.burger.push_back(kLowerBun);
        for (int i = 0; i < below; ++i) c.burger.push_back(filling());
        for (int i = 0; i < patties; ++i) c.burger.push_back(kPatty);
        // The patties separate the two groups, so the first filling above them may repeat the last
        // one below.
        last = kPatty;
        for (int i = below; i < others; ++i) c.burger.push_back(filling());
        c.burger.push_back(kUpperBun);
    }
    std::vector<int> offered;
    for (int s = 1; s <= KitchenIds::SideDishes; ++s) offered.push_back(s);
    for (int i = 0; i < sides; ++i) {
        // Picked sides are removed from the offer, so an order has no side twice.
        const int pick = Between(0, int(offered.size()) - 1);
        c.sides.push_back(offered[size_t(pick)]);
        offered.erase(offered.begin() + pick);
    }
    return c;
}

void RushShift::Seat(int counter, Customer c, bool fromQueue) {
    Counter& k = counters_[size_t(counter)];
    k.customer = std::move(c);
    k.seated = true;
    Emit(fromQueue ? Event::Type::SteppedUp : Event::Type::Arrived, counter);
    if (selected_ < 0) selected_ = counter;
}

// Runs after anything that may free a stool: at the end of a tick's updates and when a tip is
// collected. A waiting tip keeps its stool blocked.
void RushShift::FillStools() {
    for (int i = 0; i < int(counters_.size()) && !queue_.empty(); ++i) {
        Counter& k = counters_[size_t(i)];
        if (!k.open || k.seated || k.tipWaiting) continue;
        // A customer stepping up from the door gets the stool's full patience.
        Customer c = std::move(queue_.front());
        queue_.erase(queue_.begin());
        // Undoes the factor that Arrive applied and refills the countdown: 40 seconds with a
        // factor of 1.5 wait as 60 at the door and become 40 again here.
        c.patience.Restart(c.patience.length / table_.queuePatience);
        Seat(i, std::move(c), true);
    }
}

void RushShift::Arrive() {
    Customer c = NewCustomer();
    for (int i = 0; i < int(counters_.size()); ++i) {
        const Counter& k = counters_[size_t(i)];
        // A newcomer sits down directly only when nobody is queued, so the queue is not overtaken.
        if (k.open && !k.seated && !k.tipWaiting && queue_.empty()) {
            Seat(i, std::move(c), false);
            return;
        }
    }
    if (int(queue_.size()) >= table_.queuePlaces) {
        ++result_.passedBy;
        Emit(Event::Type::PassedBy);
        return;
    }
    c.patience.Restart(c.patience.length * table_.queuePatience);
    queue_.push_back(std::move(c));
    Emit(Event::Type::Queued);
}

void RushShift::BreakCombo() {
    if (combo_ > 0) Emit(Event::Type::ComboBroken);
    combo_ = 0;
}

// Clears the seat but leaves any tip on the stool alone. If the selected customer goes, the
// selection moves on, which keeps selected_ either at -1 or on a seated customer; the taps index
// counters_ by it.
void RushShift::Leave(int counter) {
    Counter& k = counters_[size_t(counter)];
    k.seated = false;
    k.customer = {};
    if (selected_ == counter) {
        selected_ = -1;
        SelectNeediest();
    }
}

// Compares seconds left, not the share of patience left. On a tie the lower stool wins, and with
// nobody seated the result is -1.
void RushShift::SelectNeediest() {
    int best = -1;
    for (int i = 0; i < int(counters_.size()); ++i) {
        const Counter& k = counters_[size_t(i)];
        if (k.seated && (best < 0 || k.customer.patience.left < counters_[size_t(best)].customer.patience.left))
            best = i;
    }
    selected_ = best;
}

// Closing changes the open flag alone: a customer already seated stays, can still be served and
// keeps losing patience, while new ones are no longer seated there.
void RushShift::UpdateStools() {
    const bool third = ThirdStoolOpen();
    Counter& k = counters_[2];
    if (third != k.open) {
        k.open = third;
        Emit(third ? Event::Type::StoolOpened : Event::Type::StoolClosed, 2);
    }
}

void RushShift::Tick(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (finished_ || !(seconds > 0)) return;
    clock_.Tick(seconds);
    UpdateStools();

    for (int i = 0; i < int(counters_.size()); ++i) {
        Counter& k = counters_[size_t(i)];
        if (k.seated) {
            k.customer.patience.Tick(seconds);
            if (k.customer.patience.Over()) {
                ++result_.walkouts;
                Emit(Event::Type::Walkout, i);
                BreakCombo();
                Leave(i);
            }
        }
        if (k.tipWaiting) {
            k.tipSeconds += seconds;
            // A collectSeconds of 0 turns automatic collection off.
            if (setup_.equipment.collectSeconds > 0 && k.tipSeconds >= setup_.equipment.collectSeconds) CollectTip(i);
        }
    }
    for (auto it = queue_.begin(); it != queue_.end();) {
        it->patience.Tick(seconds);
        if (it->patience.Over()) {
            ++result_.walkouts;
            Emit(Event::Type::Walkout);
            BreakCombo();
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }

    for (int s = 0; s < int(grill_.size()); ++s) {
        GrillSlot& g = grill_[size_t(s)];
        if (g.state == Slot::Empty) continue;
        g.seconds += seconds;
        if (g.state == Slot::Cooking && g.seconds >= table_.cookSeconds) {
            // Carries the surplus time into the next state, so a long step stays exact. With 8
            // seconds to cook and 6 good, a step of 15 leaves 7 after cooking, then burns the
            // patty with 1 second over, and both events are emitted.
            g.seconds -= table_.cookSeconds;
            g.state = Slot::Done;
            Emit(Event::Type::PattyDone, -1, s);
        }
        if (g.state == Slot::Done && g.seconds >= good_) {
            g.seconds -= good_;
            g.state = Slot::Burnt;
            ++result_.burnt;
            Emit(Event::Type::PattyBurnt, -1, s);
            BreakCombo();
        }
    }
    for (int p = 0; p < int(tray_.size());) {
        tray_[size_t(p)] -= seconds;
        if (tray_[size_t(p)] <= 0) {
            tray_.erase(tray_.begin() + p);
            Emit(Event::Type::TrayExpired, -1, p);
        } else {
            ++p;
        }
    }

    FillStools();
    // Nobody new arrives in the last quietEnd seconds, but customers already at the door can still
    // step up.
    if (clock_.left > table_.quietEnd) {
        nextArrival_ -= seconds;
        while (nextArrival_ <= 0) {
            Arrive();
            FillStools();
            // Added rather than assigned, so the overshoot counts towards the next gap and one
            // long step can bring several arrivals.
            nextArrival_ += NextGap();
        }
    }
    if (clock_.Over()) Finish();
}

void RushShift::Finish() {
    finished_ = true;
    const int s = result_.score;
    const bool fewWalkouts = result_.walkouts <= table_.threeStarWalkouts;
    // Too many walkouts block the third star but not the lower ones. A tip still waiting now is
    // not in the score, and CollectTip refuses it afterwards.
    if (setup_.easier) result_.stars = s >= goal(1) ? 1 : 0;
    else result_.stars = s >= goal(3) && fewWalkouts ? 3 : s >= goal(2) ? 2 : s >= goal(1) ? 1 : 0;
    Emit(Event::Type::Finished);
}

RushShift::Verdict RushShift::Select(int counter) {
    if (finished_ || counter < 0 || counter >= int(counters_.size())) return Verdict::Refused;
    if (!counters_[size_t(counter)].seated) return Verdict::Refused;
    selected_ = counter;
    return Verdict::Selected;
}

// Needs a valid selected_, which its callers check. If the penalty uses up the patience, the
// walkout follows in the next Tick, where Over() is tested.
void RushShift::WrongTap() {
    Counter& k = counters_[size_t(selected_)];
    k.customer.patience.Tick(table_.wrongTapSeconds);
    ++result_.wrongTaps;
    Emit(Event::Type::WrongTap, selected_);
    BreakCombo();
}

// Call after the plate has changed. Serving moves the selection, so selected_ may name another
// stool, or none, when this returns.
RushShift::Verdict RushShift::AfterPlaced() {
    Counter& k = counters_[size_t(selected_)];
    if (k.customer.Built() < k.customer.Items()) return Verdict::Placed;
    Serve(selected_);
    return Verdict::Served;
}

void RushShift::Serve(int counter) {
    Counter& k = counters_[size_t(counter)];
    const Customer& c = k.customer;
    const int meal = int(std::lround(float(c.Items() * table_.coinsPerItem) * (1 + setup_.equipment.mealShare)));
    // Read before the combo grows, so the first serve of a streak adds 0, the second 1, and so on
    // up to comboMost.
    const int bonus = comboBonus();
    ++combo_;
    result_.bestCombo = std::max(result_.bestCombo, combo_);
    result_.meals += meal;
    result_.combos += bonus;
    result_.score += meal + bonus;
    ++result_.served;
    Emit(Event::Type::Served, counter, -1, meal + bonus);

    // Patience scales the tip from half upwards: with Fill() at 0.5 the factor is 0.75. This must
    // come before Leave, which resets the customer that c refers to.
    float tip = float(rules_.tip) * (0.5f + 0.5f * c.patience.Fill()) * (1 + setup_.equipment.tips);
    if (c.kind == Kind::Hurried) tip *= table_.hurriedTip;
    if (c.kind == Kind::Easygoing) tip *= table_.easygoingTip;
    k.tipValue = std::max(1, int(std::lround(tip)));
    k.tipWaiting = true;
    k.tipSeconds = 0;
    Emit(Event::Type::TipLeft, counter, -1, k.tipValue);
    Leave(counter);
    SelectNeediest();
}

RushShift::Verdict RushShift::TapIngredient(int id) {
    if (finished_ || selected_ < 0) return Verdict::Refused;
    // With a grill, a patty reaches the plate through TapGrillSlot or TapTrayPlace; before that
    // level it is tapped like other ingredients. This refusal costs no patience and keeps the
    // combo.
    if (id == kPatty && hasGrill()) return Verdict::Refused;
    Customer& c = counters_[size_t(selected_)].customer;
    if (id != c.Due() || id == 0) {
        WrongTap();
        return Verdict::Wrong;
    }
    ++c.burgerBuilt;
    return AfterPlaced();
}

// Sides can be served in any order, before, between or after the burger items. One that was not
// ordered or is already on the plate counts as a wrong tap.
RushShift::Verdict RushShift::TapSide(int id) {
    if (finished_ || selected_ < 0) return Verdict::Refused;
    Customer& c = counters_[size_t(selected_)].customer;
    const bool ordered = std::find(c.sides.begin(), c.sides.end(), id) != c.sides.end();
    const bool served = std::find(c.sidesServed.begin(), c.sidesServed.end(), id) != c.sidesServed.end();
    if (!ordered || served) {
        WrongTap();
        return Verdict::Wrong;
    }
    c.sidesServed.push_back(id);
    return AfterPlaced();
}

RushShift::Verdict RushShift::TapPatty() {
    if (finished_ || !hasGrill()) return Verdict::Refused;
    for (auto& g : grill_)
        if (g.state == Slot::Empty) {
            g = {Slot::Cooking, 0};
            return Verdict::Cooking;
        }
    return Verdict::Refused;
}

// The caller must have checked that a customer is selected and that a patty is due, and have taken
// the patty off its slot or place.
RushShift::Verdict RushShift::PlacePatty() {
    Customer& c = counters_[size_t(selected_)].customer;
    ++c.burgerBuilt;
    return AfterPlaced();
}

RushShift::Verdict RushShift::TapGrillSlot(int slot) {
    if (finished_ || slot < 0 || slot >= int(grill_.size())) return Verdict::Refused;
    GrillSlot& g = grill_[size_t(slot)];
    if (g.state == Slot::Burnt) return Bin(slot);
    if (g.state != Slot::Done) return Verdict::Refused;
    if (selected_ >= 0 && counters_[size_t(selected_)].customer.Due() == kPatty) {
        g = {};
        return PlacePatty();
    }
    // Reached when the selected order needs no patty now, or nobody is selected. With the tray
    // full the patty stays on the grill, and the tap counts as wrong only if there is a customer
    // to penalise.
    if (int(tray_.size()) < trayPlaces_) {
        g = {};
        tray_.push_back(trayKeeps_);
        return Verdict::Kept;
    }
    if (selected_ < 0) return Verdict::Refused;
    WrongTap();
    return Verdict::Wrong;
}

RushShift::Verdict RushShift::TapTrayPlace(int place) {
    if (finished_ || place < 0 || place >= int(tray_.size()) || selected_ < 0) return Verdict::Refused;
    if (counters_[size_t(selected_)].customer.Due() != kPatty) {
        WrongTap();
        return Verdict::Wrong;
    }
    // Later patties move down one place, so place numbers hold only until the next removal.
    tray_.erase(tray_.begin() + place);
    return PlacePatty();
}

RushShift::Verdict RushShift::Bin(int slot) {
    if (finished_ || slot < 0 || slot >= int(grill_.size())) return Verdict::Refused;
    GrillSlot& g = grill_[size_t(slot)];
    if (g.state != Slot::Burnt) return Verdict::Refused;
    g = {};
    // Capped by the score, so binning cannot push it below zero: a cost of 5 at a score of 3 takes
    // 3.
    const int paid = std::min(table_.binCost, std::max(0, result_.score));
    result_.score -= paid;
    result_.binned += paid;
    Emit(Event::Type::Binned, -1, slot, paid);
    BreakCombo();
    return Verdict::Binned;
}

RushShift::Verdict RushShift::CollectTip(int counter) {
    if (finished_ || counter < 0 || counter >= int(counters_.size())) return Verdict::Refused;
    Counter& k = counters_[size_t(counter)];
    if (!k.tipWaiting) return Verdict::Refused;
    // The price must be read before the flag is cleared, because TipNow returns 0 once no tip is
    // waiting.
    const int paid = k.TipNow(table_);
    k.tipWaiting = false;
    k.tipValue = 0;
    k.tipSeconds = 0;
    result_.tips += paid;
    result_.score += paid;
    Emit(Event::Type::TipCollected, counter, -1, paid);
    // The stool is free now, so the front of the queue can sit down at once instead of at the next
    // tick.
    FillStools();
    return Verdict::Collected;
}

RushShiftOutcome RushShift::Outcome() const {
    const Result& r = result_;
    // The values are matched by position, so their order must follow that of RushShiftOutcome.
    return {r.level, r.easier, r.stars, r.score, r.served, r.walkouts, r.bestCombo, r.burnt, r.tips};
}
