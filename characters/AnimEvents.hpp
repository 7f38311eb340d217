#pragma once

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

// Receives the key-frame calls of the scenes' animations. Every copy that
// starts in "GamePlay" before the shift runs opens the shift's first pop-up.
class AnimEvents : public Component {
public:
    // The opening pop-up of the current shift has been shown; leaving a shift clears it.
    static bool startShowned;

    void Start() override;

    void LoadGamePlayScene();
    void LoadMainScene();
    void LoadAdequateScene();
    void TurnOfLoading();
    void StartWorldChooser();
    void AddTips();
    void WinSparkles();
    void ChampionshipLeaderboard();
    void CustomerArrivalSound();
    void TimeUpDisableInteraction();
    void StartTipsDeparting();
    void CleanTipsAnimEvent();

    Routine StartingPopUp();
};
