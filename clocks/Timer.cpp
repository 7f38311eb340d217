/*
 * Runs a stored cool-down as a live countdown in the menu. Start asks how much rest is still owed:
 * with some left it starts TimerDecrease, which lowers the counter about once a second and has
 * SetTimerText redraw it, and with none left it goes straight to SwitchToAvailable, the same step
 * that ends a countdown. The counter and the time stamp of the last tick live in
 * ChampionshipCooldown, not in the component, so Start must fill the counter before the label or
 * the coroutine reads it.
 */
#include "clocks/Timer.hpp"

#include <algorithm>

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "engine/WallClock.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/StoredKeys.hpp"

float& Timer::counterTime() { return ChampionshipCooldown::counterTime(); }

// The minutes are the total minutes less those already counted as hours: 3725 gives h = 1, m = 62
// - 60 = 2, s = 5, so "01:02:05".
std::string Timer::Format(int t) {
    const int h = t / 3600, m = t / 60 - 60 * h, s = t % 60;
    return "0" + std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m) + (s < 10 ? ":0" : ":") +
        std::to_string(s);
}

void Timer::ShowAvailable(GameObject* available, GameObject* chefDeselected) {
    SetActive(available ? available : Find("Available"), false);
    GameObject* chef = chefDeselected ? chefDeselected : Find("ChefDeselected");
    SetTappable(chef, true);
    Tint(FindIn(chef, "ChefBlue"), Color::White());
    // The tab's name stands alone in the middle; while resting it stood over the countdown.
    SetActive(FindIn(chef, "Label"), true);
}

// Can run twice at the end of one rest, from SetTimerText at zero and again when TimerDecrease
// leaves its loop; the second run sets the same values again.
void Timer::SwitchToAvailable() {
    ChampionshipCooldown::counting() = false;
    ChampionshipCooldown::lastCounted() = 0;
    ShowAvailable(Available.get(), ChefDeselected.get());
}

void Timer::Start() {
    Store& store = Store::Current();
    if (store.HasKey(StoredKey::ChefTimer)) {
        previousDateTimeString = store.GetString(StoredKey::VremeQuit);
        currentDateTimeString = WallClock::Format(WallClock::Now());
        counterTime() = ChampionshipCooldown::StoredRestNow();
        if (counterTime() > 0) {
            store.SetInt(StoredKey::ChefPlayed, 0);
            store.Save();
            // This is the rest left at this start, not its full length, and it is the ceiling that
            // AddOrRemoveTime keeps to.
            counterTimeStart = counterTime();
            // Set before SetTimerText, because less than a whole second left makes that call
            // switch to available and clear the flag again.
            ChampionshipCooldown::counting() = true;
            SetTimerText();
            StartCoroutine("TimerDecrease");
            return;
        }
        store.SetInt(StoredKey::ChefPlayed, 1);
        store.Save();
    } else {
        store.SetInt(StoredKey::ChefPlayed, 0);
    }
    counterTime() = 0;
    SwitchToAvailable();
}

void Timer::OnDestroy() {
    // Once the menu is gone the stored pair is the rest's truth again.
    ChampionshipCooldown::counting() = false;
    ChampionshipCooldown::lastCounted() = 0;
}

Routine Timer::TimerDecrease() {
    // Each tick takes off the time that really passed since the last, a
    // second at least: a process stopped or a machine asleep in between
    // counts the time it was away.
    double& last = ChampionshipCooldown::lastCounted();
    last = WallClock::RealSeconds();
    while (counterTime() >= 1) {
        co_await Seconds(1);
        const double now = WallClock::RealSeconds();
        // A tick measured as 0.98 s takes off 1, one after 30 s asleep takes off 30, and the outer
        // max stops the counter at zero.
        counterTime() = std::max(0.0f, counterTime() - float(std::max(1.0, now - last)));
        last = now;
        SetTimerText();
    }
    SwitchToAvailable();
    Store::Current().Save();
}

void Timer::SetTimerText() {
    const int t = int(counterTime());
    hours = t / 3600;
    minutes = t / 60 - 60 * hours;
    seconds = t % 60;
    auto* label = Get<Text>(timerText.get());
    // The test on t keeps whole hours out: 3600 also has zero minutes and seconds but must still
    // show "01:00:00". A counter pushed below zero gives parts of zero or less and so ends the
    // rest here too.
    if (t < 3600 && seconds <= 0 && minutes <= 0) {
        if (label) label->text = "00:00:00";
        SwitchToAvailable();
        return;
    }
    if (label) label->text = Format(t);
}

void Timer::AddOrRemoveTime(int numerOfSeconds) {
    // With 100 left of a start of 120, +50 gives 120. There is no lower bound here; SetTimerText
    // treats a negative counter as a finished rest.
    counterTime() = std::min(counterTime() + float(numerOfSeconds), counterTimeStart);
    SetTimerText();
}

void Timer::TellRestLeft() {
    const int t = int(counterTime());
    GameObject* note = restMessage.get();
    if (t < 1 || !note) return;
    Text* label = note->GetComponentInChildren<Text>();
    if (label) label->text = Languages::Fill(restLeftText, {Format(t)});
    SetActive(note, true);
    // A second tap while the note is up drops the earlier hide, so the note stays for the full
    // time from the latest tap.
    StopCoroutine("HideRestMessage");
    StartCoroutine("HideRestMessage");
}

Routine Timer::HideRestMessage() {
    co_await Seconds(restMessageSeconds);
    SetActive(restMessage.get(), false);
}

BURGER_COMPONENT(Timer) {
    b.Shared("counterTime", &ChampionshipCooldown::counterTime());
    b.Field("counterTimeStart", &Timer::counterTimeStart);
    b.Field("hours", &Timer::hours);
    b.Field("minutes", &Timer::minutes);
    b.Field("seconds", &Timer::seconds);
    b.Field("previousDateTimeString", &Timer::previousDateTimeString);
    b.Field("currentDateTimeString", &Timer::currentDateTimeString);
    b.Field("timerText", &Timer::timerText);
    b.Field("Available", &Timer::Available);
    b.Field("ChefDeselected", &Timer::ChefDeselected);
    b.Field("restMessage", &Timer::restMessage);
    b.Field("restLeftText", &Timer::restLeftText);
    b.Field("restMessageSeconds", &Timer::restMessageSeconds);
    b.Operation("SetTimerText", &Timer::SetTimerText);
    b.Operation("AddOrRemoveTime", &Timer::AddOrRemoveTime);
    b.Routine("TimerDecrease", &Timer::TimerDecrease);
    b.Operation("TellRestLeft", &Timer::TellRestLeft);
    b.Routine("HideRestMessage", &Timer::HideRestMessage);
}
