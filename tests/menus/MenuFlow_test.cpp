// The menus' flow end to end, through the real binary and its scripted driver.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stands for one installation of the game: every Run on the same object starts a new process on
// the same data folder, so progress saved by one launch is there for the next. A new object starts
// with no saved data.
class Game {
public:
    Game() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter separates
        // the games within one program.
        data_ = fs::temp_directory_path() /
            ("burger-menuflow-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(data_);
    }
    ~Game() {
        // With an error code the removal does not throw, which a destructor must not do; a folder
        // that cannot be removed is simply left.
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    // Runs one launch of the game on this data folder; one reply per command.
    std::vector<std::string> Run(const std::vector<std::string>& commands) {
        const fs::path script = data_ / "script.txt";
        {
            // The inner block closes the stream, so the whole script is on disk before the game
            // starts reading it.
            std::ofstream out(script);
            for (auto& c : commands) out << c << "\n";
            // Ends the launch and brings one more reply, which is counted and dropped below.
            out << "quit\n";
        }
        // The game reads the script as its standard input. Its error output is thrown away, so the
        // pipe carries replies alone, and its data has a subfolder apart from the script.
        const std::string cmd = std::string(BURGER_BINARY) + " --headless --agreed --data " +
            (data_ / "game").string() + " < " + script.string() + " 2>/dev/null";
        std::vector<std::string> replies;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return replies;
        std::string line;
        // The character is held as an int because EOF must differ from every byte; replies contain
        // Chinese text, whose bytes go above 127. An empty line is kept as an empty reply, so
        // replies stay in step with commands.
        for (int ch; (ch = fgetc(p)) != EOF;) {
            if (ch == '\n') {
                replies.push_back(line);
                line.clear();
            } else {
                line += char(ch);
            }
        }
        pclose(p);
        EXPECT_EQ(replies.size(), commands.size() + 1) << "one reply per command";
        // Cuts off the reply to "quit". If the game stopped early, it fills up with empty replies
        // instead, so a caller can use any command's index.
        replies.resize(commands.size());
        return replies;
    }

private:
    fs::path data_;
};

// A script with the replies expected for some of its commands ("" = any).
struct Step {
    std::string command;
    std::string expect;
};

// The whole script runs in one launch before anything is compared, so a wrong reply does not stop
// the steps after it. Each step builds on the state left by those before, so with several failures
// the first one reported is the place to start.
void Play(Game& game, const std::vector<Step>& steps) {
    std::vector<std::string> commands;
    for (auto& s : steps) commands.push_back(s.command);
    auto replies = game.Run(commands);
    for (size_t i = 0; i < steps.size() && i < replies.size(); ++i)
        if (!steps[i].expect.empty()) {
            EXPECT_EQ(replies[i], steps[i].expect) << "step " << i << ": " << steps[i].command;
        }
}

const std::string kPlay = "tap Canvas/Menus/MainMenu/AnimationHolder/ButtonPlay";

TEST(MenuFlow, FirstLaunchReachesTheMenuAndPlayGoesStraightIntoLevelOne) {
    Game game;
    // With no progress stored, StartWorldChooser skips the choosers: it selects world 1 and level
    // 1, and the world chooser stays inactive. After one second the loading scene is up, and 1.2
    // seconds later the kitchen, so both waits depend on how long those scenes take.
    Play(game,
         {
             {"wait 6", "ok"},
             {"scene", "MainScene"},
             {"pref appStartedNumber", "1"},
             {"text CoinHomeText", "0"},
             {"get MenuManager.popupType", "1"},
             {"call Canvas MenuManager StartWorldChooser", "ok"},
             {"get GlobalVariables.SceneToLoad", "1"},
             {"get GlobalVariables.currentLevel", "1"},
             {"active Canvas/Menus/WorldChooserMenu", "0"},
             {"wait 1", "ok"},
             {"scene", "LoadingGamePlayScene"},
             {"wait 1.2", "ok"},
             {"scene", "GamePlay"},
         });
    // A second launch on the same data: the start counter reads 2, which shows that the first
    // launch saved it.
    Play(game, {{"wait 6", "ok"}, {"scene", "MainScene"}, {"pref appStartedNumber", "2"}});
}

TEST(MenuFlow, AWonLevelShowsInTheMenusAndTheNextLevelIsOpen) {
    Game game;
    // One long launch from the first shift to the second level. The score must be set before the
    // win pop-up is called, as that call turns it into the three stars read later in the menus. In
    // popupType 6 goes with the world chooser and 7 with the level selector. The tap on locked
    // Level03 has its reply ignored; what counts is that currentLevel stays 1. Level02 is tapped
    // only after "back" has closed the selector and ButtonStart has opened it again.
    Play(game,
         {
             {"wait 6", "ok"},
             {kPlay, "ok"},
             {"wait 2.5", "ok"},
             {"scene", "GamePlay"},
             {"wait 2", "ok"},
             // the shift ends with a score well above the goal
             {"set LevelGenerator.score 100000", "ok"},
             {"call LevelGenerator LevelGenerator ShowWinLosePopUpWithDelay", "ok"},
             {"pref tutorialPassed", "1"},
             {"call LevelGenerator LevelGenerator StartLoadingSceneFromGameplay home", "ok"},
             {"wait 1.5", "ok"},
             {"scene", "MainScene"},
             {"text TextStarsCurrentWorldChooser", "3"},
             {"text WorldsHolder/World1/StarsHolder/NumberHolder/TextStarsCurrent", "3"},
             {kPlay, "ok"},
             {"wait 1", "ok"},
             {"active Canvas/Menus/WorldChooserMenu", "1"},
             {"get MenuManager.popupType", "6"},
             {"active Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/WorldsHolder/World2/Locked", "1"},
             // the right arrow brings in the second world, drawn on the right: still closed
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ArrowRight", "ok"},
             {"state WorldsHolder", "WorldsMove1"},
             {"get GlobalVariables.numberOfWorldSelected", "2"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ButtonStart", "ok"},
             {"state World2/Locked", "LockedWorldClick"},
             {"active Canvas/Menus/LevelChooserMenu", "0"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ArrowLeft", "ok"},
             {"wait 0.5", "ok"},
             {"get GlobalVariables.numberOfWorldSelected", "1"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/"
              "TimeAttackDeselected",
              "ok"},
             {"get GlobalVariables.GameplayMode", "2"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/"
              "CareerDeselected",
              "ok"},
             {"get GlobalVariables.GameplayMode", "1"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ButtonStart", "ok"},
             {"wait 0.5", "ok"},
             {"active Canvas/Menus/LevelChooserMenu", "1"},
             {"get MenuManager.popupType", "7"},
             {"active LevelsHolder/Level01/Unlocked/StarsHolder/Star3", "1"},
             {"state LevelsHolder/Level02/Unlocked", "LevelSelectSparkleIdle"},
             {"active LevelsHolder/Level03/Locked", "1"},
             {"tap LevelsHolder/Level03", ""},
             {"get GlobalVariables.currentLevel", "1"},
             // back closes the level selector, then the world chooser
             {"back", "ok"},
             {"get MenuManager.popupType", "6"},
             {"wait 1.5", "ok"},
             {"active Canvas/Menus/LevelChooserMenu", "0"},
             {"tap Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ButtonStart", "ok"},
             {"wait 0.5", "ok"},
             {"tap LevelsHolder/Level02", "ok"},
             {"get GlobalVariables.currentLevel", "2"},
             {"wait 2.5", "ok"},
             {"scene", "GamePlay"},
         });
}

TEST(MenuFlow, SettingsAndShopFollowTheBackKey) {
    Game game;
    // Here popupType is 1 for the main menu, 4 for the settings and 2 for the shop, and "back"
    // returns to 1 from the settings. The type changes at once, but the panel turns inactive only
    // after its closing animation, hence the wait of 1.5 seconds before "active". The coins arrive
    // with "host callMsg ok", not with the tap on the video button. The last "back" is pressed in
    // the main menu itself and must not leave the scene.
    Play(game,
         {
             {"wait 6", "ok"},
             {"sent", ""},
             {"tap Canvas/Menus/MainMenu/AnimationHolder/ButtonSettings", "ok"},
             {"sent", "ADShowNative 101 | TestADShowNative 101"},
             {"get MenuManager.popupType", "4"},
             {"back", "ok"},
             {"get MenuManager.popupType", "1"},
             {"wait 1.5", "ok"},
             {"active Canvas/PopUps/PopUpSettings", "0"},
             {"tap Canvas/Menus/MainMenu/AnimationHolder/ButtonShop", "ok"},
             {"get MenuManager.popupType", "2"},
             {"text CoinShopText", "0"},
             {"tap Canvas/Menus/ShopHolder/AnimationHolder/ItemsHolder/VideoItem/ButtonVideo", "ok"},
             {"sent", "ADShowVideo 100"},
             {"host callMsg ok", "ok"},
             {"pref coins", "100"},
             {"wait 1", "ok"},
             {"text CoinShopText", "100"},
             {"back", "ok"},
             {"wait 1.5", "ok"},
             {"active Canvas/Menus/ShopHolder", "0"},
             {"text CoinHomeText", ""},
             {"back", "ok"},
             {"scene", "MainScene"},
         });
}

// No control in the shop grants coins for nothing: tapping every one of them
// (but the way back) only asks the host for a rewarded video. The test grant
// stays an operation the driver can call by name.
TEST(MenuFlow, TheShopPaysCoinsOnlyForAWatchedVideo) {
    Game game;
    const std::string shop = "Canvas/Menus/ShopHolder/";
    // A first launch only lists the buttons, so a control added to the shop later is tested
    // without changing this code. The taps follow in a second launch, which begins again at the
    // main menu.
    auto replies = game.Run({"wait 6", "tap Canvas/Menus/MainMenu/AnimationHolder/ButtonShop", "wait 1", "buttons"});
    // Must stop the test here when a reply is missing, since the fourth one is read next.
    ASSERT_EQ(replies.size(), 4u);
    std::vector<std::string> taps;
    // The added separator lets the last entry end like all the others, so the loop needs no
    // special case for it.
    std::string all = replies[3] + " | ";
    for (size_t at = 0, bar; (bar = all.find(" | ", at)) != std::string::npos; at = bar + 3) {
        // An entry is a path, a space and further text: from "A/B x | C/D y | " the loop takes
        // "A/B" and then "C/D".
        std::string path = all.substr(at, all.find(' ', at) - at);
        // Searching backwards from position 0 can match only at the start, so this keeps paths
        // that begin with the shop's. The back button is left out because it would close the shop
        // under the remaining taps.
        if (path.rfind(shop, 0) == 0 && path.find("ButtonBack") == std::string::npos) taps.push_back(path);
    }
    // With an empty list the steps below would tap nothing and still find 0 coins.
    ASSERT_FALSE(taps.empty()) << replies[3];
    std::vector<Step> steps = {{"wait 6", "ok"},
                               {"tap Canvas/Menus/MainMenu/AnimationHolder/ButtonShop", "ok"},
                               {"wait 1", "ok"},
                               {"sent", ""}};
    // Each control gets the same three steps. The failed callback is sent after every tap and must
    // be answered "ok" even when that control asked for no video.
    for (auto& path : taps) {
        steps.push_back({"tap " + path, "ok"});
        steps.push_back({"wait 1", "ok"});
        steps.push_back({"host callFail closed", "ok"});  // the video, when one was asked for, is not watched
    }
    steps.push_back({"wait 1", "ok"});
    // Checked once after all taps, so a single coin from any of them shows here, in the store as
    // well as on the label.
    steps.push_back({"pref coins", "0"});
    steps.push_back({"text CoinShopText", "0"});
    // Run last, as it really pays: the 1000 also shows that the zero above was not a store that
    // never changes.
    steps.push_back({"call Canvas MenuManager AddCoinsTest", "ok"});
    steps.push_back({"pref coins", "1000"});
    Play(game, steps);
}

// The goal pop-up before a shift: its close control, and the back key, lead
// back to the level selector of the same world, over the world chooser.
TEST(MenuFlow, TheGoalPopUpClosesBackToTheLevelSelector) {
    const std::string goal = "Canvas/PopUps/PopUpGoal";
    // Both ways to leave must give the same result. The second entry is spelled out as a
    // std::string because the list needs elements of one type.
    for (const std::string& leave : {"tap " + goal + "/AnimationHolder/Body/ButtonClose", std::string("back")}) {
        SCOPED_TRACE(leave);
        // Made anew for each way, so the second round does not start from data the first one
        // saved.
        Game game;
        // The variables are set before "load GamePlay", so the kitchen opens as if world 2, level
        // 4 had been chosen in the menus. After leaving, the selector's title reads chapter two,
        // matching world 2 and not the default first world. One more "back" goes from type 7 to 6,
        // which shows that the world chooser was open underneath.
        Play(game,
             {
                 {"wait 6", "ok"},
                 {"set GlobalVariables.tutorialPassed true", "ok"},
                 {"set GlobalVariables.numberOfWorldSelected 2", "ok"},
                 {"set GlobalVariables.GameplayMode 1", "ok"},
                 {"set GlobalVariables.currentLevel 4", "ok"},
                 {"load GamePlay", "ok"},
                 {"wait 3", "ok"},
                 {"active " + goal, "1"},
                 {leave, "ok"},
                 {"wait 4", "ok"},
                 {"scene", "MainScene"},
                 {"wait 1", "ok"},
                 {"active Canvas/Menus/LevelChooserMenu", "1"},
                 {"text LevelChooseText", "第二章"},
                 {"get MenuManager.popupType", "7"},
                 {"get GlobalVariables.numberOfWorldSelected", "2"},
                 {"back", "ok"},
                 {"get MenuManager.popupType", "6"},
                 {"active Canvas/Menus/WorldChooserMenu", "1"},
             });
    }
}

}  // namespace
