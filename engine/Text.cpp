#include "engine/Text.hpp"

#include "engine/ClassBinder.hpp"

BURGER_COMPONENT(Text) {
    b.Field("text", &Text::text);
    b.Field("fontSize", &Text::fontSize);
    b.Enum("alignment", &Text::alignment,
           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
            "LowerCenter", "LowerRight"});
    b.Field("color", &Text::color);
    b.Field("outline", &Text::outline);
    b.Field("outlineColor", &Text::outlineColor);
    b.Field("bold", &Text::bold);
    b.Field("enabled", &Text::enabled);
}
