#pragma once

#include <optional>
#include <string>
#include <vector>

// The running shift as a script reads it: one JSON object on one line, the
// same keys in every mode. The career, the time attack and the championship
// have one counter and no grill; the rush fills in its counters, queue, grill
// and tray.
struct ShiftReport {
    struct Counter {
        bool customer = false;
        std::string kind = "regular";  // "regular", "hurried", "easygoing"; "none" on an empty stool
        std::vector<int> order;  // ingredient ids, bottom first
        std::vector<int> sides;  // side-dish ids
        int built = 0;  // the order's items on its plate
        float patience = 1;  // 0..1 left
        std::string path;  // tap it to select this customer
    };
    struct GrillSlot {
        std::string state = "empty";  // "empty", "cooking", "done", "burnt"
        float seconds = 0;  // in that state
        std::string path;
    };

    int mode = 0;
    int level = 0;
    float timeLeft = 0;
    int score = 0;
    int combo = 0;
    int selected = 0;
    int queue = 0;
    std::vector<Counter> counters;
    std::vector<GrillSlot> grill;
    std::vector<float> tray;  // seconds left of each kept patty

    std::string Json() const;

    // The shift of the loaded kitchen, or nothing when no kitchen is loaded.
    static std::optional<ShiftReport> OfScene();
};
