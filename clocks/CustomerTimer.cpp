/*
 * Counts down one customer's patience in one-second ticks, showing it on the bar and in the
 * figure's face, and sends the customer away when it runs out. StartCustomerTimer marks the
 * customer active and starts TimerDecrease, which goes on only while Counting holds. When the time
 * is over the routine tells the shift, resets the bar and schedules two calls: the next order
 * after 0.3 s and the next countdown after 0.7 s. The counter's flags live in ShiftState, so other
 * code sees the same customerActive and isMadCustomer.
 */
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
constexpr float kAddedSeconds = PowerUpTimes::AddedSeconds;
// Below these many seconds left the customer turns mad, below the second nervous.
constexpr float kMadBelow = 4;
constexpr float kNervousBelow = 8;
}  // namespace

Image* CustomerTimer::timerImage() const { return gameObject()->GetComponent<Image>(); }

Animator* CustomerTimer::Character() const { return Get<Animator>(figure.get()); }

// A counter outside the range is clamped rather than refused, so the index stays valid: -1 reads
// counter 0. Start logs such a value.
ShiftState::Counter& CustomerTimer::customer() const {
    return ShiftState::Current().counters[size_t(std::clamp(counter, 0, ShiftState::kMaxCounters - 1))];
}

bool CustomerTimer::Counting() const { return customer().customerActive && ShiftState::Current().Counting(); }

// With 12 s of patience the colours change together with the faces: 8 s left is 0.667 and green, 7
// s is 0.583 and yellow, 3 s is 0.25 and red. With Happy Time's 13 s they drift apart, as 8 s is
// 0.615 and already yellow.
void CustomerTimer::ShowFill() {
    if (auto* bar = timerImage()) {
        bar->SetFillAmount(countdown.Fill());
        bar->color = ClockFillColour(countdown.Fill(), MyGreen);
    }
}

float CustomerTimer::PatienceNow() const {
    return ShiftState::Current().happyTimePowerActive ? happyTimePatience : patience;
}

void CustomerTimer::Start() {
    if (!Character()) Debug("CustomerTimer: the customer figure " + figure.path() + " has no state machine");
    if (counter < 0 || counter >= ShiftState::kMaxCounters)
        Debug("CustomerTimer: no counter " + std::to_string(counter) + ", using " +
              std::to_string(std::clamp(counter, 0, ShiftState::kMaxCounters - 1)));
    // Replaces whatever time the scene gave the countdown. Nothing ticks yet; that takes
    // StartCustomerTimer.
    countdown.Restart(PatienceNow());
    if (!timerImage()) Debug("CustomerTimer: no bar image on " + gameObject()->name());
}

void CustomerTimer::StartCountdownOnce() {
    // One countdown per customer: one still waiting for its next tick (a pause
    // or freeze shorter than a second) simply carries on.
    if (RunningCoroutines("TimerDecrease") > 0) return;
    StartCoroutine("TimerDecrease");
}

void CustomerTimer::StartCustomerTimer() {
    customer().customerActive = true;
    StartCountdownOnce();
}

void CustomerTimer::StopCustomerTimer() {
    StopCoroutine("TimerDecrease");
    customer().customerActive = false;
}

void CustomerTimer::ResetCustomerTimer() {
    customer().isMadCustomer = false;
    // Each customer's patience is full length, Happy Time's included.
    countdown.Restart(PatienceNow());
    // Clears customerActive until the delayed start sets it again, so a resume in between starts a
    // routine that ends at its first check.
    StopCustomerTimer();
    if (auto* bar = timerImage()) {
        bar->color = MyGreen;
        bar->SetFillAmount(1);
    }
    // The next countdown starts 0.7 s after the latest reset.
    CancelInvoke("StartCustomerTimer");
    Invoke("StartCustomerTimer", kNextCountdownDelay);
}

// Unlike StartCustomerTimer it leaves customerActive alone, so resuming the game does not bring
// back the timer of a customer who has left.
void CustomerTimer::ContinueCustomerTimer() { StartCountdownOnce(); }

void CustomerTimer::AddTime() {
    countdown.Add(kAddedSeconds);
    // Only the length of the bar changes at once; the colour follows with the next tick.
    if (auto* bar = timerImage()) bar->SetFillAmount(countdown.Fill());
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
        countdown.Tick(1);
        ShowFill();

        if (!countdown.Over()) {
            auto* face = Character();
            // From 12 s the ticks give 11 to 8 idle, 7 to 4 nervous and 3 to 1 mad. The tighter
            // limit has to be tested first, since every value below 4 is also below 8.
            if (countdown.left < kMadBelow) {
                Sounds::Do("Play_CustomerMad");
                customer().isMadCustomer = true;
                if (face) face->Play("CharacterMad");
            } else if (countdown.left < kNervousBelow) {
                if (face) face->Play("CharacterNervous");
            } else if (face) {
                face->Play("CharacterIdle");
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
            if (auto* face = Character()) face->Play("CharacterMadDeparting");
            // The order left with the customer: nothing can be served until the next one.
            if (auto* shift = ShiftEvents::InScene()) shift->CustomerLeftAngry();
            // This also stops TimerDecrease, the routine now running, so what follows must not
            // wait again.
            ResetCustomerTimer();
            // The order comes 0.4 s before the new countdown starts, and the first second is taken
            // off another second later, 1.7 s after the reset.
            Invoke("GenerateNewOrder", kNextOrderDelay);
            co_return;
        }

        if (!Counting()) co_return;
        co_await Seconds(1);
    }
}

BURGER_COMPONENT(CustomerTimer) {
    b.Field("counterTime", &CustomerTimer::countdown, &Countdown::left);
    b.Field("counterTimeStart", &CustomerTimer::countdown, &Countdown::length);
    b.Field("counter", &CustomerTimer::counter).Range(0, ShiftState::kMaxCounters - 1);
    b.Field("figure", &CustomerTimer::figure);
    b.Field("MyGreen", &CustomerTimer::MyGreen);
    b.Operation("StartCustomerTimer", &CustomerTimer::StartCustomerTimer);
    b.Operation("StopCustomerTimer", &CustomerTimer::StopCustomerTimer);
    b.Operation("ResetCustomerTimer", &CustomerTimer::ResetCustomerTimer);
    b.Operation("ContinueCustomerTimer", &CustomerTimer::ContinueCustomerTimer);
    b.Operation("AddTime", &CustomerTimer::AddTime);
    b.Operation("GenerateNewOrder", &CustomerTimer::GenerateNewOrder);
    b.Routine("TimerDecrease", &CustomerTimer::TimerDecrease);
}
