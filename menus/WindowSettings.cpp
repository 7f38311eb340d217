/*
 * Mirrors the engine's fullscreen state on a picture and requests the opposite state on a press.
 * SwitchFullscreen only records the wish; Update changes the picture once the engine's state has
 * changed, whatever caused it.
 */
#include "menus/WindowSettings.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"

void WindowSettings::Awake() {
    // A phone, or the headless game, has no window to fill the screen with.
    if (!Engine::Current().inWindow) gameObject()->SetActive(false);
}

void WindowSettings::Update() {
    const int full = Engine::Current().fullscreen ? 1 : 0;
    // The initial -1 equals neither 0 nor 1, so the first update sets the picture.
    if (full == shown_) return;
    shown_ = full;
    SetSprite(Switch.get(), full ? On : Off);
}

void WindowSettings::SwitchFullscreen() {
    Engine& engine = Engine::Current();
    engine.fullscreenWanted = !engine.fullscreen;
}

BURGER_COMPONENT(WindowSettings) {
    b.Field("Switch", &WindowSettings::Switch);
    b.Field("On", &WindowSettings::On);
    b.Field("Off", &WindowSettings::Off);
    b.Operation("SwitchFullscreen", &WindowSettings::SwitchFullscreen);
}
