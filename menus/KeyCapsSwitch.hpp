#pragma once

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The settings' switch of the key caps (the keys shown on the kitchen's
// buttons): its picture (Switch) shows on or off as the caps are; a press
// turns them the other way (stored).
//
// Scene: Switch (an object with an Image), On and Off (its two pictures);
// the button calls Toggle.
class KeyCapsSwitch : public Component {
public:
    ObjectRef Switch;
    Sprite On;
    Sprite Off;

    void Start() override;
    void Toggle();

private:
    void Show();
};
