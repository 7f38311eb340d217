#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "state/GameModes.hpp"

class Text;

// The process-wide game state: the class-level fields carry everything that
// outlives a scene change; the one live component (Instance) loads the stored
// progress, keeps the star ledger, animates coin changes and stores the
// championship cool-down when the app quits.
class GlobalVariables : public Component {
public:
    static constexpr int kWorlds = 3;
    static constexpr int kLevelsPerWorld = 60;
    static constexpr int kStarsForWorld2 = 150;
    static constexpr int kStarsForWorld3 = 310;
    static constexpr double kCoinStepSeconds = 0.07;
    // The coin balance stops here, whatever is added (it would wrap past the
    // int range), and no debt runs below its negative (see Wallet).
    static constexpr int kMaxCoins = 999'999'999;

    static GlobalVariables* instance;
    static int numberOfStart;
    static std::string applicationID;
    // Changed only through Wallet::Change.
    static int coins;
    static bool tutorialPassed;
    static int numberOfWorldSelected;  // 1 first world, 2 second, 0 third
    static int numberOfWorldUnlocked;
    static int numberOfLvl;
    static int numberOfUnlockedIngredients;
    static int numberOfUnlockedSideFoods;
    static int currentStars;
    static int currentStarsWorld1, currentStarsWorld2, currentStarsWorld3;
    static int SceneToLoad;  // a SceneTarget value
    static int currentLevel;
    // The rush level chosen in its grid (1..kRushLevels).
    static constexpr int kRushLevels = 30;
    static int rushLevel;
    static int GameplayMode;  // a GameMode value
    static bool IsChampionship() { return GameplayMode == GameMode::Championship; }
    static bool IsCareer() { return GameplayMode == GameMode::Career; }
    static bool IsTimeAttack() { return GameplayMode == GameMode::TimeAttack; }
    static int maxLevelWorld1, maxLevelWorld2, maxLevelWorld3;

    std::vector<std::string> world1Stars, world2Stars, world3Stars;
    std::vector<std::string> allLevels;

    // The registered live component; when none is registered, the first one
    // in the loaded scenes (or null).
    static GlobalVariables* Instance();
    // Runs the start-up load now if it has not run yet, so that a component
    // whose first frame comes before this one's can read the state and the
    // ledger. Returns false when no live component exists.
    static bool EnsureLoaded();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Adds kolicina coins (negative to pay), stores the balance at once, then
    // counts moneyText towards it in steps of kCoinStepSeconds. Start it on
    // the caller's own component:
    //     StartCoroutine(GlobalVariables::moneyCounter(n, label), "moneyCounter");
    // A label that shows an amount (not the balance) stays on its last count
    // with endOnBalance false.
    static Routine moneyCounter(int kolicina, Text* moneyText, bool endOnBalance = true);

    // Star ledger, stored as "AllLevels".
    void InitializeLevels();
    void ReadLevels();
    void ChangeStarsOnWorld(int numberOfWorldSelected, int newStars);
    static std::string InitialLedger();

    bool loaded() const { return loaded_; }

private:
    void LoadProgress();
    Routine LoadOnceTheSaveIsFree();
    void QuitSave();
    std::vector<std::string>* WorldStars(int world);
    static int* MaxLevel(int world);

    static uint64_t instanceId_;  // to tell a live instance from a stale pointer
    bool loaded_ = false;
    bool duplicate_ = false;
    bool quitSaved_ = false;
};
