#include "menus/DailyRewards.hpp"

#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"

std::vector<int> DailyRewards::DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};
int DailyRewards::LevelReward = 0;
std::string DailyRewards::checkedDay;

namespace {
constexpr int kLastStreakDay = 6;
constexpr Color kCollectedDay{0.62f, 0.85f, 0.5f, 1};

std::string DayKey(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}
}  // namespace

Text* DailyRewards::moneyText() const { return dynamic_cast<Text*>(Engine::Current().ComponentById(moneyTextId_)); }

// The check runs on the first frame rather than at creation: the day objects'
// animators below this one are only ready once the whole scene is created.
void DailyRewards::Start() { DailyCheck(); }

DailyRewards::Visit DailyRewards::Classify(const DateTime& today, const DateTime& reference) {
    if (today.year - reference.year <= 0) {
        if (today.month == reference.month) {
            const int diff = today.day - reference.day;
            if (diff > 1) return Visit::Restart;
            if (diff < 1) return Visit::SameDay;
            return Visit::NextDay;
        }
        // Across a month only from its last day to the 1st of the month after it.
        if (today.day != 1 || today.month != reference.month + 1) return Visit::Restart;
        switch (reference.month) {
            case 1:
            case 3:
            case 5:
            case 7:
            case 8:
            case 10:
            case 12: return reference.day == 31 ? Visit::NextDay : Visit::Restart;
            case 4:
            case 6:
            case 9:
            case 11: return reference.day == 30 ? Visit::NextDay : Visit::Restart;
            default: return reference.day >= 28 ? Visit::NextDay : Visit::Restart;
        }
    }
    // Across a year only from 31 December to 1 January of the next year.
    const bool newYear = today.year == reference.year + 1 && reference.month == 12 && reference.day == 31 &&
        today.month == 1 && today.day == 1;
    return newYear ? Visit::NextDay : Visit::Restart;
}

void DailyRewards::DailyCheck() {
    if (auto* label = FindComponent<Text>("DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text")) {
        moneyTextId_ = label->id();
        label->text = "0";
    }
    const DateTime today = WallClock::Now();
    enterDay = std::to_string(today.day);
    enterMonth = std::to_string(today.month);
    enterYear = std::to_string(today.year);

    Store& store = Store::Current();
    LevelReward = store.HasKey(StoredKey::LevelReward) ? store.GetInt(StoredKey::LevelReward) : 0;

    std::optional<DateTime> reference;
    if (store.HasKey(StoredKey::VremeQuit)) {
        lastPlayDate = store.GetString(StoredKey::VremeQuit);
        reference = WallClock::Parse(lastPlayDate);
        if (!reference)
            Debug("DailyRewards: stored VremeQuit \"" + lastPlayDate + "\" does not parse; no reward today");
    }
    if (!reference) {
        // No pause or quit yet (or an unreadable one): nothing to compare with.
        LevelReward = 0;
        store.SetInt(StoredKey::LevelReward, 0);
        store.Save();
        rewardCompleted = true;
        return;
    }
    quitTime = *reference;
    quitDay = std::to_string(quitTime.day);
    quitMonth = std::to_string(quitTime.month);
    quitYear = std::to_string(quitTime.year);

    // A visit already counted in this process stands in for a reference that
    // has not been refreshed since (no pause or quit in between).
    DateTime compareWith = quitTime;
    if (!checkedDay.empty())
        if (auto counted = WallClock::ParseIso(checkedDay + " 00:00:00");
            counted && DayKey(*counted) >= DayKey(quitTime))
            compareWith = *counted;
    const Visit visit = Classify(today, compareWith);
    checkedDay = DayKey(today);
    switch (visit) {
        case Visit::SameDay: rewardCompleted = true; return;
        case Visit::NextDay: NextDay(); return;
        case Visit::Restart: Restart(); return;
    }
}

void DailyRewards::NextDay() {
    if (LevelReward >= kLastStreakDay || LevelReward < 0) {
        Restart();
        return;
    }
    PlayState(Find("DailyReward"), "DailyRewardArrival");
    shown_ = true;
    LevelReward += 1;
    SetActiveDay(LevelReward);
    PlayState(Find("Day" + std::to_string(LevelReward)), "DailyRewardDay");
    Store::Current().SetInt(StoredKey::LevelReward, LevelReward);
    Store::Current().Save();
}

