#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"
#include "engine/Routine.hpp"

// The championship's cool-down clock in the main menu's mode chooser. While
// the rest runs it shows hours, minutes and seconds on timerText and keeps
// the championship's mode button greyed out; when no rest is left it hides
// Available and makes ChefDeselected (with its picture "ChefBlue") usable and
// shows its name alone ("Label").
// The rest survives restarts as the stored pair "ChefTimer" / "VremeQuit".
//
// counterTime is class-level (ChampionshipCooldown::counterTime), shared with
// the quit-time save and the advert reward.
class Timer : public Component {
public:
    float counterTimeStart = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string previousDateTimeString;
    std::string currentDateTimeString;

    ObjectRef timerText;
    ObjectRef Available;
    ObjectRef ChefDeselected;
    // A short note over the tabs (its first label child) that says how long
    // the rest still runs, shown by a tap on the resting tab.
    ObjectRef restMessage;
    std::string restLeftText;
    float restMessageSeconds = 2.5f;

    static float& counterTime();

    void Start() override;
    void OnDestroy() override;

    void SetTimerText();
    void AddOrRemoveTime(int numerOfSeconds);
    Routine TimerDecrease();
    // The resting tab's answer to a tap: restLeftText with the time left in its "{}", for
    // restMessageSeconds.
    void TellRestLeft();
    Routine HideRestMessage();

    // "0H:MM:SS" for whole seconds t (below ten hours).
    static std::string Format(int t);
    // The mode button usable, the countdown hidden; found through the named
    // objects "Available", "ChefDeselected" and "ChefDeselected/ChefBlue" when
    // the references are not set.
    static void ShowAvailable(GameObject* available, GameObject* chefDeselected);

private:
    void SwitchToAvailable();
};
