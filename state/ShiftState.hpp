#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// One shift, from its start control to its result, as one plain object: what
// the kitchen, the clocks and the animation hooks share about it. The shift
// controller binds these fields under its own name ("LevelGenerator.score"),
// as the scene files and the driver know them. A test can build one without
// a scene.
struct ShiftState {
    // One stool at the counter and the customer on it. The career, the time
    // attack and the championship use counter 0 only.
    struct Counter {
        bool customerActive = false;  // a customer stands at this counter
        int currentCharacter = -1;  // that customer's type
        bool isMadCustomer = false;
        friend bool operator==(const Counter&, const Counter&) = default;
    };
    static constexpr int kMaxCounters = 3;
    // The hold of the time freeze power-up.
    static constexpr std::string_view kFreezeHold = "freeze";

    bool gameActive = false;  // orders, clock and patience are running
    bool gameStarted = false;  // the start pop-ups are behind (at once in the time attack)
    bool hintsPowerActive = false;
    bool tipsMasterPowerActive = false;
    bool happyTimePowerActive = false;
    bool winGame = false;
    std::array<Counter, kMaxCounters> counters{};
    int lastCharacter = 99;  // the type before, so that no type comes twice in a row
    int score = 0;
    int tipsEarningsFinal = 0;
    int mealEarningFinal = 0;
    int numberOfTips = 0;  // tips lying on the counter
    // The guided first level, and whether its tips tutorial is done; both
    // outlive a shift.
    bool tutorial = false;
    bool tipsTutorial = true;
    // The tips tutorial holds the shift (clock and patience) until it is continued.
    bool tipsTutorialHolding = false;
    // 00:00 has been reached: the result is final.
    bool timeUp = false;

    // ---- Holds: while any is on, no countdown of the shift ticks (the clock,
    // every customer's patience). Each has a reason; holding twice for one
    // reason is one hold, and releasing a reason not held does nothing.
    void Hold(std::string_view reason) {
        if (!HeldFor(reason)) holds_.emplace_back(reason);
    }
    void Release(std::string_view reason) {
        holds_.erase(std::remove(holds_.begin(), holds_.end(), reason), holds_.end());
    }
    bool Held() const { return !holds_.empty(); }
    bool HeldFor(std::string_view reason) const {
        return std::find(holds_.begin(), holds_.end(), reason) != holds_.end();
    }
    // The countdowns run: the shift is active and nothing holds it.
    bool Counting() const { return gameActive && holds_.empty(); }
    bool timeFreezeActive() const { return HeldFor(kFreezeHold); }
    // The driver's "timeFreezeActive" sets or lifts the freeze's hold.
    void SetTimeFreezeActive(bool on) { on ? Hold(kFreezeHold) : Release(kFreezeHold); }

    // A new shift begins: every field back to its first value, but those that
    // outlive a shift (the customer before, the tutorial's two flags).
    void Reset() {
        ShiftState fresh;
        fresh.lastCharacter = lastCharacter;
        fresh.tutorial = tutorial;
        fresh.tipsTutorial = tipsTutorial;
        *this = fresh;
    }

    friend bool operator==(const ShiftState&, const ShiftState&) = default;

    // The process's one shift.
    static ShiftState& Current() {
        static ShiftState shift;
        return shift;
    }

private:
    std::vector<std::string> holds_;
};
