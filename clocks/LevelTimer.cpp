/*
 * Runs the shift clock: a coroutine takes one second at a time off the countdown, redraws the fill
 * and the label, and reports the end of the time to the shift once. Control goes from
 * StartLevelTimer through TimerDecrease to SetTimerText and, at 00:00, to the shift's TimeUp.
 * HoldShift and SetGameActive are the two halves of a pause and meet in gameActive and isPause,
 * while timeUp_ keeps a finished shift from being resumed. AddOrRemoveTime changes the same
 * countdown from outside the coroutine and so does its own redraw.
 */
#include "clocks/LevelTimer.hpp"

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "clocks/ClockFill.hpp"
#include "clocks/CustomerTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"
#include "state/Sounds.hpp"

namespace {
constexpr float kParticlesDelay = 0.5f;
constexpr const char* kTipsPath = "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips";
constexpr const char* kPopUpsPath = "Canvas/PopUps";
constexpr const char* kPausePopUpPath = "Canvas/PopUps/PopUpPause";

const char* FlagText(bool b) { return b ? "True" : "False"; }

Animator* ClockAnimator() { return FindComponent<Animator>("ClockHolder"); }

}  // namespace

Image* LevelTimer::timerImage() const { return gameObject()->GetComponent<Image>(); }

// The label is found by position, so it has to stay the first child of the clock's object.
Text* LevelTimer::timerText() const {
    auto* first = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    return first ? first->GetComponent<Text>() : nullptr;
}

void LevelTimer::Start() {
    // Written as a negation so that a value that is not a number is replaced as well.
    if (!(countdown.left > 0)) {
        Debug("LevelTimer: shift length " + std::to_string(countdown.left) + " is not positive, using 90");
        countdown.left = 90;
    }
    // The scene's counterTime is the shift length; restarting from it makes it the full mark for
    // the fill too.
    countdown.Restart(countdown.left);
    if (!timerImage()) Debug("LevelTimer: no clock fill image on " + gameObject()->name());
    if (!timerText()) Debug("LevelTimer: no time label on the first child of " + gameObject()->name());
    SetTimerText();
}

// Expects a time that is not negative. Below 600 s the minutes have one digit and get a leading
// zero: 75 gives "01:15", 600 gives "10:00".
std::string LevelTimer::FormatClock(int t) {
    int m = t / 60, s = t % 60;
    std::string text = (t < 600 ? "0" : "") + std::to_string(m);
    text += s < 10 ? ":0" : ":";
    return text + std::to_string(s);
}

// Both limits are exclusive and their percentages round down. For a goal of 500, 650 points earn
// two stars and 651 three, while 550 earn one and 551 two. One star is the least it returns, so
// whether the goal was met is not decided here.
int LevelTimer::StarsFor(int score, int goal) {
    if (score > goal + goal * 30 / 100) return 3;
    if (score > goal + goal * 10 / 100) return 2;
    return 1;
}

void LevelTimer::ShowFill() {
    if (auto* image = timerImage()) {
        image->SetFillAmount(countdown.Fill());
        image->color = ClockFillColour(countdown.Fill(), MyGreen);
    }
}

void LevelTimer::StartCountdownOnce() {
    // A countdown still waiting for its next tick carries on; a second one
    // would run the clock at double speed.
    if (RunningCoroutines("TimerDecrease") > 0) return;
    StartCoroutine("TimerDecrease");
}

void LevelTimer::StartLevelTimer() { StartCountdownOnce(); }
void LevelTimer::StartTimerDecreaseForTut() { StartCountdownOnce(); }
void LevelTimer::StopTimerDecrease() { StopCoroutine("TimerDecrease"); }

// Ends before the first wait when the shift is not counting or the mode's rules say it has no
// clock; a mode for which no rules are found does count.
Routine LevelTimer::TimerDecrease() {
    if (!ShiftState::Current().Counting()) co_return;
    // A mode whose shift keeps its own time (the rush) only shows it here.
    if (const ModeRules* rules = GameModes::Find(GlobalVariables::GameplayMode); rules && !rules->clock) co_return;
    co_await Seconds(1);
    for (;;) {
        countdown.Tick(1);
        ShowFill();
        // Checked on each tick, so if added time lifts the clock above ten seconds, the animation
        // and the sound start again when it comes back down to 10.
        if (countdown.left == 10) {
            if (auto* clock = ClockAnimator()) clock->Play("ClockLastTenSecondsAndEnd");
            Sounds::Do("Play_TimeCountDown");
        }
        SetTimerText();
        // Checked after the label is updated, so a change of state made during this tick, by
        // TimeUp for example, ends the loop without another wait.
        if (!ShiftState::Current().Counting()) co_return;
        co_await Seconds(1);
    }
}

