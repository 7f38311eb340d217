#pragma once

#include <array>
#include <string>
#include <vector>

// The championship's three judges and what each scores, worked out from the
// burger built (the rule is in the README): the blue judge the order
// followed, the red judge the layers on the plate, the green judge the side
// dishes and the time taken. Each gives 0..10. The places themselves are drawn
// as before; the rivals' totals are worked out from their burgers by the same
// rule and then kept above or below the player's as their places say.
namespace Judges {

constexpr int kJudges = 3;
constexpr int kMaxScore = 10;

struct Score {
    const char* judge;  // "蓝评委"
    const char* aspect;  // what it is for ("顺序")
    int score = 0;
    std::string reason;
};

struct Verdict {
    std::array<Score, kJudges> scores;
    int total = 0;
};

// items: ingredient ids in the order placed (1 lower bun, 2 upper bun);
// sideDishes: side dishes on the tray; seconds: from the start to the submit.
Verdict Judge(const std::vector<int>& items, int sideDishes, float seconds);

// The totals standing at the three places, first to third, the player's at
// place: rivals' totals from their burgers, held above (or below) the
// player's as the drawn places say (a tie at the top of the scale stays).
std::array<int, 3> Standings(int playerTotal, int place, const std::array<int, 2>& rivalTotals);

}  // namespace Judges
