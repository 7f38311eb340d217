// The rush played without a scene: stools, the door queue, tips, the combo,
// the grill and the tray, pacing and stars, on small tables made here and on
// the table the game ships.

#include "kitchen/RushShift.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using V = RushShift::Verdict;
using E = RushShift::Event::Type;

// A table of one kind of level, everything else as built in. No arrivals
// after the first customer unless a test asks for them.
RushTable Table(int levels = 30, float arrival = 1000) {
    // Tests change single rules on the returned copy, so levels[0] holds level 1. With the default
    // arrival of 1000 seconds, the first customer stays the only one.
    RushTable t;
    for (int n = 1; n <= levels; ++n) {
        RushLevelRules r;
        r.level = n;
        r.arrival = arrival;
        r.patience = 30;
        r.goal = 50;
        r.goal2 = 70;
        r.goal3 = 90;
        r.mostSides = 2;
        // The higher limit is asked first, otherwise level 25 would already match n >= 11. Level
        // 10 gets 1 patty, level 11 gets 2 and level 25 gets 3.
        r.mostPatties = n >= 25 ? 3 : n >= 11 ? 2 : 1;
        t.levels.push_back(r);
    }
    // With both shares at 0 every customer is a regular one, so patience and tips are exactly the
    // table's numbers. The test of the kinds sets the shares again.
    t.hurriedShare = t.easygoingShare = 0;
    return t;
}

// The same level and seed give the same shift, so a test can be repeated and two set-ups compared
// on equal orders.
RushShift::Setup At(int level, uint64_t seed = 1) {
    RushShift::Setup s;
    s.level = level;
    s.seed = seed;
    return s;
}

// Game time in frames, as the kitchen passes it.
void Frames(RushShift& shift, float seconds) {
    // Adding up 0.05 is not exact. The small margin keeps a sum just short of the end from causing
    // one frame too many: 4 seconds are 80 ticks.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) shift.Tick(0.05f);
}

// Takes a list rather than the shift, because TakeEvents hands each event out once. To count
// several types, a test keeps the list and passes it again.
int Count(const std::vector<RushShift::Event>& events, E type) {
    return int(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.type == type; }));
}

// Cooks a patty and takes it off the grill when done (a grill slot index).
int CookPatty(RushShift& shift) {
    EXPECT_EQ(shift.TapPatty(), V::Cooking);
    // This moves the whole shift on, not just the grill: patience runs down and customers may
    // arrive while the patty cooks.
    shift.Tick(shift.table().cookSeconds);
    for (int s = 0; s < int(shift.grill().size()); ++s)
        if (shift.grill()[size_t(s)].state == RushShift::Slot::Done) return s;
    ADD_FAILURE() << "no patty done";
    return -1;
}

// Taps the selected customer's order as it stands, patties from the grill.
// Returns the last verdict.
V ServeSelected(RushShift& shift) {
    // Returned unchanged if no tap is made. A customer must be selected before the call, because
    // the selected stool is used as an index right away.
    V last = V::Refused;
    const int at = shift.selected();
    // A serve moves the selection or empties the stool, and either one ends the loop. The limit of
    // 20 taps keeps an order that makes no progress from looping forever.
    for (int guard = 0; guard < 20 && shift.selected() == at && shift.counters()[size_t(at)].seated; ++guard) {
        const auto& c = shift.counters()[size_t(at)].customer;
        const int due = c.Due();
        // Each patty of the order takes its full cooking time, so a serve on a level with a grill
        // costs game time. Below the grill's level a serve takes none.
        if (due == RushShift::kPatty && shift.hasGrill()) last = shift.TapGrillSlot(CookPatty(shift));
        else if (due != 0) last = shift.TapIngredient(due);
        else {
            int side = 0;
            // Ends up with the last ordered side dish that has not been served yet. With sides 2
            // and 4 and nothing served, 4 is tapped first and 2 next.
            for (int s : c.sides)
                if (std::find(c.sidesServed.begin(), c.sidesServed.end(), s) == c.sidesServed.end()) side = s;
            last = shift.TapSide(side);
        }
        // Stops at the serve itself, so that no tap can go to someone who sits down afterwards.
        if (last == V::Served) break;
    }
    return last;
}

// A wrong ingredient for the selected order (never the patty).
int WrongFor(const RushShift::Customer& c) {
    // Starting at 4 leaves out the buns, 1 and 2, as well as the patty. The result is 4 unless 4
    // is due, in which case it is 5.
    for (int id = 4; id <= 14; ++id)
        if (id != c.Due()) return id;
    return 0;
}

}  // namespace