void LevelTimer::SetTimerText() {
    int t = int(countdown.left);
    minutes = t / 60;
    seconds = t % 60;
    // The second test keeps full minutes out of the time-up branch: 60 has no seconds but shows
    // "01:00". Zero, a fraction below one second and negative values all go on to "00:00".
    if (seconds > 0 || t >= 60) {
        if (auto* label = timerText()) label->text = FormatClock(t);
        return;
    }

    if (auto* label = timerText()) label->text = "00:00";
    // The clock reports 00:00 once; the shift ends the shift.
    if (timeUp_) return;
    // Set before TimeUp is called, so a SetTimerText reached from there does not report the end
    // twice.
    timeUp_ = true;
    Sounds::Do("Stop_TimeCountDown");
    if (auto* shift = ShiftEvents::InScene()) shift->TimeUp();
}

// Needs no clock object, which lets the animation hook in AnimEvents call it directly. The buttons
// of the ingredients and side dishes are the first child of each holder's child.
void LevelTimer::DisableKitchenButtons() {
    if (auto* ingredients = Find("IngredientsHolder"))
        for (int i = 0; i < KitchenIds::Ingredients; ++i) SetTappable(ChildOf(ChildOf(ingredients, i), 0), false);
    if (auto* sides = Find("SideFoodsHolder"))
        for (int i = 0; i < KitchenIds::SideDishes; ++i) SetTappable(ChildOf(ChildOf(sides, i), 0), false);
    SetTappable(Find("AddTimeImage"), false);
    SetTappable(Find("StopTimeImage"), false);
    // A tip still on the counter at 00:00 is no longer collected.
    if (auto* tips = Engine::Current().FindObject(kTipsPath))
        for (auto& tip : tips->children()) SetTappable(tip.get(), false);
}

void LevelTimer::TimeUpDisableInteraction() { DisableKitchenButtons(); }

void LevelTimer::Update() {
    if (!isPause) return;
    // Asked every paused frame: a scene without the pop-up is no miss to log.
    Engine& engine = Engine::Current();
    auto* popUp = engine.FindObject(kPausePopUpPath);
    // A pause alone does not hold the animations; the pause pop-up has to be visible as well. The
    // parent of all pop-ups is passed, so their own animations are not part of the hold.
    if (popUp && popUp->activeInHierarchy()) engine.HoldAnimationsOutside(engine.FindObject(kPopUpsPath));
}

// Adds the advert calls to a pause; HoldShift does the holding and makes none.
void LevelTimer::PauseGame() {
    ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::Pause);
    ClientIdeSystem::Control(ClientIde::Interstitial, true);
    HoldShift();
}

void LevelTimer::HoldShift() {
    ShiftState::Current().gameActive = false;
    isPause = true;
    // The second under way is dropped with the routine, so after a resume a full second passes
    // before the next tick.
    StopCoroutine("TimerDecrease");
    // In the championship the hold ends here: tips, particles, the clock animation and its sound
    // are left alone, and SetGameActive skips them in the same way.
    if (GlobalVariables::IsChampionship()) return;

    PauseTips();
    Debug(std::string("isMadCustomer ") + FlagText(ShiftState::Current().counters[0].isMadCustomer));
    if (ShiftState::Current().counters[0].isMadCustomer) {
        auto* particles = FindIn(Find("HeadBG"), "ParticlesHolder");
        SetActive(ChildOf(particles, 0), false);
        SetActive(ChildOf(particles, 1), false);
    }
    // Speed 0 freezes the animation in its present pose, and SetGameActive sets it back to 1 to go
    // on from there.
    if (auto* clock = ClockAnimator()) clock->SetSpeed(0);
    Sounds::Do("Pause_TimeCountDown");
}

