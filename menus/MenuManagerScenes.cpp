// Scene loading for the menus' buttons.
#include <exception>
#include <filesystem>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "menus/MenuManager.hpp"

namespace {
// Asks for a load only when the scene file is there, so that a wrong name
// leaves the player where they are with one log line.
bool SceneExists(const std::string& name, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(Engine::Current().AssetPath("scenes/" + name + ".scene"), ec)) return true;
    error = "no scene named \"" + name + "\"";
    return false;
}

template <class LoadFn> void LoadChecked(const std::string& levelName, LoadFn load) {
    if (levelName.empty()) {
        Debug("Can't load scene: Level name to set");
        return;
    }
    try {
        std::string error;
        if (!SceneExists(levelName, error) || !load(error)) Debug("Can't load scene: " + error);
    } catch (const std::exception& e) {
        Debug(std::string("Can't load scene: ") + e.what());
    }
}
}  // namespace

void MenuManager::LoadScene(std::string levelName) {
    LoadChecked(levelName, [&](std::string& error) {
        if (Engine::Current().LoadScene(levelName)) return true;
        error = Engine::Current().lastLoadError();
        return false;
    });
}

void MenuManager::LoadSceneAsync(std::string levelName) {
    LoadChecked(levelName, [&](std::string&) {
        Engine::Current().LoadSceneAsync(levelName);
        return true;
    });
}