TEST(RushShift, StoolsOpenByLevelAndTheThirdForTheMiddleOfThePeakLevels) {
    RushTable t = Table();
    struct Case {
        int level;
        float elapsed;
        bool third;
    } cases[] = {
        {1, 50, false}, {4, 60, false},  // two stools all shift
        {5, 39, false}, {5, 41, true},   {7, 60, true}, {9, 79, true}, {9, 81, false},  // the middle third
        {10, 1, true},  {10, 119, true}, {30, 5, true},  // always
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at " + std::to_string(c.elapsed) + " s");
        RushShift shift(t, At(c.level));
        // One long tick must give the same stools as many short ones, since the state is looked at
        // only once the time is reached.
        shift.Tick(c.elapsed);
        EXPECT_TRUE(shift.counters()[0].open);
        EXPECT_TRUE(shift.counters()[1].open);
        EXPECT_EQ(shift.counters()[2].open, c.third);
    }
}

TEST(RushShift, SwitchingKeepsEachPlateAndAServeSelectsTheLeastPatient) {
    // A customer about every 5 seconds fills the second stool early. The first one is seated as
    // soon as the shift is made.
    RushTable t = Table(30, 5);
    RushShift shift(t, At(1));
    shift.Tick(6);  // a second customer sits down
    ASSERT_TRUE(shift.counters()[0].seated);
    ASSERT_TRUE(shift.counters()[1].seated);
    EXPECT_EQ(shift.selected(), 0) << "the first customer is selected when they sit down";

    ASSERT_EQ(shift.TapIngredient(shift.counters()[0].customer.Due()), V::Placed);
    ASSERT_EQ(shift.Select(1), V::Selected);
    ASSERT_EQ(shift.TapIngredient(shift.counters()[1].customer.Due()), V::Placed);
    // The plates are built to different heights, 1 and 2 layers, so that mixing them up would show
    // in the counts below.
    ASSERT_EQ(shift.TapIngredient(shift.counters()[1].customer.Due()), V::Placed);
    EXPECT_EQ(shift.counters()[0].customer.burgerBuilt, 1) << "switching away keeps the first plate";
    ASSERT_EQ(shift.Select(0), V::Selected);
    EXPECT_EQ(shift.counters()[1].customer.burgerBuilt, 2);

    // Serving stool 1 moves the selection to stool 0, whose patience runs out first.
    ASSERT_EQ(shift.Select(1), V::Selected);
    ASSERT_EQ(ServeSelected(shift), V::Served);
    // Both customers began with the same patience, and the one on stool 0 sat down first, so less
    // of it is left there.
    EXPECT_EQ(shift.selected(), 0);
    EXPECT_EQ(shift.Select(1), V::Refused) << "an empty stool cannot be selected";
}

TEST(RushShift, AfterAServeTheSelectionGoesToWhoeverHasLeastPatienceLeft) {
    RushTable t = Table(30, 4);
    // Level 10 has all three stools open from the start, so the serve leaves two customers to
    // choose between.
    RushShift shift(t, At(10));
    shift.Tick(9);  // three seated, the one on stool 0 longest
    ASSERT_TRUE(shift.counters()[2].seated);
    ASSERT_EQ(shift.Select(2), V::Selected);
    ASSERT_EQ(ServeSelected(shift), V::Served);
    // -1 means that no seated customer has been found yet, so the first one is taken without a
    // comparison. Empty stools are skipped, because the patience kept there belongs to nobody.
    int least = -1;
    for (int i = 0; i < 3; ++i)
        if (shift.counters()[size_t(i)].seated &&
            (least < 0 ||
             shift.counters()[size_t(i)].customer.patience.left <
                 shift.counters()[size_t(least)].customer.patience.left))
            least = i;
    EXPECT_EQ(shift.selected(), least);
    // Pins the answer down as well: stool 0 has been waiting longest, so the search above has to
    // end there.
    EXPECT_EQ(shift.selected(), 0);
}

