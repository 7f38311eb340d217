#pragma once

#include <string>
#include <vector>

// Where the kitchen and the menus report what the player did: each report
// counts for today's daily orders and for the achievements, stores what it
// completes (collected later on the panels), and leaves a notice for the banner.
// One line at each place the thing happens; the counting lives here.
namespace Progress {

// An order served (career or time attack).
void Served();
// A tip tapped on the counter by the player.
void TipCollectedByHand();
// A career level won with this many stars (1..3).
void CareerWon(int stars);
// A time attack played to its end with this score.
void TimeAttackEnded(int score);
// A championship judged; place 0 is first.
void ChampionshipJudged(int place);
// A rush shift recorded: its longest combo, and a win without a burnt patty.
void RushShiftEnded(int bestCombo, bool won, int burnt);
// The game is played today (counted once a day).
void DayPlayed();
// Marks what the game's own state has reached (stars, worlds opened).
void Settle();

// What was earned, for the banner: its text and the coins it paid.
struct Notice {
    std::string title, text;
    int coins = 0;
};
void Announce(std::string title, std::string text, int coins);
// The notices not shown yet, oldest first; taking them empties the list.
std::vector<Notice> TakeNotices();
bool HasNotices();

}  // namespace Progress
