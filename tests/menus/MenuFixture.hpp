#pragma once

// Shared set-up for the menu tests: an engine with an in-memory store and a
// recording host, the game state object, and scenes either from the game's
// assets or from a private assets folder written by the test (so that a
// scene can be given a name such as "GamePlay" or "MapScene").

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "TestScene.hpp"
#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/WallClock.hpp"
#include "menus/Menu.hpp"
#include "menus/MenuManager.hpp"
#include "state/GlobalVariables.hpp"

namespace menutest {

inline std::string RealAssets() { return BURGER_ASSETS_DIR; }

// A private assets folder holding the game's animations and the scenes a test writes.
class OwnAssets {
public:
    OwnAssets() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
            ("burger-menus-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "scenes" / "parts");
        std::filesystem::copy(std::filesystem::path(RealAssets()) / "animations", dir_ / "animations",
                              std::filesystem::copy_options::recursive);
    }
    ~OwnAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string dir() const { return dir_.string(); }
    void Scene(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / "scenes" / (name + ".scene")) << text;
    }
    // Copies one of the game's scene files unchanged.
    void CopyScene(const std::string& name) const {
        std::filesystem::copy_file(std::filesystem::path(RealAssets()) / "scenes" / (name + ".scene"),
                                   dir_ / "scenes" / (name + ".scene"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path dir_;
};

// An engine for one test. With an assets folder given, scenes load from it.
struct MenuEngine {
    explicit MenuEngine(const std::string& assetsDir = {}) {
        EngineOptions o;
        o.seed = 1;
        o.openStore = false;
        o.logToFile = false;
        o.assetsDir = assetsDir;
        engine = std::make_unique<Engine>(o);
        store = std::make_unique<Store>();
        Store::SetCurrent(store.get());
        HostActivity::SetCurrent(&host);
        Log::TakeRecent();
    }
    ~MenuEngine() {
        engine.reset();
        HostActivity::SetCurrent(nullptr);
        Store::SetCurrent(nullptr);
        WallClock::UseSystem();
    }

    // Adds scene text to the loaded scene and wakes it, as a load does.
    std::vector<GameObject*> Add(const std::string& text) { return AddSceneText(*engine, text); }

    // The game state object as the start scene has it; it survives loads.
    void AddGameState() {
        Add("object GlobalVariables persistent\n  + GlobalVariables\n");
        engine->Frames(1);
    }
    void AddSound() {
        Add("include parts/PersistentSound\n");
        engine->Frames(1);
    }
    void AddReceiver() { Add("include parts/PersistentChannel\n"); }

    // Loads a scene file and runs its first frame.
    void Load(const std::string& name) {
        ASSERT_TRUE(engine->LoadScene(name)) << engine->lastLoadError();
        engine->Frames(1);
    }

    void Back() {
        engine->backKeyDown = true;
        engine->Frames(1);
    }

    std::string Sent() { return RecordingHost::Format(host.TakeSent()); }
    bool Logged(const std::string& part) { return LoggedSinceLastLook(part); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Store> store;
    RecordingHost host;
};

inline GameObject* Obj(const std::string& path) { return Engine::Current().FindObject(path); }
inline bool Active(const std::string& path) {
    GameObject* o = Obj(path);
    return o && o->activeInHierarchy();
}
inline std::string TextOf(const std::string& path) {
    GameObject* o = Obj(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
}
inline std::string StateOf(const std::string& path) {
    GameObject* o = Obj(path);
    Animator* a = o ? o->GetComponent<Animator>() : nullptr;
    return a ? a->currentState() : "<no animator at " + path + ">";
}
inline bool IsOpen(const std::string& path) {
    GameObject* o = Obj(path);
    Menu* m = o ? o->GetComponent<Menu>() : nullptr;
    return m && m->IsOpen();
}
inline MenuManager* Manager() { return MenuManager::OnCanvas(); }

// A panel as the scenes make them: stretched, with the generic panel animation.
inline std::string PanelText(const std::string& name, int indent, bool active = false) {
    std::string pad(size_t(indent) * 2, ' ');
    return pad + "object " + name + (active ? "" : " inactive") + "\n" + pad + "  rect stretch\n" + pad +
        "  + Animator\n" + pad + "    controller = Panel\n" + pad + "  + Menu\n";
}

}  // namespace menutest
