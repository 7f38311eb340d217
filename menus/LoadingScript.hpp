#pragma once

#include "engine/Component.hpp"

// The one-second loading scene between the menus and the kitchen.
class LoadingScript : public Component {
public:
    static constexpr double kWaitSeconds = 1.0;

    void Start() override;
    Routine LoadAdequateScene();
};
