#pragma once

#include <string>

#include "engine/Component.hpp"

class Image;

// The splash: counts the launch and shows the main menu's asynchronous load
// on the image of "ProgressBar".
class SplashScene : public Component {
public:
    int appStartedNumber = 0;
    // The main menu's load has been asked for; its progress is the engine's.
    bool progress = false;
    std::string sceneToLoad = "MainScene";

    Image* progressBar() const;

    void Start() override;
    void Update() override;
    Routine LoadScene();

    // The bar follows the load only once it is past half way.
    static constexpr float kBarStartsAfter = 0.49f;

private:
    uint64_t progressBarId_ = 0;
};