void DailyRewards::Restart() {
    LevelReward = 1;
    PlayState(Find("DailyReward"), "DailyRewardArrival");
    shown_ = true;
    SetActiveDay(1);
    PlayState(Find("Day1"), "DailyRewardDay");
    Store::Current().SetInt(StoredKey::LevelReward, 1);
    Store::Current().Save();
}

// Every streak day pays what its label shows, the sixth day included (the
// table's last entry).
void DailyRewards::Collect() { TakeReward(); }

void DailyRewards::TakeReward() {
    if (rewardCompleted) return;
    // The moment of the collection goes into the coins' own save: a launch
    // after any ending, a kill included, finds the day counted.
    ChampionshipCooldown::StoreRest(ChampionshipCooldown::RestStillToRun());
    if (LevelReward >= 1 && LevelReward <= kLastStreakDay && LevelReward < int(DailyRewardAmount.size()))
        // The label counts up to the day's amount and stays on it: one number.
        StartCoroutine(GlobalVariables::moneyCounter(DailyRewardAmount[size_t(LevelReward)], moneyText(), false),
                       "moneyCounter");
    Store::Current().Save();
    rewardCompleted = true;
}

void DailyRewards::TakeSixthReward() { TakeReward(); }

void DailyRewards::HideAfterSixtDay() { PlayState(Find("DailyReward"), "DailyRewardDeparting"); }

void DailyRewards::SetActiveDay(int dayNumber) {
    Tint(Find("Day" + std::to_string(dayNumber) + "/Image"), Color::White());
    // The days before it were collected: a tick on a green card.
    for (int day = 1; day < dayNumber && day <= kLastStreakDay; ++day) {
        Tint(Find("Day" + std::to_string(day) + "/Image"), kCollectedDay);
        SetActive(Find("Day" + std::to_string(day) + "/Collected"), true);
    }
}

bool DailyRewards::Showing() const {
    if (!shown_) return false;
    auto* anim = Get<Animator>(gameObject());
    return !rewardCompleted || (anim && anim->currentState() != "Hidden");
}

void DailyRewards::StoreQuitTime() {
    // "VremeQuit" is also the moment of the stored championship rest: the rest
    // running now goes with it, or the time served so far would count again.
    ChampionshipCooldown::StoreRest(ChampionshipCooldown::RestStillToRun());
    timeQuitString = Store::Current().GetString(StoredKey::VremeQuit);
    Store::Current().Save();
}

void DailyRewards::OnApplicationPause(bool paused) {
    if (paused) StoreQuitTime();
}

void DailyRewards::OnApplicationQuit() { StoreQuitTime(); }

BURGER_COMPONENT(DailyRewards) {
    b.Shared("DailyRewardAmount", &DailyRewards::DailyRewardAmount);
    b.Shared("LevelReward", &DailyRewards::LevelReward);
    b.Shared("checkedDay", &DailyRewards::checkedDay);
    b.Field("rewardCompleted", &DailyRewards::rewardCompleted);
    b.Field("lastPlayDate", &DailyRewards::lastPlayDate);
    b.Field("timeQuitString", &DailyRewards::timeQuitString);
    b.Field("enterDay", &DailyRewards::enterDay);
    b.Field("enterMonth", &DailyRewards::enterMonth);
    b.Field("enterYear", &DailyRewards::enterYear);
    b.Field("quitDay", &DailyRewards::quitDay);
    b.Field("quitMonth", &DailyRewards::quitMonth);
    b.Field("quitYear", &DailyRewards::quitYear);
    b.Operation("Collect", &DailyRewards::Collect);
    b.Operation("TakeReward", &DailyRewards::TakeReward);
    b.Operation("TakeSixthReward", &DailyRewards::TakeSixthReward);
    b.Operation("HideAfterSixtDay", &DailyRewards::HideAfterSixtDay);
    b.Operation("SetActiveDay", &DailyRewards::SetActiveDay);
}
