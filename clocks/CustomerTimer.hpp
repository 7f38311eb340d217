#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"

class Animator;
class Image;

// One customer's patience, on the scene object "CustomerTimerBar" (its own
// image is the bar). At most one countdown runs at a time: every start while
// one is already waiting for its next tick leaves that one running.
class CustomerTimer : public Component {
public:
    // Before Start: P from the scene (the bar's drain rate); then the seconds left.
    float counterTime = 12;
    float counterTimeStart = 0;
    float timeUnit = 0;
    Color MyGreen{0.01961f, 0.97255f, 0.4549f, 1};

    static constexpr float patience = 12;
    static constexpr float happyTimePatience = 13;

    Image* timerImage() const;
    // The figure's state machine on "CharacterHolder/AnimationHolder".
    Animator* Character() const;

    void Start() override;

    void StartCustomerTimer();
    void StopCustomerTimer();
    void ResetCustomerTimer();
    void ContinueCustomerTimer();
    void TimeFreeze();
    void AddTime();
    void GenerateNewOrder();
    // 00:00: the countdown stops, and neither a next countdown nor a next
    // order waiting on this bar comes.
    void StopAtShiftEnd();

    Routine TimerDecrease();
    Routine TimeFreezeRoutine();

private:
    void StartCountdownOnce();
    float PatienceNow() const;
};
