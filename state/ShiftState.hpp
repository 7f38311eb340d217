#pragma once

// One shift, from its start control to its result, as one plain object: what
// the kitchen, the clocks and the animation hooks share about it. The shift
// controller binds these fields under its own name ("LevelGenerator.score"),
// as the scene files and the driver know them. A test can build one without
// a scene.
struct ShiftState {
    bool gameActive = false;  // orders, clock and patience are running
    bool gameStarted = false;  // the start pop-ups are behind (at once in the time attack)
    bool customerActive = false;  // a customer stands at the counter
    bool hintsPowerActive = false;
    bool tipsMasterPowerActive = false;
    bool happyTimePowerActive = false;
    bool timeFreezeActive = false;
    bool winGame = false;
    int currentCharacter = -1;  // customer type at the counter
    int lastCharacter = 99;  // the one before, so that no type comes twice in a row
    int score = 0;
    int tipsEarningsFinal = 0;
    int mealEarningFinal = 0;
    int numberOfTips = 0;  // tips lying on the counter
    bool isMadCustomer = false;
    // The guided first level, and whether its tips tutorial is done; both
    // outlive a shift.
    bool tutorial = false;
    bool tipsTutorial = true;
    // The tips tutorial holds the shift (clock and patience) until it is continued.
    bool tipsTutorialHolding = false;
    // 00:00 has been reached: the result is final.
    bool timeUp = false;

    // A new shift begins: every field back to its first value, but those that
    // outlive a shift (the customer before, the tutorial's two flags).
    void Reset() {
        ShiftState fresh;
        fresh.lastCharacter = lastCharacter;
        fresh.tutorial = tutorial;
        fresh.tipsTutorial = tipsTutorial;
        *this = fresh;
    }

    // The process's one shift.
    static ShiftState& Current() {
        static ShiftState shift;
        return shift;
    }
};
