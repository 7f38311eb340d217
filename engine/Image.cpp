/*
 * Limits an image's fill amount and binds Image and SpriteRenderer members to the names they are
 * set by.
 */
#include "engine/Image.hpp"

#include <algorithm>

#include "engine/ClassBinder.hpp"

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

BURGER_COMPONENT(Image) {
    b.Field("sprite", &Image::sprite);
    b.Field("color", &Image::color);
    // Goes through the setter, so a bound 1.5 is stored as 1.
    b.Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    // Names follow FillMethod's enumerator order; change both together.
    b.Enum("fillMethod", &Image::fillMethod, {"None", "Horizontal", "Vertical", "Radial360"});
    b.Field("fillOrigin", &Image::fillOrigin);
    b.Field("preserveAspect", &Image::preserveAspect);
    b.Field("raycastTarget", &Image::raycastTarget);
    b.Field("enabled", &Image::enabled);
}

BURGER_COMPONENT(SpriteRenderer) {
    b.Field("sprite", &SpriteRenderer::sprite);
    b.Field("color", &SpriteRenderer::color);
    b.Field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    b.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    b.Field("enabled", &SpriteRenderer::enabled);
}
