#include "tools/simplayer/RushPlayer.hpp"

#include <algorithm>
#include <random>

namespace sim {

using Verdict = RushShift::Verdict;
using Slot = RushShift::Slot;

const std::vector<RushProfile>& RushProfiles() {
    static const std::vector<RushProfile> profiles = {
        {"new", 1.6, 0.62, 0.06, false, false, 5.0},
        {"average", 1.0, 0.45, 0.035, true, false, 2.5},
        {"skilled", 0.6, 0.3, 0.01, true, true, 1.0},
    };
    return profiles;
}

const RushProfile* FindRushProfile(const std::string& name) {
    for (const auto& p : RushProfiles())
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

constexpr float kFrame = 1.0f / 30;

class Player {
public:
    Player(RushShift& shift, const RushProfile& p, uint64_t seed) : s_(shift), p_(p), rng_(seed * 7919 + 17) {
        seen_.assign(s_.counters().size(), false);
        known_.assign(s_.grill().size(), Slot::Empty);
    }

    void Play() {
        while (!s_.finished()) {
            s_.Tick(kFrame);
            now_ += kFrame;
            for (const auto& e : s_.TakeEvents())
                if (e.type == RushShift::Event::Type::Arrived || e.type == RushShift::Event::Type::SteppedUp)
                    seen_[size_t(e.counter)] = false;
            if (now_ - lastLook_ >= p_.grillLookSeconds) Look();
            if (now_ < busyUntil_) continue;
            Act();
        }
    }

private:
    double Jitter() { return std::uniform_real_distribution<double>(0.75, 1.25)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    void Tap(double seconds) { busyUntil_ = now_ + seconds * Jitter(); }
    void Look() {
        lastLook_ = now_;
        for (size_t i = 0; i < known_.size(); ++i) known_[i] = s_.grill()[i].state;
    }

    int Need(const RushShift::Customer& c) const {
        int n = 0;
        for (size_t i = size_t(c.burgerBuilt); i < c.burger.size(); ++i) n += c.burger[i] == RushShift::kPatty;
        return n;
    }

    // Patties the seated customers still need, and those on the way.
    int PattiesNeeded() const {
        int n = 0;
        for (const auto& k : s_.counters())
            if (k.seated) n += Need(k.customer);
        if (!s_.queue().empty()) n += Need(s_.queue().front());
        return n;
    }
    int PattiesOnTheWay() const {
        int n = int(s_.tray().size());
        for (const auto& g : s_.grill()) n += g.state == Slot::Cooking || g.state == Slot::Done;
        return n;
    }
    bool FreeSlot() const {
        for (const auto& g : s_.grill())
            if (g.state == Slot::Empty) return true;
        return false;
    }

    int Target() {
        const auto& ks = s_.counters();
        const int sel = s_.selected();
        if (!p_.leastPatientFirst) {
            if (sel >= 0 && ks[size_t(sel)].seated) return sel;
            for (int i = 0; i < int(ks.size()); ++i)
                if (ks[size_t(i)].seated) return i;
            return -1;
        }
        int least = -1;
        for (int i = 0; i < int(ks.size()); ++i)
            if (ks[size_t(i)].seated &&
                (least < 0 || ks[size_t(i)].customer.patience.left < ks[size_t(least)].customer.patience.left))
                least = i;
        // Keeps to the plate in hand unless someone else is about to leave.
        if (sel >= 0 && ks[size_t(sel)].seated && least >= 0 && least != sel &&
            ks[size_t(least)].customer.patience.Fill() > 0.3f)
            return sel;
        return least;
    }

    void Act() {
        // A burnt patty seen on the grill is binned first, then the tips.
        for (int g = 0; g < int(known_.size()); ++g)
            if (known_[size_t(g)] == Slot::Burnt && s_.grill()[size_t(g)].state == Slot::Burnt) {
                s_.TapGrillSlot(g);
                known_[size_t(g)] = Slot::Empty;
                return Tap(p_.tapSeconds);
            }
        for (int i = 0; i < int(s_.counters().size()); ++i)
            if (s_.counters()[size_t(i)].tipWaiting) {
                s_.CollectTip(i);
                return Tap(p_.tapSeconds);
            }
        if (s_.hasGrill() && p_.cookAhead && FreeSlot() && PattiesNeeded() > PattiesOnTheWay()) {
            s_.TapPatty();
            return Tap(p_.tapSeconds);
        }
        const int target = Target();
        if (target < 0) return Tap(0.2);
        if (target != s_.selected()) {
            s_.Select(target);
            return Tap(p_.tapSeconds);
        }
        if (!seen_[size_t(target)]) {
            seen_[size_t(target)] = true;
            return Tap(p_.readSeconds);
        }
        const auto& c = s_.counters()[size_t(target)].customer;
        const int due = c.Due();
        if (Chance(p_.wrongRate)) {
            int wrong = due == 1 ? 2 : 1;
            s_.TapIngredient(wrong);
            return Tap(p_.tapSeconds * 1.5);
        }
        if (due == RushShift::kPatty && s_.hasGrill()) return Patty(c);
        if (due != 0) {
            s_.TapIngredient(due);
            return Tap(p_.tapSeconds);
        }
        TapSideLeft(c);
    }

    bool TapSideLeft(const RushShift::Customer& c) {
        for (int side : c.sides)
            if (std::find(c.sidesServed.begin(), c.sidesServed.end(), side) == c.sidesServed.end()) {
                s_.TapSide(side);
                Tap(p_.tapSeconds);
                return true;
            }
        return false;
    }

    void Patty(const RushShift::Customer& c) {
        Look();  // waiting for a patty, the player watches the grill
        for (int g = 0; g < int(s_.grill().size()); ++g)
            if (s_.grill()[size_t(g)].state == Slot::Done) {
                s_.TapGrillSlot(g);
                return Tap(p_.tapSeconds);
            }
        if (!s_.tray().empty()) {
            s_.TapTrayPlace(0);
            return Tap(p_.tapSeconds);
        }
        int cooking = 0;
        for (const auto& g : s_.grill()) cooking += g.state == Slot::Cooking;
        if (cooking < Need(c) && FreeSlot()) {
            s_.TapPatty();
            return Tap(p_.tapSeconds);
        }
        // The sides can be served while the patty cooks.
        if (TapSideLeft(c)) return;
        Tap(0.1);
    }

    RushShift& s_;
    const RushProfile& p_;
    std::mt19937_64 rng_;
    double now_ = 0, busyUntil_ = 0, lastLook_ = -100;
    std::vector<bool> seen_;
    std::vector<Slot> known_;
};

}  // namespace

RushShift::Result PlayRushShift(const RushTable& table, const RushShift::Setup& setup, const RushProfile& player,
                                uint64_t seed) {
    RushShift::Setup s = setup;
    s.seed = seed;
    RushShift shift(table, s);
    Player(shift, player, seed).Play();
    return shift.result();
}

Campaign PlayCampaign(const RushTable& table, const RushProfile& player, const CampaignOptions& options,
                      uint64_t seed) {
    Campaign c;
    c.profile = player.name;
    c.seed = seed;
    c.options = options;
    c.wonAt.assign(size_t(table.LevelCount() + 1), 0);
    std::vector<int> levels(table.upgrades.size(), 0);
    std::vector<int> lostTries(size_t(table.LevelCount() + 1), 0);
    std::vector<bool> tried(size_t(table.LevelCount() + 1), false);
    int coins = 0;
    double minutes = 0;
    int level = 1;
    const int last = std::min(options.toLevel, table.LevelCount());
    for (int n = 0; n < options.mostShifts && level <= last; ++n) {
        RushShift::Setup setup;
        setup.level = level;
        setup.easier = options.easier && lostTries[size_t(level)] >= table.easierAfter;
        setup.equipment = RushEquipment::Of(table, levels);
        CampaignShift shift;
        shift.level = level;
        shift.firstTry = !tried[size_t(level)];
        tried[size_t(level)] = true;
        shift.result = PlayRushShift(table, setup, player, seed * 1000003 + uint64_t(n));
        c.usedEasier = c.usedEasier || setup.easier;
        coins += shift.result.score;
        minutes += (table.shiftSeconds + options.menuSeconds) / 60;
        if (options.upgrades) {
            int cheapest = -1, price = 0;
            for (size_t u = 0; u < table.upgrades.size(); ++u) {
                const auto& all = table.upgrades[u].levels;
                if (levels[u] >= int(all.size())) continue;
                const int p = all[size_t(levels[u])].price;
                if (p <= coins && (cheapest < 0 || p < price)) {
                    cheapest = int(u);
                    price = p;
                }
            }
            if (cheapest >= 0) {
                ++levels[size_t(cheapest)];
                coins -= price;
                shift.bought = table.upgrades[size_t(cheapest)].name;
                shift.price = price;
                ++c.boughtLevels;
            }
        }
        shift.coins = coins;
        shift.minutes = minutes;
        if (shift.result.stars > 0) {
            if (c.wonAt[size_t(level)] == 0) c.wonAt[size_t(level)] = minutes;
            lostTries[size_t(level)] = 0;
            ++level;
        } else {
            ++lostTries[size_t(level)];
        }
        c.shifts.push_back(shift);
    }
    return c;
}

}  // namespace sim
