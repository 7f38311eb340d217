#include "state/Progress.hpp"

#include <deque>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/Achievements.hpp"
#include "state/DailyOrders.hpp"
#include "state/DayCount.hpp"
#include "state/RushProgress.hpp"
#include "state/StoredKeys.hpp"

namespace Progress {

namespace {
// A banner shows one notice at a time; past this many waiting the oldest go
// (a script that never shows a banner must not pile them up).
constexpr size_t kMaxNotices = 8;

std::deque<Notice>& Notices() {
    static std::deque<Notice> notices;
    return notices;
}

// Counts a feat everywhere it counts, marks what it completes, and saves.
void Report(Feat feat, int amount) {
    Achievements::Tally(feat, amount);
    DailyOrders::Count(feat, amount);
    Achievements::Settle();
    Store::Current().Save();
}
}  // namespace

void Served() { Report(Feat::Served, 1); }

void TipCollectedByHand() { Report(Feat::TipsByHand, 1); }

void CareerWon(int stars) {
    Store& store = Store::Current();
    // The run of three-star wins: a win with fewer stars ends it.
    const int run = stars >= 3 ? store.GetInt(StoredKey::ThreeStarRun, 0) + 1 : 0;
    store.SetInt(StoredKey::ThreeStarRun, run);
    Achievements::Tally(Feat::ThreeStarStreak, run);
    if (stars >= 3) {
        Achievements::Tally(Feat::ThreeStarWins, 1);
        DailyOrders::Count(Feat::ThreeStarWins, 1);
    }
    Report(Feat::CareerWins, 1);
}

void TimeAttackEnded(int score) {
    Achievements::Tally(Feat::TimeAttackScore, score);
    DailyOrders::Count(Feat::TimeAttackScore, score);
    Report(Feat::TimeAttackRuns, 1);
}

void ChampionshipJudged(int place) {
    if (place == 0) {
        Achievements::Tally(Feat::ChampionshipFirsts, 1);
        DailyOrders::Count(Feat::ChampionshipFirsts, 1);
    }
    Report(Feat::Championships, 1);
}

void RushShiftEnded(int bestCombo, bool won, int burnt) {
    Achievements::Tally(Feat::RushCombo, bestCombo);
    DailyOrders::Count(Feat::RushCombo, bestCombo);
    Report(Feat::RushCleanShifts, won && burnt == 0 ? 1 : 0);
}

namespace {
// The rush tells its recorded shifts to one listener: this one.
const bool kRushHeard = [] {
    RushProgress::SetListener([](const RushShiftOutcome& o) { RushShiftEnded(o.bestCombo, o.stars > 0, o.burnt); });
    return true;
}();
}  // namespace

void DayPlayed() {
    Store& store = Store::Current();
    const int today = DayCount::Today();
    if (store.GetInt(StoredKey::LastDayPlayed, 0) >= today) {
        Settle();
        return;
    }
    store.SetInt(StoredKey::LastDayPlayed, today);
    Report(Feat::DaysPlayed, 1);
}

void Settle() {
    Achievements::Settle();
    Store::Current().Save();
}

void Announce(std::string title, std::string text, int coins) {
    auto& notices = Notices();
    if (notices.size() >= kMaxNotices) notices.pop_front();
    Debug("Progress: " + title + " " + text + (coins > 0 ? " (+" + std::to_string(coins) + ")" : ""));
    notices.push_back({std::move(title), std::move(text), coins});
}

std::vector<Notice> TakeNotices() {
    auto& notices = Notices();
    std::vector<Notice> out(notices.begin(), notices.end());
    notices.clear();
    return out;
}

bool HasNotices() { return !Notices().empty(); }

}  // namespace Progress
