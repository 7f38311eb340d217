#pragma once

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The settings' fullscreen switch, beside F11 and Alt+Enter: shown only in a
// desktop window, its picture (Switch) showing on or off as the window is.
// The window's loop makes the switch before the next frame.
//
// Scene: Switch (an object with an Image), On and Off (its two pictures);
// the button calls SwitchFullscreen.
class WindowSettings : public Component {
public:
    ObjectRef Switch;
    Sprite On;
    Sprite Off;

    void Awake() override;
    void Update() override;

    void SwitchFullscreen();

private:
    int shown_ = -1;  // the state the picture shows: -1 none yet
};
