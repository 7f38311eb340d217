/*
 * Recomputes its object's local scale each frame, so a change of screen or canvas size is picked
 * up without a signal. Update measures the canvas with RectSize, feeds that to Scale and writes
 * the result to all three axes; a result of 0 leaves the previous scale standing.
 */
#include "menus/PowerFitter.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

float PowerFitter::Scale(float screenWidth, float screenHeight, float defScaleValue, Vec2 canvasSize,
                         float canvasScaleX) {
    // A 1920 by 1080 screen with a canvas of the same size, canvas scale 1 and the default 10000
    // gives 1.778 * 10000 / 1080 / 1920, about 0.0086.
    if (screenHeight == 0 || canvasSize.x == 0 || canvasSize.y == 0 || canvasScaleX == 0) return 0;
    double s = double(screenWidth) / double(screenHeight) * defScaleValue;
    s = s / canvasSize.y;
    s = s / canvasSize.x;
    s = s / canvasScaleX;
    return float(s);
}

Vec2 PowerFitter::RectSize(const GameObject* object) {
    if (!object) return {0, 0};
    // Recurses to the root first, since stretched anchors are fractions of the parent: anchors 0
    // to 1 with a sizeDelta of -100 in a 1920 wide parent give 1820, while equal anchors give
    // sizeDelta alone.
    const Vec2 parent = object->parent()
        ? RectSize(object->parent())
        : Vec2{float(Engine::Current().screenWidth), float(Engine::Current().screenHeight)};
    const RectTransform& r = object->rect;
    return {parent.x * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x,
            parent.y * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y};
}

void PowerFitter::Update() {
    GameObject* c = canvas.get();
    if (!c) return;
    const float s = Scale(float(Engine::Current().screenWidth), float(Engine::Current().screenHeight), defScaleValue,
                          RectSize(c), c->rect.localScale.x);
    if (s == 0) {
        // Update comes here each frame while a size is missing, so the flag limits the log to one
        // line per component.
        if (!warned_) Debug("PowerFitter on " + gameObject()->name() + ": the canvas has no size");
        warned_ = true;
        return;
    }
    gameObject()->rect.localScale = {s, s, s};
}

BURGER_COMPONENT(PowerFitter) {
    b.Field("canvas", &PowerFitter::canvas);
    b.Field("defScaleValue", &PowerFitter::defScaleValue);
}
