#include "kitchen/Judges.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Translator.hpp"
#include "state/GameModes.hpp"

namespace Judges {

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;
// The red judge's score by the number of fillings (0..8): five or six is best,
// a taller burger is hard to bite.
constexpr int kLayerScores[] = {0, 2, 4, 6, 8, 10, 10, 9, 8};
// The green judge: side dishes (0..4) and the time taken.
constexpr int kSideScores[] = {0, 2, 4, 5, 6};
struct TimeStep {
    float upTo;
    int score;
};
constexpr TimeStep kTimeScores[] = {{20, 4}, {40, 3}, {60, 2}};
constexpr int kSlowScore = 1;
constexpr int kMaxTotal = kJudges * kMaxScore;

Score OrderJudge(const std::vector<int>& items) {
    Score s{N_("蓝评委"), N_("顺序"), 0, {}};
    if (items.empty()) {
        s.reason = N_("盘里没有汉堡");
        return s;
    }
    const bool closed = items.size() >= 2 && items.back() == kUpperBun;
    bool repeated = false;
    std::set<int> kinds;
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i] == kUpperBun) continue;
        kinds.insert(items[i]);
        if (items[i] == items[i - 1]) repeated = true;
    }
    s.score = (closed ? 4 : 0) + (repeated ? 0 : 3) + (kinds.size() >= 3 ? 3 : 0);
    if (!closed) s.reason = N_("汉堡没有盖上面包");
    else if (repeated) s.reason = N_("同一种馅料叠在了一起");
    else if (kinds.size() < 3) s.reason = N_("馅料的种类太少");
    else s.reason = N_("面包、馅料，次序无可挑剔");
    return s;
}

Score LayersJudge(const std::vector<int>& items) {
    Score s{N_("红评委"), N_("层数"), 0, {}};
    // The fillings: every item but the lower bun it starts with and the upper
    // bun that closes it.
    int fillings = std::max(0, int(items.size()) - 1);
    if (!items.empty() && items.back() == kUpperBun && items.size() >= 2) --fillings;
    fillings = std::clamp(fillings, 0, int(std::size(kLayerScores)) - 1);
    s.score = kLayerScores[fillings];
    const char* said = fillings < 5 ? N_("{} 层馅料，再多几层更好")
        : fillings > 6              ? N_("{} 层馅料，太高了，不好入口")
                                    : N_("{} 层馅料，层数正好");
    s.reason = Languages::Fill(said, {std::to_string(fillings)});
    return s;
}

Score SidesAndTimeJudge(int sideDishes, float seconds, bool anything) {
    Score s{N_("绿评委"), N_("配菜和用时"), 0, {}};
    sideDishes = std::clamp(sideDishes, 0, int(std::size(kSideScores)) - 1);
    int forTime = kSlowScore;
    for (const TimeStep& step : kTimeScores)
        if (seconds <= step.upTo) {
            forTime = step.score;
            break;
        }
    if (!anything) forTime = 0;
    s.score = kSideScores[sideDishes] + forTime;
    const int shown = int(std::lround(std::max(0.0f, seconds)));
    s.reason = Languages::Fill(N_("{} 份配菜，用时 {} 秒"), {std::to_string(sideDishes), std::to_string(shown)});
    return s;
}
}  // namespace

Verdict Judge(const std::vector<int>& items, int sideDishes, float seconds) {
    Verdict v;
    v.scores = {OrderJudge(items), LayersJudge(items),
                SidesAndTimeJudge(sideDishes, seconds, !items.empty() || sideDishes > 0)};
    for (const Score& s : v.scores) v.total += s.score;
    return v;
}

std::array<int, 3> Standings(int playerTotal, int place, const std::array<int, 2>& rivalTotals) {
    std::array<int, 3> at{};
    place = std::clamp(place, 0, 2);
    at[size_t(place)] = std::clamp(playerTotal, 0, kMaxTotal);
    // Rivals in place order, the better-placed first; each kept on its side
    // of the one it stands next to, going outwards from the player.
    int rival = 0;
    std::array<int, 3> wanted{};
    for (int p = 0; p < 3; ++p)
        if (p != place) wanted[size_t(p)] = std::clamp(rivalTotals[size_t(rival++)], 0, kMaxTotal);
    for (int p = place - 1; p >= 0; --p)
        at[size_t(p)] = std::min(kMaxTotal, std::max(wanted[size_t(p)], at[size_t(p + 1)] + 1));
    for (int p = place + 1; p < 3; ++p) at[size_t(p)] = std::max(0, std::min(wanted[size_t(p)], at[size_t(p - 1)] - 1));
    return at;
}

}  // namespace Judges
