// The in-shift time power-ups of the level clock: TimeFreeze (the clock and
// the customer's patience held for 5 s under ice) and AddTime (+10 s).

#include <algorithm>

#include "channel/ClientIdeSystem.hpp"
#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "clocks/PowerUpTimes.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/MenuRequests.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"
#include "state/Sounds.hpp"
#include "state/Wallet.hpp"

namespace {
constexpr int kFreezePrice = 500;
constexpr int kAddTimePrice = 500;
constexpr float kFreezeSeconds = PowerUpTimes::FreezeSeconds;
constexpr int kAddedSeconds = PowerUpTimes::AddedSeconds;
constexpr float kAddTimeBelow = 60;
// The add-time button stays locked this long after a purchase, so that a
// double tap buys once.
constexpr float kAddTimeRelock = 0.4f;

void PlayOn(const char* name, const char* state) { PlayState(Find(name), state); }

void Charge(int price, const char* what) { Wallet::Change(-price, what, {"CoinsText"}); }

void NotEnoughCoins(int price) {
    Sounds::Do("Play_NoMoney");
    PlayOn("HeaderHolder/CoinHolderlHolder", "NotEnoughCoins");
    // The menus answer a refused tap with their message.
    if (auto* menus = MenuRequests::InScene()) menus->RefuseForCoins(price);
}
}  // namespace

bool LevelTimer::ShiftRunning() const {
    auto* kitchen = ShiftEvents::InScene();
    return !timeUp_ && kitchen && kitchen->ShiftStarted();
}

void LevelTimer::TimeFreeze() {
    Debug("TimeFreeze " + std::to_string(GlobalVariables::coins));
    if (!ShiftState::Current().timeFreezeActive() && Wallet::CanPay(kFreezePrice)) {
        if (minutes < 0 || (minutes == 0 && seconds < 2)) return;
        // Only a running shift can be held: a freeze bought before the start,
        // in a pause or after time-up is refused.
        if (!ShiftRunning() || !ShiftState::Current().Counting()) {
            Debug("TimeFreeze: the shift is not running");
            return;
        }
        Sounds::Do("Play_PowerUp");
        Charge(kFreezePrice, "time freeze");
        Sounds::Do("Play_Coins");
        StartCoroutine("TimeFreezeRoutine");
        ClientIdeSystem::FlurryInGamePowerUsed("TimeFreeze");
    } else if (!Wallet::CanPay(kFreezePrice)) {
        NotEnoughCoins(kFreezePrice);
    }
}

Routine LevelTimer::TimeFreezeRoutine() {
    const bool career = GlobalVariables::IsCareer();
    // The freeze holds the shift: the clock and every customer's patience stop at their next tick.
    ShiftState::Current().Hold(ShiftState::kFreezeHold);
    Sounds::Do("Pause_TimeCountDown");
    if (auto* clock = Get<Animator>(Find("ClockHolder"))) clock->SetSpeed(0);
    PlayOn("IceHolderBg", "IceArriving");
    PlayOn("IceHolderMainTimer", "IceArriving");
    if (career) PlayOn("IceHolderCustomerTimer", "IceArriving");

    co_await Seconds(kFreezeSeconds);
    co_await Until([this] { return !isPause; });

    Sounds::Do("Resume_TimeCountDown");
    if (auto* clock = Get<Animator>(Find("ClockHolder"))) clock->SetSpeed(1);
    PlayOn("IceHolderBg", "IceDeparting");
    PlayOn("IceHolderMainTimer", "IceDeparting");
    if (career) PlayOn("IceHolderCustomerTimer", "IceDeparting");
    ShiftState::Current().Release(ShiftState::kFreezeHold);
    // Every countdown the hold stopped runs on: each customer's patience, then the clock.
    if (career)
        for (auto* patience : Engine::Current().FindObjectsOfType<CustomerTimer>()) patience->ContinueCustomerTimer();
    StopCoroutine("TimerDecrease");
    StartCoroutine("TimerDecrease");
}

void LevelTimer::AddTime() {
    Debug("AddTime " + std::to_string(GlobalVariables::coins));
    if (Wallet::CanPay(kAddTimePrice) && countdown.left < kAddTimeBelow) {
        if (addTimeLocked_ || !ShiftRunning()) {
            Debug("AddTime: not now");
            return;
        }
        addTimeLocked_ = true;
        SetTappable(Find("AddTimeImage"), false);
        Sounds::Do("Play_PowerUp");
        Charge(kAddTimePrice, "add time");

        auto* holder = Find("AddTimeSecHolder");
        if (auto* label = Get<Text>(FindIn(holder, "+10"))) {
            label->text = "+" + std::to_string(kAddedSeconds);
            label->color = PowerMain;
            label->outlineColor = PowerOutline;
        }
        PlayState(holder, "AddTime");

        countdown.Add(float(kAddedSeconds));
        if (auto* clock = Get<Animator>(Find("ClockHolder"))) {
            if (countdown.left > 10) {
                clock->Play("ClockIdle");
                Sounds::Do("Stop_TimeCountDown");
            } else {
                clock->Play("ClockLastTenSecondsAndEnd");
            }
        }
        // Shown at once, under the freeze's ice too: the fill is the time left.
        if (ShiftState::Current().gameActive) {
            SetTimerText();
            ShowFill();
        }
        Invoke("UnlockAddTime", kAddTimeRelock);
        ClientIdeSystem::FlurryInGamePowerUsed("AddTime");
    } else if (!Wallet::CanPay(kAddTimePrice)) {
        NotEnoughCoins(kAddTimePrice);
    } else if (ShiftRunning() && ShiftState::Current().Counting()) {
        // Enough coins, but a minute or more left.
        if (auto* menus = MenuRequests::InScene()) menus->RefuseAddTimeTooEarly();
    }
}

void LevelTimer::UnlockAddTime() {
    addTimeLocked_ = false;
    if (!timeUp_) SetTappable(Find("AddTimeImage"), true);
}