TEST(RushShift, AWrongTapIsRefusedCostsASecondOfThatCustomerAndBreaksTheCombo) {
    RushTable t = Table(30, 5);
    RushShift shift(t, At(1));
    // Gives the combo its first serve. Without one there would be nothing for the wrong taps to
    // break.
    ASSERT_EQ(ServeSelected(shift), V::Served);
    shift.Tick(6);
    ASSERT_GE(shift.selected(), 0);
    ASSERT_EQ(shift.combo(), 1);
    const int at = shift.selected();
    // A copy, used for the first tap only. The loop below reads the customer anew, because the due
    // item has moved on by then.
    const auto before = shift.counters()[size_t(at)].customer;
    // With the lower bun on the plate, tapping 1 again is wrong, and a plate of 1 layer is what
    // must survive all three wrong taps.
    ASSERT_EQ(shift.TapIngredient(before.Due()), V::Placed);
    const float left = shift.counters()[size_t(at)].customer.patience.left;

    const struct {
        const char* what;
        // Lambdas that capture nothing convert to plain function pointers, so each case can bring
        // its own wrong tap. The shift and the customer are therefore passed in.
        V (*tap)(RushShift&, const RushShift::Customer&);
    } wrong[] =
        {
            {"a wrong ingredient",
             [](RushShift& s, const RushShift::Customer& c) { return s.TapIngredient(WrongFor(c)); }},
            {"the lower bun again", [](RushShift& s, const RushShift::Customer&) { return s.TapIngredient(1); }},
            {"a side dish not ordered",
             [](RushShift& s, const RushShift::Customer& c) {
        // Picks the lowest dish that was not ordered. Orders here have at most 2 of the 4 dishes,
        // so there is one: with 1 and 3 ordered, it is 2.
        for (int d = 1; d <= 4; ++d)
            if (std::find(c.sides.begin(), c.sides.end(), d) == c.sides.end()) return s.TapSide(d);
        return V::Refused;
             }},
    };
    float expected = left;
    for (const auto& w : wrong) {
        SCOPED_TRACE(w.what);
        const auto& c = shift.counters()[size_t(at)].customer;
        ASSERT_EQ(w.tap(shift, c), V::Wrong);
        // The costs add up over the cases. If a wrong tap costs 1 second, 24 seconds left become
        // 23, 22 and 21.
        expected -= t.wrongTapSeconds;
        EXPECT_FLOAT_EQ(shift.counters()[size_t(at)].customer.patience.left, expected);
        EXPECT_EQ(shift.counters()[size_t(at)].customer.burgerBuilt, 1) << "the plate stays as it was";
        EXPECT_EQ(shift.combo(), 0);
    }
    EXPECT_EQ(shift.result().wrongTaps, 3);
    // The first wrong tap takes the combo from 1 to 0. The other two find it at 0 already and must
    // not report another break.
    EXPECT_EQ(Count(shift.TakeEvents(), E::ComboBroken), 1) << "a combo is broken once";
}

TEST(RushShift, AComboPaysOneCoinMorePerServeUpToFourMore) {
    RushTable t = Table(30, 3);
    // Long enough that nobody walks out during the seven serves, since a walkout would break the
    // combo.
    t.levels[0].patience = 200;
    RushShift shift(t, At(1));
    std::vector<int> bonuses;
    for (int serve = 0; serve < 7; ++serve) {
        // Longer than the 3 seconds between arrivals, so there is someone to serve in each round.
        shift.Tick(4);
        ASSERT_GE(shift.selected(), 0);
        const int items = shift.counters()[size_t(shift.selected())].customer.Items();
        const int before = shift.score();
        ASSERT_EQ(ServeSelected(shift), V::Served);
        // What the serve paid beyond the meal's price. If 5 items cost 10 and the score rose by
        // 13, the bonus is 3. The tip is not in it, because it is collected only on the next line.
        bonuses.push_back(shift.score() - before - int(std::lround(items * t.coinsPerItem)));
        for (int i = 0; i < 3; ++i) shift.CollectTip(i);
    }
    // The first serve has no combo behind it and pays nothing extra. From the fifth on the bonus
    // stays at 4, so the seven together make 18.
    EXPECT_EQ(bonuses, (std::vector<int>{0, 1, 2, 3, 4, 4, 4}));
    EXPECT_EQ(shift.result().bestCombo, 7);
    EXPECT_EQ(shift.result().combos, 0 + 1 + 2 + 3 + 4 + 4 + 4);
}

