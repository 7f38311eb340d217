/*
 * Polls the store each frame until a save is failing, then shows the banner and counts it down;
 * the static flag keeps it from returning after a scene load.
 */
#include "menus/SaveNotice.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"

void SaveNotice::Update() {
    if (left_ > 0) {
        // Unscaled time lets the banner run out even while game time is stopped.
        left_ -= Engine::Current().unscaledDeltaTime();
        if (left_ <= 0) SetActive(Banner.get(), false);
        return;
    }
    if (shown || !Store::Current().saveFailing()) return;
    shown = true;
    left_ = seconds;
    SetActive(Banner.get(), true);
}

BURGER_COMPONENT(SaveNotice) {
    b.Field("Banner", &SaveNotice::Banner);
    b.Field("seconds", &SaveNotice::seconds);
}
