#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"

// Scales its object to the screen's aspect against the canvas's size.
class PowerFitter : public Component {
public:
    ObjectRef canvas;
    float defScaleValue = 10000;

    void Update() override;

    // The scale for a screen and a canvas rectangle of the given sizes; 0 when
    // any size or the canvas scale is 0.
    static float Scale(float screenWidth, float screenHeight, float defScaleValue, Vec2 canvasSize, float canvasScaleX);
    // An object's rectangle size, resolving stretched anchors against its parents (the screen at the top).
    static Vec2 RectSize(const GameObject* object);

private:
    bool warned_ = false;
};