TEST(RushShift, AWalkoutLosesThePlatePaysNothingAndTheQueueStepsUp) {
    RushTable t = Table(30, 2);
    // Without jitter the arrivals come at exact times, which the seconds in this test depend on.
    t.arrivalJitter = 0;
    t.levels[0].patience = 10;
    RushShift shift(t, At(1));
    ASSERT_EQ(ServeSelected(shift), V::Served);  // a combo to break
    shift.CollectTip(0);
    // Drops the events so far, so that the counts further down cover only what happens from here.
    shift.TakeEvents();
    Frames(shift, 7.1f);  // stools taken again at 1 s and 3 s, two at the door
    ASSERT_TRUE(shift.counters()[0].seated);
    ASSERT_EQ(shift.queue().size(), 2u);
    const int score = shift.score();
    ASSERT_EQ(shift.Select(0), V::Selected);
    ASSERT_EQ(shift.TapIngredient(shift.counters()[0].customer.Due()), V::Placed);
    // Ends at 11.1 seconds, just after the patience of 10 seconds that began at 1 second has run
    // out.
    Frames(shift, 4);  // stool 0's customer gives up at 11 s
    const auto events = shift.TakeEvents();
    EXPECT_EQ(Count(events, E::Walkout), 1);
    EXPECT_EQ(Count(events, E::SteppedUp), 1);
    EXPECT_EQ(shift.result().walkouts, 1);
    EXPECT_EQ(shift.score(), score) << "nothing paid";
    EXPECT_EQ(shift.combo(), 0);
    EXPECT_TRUE(shift.counters()[0].seated) << "the next in the queue steps up";
    EXPECT_EQ(shift.counters()[0].customer.burgerBuilt, 0) << "the plate went with them";
    // The new customer had the longer patience of the queue. On the stool it is set to the level's
    // 10 seconds, less the moment that has passed since they sat down.
    EXPECT_NEAR(shift.counters()[0].customer.patience.left, 10, 0.2) << "a full stool's patience";
}

TEST(RushShift, TheQueueHoldsThreeWithLongerPatienceAndTheFourthPassesBy) {
    RushTable t = Table(30, 1);
    t.arrivalJitter = 0;
    RushShift shift(t, At(1));
    shift.Tick(1);  // stool 1
    // The extra hundredth makes sure that the third arrival falls inside this tick and is not lost
    // to rounding.
    shift.Tick(3.01f);  // three more at the door
    ASSERT_EQ(shift.queue().size(), 3u);
    // Someone at the door waits by a longer measure, the level's 30 seconds times the queue's
    // factor, until a stool is free.
    for (const auto& c : shift.queue()) EXPECT_FLOAT_EQ(c.patience.length, 30 * t.queuePatience);
    shift.TakeEvents();
    shift.Tick(1);
    EXPECT_EQ(shift.queue().size(), 3u);
    // The event list was emptied just before, so this is the one customer who found both stools
    // and all three places at the door taken.
    EXPECT_EQ(Count(shift.TakeEvents(), E::PassedBy), 1);
    EXPECT_EQ(shift.result().passedBy, 1);
    EXPECT_EQ(shift.result().walkouts, 0) << "passing by is not walking out";
}

TEST(RushShift, ATipClosesItsStoolUntilCollectedAndLosesATenthEveryThreeSecondsDownToHalf) {
    RushTable t = Table(30, 1000);
    t.levels[0].tip = 10;
    // Replaces the long gap for level 1, so that a queue builds up behind the closed stool.
    t.levels[0].arrival = 1.5f;
    t.arrivalJitter = 0;
    RushShift shift(t, At(1));
    ASSERT_EQ(ServeSelected(shift), V::Served);
    const int full = shift.counters()[0].tipValue;
    ASSERT_EQ(full, 10) << "served at once: the whole tip";
    const struct {
        float after;  // seconds since the tip was left
        int worth;
    } decay[] = {{2.9f, 10}, {3.1f, 9}, {6.1f, 8}, {12.1f, 6}, {15.1f, 5}, {40, 5}};
    float waited = 0;
    for (const auto& d : decay) {
        // The times in the table count from the serve, so only the difference is passed on: from
        // 2.9 to 3.1 it is 0.2 seconds.
        shift.Tick(d.after - waited);
        waited = d.after;
        EXPECT_EQ(shift.counters()[0].TipNow(t), d.worth) << d.after << " s";
        EXPECT_FALSE(shift.counters()[0].seated) << "the stool stays closed";
    }
    EXPECT_FALSE(shift.queue().empty()) << "customers wait at the door meanwhile";
    const int score = shift.score();
    EXPECT_EQ(shift.CollectTip(0), V::Collected);
    EXPECT_EQ(shift.score(), score + 5);
    EXPECT_EQ(shift.result().tips, 5);
    EXPECT_TRUE(shift.counters()[0].seated) << "the stool opens for the queue";
    // A second tap finds no tip, so the same one cannot be paid twice.
    EXPECT_EQ(shift.CollectTip(0), V::Refused);
}

