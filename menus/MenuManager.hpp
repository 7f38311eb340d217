#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"
#include "menus/PopupType.hpp"
#include "state/MenuRequests.hpp"

class Menu;
class Text;

// The menu controller on the scene object "Canvas" of "MainScene" and
// "GamePlay": the menu stack and pop-ups, the back key, the world chooser and
// level selector, scene loading, coins and the button sound wrappers.
// Panels are passed as their scene objects (the object carrying `Menu`).
class MenuManager : public Component, public MenuRequests {
public:
    // The full-screen menu now open (an object carrying Menu).
    ObjectRef currentMenu;
    bool canEscape = true;
    // Back-key state, a PopupType value.
    static int popupType;
    // Set when a shift is left for the level selector: the main menu's first
    // frame then opens the world chooser and the level selector over it.
    static bool levelSelectorOnArrival;
    // Set when a shift is left for the world chooser: the main menu's first
    // frame then opens it with the tab of GameplayMode selected.
    static bool worldChooserOnArrival;
    std::vector<ObjectRef> disabledObjects;
    ObjectRef Levels;  // "LevelsHolder"
    ObjectRef CoinsWorld, CoinsLevel, CoinsShop;

    // The menu manager of the loaded scene ("Canvas"), or null (logged).
    static MenuManager* OnCanvas();

    void Awake() override;
    void Start() override;
    void Update() override;
    // The app leaving the foreground holds a running career or time-attack
    // shift on its pause screen, as the back key would.
    void OnApplicationPause(bool paused) override;

    // Menu stack and pop-ups.
    void ShowMenu(GameObject* menu);
    void CloseMenu(GameObject* menu);
    void ShowPopUpMenu(GameObject* menu);
    void ClosePopUpMenu(GameObject* menu);
    Routine HidePopUp(GameObject* menu);
    void ChangePopUpType(int number);
    Routine ChangeEscapeBool(float time);
    void EnableObject(GameObject* object);
    void DisableObject(GameObject* object);
    void ShowMessage(std::string message);
    void ShowRatePopUp();
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(std::string messageTitleText);
    void ShowPopUpMessageCustomMessageText(std::string messageText);
    void ShowPopUpDialog(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpDialogTitleText(std::string messageTitleText);
    void ShowPopUpDialogCustomMessageText(std::string messageText);
    // Answers a refused tap (too few coins, a locked world, add-time too
    // early) in the message pop-up. The back key or its 确定 (CloseMessage)
    // goes back to the screen it came over; a running shift holds meanwhile.
    void ShowRefusalMessage(const std::string& title, const std::string& text);
    void RefuseForCoins(int price) override;
    void RefuseAddTimeTooEarly() override;
    // A tap on a locked level says which level to win first; on a locked
    // boost or power-up, at which level it opens.
    void TellLevelLocked(int lvl);
    // The rush's tab before the rush is open; its shop, over its level grid.
    void TellRushLocked();
    void OpenRushShop();
    // The rush's tab locked or open, as the career's progress says.
    void RefreshRushTab();
    void RefuseBoostLocked(const std::string& name, int opensAt);
    // The world chooser shown, in its arriving state (the start chain's hook).
    void OpenWorldChooser() override;
    void CloseMessage();

    // Panels by path below "Canvas" ("PopUps/PopUpPause"), for code callers.
    GameObject* Panel(const std::string& pathUnderCanvas) const;

    // World chooser and level selector.
    void StartWorldChooser();
    void MoveLeftWorld();
    void MoveRightWorld();
    void SelectGameMode(int numberOfGameMode);
    void SetEmptyStateOfWorldChooser();
    void SetArrivingStateOfWorldChooser();
    void StartModeOrLevelSelector();
    void PrepareLevels();
    // The rush's 30 levels on the level selector's grid.
    void PrepareRushLevels();
    void LoadLevel(int lvl);
    void LoadNextLevel();
    void CloseUnlockedPopUpAndStartGoalPopUp();
    Routine CloseUnlockedPopUp();
    // Whether the selected world may be started; plays the lock animation when not.
    bool WorldGate();
    // The level selector of the selected world, over the world chooser.
    void OpenLevelSelector();

    // Scene loading for buttons.
    void LoadScene(std::string levelName);
    void LoadSceneAsync(std::string levelName);

    // Coins.
    void GetCoins();
    void CallBack();
    void RefreshShopCoins();
    void RefreshShopCoins1();
    void RefreshCoins();
    // Every coin label of this menu's scene shows the balance.
    void ShowBalance();
    void AddCoinsTest();
    void AddCoinsTest(int amount);
    // The one reached by name: a button passes an amount or nothing (the test grant).
    void AddCoinsTest(std::string amount);
    void TestVideoReward();
    void testTimer();

    // Sound wrappers for buttons.
    void PlayButtonSound();
    void PlayWorldChooseSound();
    void PlayIngredientSound();
    void PlayWrongIngredientSound();
    void PlaySideFoodSound();
    void PlayPowerUpSound();

private:
    void BackKeyMainScene();
    void BackKeyGamePlay();
    // Opens the pause pop-up over the kitchen and pauses the shift.
    void PauseShift();
    void StartCoinCounter(int amount, Text* label);
    // The back-key state under a refusal's message, -1 when none is up.
    int refusalReturnsTo_ = -1;
};
