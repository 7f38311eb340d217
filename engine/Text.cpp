/*
 * Picks the string a label displays, translating it on demand and caching the result, and binds
 * the label's fields by name.
 */
#include "engine/Text.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Translator.hpp"

const std::string& Text::shown() const {
    const Translator* translator = Translator::Current();
    if (!translator || !translate || translator->language() == Language::Chinese) return text;
    // text is a public field that can change unannounced, so a copy of it is compared; the epoch
    // catches a language switch, which leaves text the same.
    if (shownEpoch_ != translator->epoch() || shownOf_ != text) {
        shown_ = translator->Translate(text);
        shownOf_ = text;
        shownEpoch_ = translator->epoch();
    }
    return shown_;
}

BURGER_COMPONENT(Text) {
    b.Field("text", &Text::text);
    b.Field("fontSize", &Text::fontSize);
    // The names follow the order of TextAlign's values.
    b.Enum("alignment", &Text::alignment,
           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
            "LowerCenter", "LowerRight"});
    b.Field("color", &Text::color);
    b.Field("outline", &Text::outline);
    b.Field("outlineColor", &Text::outlineColor);
    b.Field("bold", &Text::bold);
    b.Field("translate", &Text::translate);
    b.Field("enabled", &Text::enabled);
}