TEST(RushShift, AutomaticTipsCollectThemselvesAfterTheJarsSeconds) {
    RushTable t = Table();
    RushShift::Setup s = At(1);
    s.equipment.collectSeconds = 4;
    RushShift shift(t, s);
    ASSERT_EQ(ServeSelected(shift), V::Served);
    // The two ticks reach 3.9 and 4.1 seconds, just before and just after the 4 seconds set above.
    shift.Tick(3.9f);
    EXPECT_TRUE(shift.counters()[0].tipWaiting);
    shift.Tick(0.2f);
    EXPECT_FALSE(shift.counters()[0].tipWaiting);
    EXPECT_GT(shift.result().tips, 0);
}

TEST(RushShift, KindsComeAboutOneInSevenEachWithTheirPatienceAndTips) {
    RushTable t = Table();
    t.hurriedShare = t.easygoingShare = 1.0f / 7;
    t.levels[0].tip = 100;
    std::map<RushShift::Kind, int> seen;
    std::map<RushShift::Kind, int> tip;
    // A seventh of 700 shifts is 100 for each of the two kinds. The seeds are fixed, so the counts
    // do not change from run to run, and the margin of 30 is over three times the usual spread of
    // about 9.
    for (uint64_t seed = 1; seed <= 700; ++seed) {
        RushShift shift(t, At(1, seed));
        const auto& c = shift.counters()[0].customer;
        const auto kind = c.kind;
        ++seen[kind];
        const float expected = 30 *
            (kind == RushShift::Kind::Hurried         ? t.hurriedPatience
                 : kind == RushShift::Kind::Easygoing ? t.easygoingPatience
                                                      : 1.0f);
        EXPECT_FLOAT_EQ(c.patience.length, expected);
        // Only the first customer of each kind is served, since the kind alone decides the tip
        // when the serve takes no time. A base of 100 lets the tips read as percentages.
        if (!tip.count(kind)) {
            ServeSelected(shift);
            tip[kind] = shift.counters()[0].tipValue;
        }
    }
    EXPECT_NEAR(seen[RushShift::Kind::Hurried], 100, 30);
    EXPECT_NEAR(seen[RushShift::Kind::Easygoing], 100, 30);
    EXPECT_EQ(tip[RushShift::Kind::Hurried], 150);
    EXPECT_EQ(tip[RushShift::Kind::Easygoing], 80);
    EXPECT_EQ(tip[RushShift::Kind::Regular], 100);
}

TEST(RushShift, APattyCooksStaysGoodByLevelThenBurnsAndBlocksItsSlotUntilBinned) {
    RushTable t = Table();
    const struct {
        int level;
        float good;
    } bands[] = {{3, 5}, {4, 5}, {5, 4}, {9, 4}, {10, 3}, {30, 3}};
    for (const auto& b : bands) {
        SCOPED_TRACE("level " + std::to_string(b.level));
        RushShift shift(t, At(b.level));
        ASSERT_EQ(shift.grill().size(), 2u);
        EXPECT_EQ(shift.TapIngredient(RushShift::kPatty), V::Refused) << "the patty is cooked, not tapped on";
        ASSERT_EQ(shift.TapPatty(), V::Cooking);
        ASSERT_EQ(shift.TapPatty(), V::Cooking);
        EXPECT_EQ(shift.TapPatty(), V::Refused) << "two slots";
        shift.Tick(3.9f);
        EXPECT_EQ(shift.grill()[0].state, RushShift::Slot::Cooking);
        shift.Tick(0.2f);
        EXPECT_EQ(shift.grill()[0].state, RushShift::Slot::Done);
        // Both patties were done at 4 seconds and 4.1 have passed. On level 3 this tick ends at
        // 8.8 seconds, just before they burn at 9, and the next one ends at 9.2.
        shift.Tick(b.good - 0.3f);
        EXPECT_EQ(shift.grill()[0].state, RushShift::Slot::Done);
        shift.Tick(0.4f);
        EXPECT_EQ(shift.grill()[0].state, RushShift::Slot::Burnt);
        EXPECT_EQ(shift.result().burnt, 2);
        shift.Tick(30);
        EXPECT_EQ(shift.grill()[1].state, RushShift::Slot::Burnt) << "a burnt patty stays until binned";
        EXPECT_EQ(shift.TapPatty(), V::Refused);
    }
    // Binning costs coins and breaks the combo.
    RushTable t2 = Table(30, 3);
    RushShift shift(t2, At(3));
    // Earns coins for the bin to take and starts a combo for the burn to break.
    ASSERT_EQ(ServeSelected(shift), V::Served);
    shift.CollectTip(0);
    ASSERT_EQ(shift.combo(), 1);
    ASSERT_EQ(shift.TapPatty(), V::Cooking);
    // Leaves the patty done but still good. The events are then emptied, so that the burn in the
    // next 5 seconds stands alone.
    shift.Tick(4.5f);
    shift.TakeEvents();
    shift.Tick(5);
    auto events = shift.TakeEvents();
    EXPECT_EQ(Count(events, E::PattyBurnt), 1);
    EXPECT_EQ(shift.combo(), 0) << "a burn breaks the combo";
    const int score = shift.score();
    EXPECT_EQ(shift.TapGrillSlot(0), V::Binned);
    EXPECT_EQ(shift.score(), score - t2.binCost);
    EXPECT_EQ(shift.result().binned, t2.binCost);
    EXPECT_EQ(shift.grill()[0].state, RushShift::Slot::Empty);
    // The slot was emptied by the bin above, so there is nothing left to throw away or pay for.
    EXPECT_EQ(shift.Bin(0), V::Refused);
}

