#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Text;

// A frame-rate label on its own object, refreshed every updateInterval seconds.
class FPS_Counter : public Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    Text* FPS_Text = nullptr;

    void Start() override;
    void Update() override;

    // "24.99 FPS" and its colour: red below 15, yellow below 25, green otherwise.
    static std::string Label(float fps);
    static Color LabelColor(float fps);
};
