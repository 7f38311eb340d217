#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"
#include "engine/Routine.hpp"
#include "state/Countdown.hpp"
#include "state/ShiftState.hpp"

class Animator;
class Image;

// One customer's patience, on the scene object "CustomerTimerBar" (its own
// image is the bar, filled by what is left of the countdown). It belongs to
// the customer at its counter: it reads that counter's flags only, and stops
// while the shift is held. At most one countdown runs at a time: every start
// while one is already waiting for its next tick leaves that one running.
class CustomerTimer : public Component {
public:
    // Seconds left of the customer's patience (bound as counterTime and counterTimeStart).
    Countdown countdown{patience, patience};
    // The counter whose customer this is (0 in the career).
    int counter = 0;
    // The customer figure's state machine.
    ObjectRef figure{"CharacterHolder/AnimationHolder"};
    Color MyGreen{0.01961f, 0.97255f, 0.4549f, 1};

    static constexpr float patience = 12;
    static constexpr float happyTimePatience = 13;

    Image* timerImage() const;
    // The figure's state machine (figure).
    Animator* Character() const;
    ShiftState::Counter& customer() const;

    void Start() override;

    void StartCustomerTimer();
    void StopCustomerTimer();
    void ResetCustomerTimer();
    void ContinueCustomerTimer();
    void AddTime();
    void GenerateNewOrder();
    // 00:00: the countdown stops, and neither a next countdown nor a next
    // order waiting on this bar comes.
    void StopAtShiftEnd();

    Routine TimerDecrease();

private:
    void StartCountdownOnce();
    void ShowFill();
    bool Counting() const;
    float PatienceNow() const;
};