TEST(RushShift, BelowTheGrillsLevelThePattyIsTappedOnLikeAnyIngredient) {
    RushTable t = Table();
    RushShift shift(t, At(2));
    EXPECT_FALSE(shift.hasGrill());
    EXPECT_TRUE(shift.grill().empty());
    EXPECT_EQ(shift.TapPatty(), V::Refused);
    // Served without the grill: the helper taps the patty as an ordinary layer when the level has
    // none.
    EXPECT_EQ(ServeSelected(shift), V::Served);
}

TEST(RushShift, ADonePattyGoesOnThePlateThatNeedsItOrToTheTrayThatKeepsItForAWhile) {
    RushTable t = Table();
    // Index 7 is level 8. The long patience keeps this customer seated while patties cook and the
    // tray's time runs out.
    t.levels[7].patience = 200;
    RushShift shift(t, At(8));
    ASSERT_EQ(shift.trayPlaces(), 2);
    // The customer's plate needs its lower bun first: done patties go to the tray.
    ASSERT_NE(shift.counters()[0].customer.Due(), RushShift::kPatty);
    ASSERT_EQ(shift.TapPatty(), V::Cooking);
    ASSERT_EQ(shift.TapPatty(), V::Cooking);
    shift.Tick(4);
    // A done patty goes to the plate only when it is the item due there. The lower bun is due now,
    // so the tray takes it.
    EXPECT_EQ(shift.TapGrillSlot(0), V::Kept);
    EXPECT_EQ(shift.TapGrillSlot(1), V::Kept);
    // The two patties moved to the tray have left the grill free, so a third one starts in slot 0.
    ASSERT_EQ(shift.TapPatty(), V::Cooking);
    shift.Tick(4);
    EXPECT_EQ(shift.TapGrillSlot(0), V::Wrong) << "the tray is full and the plate needs no patty";
    EXPECT_EQ(shift.TapTrayPlace(0), V::Wrong);
    EXPECT_EQ(shift.tray().size(), 2u);
    // The tray's patties have already lain there for the 4 seconds the third one took to cook.
    // Taking those off and stopping a tenth early ends just before they are thrown out.
    shift.Tick(t.traySeconds - 4 - 0.1f);
    EXPECT_EQ(shift.tray().size(), 2u) << "kept for the tray's seconds";
    // Build up to the patty and take it from the tray.
    const auto& c = shift.counters()[0].customer;
    while (c.Due() != RushShift::kPatty) ASSERT_EQ(shift.TapIngredient(c.Due()), V::Placed);
    // Noted before the tap, because the tap itself raises burgerBuilt.
    const int built = c.burgerBuilt;
    EXPECT_EQ(shift.TapTrayPlace(0), c.Items() == built + 1 ? V::Served : V::Placed);
    EXPECT_EQ(shift.tray().size(), 1u);
    // Only 0.1 second of the tray's time was left, so this tick takes the remaining patty past it.
    shift.Tick(0.2f);
    EXPECT_TRUE(shift.tray().empty()) << "the last one is thrown out";
}

