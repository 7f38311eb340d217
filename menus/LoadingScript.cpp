/*
 * Waits kWaitSeconds, then loads the scene that GlobalVariables::SceneToLoad stands for, so the
 * target must be set before the wait ends.
 */
#include "menus/LoadingScript.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "state/GlobalVariables.hpp"

void LoadingScript::Start() { StartCoroutine("LoadAdequateScene"); }

Routine LoadingScript::LoadAdequateScene() {
    co_await Seconds(kWaitSeconds);
    // Read after the wait, not in Start, so a target changed meanwhile still counts. The four
    // kitchen targets share one scene; the mode itself is not passed on here.
    switch (GlobalVariables::SceneToLoad) {
        case SceneTarget::MainMenu: Engine::Current().LoadScene("MainScene"); break;
        case SceneTarget::CareerLevel:
        case SceneTarget::TimeAttack:
        case SceneTarget::Championship:
        case SceneTarget::Rush: Engine::Current().LoadScene("GamePlay"); break;
        default:
            // Never strand the player on the loading screen.
            Debug("LoadAdequateScene: unknown SceneToLoad " + std::to_string(GlobalVariables::SceneToLoad) +
                  ", going to MainScene");
            Engine::Current().LoadScene("MainScene");
            break;
    }
}

BURGER_COMPONENT(LoadingScript) { b.Routine("LoadAdequateScene", &LoadingScript::LoadAdequateScene); }
