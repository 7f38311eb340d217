#pragma once

#include <string>

#include "engine/Component.hpp"

// The rate prompt "PopUpRate": one to five stars; four or five open the
// store page, or, on a host that reports the desktop platform (which has no
// app store), the game's own web page. It shows itself from the third launch
// on, once per launch, until the player has answered.
class Rate : public Component {
public:
    std::string rateURL;
    std::string rateUrlAndroid = "market://details?id=";
    static int appStartedNumber;
    static int alreadyRated;
    // The launch on which the prompt was last shown.
    static int shownOnLaunch;
    // The game's web page, opened in place of the store page on the desktop;
    // set by the program (empty: the store page).
    static std::string desktopPage;
    bool rateClicked = false;

    static constexpr int kFirstLaunchToAsk = 3;

    void Awake() override;
    void Start() override;

    void ShowRateMenu();
    void HideRateMenu(GameObject* menu);
    void NoThanks();
    void RateClicked(int number);
    Routine ActivateStars(int number);
    Routine AskOnceClear();
    void Ask();
    static bool RewardInFront();

    // Whether this launch should ask: from the third launch, once, until answered.
    static bool ShouldAsk(int launch, int answered, int lastShownLaunch);

    // The link four or five stars open now.
    std::string StoreLink() const;

private:
    void StoreAnswered();
};