TEST(RushShift, UpgradesLengthenTheGrillAddSlotsTrayPlacesPatienceAndPrices) {
    RushTable t = Table();
    RushShift::Setup s = At(10);
    s.equipment.goodSeconds = 2;
    // Slots are added to the grill's own 2 and make 3, whereas trayPlaces below is the whole
    // number of places, not an addition.
    s.equipment.grillSlots = 1;
    s.equipment.trayPlaces = 4;
    s.equipment.traySeconds = 60;
    s.equipment.patience = 0.12f;
    s.equipment.mealShare = 0.5f;
    RushShift shift(t, s);
    EXPECT_EQ(shift.grill().size(), 3u);
    // Level 10 keeps a patty good for 3 seconds and the upgrade adds 2.
    EXPECT_FLOAT_EQ(shift.goodSeconds(), 3 + 2);
    EXPECT_EQ(shift.trayPlaces(), 4);
    EXPECT_FLOAT_EQ(shift.counters()[0].customer.patience.length, 30 * 1.12f);
    const int items = shift.counters()[0].customer.Items();
    ASSERT_EQ(ServeSelected(shift), V::Served);
    // Half as much again is paid for the meal, rounded once at the end: a meal of 7 coins brings
    // 10.5, which becomes 11.
    EXPECT_EQ(shift.result().meals, int(std::lround(items * t.coinsPerItem * 1.5f)));
}

TEST(RushShift, OrdersGrowWithTheLevelAndPattiesDoubleAndTriple) {
    const RushTable& shipped = RushTable::Get();
    ASSERT_EQ(shipped.LevelCount(), 30);
    // The pairs 10 and 11, and 24 and 25, lie on both sides of the levels where a second and a
    // third patty become possible.
    for (int level : {1, 10, 11, 24, 25, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const RushLevelRules& r = shipped.Level(level);
        // fewest starts above any burger's size, so the first order replaces it; the highest
        // values start at 0 for the same reason.
        int mostPatties = 0, fewest = 99, most = 0, mostSides = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            RushShift shift(shipped, At(level, seed));
            const auto& c = shift.counters()[0].customer;
            const int items = int(c.burger.size());
            fewest = std::min(fewest, items);
            most = std::max(most, items);
            mostSides = std::max(mostSides, int(c.sides.size()));
            ASSERT_EQ(c.burger.front(), 1);
            ASSERT_EQ(c.burger.back(), 2);
            const int patties = int(std::count(c.burger.begin(), c.burger.end(), RushShift::kPatty));
            ASSERT_GE(patties, 1);
            mostPatties = std::max(mostPatties, patties);
            for (int id : c.burger) ASSERT_LE(id, r.ingredients);
        }
        // Equality, not just a limit: among the 200 seeds both the smallest and the largest order
        // of the level must really come up.
        EXPECT_EQ(fewest, r.fewestItems);
        EXPECT_EQ(most, r.mostItems);
        EXPECT_EQ(mostSides, r.mostSides);
        EXPECT_EQ(mostPatties, level >= 25 ? 3 : level >= 11 ? 2 : 1);
    }
    // The loop compares orders with the table's own rules. These fixed numbers make sure that the
    // shipped table itself grows from level 1 to level 30.
    EXPECT_EQ(shipped.Level(1).mostItems, 4);
    EXPECT_GE(shipped.Level(30).fewestItems, 6);
    EXPECT_EQ(shipped.Level(30).mostItems, 8);
    EXPECT_EQ(shipped.Level(30).mostSides, 2);
}

