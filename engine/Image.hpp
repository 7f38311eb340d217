#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture filling its object's rectangle, tinted, optionally cut by its fill.
class Image : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool preserveAspect = false;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float fillAmount_ = 1;
};

// A picture placed in the world layer, drawn by layer and order.
class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};