void LevelTimer::SetGameActive() {
    if (!ShiftState::Current().gameStarted) return;
    // Once the time is up the shift stays over, whatever button is pressed.
    if (timeUp_) return;
    // Resuming only lifts the pause while something else holds the shift:
    // the start routine that has not set it running yet, or the tips
    // tutorial that waits to be continued.
    auto* kitchen = ShiftEvents::InScene();
    const bool held = (kitchen && !kitchen->ShiftRunning()) || ShiftState::Current().tipsTutorialHolding;
    // Has to come before the countdowns are started below, because their routines check the
    // shift's state first and would end at once.
    if (!held) ShiftState::Current().gameActive = true;
    if (!GlobalVariables::IsChampionship()) {
        UnpauseTips();
        Debug(std::string("isMadCustomer ") + FlagText(ShiftState::Current().counters[0].isMadCustomer));
        // The two particle objects that HoldShift switched off come back half a second after the
        // resume.
        if (ShiftState::Current().counters[0].isMadCustomer) Invoke("ActivateParticlesForCharacter", kParticlesDelay);
        isPause = false;
        if (auto* clock = ClockAnimator(); clock && !ShiftState::Current().tipsTutorialHolding) clock->SetSpeed(1);
        Sounds::Do("Resume_TimeCountDown");
        // During a time freeze the pause is lifted but the clock's countdown is not restarted
        // here.
        if (!held && !ShiftState::Current().timeFreezeActive()) StartCountdownOnce();
    }
    if (!held && GlobalVariables::IsCareer())
        if (auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar")) patience->ContinueCustomerTimer();
}

namespace {
// The animator sits on the first child of each tip. A tip without children is passed over, since
// there would be no first child to ask for.
void SetTipsSpeed(float speed) {
    auto* tips = Find(kTipsPath);
    if (!tips) return;
    for (auto& tip : tips->children())
        if (tip->childCount() > 0)
            if (auto* anim = Get<Animator>(tip->GetChild(0))) anim->SetSpeed(speed);
}
}  // namespace

void LevelTimer::PauseTips() { SetTipsSpeed(0); }
void LevelTimer::UnpauseTips() { SetTipsSpeed(1); }

void LevelTimer::ActivateParticlesForCharacter() {
    auto* particles = FindIn(Find("HeadBG"), "ParticlesHolder");
    SetActive(ChildOf(particles, 0), true);
    SetActive(ChildOf(particles, 1), true);
}

// Takes seconds of either sign. The countdown changes even while the shift is held, but the time
// label and the fill are then left for a later update.
void LevelTimer::AddOrRemoveTime(int numerOfSeconds) {
    auto* holder = Find("AddTimeSecHolder");
    PlayState(holder, "AddTime");
    // "+10" is the object's name in the scene, not its text; the label is rewritten on each call.
    if (auto* label = Get<Text>(FindIn(holder, "+10"))) {
        if (numerOfSeconds > 0) {
            label->text = "+" + std::to_string(numerOfSeconds);
            label->color = Add2GreenMain;
            label->outlineColor = Add2GreenOutline;
        } else {
            // The number brings its own minus sign, so -5 shows as "-5".
            label->text = std::to_string(numerOfSeconds);
            label->color = Remove2RedMain;
            label->outlineColor = Color::White();
        }
    }
    countdown.Add(float(numerOfSeconds));
    // Exactly 10 s left already counts as the last ten seconds, in agreement with the tick that
    // starts the same animation at 10.
    if (auto* clock = ClockAnimator()) clock->Play(countdown.left > 10 ? "ClockIdle" : "ClockLastTenSecondsAndEnd");
    if (ShiftState::Current().gameActive) {
        // Removing time can end the shift right here: with 4 s left, taking off 5 leads to "00:00"
        // and TimeUp without waiting for the next tick.
        SetTimerText();
        ShowFill();
    }
}

BURGER_COMPONENT(LevelTimer) {
    // counterTime and counterTimeStart are two members of the one countdown, the time left and the
    // full length that the fill is measured against.
    b.Field("counterTime", &LevelTimer::countdown, &Countdown::left);
    b.Field("counterTimeStart", &LevelTimer::countdown, &Countdown::length);
    b.Field("minutes", &LevelTimer::minutes);
    b.Field("seconds", &LevelTimer::seconds);
    b.Field("isPause", &LevelTimer::isPause);
    b.Field("MyGreen", &LevelTimer::MyGreen);
    b.Field("Add2GreenMain", &LevelTimer::Add2GreenMain);
    b.Field("Add2GreenOutline", &LevelTimer::Add2GreenOutline);
    b.Field("Remove2RedMain", &LevelTimer::Remove2RedMain);
    b.Field("PowerMain", &LevelTimer::PowerMain);
    b.Field("PowerOutline", &LevelTimer::PowerOutline);
    b.Operation("StartLevelTimer", &LevelTimer::StartLevelTimer);
    b.Operation("StartTimerDecreaseForTut", &LevelTimer::StartTimerDecreaseForTut);
    b.Operation("StopTimerDecrease", &LevelTimer::StopTimerDecrease);
    b.Operation("SetTimerText", &LevelTimer::SetTimerText);
    b.Operation("TimeUpDisableInteraction", &LevelTimer::TimeUpDisableInteraction);
    b.Operation("PauseGame", &LevelTimer::PauseGame);
    b.Operation("SetGameActive", &LevelTimer::SetGameActive);
    b.Operation("PauseTips", &LevelTimer::PauseTips);
    b.Operation("UnpauseTips", &LevelTimer::UnpauseTips);
    b.Operation("ActivateParticlesForCharacter", &LevelTimer::ActivateParticlesForCharacter);
    b.Operation("AddOrRemoveTime", &LevelTimer::AddOrRemoveTime);
    b.Operation("TimeFreeze", &LevelTimer::TimeFreeze);
    b.Operation("AddTime", &LevelTimer::AddTime);
    b.Operation("UnlockAddTime", &LevelTimer::UnlockAddTime);
    b.Routine("TimerDecrease", &LevelTimer::TimerDecrease);
    b.Routine("TimeFreezeRoutine", &LevelTimer::TimeFreezeRoutine);
}
