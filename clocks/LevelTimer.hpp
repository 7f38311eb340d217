#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "state/Countdown.hpp"

class Image;
class Text;

// The shift's clock on the scene object "LevelTimer" (career and time attack).
// Its own image is the clock fill, the share of the countdown left; the label
// of its first child shows the time.
class LevelTimer : public Component {
public:
    // Seconds left (bound as counterTime; the scene gives the shift length as
    // its first value) of the shift's length (counterTimeStart).
    Countdown countdown{90, 0};
    int minutes = 0;
    int seconds = 0;
    bool isPause = false;

    Color MyGreen{0.01961f, 0.97255f, 0.4549f, 1};
    Color Add2GreenMain{0.69804f, 1, 0, 1};
    Color Add2GreenOutline{0.00392f, 0.3098f, 0.04314f, 1};
    Color Remove2RedMain{0.66275f, 0.01961f, 0.01961f, 1};
    // The add-time power-up's "+10", in the clock fill's green (a coin
    // yellow would read as a tip).
    Color PowerMain{0.01961f, 0.97255f, 0.4549f, 1};
    Color PowerOutline{0.00392f, 0.3098f, 0.04314f, 1};

    // Found when the component starts: its own image and its first child's label.
    Image* timerImage() const;
    Text* timerText() const;

    void Start() override;
    // While the pause pop-up stands over a paused shift, the kitchen under it
    // (customers, hint arrows) stands still and only the pop-up animates.
    void Update() override;

    void StartLevelTimer();
    void StartTimerDecreaseForTut();
    void StopTimerDecrease();
    void SetTimerText();
    void TimeUpDisableInteraction();
    void PauseGame();
    // PauseGame without asking the host for its pause advert: the shift
    // holds under a message; SetGameActive resumes it.
    void HoldShift();
    void SetGameActive();
    void PauseTips();
    void UnpauseTips();
    void ActivateParticlesForCharacter();
    // Time attack: +n for a served order, -n for a wrong tap.
    void AddOrRemoveTime(int numerOfSeconds);
    // In-shift power-ups, 500 coins each: the clock and patience held for 5 s
    // (longer while paused), or 10 s back on the clock while under a minute is left.
    void TimeFreeze();
    void AddTime();
    void UnlockAddTime();

    Routine TimerDecrease();
    Routine TimeFreezeRoutine();

    // "mm:ss" as the clock shows it, for whole seconds t >= 1.
    static std::string FormatClock(int t);
    // Stars of a won shift, by the goal's 10 % and 30 % margins (integer division).
    static int StarsFor(int score, int goal);
    // The 14 ingredient buttons, the 4 side-dish buttons, both power-up
    // buttons and the tips on the counter become untappable (also an
    // animation hook's job).
    static void DisableKitchenButtons();
    // The time has run out in this shift: resuming no longer restarts it.
    bool timeUp() const { return timeUp_; }

private:
    // The fill and its colour from the countdown.
    void ShowFill();
    void StartCountdownOnce();
    // Started and not over: power-ups can be bought.
    bool ShiftRunning() const;
    bool timeUp_ = false;
    bool addTimeLocked_ = false;
};
