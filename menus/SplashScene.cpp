/*
 * Counts the launch, starts loading the next scene in the background and mirrors the engine's load
 * progress on a bar. Start finds the bar and updates the counter before it starts the LoadScene
 * routine; that routine raises the progress flag, and until then Update does nothing.
 */
#include "menus/SplashScene.hpp"

#include <climits>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/Store.hpp"
#include "state/StoredKeys.hpp"

Image* SplashScene::progressBar() const {
    // The id is resolved again on each call, so no image pointer is held between frames; callers
    // check for null.
    return dynamic_cast<Image*>(Engine::Current().ComponentById(progressBarId_));
}

void SplashScene::Start() {
    sceneToLoad = "MainScene";
    if (auto* bar = FindComponent<Image>("ProgressBar")) progressBarId_ = bar->id();

    Store& store = Store::Current();
    // Clamped to 1..INT_MAX: a stored 4 gives 5, and a count already at INT_MAX stays there
    // instead of overflowing.
    appStartedNumber = store.HasKey(StoredKey::AppStartedNumber)
        ? ClampedAdd(store.GetInt(StoredKey::AppStartedNumber), 1, 1, INT_MAX)
        : 1;
    // Written only; the next save of the store keeps it.
    store.SetInt(StoredKey::AppStartedNumber, appStartedNumber);

    StartCoroutine("LoadScene");
}

void SplashScene::Update() {
    if (!progress) return;
    const float p = Engine::Current().loadProgress();
    if (p > kBarStartsAfter)
        if (auto* bar = progressBar()) bar->SetFillAmount(p);
}

Routine SplashScene::LoadScene() {
    Engine::Current().LoadSceneAsync(sceneToLoad);
    progress = true;
    // The engine switches scenes when the load is ready, which ends this routine with its scene.
    co_await Until([] { return !Engine::Current().loadingAsync(); });
}

BURGER_COMPONENT(SplashScene) {
    b.Field("appStartedNumber", &SplashScene::appStartedNumber);
    b.Field("progress", &SplashScene::progress);
    b.Field("sceneToLoad", &SplashScene::sceneToLoad);
    b.Routine("LoadScene", &SplashScene::LoadScene);
}
