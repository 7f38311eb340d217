// Every point where the game promises to keep a change at once, checked as a
// power cut would check it: the change is made in the real binary, which is
// then killed with SIGKILL (no quit-time save runs), started again on the same
// data folder, and the stored value read back. A save left out at any of these
// points loses the change here even though the in-memory value is right.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "DriverSession.hpp"

namespace {

const std::vector<std::string> kAgreed = {"--agreed", "--seed", "7"};
const std::vector<std::string> kNotAgreed = {"--seed", "7"};
const std::vector<std::string> kDesktopHost = {"--agreed", "--seed", "7", "--desktop-host"};

constexpr const char* kGoalClose = "tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonClose";
constexpr const char* kBoostHint =
    "tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder/BoostHint/BoostButton";
constexpr const char* kMessageStart = "tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart";

// A time attack ended on 320 points earned (past both of its achievements' scores).
const std::vector<std::string> kTimeAttackOf320 = {"wait 3",
                                                   "set GlobalVariables.GameplayMode 2",
                                                   "load GamePlay",
                                                   "wait 3",
                                                   kMessageStart,
                                                   "wait 2",
                                                   "set LevelGenerator.mealEarningFinal 320",
                                                   "set LevelTimer.counterTime 1",
                                                   "wait 3"};

struct SavePoint {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> before;  // a clean launch and quit that sets the scene (may be empty)
    std::vector<std::string> change;  // the commands that make the change; none may be refused
    std::string readBack;  // asked before the change, after it, and first thing after the kill
    // Where the change ends on the value it started from (a purchase given
    // back), the value it must end on; otherwise it must differ from before.
    const char* endsOn = nullptr;
};

const SavePoint kSavePoints[] = {
    {"coins earned", kAgreed, {}, {"wait 3", "call Canvas MenuManager AddCoinsTest 1000", "wait 2"}, "pref coins"},
    {"consent given",
     kNotAgreed,
     {},
     {"wait 5", "tap PrivacyCanvas/PrivacyView/PrivacyPanel/ButtonAgree", "wait 1"},
     "pref Agree to the privacy policy"},
    {"a won level's stars",
     kAgreed,
     {},
     {"set GlobalVariables.currentLevel 12", "load GamePlay", "frames 2",
      "call LevelGenerator LevelGenerator StartGame", "wait 1.6", "set LevelGenerator.score 95",
      "set LevelTimer.counterTime 1", "wait 3"},
     "pref AllLevels"},
    {"the guided first level passed",
     kAgreed,
     {},
     {"set GlobalVariables.currentLevel 1", "load GamePlay", "frames 2", "call LevelGenerator LevelGenerator StartGame",
      "wait 1.6", "set LevelGenerator.score 200", "set LevelTimer.counterTime 1", "wait 3"},
     "pref tutorialPassed"},
    {"the daily reward collected",
     kAgreed,
     {"clock 2026-03-09 12:00:00", "wait 4", "quit"},
     {"clock 2026-03-10 12:00:00", "wait 4", "tap DailyReward/AnimationHolder/Body/ButtonCollect", "wait 2"},
     "pref coins"},
    {"the rate prompt answered",
     kAgreed,
     {},
     {"wait 3", "call Canvas/PopUps/PopUpRate Rate NoThanks"},
     "pref alreadyRated"},
    {"boosts given back on the goal pop-up's close",
     kAgreed,
     {"wait 3", "call Canvas MenuManager AddCoinsTest 3000", "wait 2", "quit"},
     {"set GlobalVariables.currentLevel 50", "load GamePlay", "wait 3",
      "tap Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/ButtonContinue", "wait 1", kBoostHint, "wait 1", kGoalClose,
      "wait 2"},
     "pref coins",
     "3000"},
    {"the championship's rest",
     kAgreed,
     {},
     {"set GlobalVariables.GameplayMode 0", "load GamePlay", "wait 3", kMessageStart, "wait 1.6",
      "tap IngredientsHolder/Ingredient1/Button", "tap ChampionshipHolder/SubmitHolder", "wait 0.5"},
     "pref ChefTimer"},
    {"a daily order done",
     kAgreed,
     {},
     {"clock 2026-02-02 10:00:00", "wait 3", "set GlobalVariables.currentLevel 12", "load GamePlay", "frames 2",
      "call LevelGenerator LevelGenerator StartGame", "wait 1.6", "set LevelGenerator.score 95",
      "set LevelTimer.counterTime 1", "wait 3"},
     "pref Daily orders"},
    {"an achievement earned", kAgreed, {}, kTimeAttackOf320, "pref Achievements done"},
    {"a time attack's best", kAgreed, {}, kTimeAttackOf320, "pref Time attack best 1"},
    {"an upgrade bought",
     kAgreed,
     {"wait 3", "call Canvas MenuManager AddCoinsTest 1000", "wait 2", "quit"},
     {"wait 3", "upgrades buy grill"},
     "pref rushGrill"},
    {"an upgrade's price paid",
     kAgreed,
     {"wait 3", "call Canvas MenuManager AddCoinsTest 1000", "wait 2", "quit"},
     {"wait 3", "upgrades buy grill"},
     "pref coins"},
    {"a desktop video watched",
     kDesktopHost,
     {},
     {"clock 2026-03-14 10:00:00", "wait 3", "tap ButtonShop", "wait 1.5", "tap ButtonVideo", "wait 6"},
     "pref Desktop host videos watched"},
};

void PrintTo(const SavePoint& point, std::ostream* out) { *out << point.name; }

class KillAndReadBack : public ::testing::TestWithParam<SavePoint> {};

TEST_P(KillAndReadBack, TheChangeIsStoredBeforeTheKill) {
    const SavePoint& point = GetParam();
    const auto dir = FreshDataDir("kill");
    if (!point.before.empty()) {
        Session setUp(dir, point.args);
        for (const auto& command : point.before)
            ASSERT_EQ(setUp(command).rfind("error", 0), std::string::npos) << command;
    }

    Session game(dir, point.args);
    ASSERT_TRUE(game.running());
    const std::string unchanged = game(point.readBack);
    for (const auto& command : point.change) {
        const std::string reply = game(command);
        ASSERT_EQ(reply.rfind("error", 0), std::string::npos) << command << " -> " << reply;
    }
    const std::string changed = game(point.readBack);
    if (point.endsOn) ASSERT_EQ(changed, point.endsOn);
    else ASSERT_NE(changed, unchanged) << "the change must be one the read-back sees";
    game.Kill();

    Session relaunched(dir, point.args);
    EXPECT_EQ(relaunched(point.readBack), changed) << point.name << ": lost to the kill";
}

std::string Named(const ::testing::TestParamInfo<SavePoint>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(SavedAtOnce, KillAndReadBack, ::testing::ValuesIn(kSavePoints), Named);

}  // namespace
