#include "channel/CanvasScaling.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace {
constexpr float kReferenceShort = 576;  // of 1024 x 576
}

void ScaleChannelCanvas(GameObject* canvas) {
    if (!canvas) return;
    const float w = float(Engine::Current().screenWidth), h = float(Engine::Current().screenHeight);
    if (w <= 0 || h <= 0) return;
    const bool landscape = w > h;
    const float scale = landscape ? h / kReferenceShort : w / kReferenceShort;
    auto& r = canvas->rect;
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    // The reference's short side matches the screen; the long side follows its shape.
    r.sizeDelta = {w / scale, h / scale};
    r.localScale = {scale, scale, 1};
}
