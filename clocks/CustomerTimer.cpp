#include "clocks/CustomerTimer.hpp"

#include "clocks/ClockFill.hpp"
#include "clocks/PowerUpTimes.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "state/GameModes.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"
#include "state/Sounds.hpp"

namespace {
constexpr float kNextCountdownDelay = 0.7f;
constexpr float kNextOrderDelay = 0.3f;
constexpr float kFreezeSeconds = PowerUpTimes::FreezeSeconds;
constexpr float kAddedSeconds = PowerUpTimes::AddedSeconds;
// Below these many seconds left the customer turns mad, below the second nervous.
constexpr float kMadBelow = 4;
constexpr float kNervousBelow = 8;

bool Counting() { return ShiftState::Current().customerActive && ShiftState::Current().gameActive; }
}  // namespace

Image* CustomerTimer::timerImage() const { return gameObject()->GetComponent<Image>(); }

Animator* CustomerTimer::Character() const { return FindComponent<Animator>("CharacterHolder/AnimationHolder"); }

float CustomerTimer::PatienceNow() const {
    return ShiftState::Current().happyTimePowerActive ? happyTimePatience : patience;
}

void CustomerTimer::Start() {
    if (!Character()) Debug("CustomerTimer: the customer figure has no state machine");
    if (!(counterTime > 0)) {
        Debug("CustomerTimer: bar length " + std::to_string(counterTime) + " is not positive, using 12");
        counterTime = patience;
    }
    timeUnit = 100 / counterTime;
    counterTime = counterTimeStart = PatienceNow();
    if (!timerImage()) Debug("CustomerTimer: no bar image on " + gameObject()->name());
}

void CustomerTimer::StartCountdownOnce() {
    // One countdown per customer: one still waiting for its next tick (a pause
    // or freeze shorter than a second) simply carries on.
    if (RunningCoroutines("TimerDecrease") > 0) return;
    StartCoroutine("TimerDecrease");
}

void CustomerTimer::StartCustomerTimer() {
    ShiftState::Current().customerActive = true;
    StartCountdownOnce();
}

void CustomerTimer::StopCustomerTimer() {
    StopCoroutine("TimerDecrease");
    ShiftState::Current().customerActive = false;
}

void CustomerTimer::ResetCustomerTimer() {
    ShiftState::Current().isMadCustomer = false;
    counterTime = PatienceNow();
    StopCustomerTimer();
    if (auto* bar = timerImage()) {
        bar->color = MyGreen;
        bar->SetFillAmount(1);
    }
    // The next countdown starts 0.7 s after the latest reset.
    CancelInvoke("StartCustomerTimer");
    Invoke("StartCustomerTimer", kNextCountdownDelay);
}

void CustomerTimer::ContinueCustomerTimer() { StartCountdownOnce(); }

void CustomerTimer::TimeFreeze() { StartCoroutine("TimeFreezeRoutine"); }

void CustomerTimer::AddTime() {
    counterTime = std::min(counterTime + kAddedSeconds, counterTimeStart);
    if (auto* bar = timerImage()) bar->SetFillAmount(bar->fillAmount() + timeUnit * kAddedSeconds * 0.01f);
}

void CustomerTimer::GenerateNewOrder() {
    if (auto* shift = ShiftEvents::InScene()) shift->NextOrder();
}

void CustomerTimer::StopAtShiftEnd() {
    StopCustomerTimer();
    CancelInvoke("StartCustomerTimer");
    CancelInvoke("GenerateNewOrder");
}

Routine CustomerTimer::TimerDecrease() {
    if (!Counting()) co_return;
    co_await Seconds(1);
    for (;;) {
        if (auto* bar = timerImage()) {
            bar->SetFillAmount(bar->fillAmount() - timeUnit * 0.01f);
            bar->color = ClockFillColour(bar->fillAmount(), MyGreen);
        }
        counterTime -= 1;

        if (counterTime > 0) {
            auto* figure = Character();
            if (counterTime < kMadBelow) {
                Sounds::Do("Play_CustomerMad");
                ShiftState::Current().isMadCustomer = true;
                if (figure) figure->Play("CharacterMad");
            } else if (counterTime < kNervousBelow) {
                if (figure) figure->Play("CharacterNervous");
            } else if (figure) {
                figure->Play("CharacterIdle");
            }
        } else {
            // Out of patience (never below zero on a whole-second count, but a
            // stray fraction must not leave the customer waiting for ever).
            if (ShiftState::Current().hintsPowerActive || ShiftState::Current().tutorial)
                if (auto* ingredients = Find("IngredientsHolder"))
                    for (int i = 0; i < KitchenIds::Ingredients; ++i)
                        SetActive(ChildOf(ChildOf(ChildOf(ingredients, i), 0), 0), false);
            Sounds::Do("Stop_CustomerMad");
            Sounds::Do("Play_CustomerMadDeparting");
            if (auto* figure = Character()) figure->Play("CharacterMadDeparting");
            // The order left with the customer: nothing can be served until the next one.
            if (auto* shift = ShiftEvents::InScene()) shift->CustomerLeftAngry();
            ResetCustomerTimer();
            Invoke("GenerateNewOrder", kNextOrderDelay);
            co_return;
        }

        if (!Counting()) co_return;
        co_await Seconds(1);
    }
}

Routine CustomerTimer::TimeFreezeRoutine() {
    ShiftState::Current().customerActive = false;
    co_await Seconds(kFreezeSeconds);
    ShiftState::Current().customerActive = true;
    StartCountdownOnce();
}

BURGER_COMPONENT(CustomerTimer) {
    b.Field("counterTime", &CustomerTimer::counterTime);
    b.Field("counterTimeStart", &CustomerTimer::counterTimeStart);
    b.Field("timeUnit", &CustomerTimer::timeUnit);
    b.Field("MyGreen", &CustomerTimer::MyGreen);
    b.Operation("StartCustomerTimer", &CustomerTimer::StartCustomerTimer);
    b.Operation("StopCustomerTimer", &CustomerTimer::StopCustomerTimer);
    b.Operation("ResetCustomerTimer", &CustomerTimer::ResetCustomerTimer);
    b.Operation("ContinueCustomerTimer", &CustomerTimer::ContinueCustomerTimer);
    b.Operation("TimeFreeze", &CustomerTimer::TimeFreeze);
    b.Operation("AddTime", &CustomerTimer::AddTime);
    b.Operation("GenerateNewOrder", &CustomerTimer::GenerateNewOrder);
    b.Routine("TimerDecrease", &CustomerTimer::TimerDecrease);
    b.Routine("TimeFreezeRoutine", &CustomerTimer::TimeFreezeRoutine);
}
