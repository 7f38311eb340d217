#pragma once

#include <string>

#include "engine/Component.hpp"

// The rate prompt "PopUpRate": one to five stars; four or five open the
// store page. It shows itself from the third launch on, once per launch,
// until the player has answered.
class Rate : public Component {
public:
    std::string rateURL;
    std::string rateUrlAndroid = "market://details?id=";
    static int appStartedNumber;
    static int alreadyRated;
    // The launch on which the prompt was last shown.
    static int shownOnLaunch;
    bool rateClicked = false;

    static constexpr int kFirstLaunchToAsk = 3;

    void Awake() override;
    void Start() override;

    void ShowRateMenu();
    void HideRateMenu(GameObject* menu);
    void NoThanks();
    void RateClicked(int number);
    Routine ActivateStars(int number);

    // Whether this launch should ask: from the third launch, once, until answered.
    static bool ShouldAsk(int launch, int answered, int lastShownLaunch);

private:
    void StoreAnswered();
};
