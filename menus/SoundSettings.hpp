#pragma once

#include "engine/Component.hpp"

// The settings pop-up's sound and music toggles. The "off" marks are the
// images of the scene objects "SoundOnOff" and "MusicOnOff", shown while
// their switch is off; the scene starts them hidden.
class SoundSettings : public Component {
public:
    void Start() override;

    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();
};
