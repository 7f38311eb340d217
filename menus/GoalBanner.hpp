#pragma once

#include <deque>

#include "engine/Component.hpp"
#include "state/Progress.hpp"

// The small banner that says a daily order or an achievement was earned, in
// every scene that includes parts/GoalBanner: one notice at a time, with a
// sound, for kShowSeconds; it lies where no control is and takes no taps (in
// the menus it waits until no pop-up is in front).
class GoalBanner : public Component {
public:
    static constexpr float kShowSeconds = 3.0f;
    // In the menus, how long no pop-up must have been in front first.
    static constexpr float kClearSeconds = 0.6f;

    void Update() override;

    // The notice on show now (its text), or empty.
    std::string showing;

private:
    std::deque<Progress::Notice> waiting_;
    float shownFor_ = 0;
    float clearFor_ = 0;
};
