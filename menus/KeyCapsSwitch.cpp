/*
 * Flips the key caps setting held by the scene's InputFocus and redraws the picture from it, so
 * the switch keeps no state of its own.
 */
#include "menus/KeyCapsSwitch.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/InputFocus.hpp"
#include "engine/Log.hpp"

void KeyCapsSwitch::Start() { Show(); }

void KeyCapsSwitch::Toggle() {
    InputFocus* input = InputFocus::InScene();
    if (!input) {
        Log::Line("key caps switch: no keys in this scene");
        return;
    }
    input->ToggleKeyCaps();
    Show();
}

void KeyCapsSwitch::Show() {
    InputFocus* input = InputFocus::InScene();
    // Without an InputFocus the picture shows On, and Toggle leaves it as it is.
    const bool shown = !input || input->KeyCapsShown();
    if (auto* picture = Get<Image>(Switch.get())) picture->sprite = shown ? On : Off;
}

BURGER_COMPONENT(KeyCapsSwitch) {
    b.Field("Switch", &KeyCapsSwitch::Switch);
    b.Field("On", &KeyCapsSwitch::On);
    b.Field("Off", &KeyCapsSwitch::Off);
    b.Operation("Toggle", &KeyCapsSwitch::Toggle);
}
