#include "engine/ScrollRect.hpp"

#include <algorithm>

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"

void ScrollRect::ScrollBy(float dx, float dy) {
    GameObject* c = content.get();
    if (!c || !gameObject()) return;
    float extraW = c->rect.sizeDelta.x - gameObject()->rect.sizeDelta.x;
    float extraH = c->rect.sizeDelta.y - gameObject()->rect.sizeDelta.y;
    if (horizontal && extraW > 0) horizontalNormalizedPosition = std::clamp(horizontalNormalizedPosition - dx / extraW, 0.f, 1.f);
    if (vertical && extraH > 0) verticalNormalizedPosition = std::clamp(verticalNormalizedPosition + dy / extraH, 0.f, 1.f);
}

BURGER_COMPONENT(ScrollRect) {
    b.Field("content", &ScrollRect::content);
    b.Field("horizontal", &ScrollRect::horizontal);
    b.Field("vertical", &ScrollRect::vertical);
    b.Field("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition);
    b.Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition);
}
