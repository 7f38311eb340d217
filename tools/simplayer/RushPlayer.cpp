/*
 * Plays Rush shifts with a simulated player and strings them into campaigns. A single Player loop
 * makes the decisions and sends its taps through Hands, so the same behaviour drives either the
 * bare RushShift model or the buttons of the loaded kitchen scene. Time moves in fixed frames:
 * each frame passes first, then the player may look at the grill, and acts only once the previous
 * action's time is used up. PlayCampaign repeats shifts from level 1, carrying coins, upgrade
 * levels and lost tries from one shift into the setup of the next. Randomness comes from the given
 * seeds, so the order of random draws is part of a result.
 */
#include "tools/simplayer/RushPlayer.hpp"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/CharacterParser.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"
#include "state/RushUpgrades.hpp"
#include "state/StoredKeys.hpp"

namespace sim {

using Verdict = RushShift::Verdict;
using Slot = RushShift::Slot;

// The values follow the field order of RushProfile: read, tap, wrong rate, least patient first,
// cook ahead, grill look. The list is a function static, so pointers into it stay valid for the
// rest of the run.
const std::vector<RushProfile>& RushProfiles() {
    static const std::vector<RushProfile> profiles = {
        {"new", 1.6, 0.62, 0.06, false, false, 5.0},
        {"average", 1.0, 0.45, 0.035, true, false, 2.5},
        {"skilled", 0.6, 0.3, 0.01, true, true, 1.0},
    };
    return profiles;
}

// The name must match exactly; an unknown one gives nullptr, which the caller has to check.
const RushProfile* FindRushProfile(const std::string& name) {
    for (const auto& p : RushProfiles())
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

// Also the finest step of the player's timing: a wait ends on the first frame at or past its end,
// and at most one action happens per frame.
constexpr float kFrame = 1.0f / 30;

// Where the player's taps go and how time passes: the model itself, or the
// kitchen scene's buttons with the engine's frames.
class Hands {
public:
    virtual ~Hands() = default;
    // May be null when the kitchen is not in the scene, so it is asked for again after every frame
    // rather than kept.
    virtual const RushShift* Shift() const = 0;
    // One frame of game time; false once the shift cannot go on.
    virtual bool Pass(float seconds) = 0;
    virtual void Select(int counter) = 0;
    virtual void TapIngredient(int id) = 0;
    virtual void TapSide(int id) = 0;
    virtual void TapPatty() = 0;
    virtual void TapGrillSlot(int slot) = 0;
    virtual void TapTrayPlace(int place) = 0;
    virtual void CollectTip(int counter) = 0;
};

class ModelHands : public Hands {
public:
    explicit ModelHands(RushShift& shift) : shift_(shift) {}
    const RushShift* Shift() const override { return &shift_; }
    bool Pass(float seconds) override {
        shift_.Tick(seconds);
        // No scene shows the events here, so they are taken and dropped each frame.
        shift_.TakeEvents();
        return true;
    }
    void Select(int c) override { shift_.Select(c); }
    void TapIngredient(int id) override { shift_.TapIngredient(id); }
    void TapSide(int id) override { shift_.TapSide(id); }
    void TapPatty() override { shift_.TapPatty(); }
    void TapGrillSlot(int s) override { shift_.TapGrillSlot(s); }
    void TapTrayPlace(int p) override { shift_.TapTrayPlace(p); }
    void CollectTip(int c) override { shift_.CollectTip(c); }

private:
    RushShift& shift_;
};

// The kitchen scene: each tap presses the button a player would, and time
// passes in the engine's frames.
class KitchenHands : public Hands {
public:
    explicit KitchenHands(Engine& engine) : e_(engine) {}
    const RushShift* Shift() const override {
        auto* rush = RushKitchen::InScene();
        return rush ? rush->shift() : nullptr;
    }
    bool Pass(float seconds) override {
        e_.Frame(seconds);
        // The engine's clock also counts the time spent on the goal pop-up. Reaching the limit
        // stops Play with the shift unfinished, which the caller reports as an error.
        return e_.time() < kGiveUpSeconds;
    }
    void Select(int c) override { Press(kRush + "Counters/Counter" + std::to_string(c) + "/Select"); }
    void TapIngredient(int id) override {
        Press(kButtons + "IngredientsHolder/Ingredient" + std::to_string(id) + "/Button");
    }
    void TapSide(int id) override { Press(kButtons + "SideFoodsHolder/SideFood" + std::to_string(id) + "/Button"); }
    // The patty button is the patty's ingredient button once the grill is on.
    void TapPatty() override { TapIngredient(RushShift::kPatty); }
    void TapGrillSlot(int s) override { Press(kRush + "Grill/Slot" + std::to_string(s)); }
    void TapTrayPlace(int p) override { Press(kRush + "Tray/Place" + std::to_string(p)); }
    void CollectTip(int c) override { Press(kRush + "Counters/Counter" + std::to_string(c) + "/Tip"); }

    static constexpr double kGiveUpSeconds = 600;

private:
    inline static const std::string kButtons = "Canvas/MainMenu/AnimationHolder/";
    inline static const std::string kRush = "Canvas/MainMenu/AnimationHolder/RushKitchen/";
    void Press(const std::string& path) {
        // The button is looked up at each press. If it is missing or not tappable the tap is lost,
        // yet the player still spends the time for it, because Act sets the wait whatever came of
        // the tap.
        Button* b = Get<Button>(e_.FindObject(path));
        if (b && b->Tappable()) e_.RunExternal([b] { b->Press(); });
    }
    Engine& e_;
};

class Player {
public:
    Player(Hands& hands, const RushProfile& p, uint64_t seed) : h_(hands), p_(p), rng_(seed * 7919 + 17) {}

    // Ends when the shift finishes, the shift disappears or Pass gives up. The null check after
    // Pass matters because s_() dereferences the shift without checking.
    void Play() {
        while (h_.Shift() && !h_.Shift()->finished()) {
            if (!h_.Pass(kFrame)) return;
            now_ += kFrame;
            const RushShift* s = h_.Shift();
            if (!s) return;
            // The number of stools and grill slots is known only from the shift itself, so the
            // memory is sized on the first frame, with nobody read and the grill taken as empty.
            if (seen_.size() != s->counters().size()) {
                seen_.assign(s->counters().size(), nullptr);
                known_.assign(s->grill().size(), Slot::Empty);
            }
            // A new customer at a stool is read afresh.
            for (size_t i = 0; i < seen_.size(); ++i)
                if (seen_[i] && !SameCustomer(i)) seen_[i] = nullptr;
            // Comes before the busy check, so the player glances at the grill even in the middle
            // of another action.
            if (now_ - lastLook_ >= p_.grillLookSeconds) Look();
            if (now_ < busyUntil_) continue;
            Act();
        }
    }

private:
    // Spreads a time evenly by 25 % either way with the mean unchanged: 1.0 s becomes 0.75 to 1.25
    // s. Every call draws from rng_, so adding or removing one changes the rest of a seeded shift.
    double Jitter() { return std::uniform_real_distribution<double>(0.75, 1.25)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    void Tap(double seconds) { busyUntil_ = now_ + seconds * Jitter(); }
    // Copies the grill into the player's memory. Between looks known_ may be out of date, which is
    // how a slow look rate delays noticing a burnt patty.
    void Look() {
        lastLook_ = now_;
        for (size_t i = 0; i < known_.size() && i < s_().grill().size(); ++i) known_[i] = s_().grill()[i].state;
    }
    const RushShift& s_() const { return *h_.Shift(); }
    // The customer read at stool i is still the one seated there.
    bool SameCustomer(size_t i) const {
        const auto& k = s_().counters()[i];
        // Customers are told apart by their order and patience length, as the counter object
        // itself stays the same when the next one sits down.
        return k.seated && seenOrder_[i] == k.customer.burger && seenLength_[i] == k.customer.patience.length;
    }
    void MarkSeen(size_t i) {
        const auto& k = s_().counters()[i];
        // The pointer serves only as a "has been read" mark: it is tested for null and not
        // followed.
        seen_[i] = &k;
        seenOrder_[i] = k.customer.burger;
        seenLength_[i] = k.customer.patience.length;
    }

    // Counts patties from the first unbuilt layer up. With a burger of bun, patty, patty, bun and
    // burgerBuilt at 2, one patty is still needed.
    int Need(const RushShift::Customer& c) const {
        int n = 0;
        for (size_t i = size_t(c.burgerBuilt); i < c.burger.size(); ++i) n += c.burger[i] == RushShift::kPatty;
        return n;
    }

    // Patties the seated customers still need, and those on the way.
    int PattiesNeeded() const {
        int n = 0;
        for (const auto& k : s_().counters())
            if (k.seated) n += Need(k.customer);
        // The first customer in the queue counts too, so a patty can be cooking before they sit
        // down.
        if (!s_().queue().empty()) n += Need(s_().queue().front());
        return n;
    }
    int PattiesOnTheWay() const {
        // Burnt patties are left out, so a replacement is started for them. With 3 needed, 1 on
        // the tray and 1 cooking, 2 are on the way and one more is due.
        int n = int(s_().tray().size());
        for (const auto& g : s_().grill()) n += g.state == Slot::Cooking || g.state == Slot::Done;
        return n;
    }
    bool FreeSlot() const {
        for (const auto& g : s_().grill())
            if (g.state == Slot::Empty) return true;
        return false;
    }

    // Gives the stool to serve, or -1 when nobody is seated. The simple way stays with the
    // selected stool, then takes the lowest seated one; the other weighs patience.
    int Target() {
        const auto& ks = s_().counters();
        const int sel = s_().selected();
        if (!p_.leastPatientFirst) {
            if (sel >= 0 && ks[size_t(sel)].seated) return sel;
            for (int i = 0; i < int(ks.size()); ++i)
                if (ks[size_t(i)].seated) return i;
            return -1;
        }
        // The strict comparison gives a tie to the lower stool. The seconds left pick the
        // candidate, but the fill decides whether to switch: at 0.4 the player stays with the
        // plate in hand, at 0.3 they move over.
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

    // Takes the first action that applies and returns, so the order of the blocks is the player's
    // priority. A burnt slot must be burnt both in memory and on the grill, so one not yet noticed
    // is left alone.
    void Act() {
        // A burnt patty seen on the grill is binned first, then the tips.
        for (int g = 0; g < int(known_.size()); ++g)
            if (known_[size_t(g)] == Slot::Burnt && s_().grill()[size_t(g)].state == Slot::Burnt) {
                h_.TapGrillSlot(g);
                // Clears the memory at once, without waiting for the next look.
                known_[size_t(g)] = Slot::Empty;
                return Tap(p_.tapSeconds);
            }
        for (int i = 0; i < int(s_().counters().size()); ++i)
            if (s_().counters()[size_t(i)].tipWaiting) {
                h_.CollectTip(i);
                return Tap(p_.tapSeconds);
            }
        // Compares the demand with the patties on the way, so cooking ahead stops once they match
        // instead of filling every slot.
        if (s_().hasGrill() && p_.cookAhead && FreeSlot() && PattiesNeeded() > PattiesOnTheWay()) {
            h_.TapPatty();
            return Tap(p_.tapSeconds);
        }
        const int target = Target();
        // Nobody to serve: look again after about 0.2 s.
        if (target < 0) return Tap(0.2);
        // Selecting takes an action of its own; reading the order and the first ingredient come in
        // later ones.
        if (target != s_().selected()) {
            h_.Select(target);
            return Tap(p_.tapSeconds);
        }
        // Reading costs time once per customer. Play clears the mark when the stool's customer
        // changes, so coming back to a half-built plate costs no second reading.
        if (!seen_[size_t(target)]) {
            MarkSeen(size_t(target));
            return Tap(p_.readSeconds);
        }
        const auto& c = s_().counters()[size_t(target)].customer;
        const int due = c.Due();
        if (Chance(p_.wrongRate)) {
            // Picks an ingredient that differs from the one due: 2 when 1 is due, otherwise 1.
            // Noticing the slip takes half a tap longer, so the average player loses 1.125 to
            // 1.875 s.
            int wrong = due == 1 ? 2 : 1;
            h_.TapIngredient(wrong);
            return Tap(p_.tapSeconds * 1.5);
        }
        // Without a grill the patty is tapped like any other ingredient, in the branch below.
        if (due == RushShift::kPatty && s_().hasGrill()) return Patty(c);
        if (due != 0) {
            h_.TapIngredient(due);
            return Tap(p_.tapSeconds);
        }
        // Nothing is due on the burger, so the sides are next. If none is left no wait is set, and
        // the player decides again on the next frame.
        TapSideLeft(c);
    }

    // Serves the first side not yet among those served. The result tells Patty whether a tap was
    // made or it has to wait.
    bool TapSideLeft(const RushShift::Customer& c) {
        for (int side : c.sides)
            if (std::find(c.sidesServed.begin(), c.sidesServed.end(), side) == c.sidesServed.end()) {
                h_.TapSide(side);
                Tap(p_.tapSeconds);
                return true;
            }
        return false;
    }

    // Tries the sources in order: a done patty on the grill, one on the tray, then starting a new
    // one. Taking from the grill first keeps done patties from lying there while the tray is used
    // up.
    void Patty(const RushShift::Customer& c) {
        Look();  // waiting for a patty, the player watches the grill
        for (int g = 0; g < int(s_().grill().size()); ++g)
            if (s_().grill()[size_t(g)].state == Slot::Done) {
                h_.TapGrillSlot(g);
                return Tap(p_.tapSeconds);
            }
        if (!s_().tray().empty()) {
            h_.TapTrayPlace(0);
            return Tap(p_.tapSeconds);
        }
        int cooking = 0;
        for (const auto& g : s_().grill()) cooking += g.state == Slot::Cooking;
        // Starts only as many as this plate lacks: with 2 needed and 1 cooking a second goes on,
        // with 2 cooking the player turns to the sides. This is how profiles that don't cook ahead
        // get their patties.
        if (cooking < Need(c) && FreeSlot()) {
            h_.TapPatty();
            return Tap(p_.tapSeconds);
        }
        // The sides can be served while the patty cooks.
        if (TapSideLeft(c)) return;
        // A short wait, so a patty is picked up soon after it is done.
        Tap(0.1);
    }

    Hands& h_;
    const RushProfile& p_;
    std::mt19937_64 rng_;
    // The early lastLook_ makes the first look due on the first frame.
    double now_ = 0, busyUntil_ = 0, lastLook_ = -100;
    std::vector<const RushShift::Counter*> seen_;
    std::vector<std::vector<int>> seenOrder_ = std::vector<std::vector<int>>(3);
    std::vector<float> seenLength_ = std::vector<float>(3, 0);
    std::vector<Slot> known_;
};

}  // namespace

RushShift::Result PlayRushShift(const RushTable& table, const RushShift::Setup& setup, const RushProfile& player,
                                uint64_t seed) {
    RushShift::Setup s = setup;
    // Replaces any seed in the setup, so the shift and the player both follow from the one
    // argument.
    s.seed = seed;
    RushShift shift(table, s);
    ModelHands hands(shift);
    Player(hands, player, seed).Play();
    return shift.result();
}

RushShift::Result PlayRushShiftInKitchen(const RushShift::Setup& setup, const std::vector<int>& upgrades,
                                         const RushProfile& player, uint64_t seed, std::string* error) {
    // Shared exit for failures: it detaches the local store before that goes out of scope and
    // returns an empty result.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Store::SetCurrent(nullptr);
        return RushShift::Result{};
    };
    // These lists are static and outlive an engine, so they are emptied before each new one.
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
    EngineOptions options;
    options.seed = seed * 1000003u + uint64_t(setup.level) * 7u + 3u;
    options.openStore = false;
    options.logToFile = false;
    auto engine = std::make_unique<Engine>(options);
    Store store;
    Store::SetCurrent(&store);
    // The equipment and the lost tries the player's save would hold.
    const RushTable& table = RushTable::Get();
    // Stops at the shorter of the two lists; upgrades without a given level are not written to the
    // store.
    for (size_t u = 0; u < table.upgrades.size() && u < upgrades.size(); ++u)
        store.SetInt(RushUpgrades::Key(table.upgrades[u].name), upgrades[u]);
    if (setup.easier) {
        std::string tries;
        // Builds one number per level, separated by commas, zero except at this level. With 5
        // levels, level 3 and easierAfter 2 it gives "0,0,2,0,0".
        for (int l = 1; l <= table.LevelCount(); ++l)
            tries += (l > 1 ? "," : "") + std::to_string(l == setup.level ? table.easierAfter : 0);
        store.SetString(StoredKey::RushLostTries, tries);
    }
    GlobalVariables::GameplayMode = GameMode::Rush;
    GlobalVariables::rushLevel = setup.level;
    GlobalVariables::numberOfWorldSelected = 1;
    GlobalVariables::tutorialPassed = true;
    // A missing sound manager is only logged and the shift goes on; a kitchen that does not load
    // ends it.
    if (!engine->LoadScene("parts/PersistentSound"))
        Log::Line("simplayer: no sound manager: " + engine->lastLoadError());
    if (!engine->LoadScene("GamePlay")) return fail("the kitchen does not load: " + engine->lastLoadError());
    // The goal pop-up: the easier shift when it is asked for, then start.
    const std::string goal = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/";
    bool started = false;
    while (engine->time() < 30 && !started) {
        engine->Frame(kFrame);
        Button* easier = Get<Button>(engine->FindObject(goal + "ContentHolder/EasierShift"));
        if (setup.easier && easier && easier->Tappable()) engine->RunExternal([easier] { easier->Press(); });
        Button* start = Get<Button>(engine->FindObject(goal + "ButtonStart"));
        const RushShift* shift = RushKitchen::InScene() ? RushKitchen::InScene()->shift() : nullptr;
        // Start is held back until the shift's easier state matches the setup, so a shift of the
        // wrong difficulty is not played. After 30 s of engine time without a match the attempt
        // fails.
        if (start && start->Tappable() && shift && shift->easier() == setup.easier) {
            engine->RunExternal([start] { start->Press(); });
            started = true;
        }
    }
    if (!started) return fail("no start control in rush level " + std::to_string(setup.level));
    KitchenHands hands(*engine);
    Player(hands, player, seed).Play();
    const RushShift* shift = hands.Shift();
    if (!shift || !shift->finished()) return fail("the rush shift did not end");
    // Copied out before the engine is destroyed, since the shift is reached through its scene. The
    // engine goes while the store is still current, and only then is the store detached.
    const RushShift::Result result = shift->result();
    engine.reset();
    Store::SetCurrent(nullptr);
    return result;
}

Campaign PlayCampaign(const RushTable& table, const RushProfile& player, const CampaignOptions& options,
                      uint64_t seed) {
    Campaign c;
    c.profile = player.name;
    c.seed = seed;
    c.options = options;
    // One entry more than there are levels, so the level number is the index and entry 0 stays
    // unused.
    c.wonAt.assign(size_t(table.LevelCount() + 1), 0);
    std::vector<int> levels(table.upgrades.size(), 0);
    std::vector<int> lostTries(size_t(table.LevelCount() + 1), 0);
    std::vector<bool> tried(size_t(table.LevelCount() + 1), false);
    int coins = 0;
    double minutes = 0;
    int level = 1;
    const int last = std::min(options.toLevel, table.LevelCount());
    // mostShifts bounds the campaign even when a level is never won.
    for (int n = 0; n < options.mostShifts && level <= last; ++n) {
        RushShift::Setup setup;
        setup.level = level;
        // With easierAfter 2, two losses make the third try the easier one.
        setup.easier = options.easier && lostTries[size_t(level)] >= table.easierAfter;
        setup.equipment = RushEquipment::Of(table, levels);
        CampaignShift shift;
        shift.level = level;
        shift.firstTry = !tried[size_t(level)];
        tried[size_t(level)] = true;
        if (options.inKitchen) {
            std::string error;
            // Each shift gets its own seed from the campaign's: campaign 1 uses 1000003, then
            // 1000004. The model branch uses the same formula.
            shift.result = PlayRushShiftInKitchen(setup, levels, player, seed * 1000003 + uint64_t(n), &error);
            if (!error.empty()) {
                c.error = error;
                break;
            }
        } else {
            shift.result = PlayRushShift(table, setup, player, seed * 1000003 + uint64_t(n));
        }
        c.usedEasier = c.usedEasier || setup.easier;
        // The score is paid out as coins after lost shifts too, so retries also bring upgrades
        // nearer.
        coins += shift.result.score;
        // Counts the table's full shift length plus menus, not measured time: 95 s and 25 s would
        // add 2 minutes.
        minutes += (table.shiftSeconds + options.menuSeconds) / 60;
        if (options.upgrades) {
            int cheapest = -1, price = 0;
            for (size_t u = 0; u < table.upgrades.size(); ++u) {
                const auto& all = table.upgrades[u].levels;
                if (levels[u] >= int(all.size())) continue;
                const int p = all[size_t(levels[u])].price;
                // Finds the cheapest affordable next level, with ties going to the earlier
                // upgrade. With 120 coins and prices 150, 80 and 80, the second is bought and 40
                // remain. At most one is bought per shift.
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
        // One star is enough to move on. A loss keeps the level and adds to the count that brings
        // the easier shift.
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
