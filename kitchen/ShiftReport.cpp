/*
 * Takes a snapshot of the running shift and writes it as one line of JSON. OfScene gathers it from
 * the scene's components, the shift state and the order book, and the rules of the current mode
 * decide which values are filled in. Rush may supply its own report; otherwise a single counter is
 * built here. Json then reads just the report's own members, so a report stays valid after the
 * scene has moved on.
 */
#include "kitchen/ShiftReport.hpp"

#include <nlohmann/json.hpp>

#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"

namespace {
constexpr const char* kCustomerPath = "Canvas/MainMenu/AnimationHolder/RestorantHolder/CustomerPlace/CharacterHolder";

// Seconds to a tenth: what a script compares, without float noise.
double Tenths(float seconds) { return std::round(double(seconds) * 10) / 10; }
}  // namespace

std::string ShiftReport::Json() const {
    nlohmann::ordered_json j;
    j["mode"] = mode;
    j["level"] = level;
    j["timeLeft"] = Tenths(timeLeft);
    j["score"] = score;
    j["combo"] = combo;
    j["selected"] = selected;
    j["queue"] = queue;
    // Set to an array before the loop, so an empty list is written as [] and its key is still
    // there.
    j["counters"] = nlohmann::ordered_json::array();
    for (const Counter& c : counters) {
        nlohmann::ordered_json o;
        o["customer"] = c.customer;
        o["kind"] = c.kind;
        o["order"] = c.order;
        o["sides"] = c.sides;
        o["built"] = c.built;
        // Rounded to thousandths in double: 0.66667 becomes 0.667.
        o["patience"] = std::round(double(c.patience) * 1000) / 1000;
        o["path"] = c.path;
        j["counters"].push_back(std::move(o));
    }
    j["grill"] = nlohmann::ordered_json::array();
    for (const GrillSlot& s : grill) {
        nlohmann::ordered_json o;
        o["state"] = s.state;
        o["seconds"] = Tenths(s.seconds);
        o["path"] = s.path;
        j["grill"].push_back(std::move(o));
    }
    j["tray"] = nlohmann::ordered_json::array();
    for (float t : tray) j["tray"].push_back(Tenths(t));
    return j.dump();
}

std::optional<ShiftReport> ShiftReport::OfScene() {
    auto& e = Engine::Current();
    auto* holder = e.FindObject("LevelGenerator");
    auto* kitchen = holder ? holder->GetComponent<LevelGenerator>() : nullptr;
    if (!kitchen) return std::nullopt;
    // When the rush kitchen is absent or has no report, control falls through to the
    // single-counter report below.
    if (GlobalVariables::GameplayMode == GameMode::Rush)
        if (auto* rush = RushKitchen::InScene())
            if (auto report = rush->Report()) return report;

    ShiftReport r;
    const ShiftState& shift = ShiftState::Current();
    r.mode = GlobalVariables::GameplayMode;
    const ModeRules* rules = GameModes::Find(r.mode);
    // Stays 0 in a mode without a level selector, and in one without rules.
    r.level = rules && rules->levelSelector ? GlobalVariables::currentLevel : 0;
    if (auto* clock = e.FindObjectOfType<LevelTimer>(); clock && (!rules || rules->clock))
        r.timeLeft = std::max(0.0f, clock->countdown.left);
    r.score = shift.score;
    Counter c;
    const OrderBook& book = kitchen->orders;
    c.customer = rules && rules->customers && shift.counters[0].customerActive;
    if (!c.customer) c.kind = "none";
    if (!rules || !rules->freeBuild) {
        // The burger counts just when exactly one main meal is ordered; otherwise order stays
        // empty and its share of built is 0.
        if (book.numberofMainMealOrders == 1) c.order = book.ingredientsList;
        c.sides = book.sideFoodOrdersBackUp;
        const int burger = book.numberofMainMealOrders == 1 ? book.currentIndexOfIngredient : 0;
        // The backup list keeps the whole side order, so the difference in length is what has been
        // served. With ingredient index 4, three sides ordered and one still open, built is 4 + (3
        // - 1) = 6.
        c.built = burger + int(book.sideFoodOrdersBackUp.size() - book.sideFoodOrders.size());
    }
    if (rules && rules->customers)
        if (auto* patience = e.FindObjectOfType<CustomerTimer>()) c.patience = patience->countdown.Fill();
    c.path = kCustomerPath;
    r.counters.push_back(std::move(c));
    return r;
}