TEST(RushShift, ArrivalsFollowTheLevelsPaceAndStopBeforeTheEnd) {
    const RushTable& shipped = RushTable::Get();
    for (int level : {1, 15, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        double arrivals = 0;
        const int shifts = 40;
        for (uint64_t seed = 1; seed <= shifts; ++seed) {
            RushShift shift(shipped, At(level, seed));
            float late = 0;
            while (!shift.finished()) {
                shift.Tick(0.1f);
                // The events are taken after every tick, so each customer is counted once, however
                // they arrived: to a stool, to the door or past it.
                for (const auto& e : shift.TakeEvents())
                    if (e.type == E::Arrived || e.type == E::Queued || e.type == E::PassedBy) {
                        ++arrivals;
                        // Events are read after a step of 0.1 second, so the clock may already be
                        // that much past the arrival. The extra 0.11 allows for it.
                        if (shift.clock().left < shipped.quietEnd - 0.11f) ++late;
                    }
                // Tips are collected so that stools open again.
                for (int i = 0; i < 3; ++i) shift.CollectTip(i);
            }
            EXPECT_EQ(late, 0) << "no one arrives in the last seconds";
        }
        const float busy = shipped.shiftSeconds - shipped.quietEnd;
        const double perShift = arrivals / shifts;
        // The 1 is the customer who is there from the start. With 104 busy seconds and one arrival
        // every 13, 9 are expected, and the average must lie between 7.2 and 12.15.
        const double expected = 1 + busy / shipped.Level(level).arrival;
        EXPECT_GT(perShift, expected * 0.8);
        EXPECT_LT(perShift, expected * 1.35) << "the peak comes a little faster";
    }
    EXPECT_NEAR(shipped.Level(1).arrival, 13, 0.5);
    EXPECT_NEAR(shipped.Level(30).arrival, 6, 0.5);
}

TEST(RushShift, StarsFollowTheGoalsAndThreeAskForAtMostOneWalkout) {
    RushTable t = Table(30, 2.5f);
    // Whoever is not served gives up after 8 seconds, so the cases with few serves end with many
    // walkouts.
    t.levels[0].patience = 8;
    t.levels[0].goal = 10;
    t.levels[0].goal2 = 20;
    t.levels[0].goal3 = 30;
    // The player serves the first serves customers and lets the rest walk out.
    struct Case {
        bool easier;
        int serves;
    } cases[] = {{false, 0}, {false, 2}, {false, 4}, {false, 20}, {true, 1}, {true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.serves) + (c.easier ? " serves, easier" : " serves"));
        RushShift::Setup s = At(1);
        s.easier = c.easier;
        RushShift shift(t, s);
        int served = 0;
        while (!shift.finished()) {
            // The order of the conditions matters: ServeSelected may be called only with someone
            // selected, and not at all once the wanted number is reached.
            if (served < c.serves && shift.selected() >= 0 && ServeSelected(shift) == V::Served) ++served;
            for (int i = 0; i < 3; ++i) shift.CollectTip(i);
            shift.Tick(0.5f);
        }
        const auto& r = shift.result();
        EXPECT_EQ(r.score, r.meals + r.tips + r.combos - r.binned);
        // The expected stars are worked out again from the rules. A score of 35 gives 3 stars with
        // one walkout but 2 with two. The first goal is read from the shift, because the easier
        // shift lowers it.
        int stars = r.score >= shift.goal(1) ? 1 : 0;
        if (!c.easier && r.score >= 20) stars = 2;
        if (!c.easier && r.score >= 30 && r.walkouts <= 1) stars = 3;
        EXPECT_EQ(r.stars, stars) << "score " << r.score << ", walkouts " << r.walkouts;
        if (c.easier) {
            // The easier shift gives one star at most, however high the score, as the case with 20
            // serves checks.
            EXPECT_LE(r.stars, 1);
            EXPECT_LT(shift.goal(1), 10);
        }
        if (c.serves == 20) {
            EXPECT_GE(r.stars, 1);
        }
        if (c.serves == 0) {
            EXPECT_EQ(r.stars, 0);
        }
        // No events were taken during the shift, so this counts over all of it.
        EXPECT_EQ(Count(shift.TakeEvents(), E::Finished), 1);
        // The outcome repeats the result's figures and adds whether the shift was the easier one.
        const RushShiftOutcome o = shift.Outcome();
        EXPECT_EQ(o.stars, r.stars);
        EXPECT_EQ(o.score, r.score);
        EXPECT_EQ(o.walkouts, r.walkouts);
        EXPECT_EQ(o.easier, c.easier);
    }
}

TEST(RushShift, TheEasierShiftWaitsLongerAndSendsFewer) {
    const RushTable& shipped = RushTable::Get();
    RushShift::Setup s = At(12);
    RushShift plain(shipped, s);
    s.easier = true;
    // Same level and same seed as the plain shift, so the first customers are alike and the
    // patience differs by the easier factor alone.
    RushShift easier(shipped, s);
    EXPECT_FLOAT_EQ(easier.counters()[0].customer.patience.length,
                    plain.counters()[0].customer.patience.length * shipped.easierPatience);
    EXPECT_LT(easier.goal(1), plain.goal(1));
}

TEST(RushShift, NoTapCountsOnceTheShiftIsOver) {
    RushTable t = Table(30, 3);
    RushShift shift(t, At(3));
    while (!shift.finished()) shift.Tick(1);
    const int score = shift.score();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shift.Select(i), V::Refused);
    EXPECT_EQ(shift.TapIngredient(1), V::Refused);
    EXPECT_EQ(shift.TapPatty(), V::Refused);
    EXPECT_EQ(shift.CollectTip(0), V::Refused);
    // Time after the end must change nothing either, so the score is compared once more after the
    // refused taps and this tick.
    shift.Tick(10);
    EXPECT_EQ(shift.score(), score);
}
