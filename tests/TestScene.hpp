#pragma once

// Helpers for tests: an engine with an in-memory store, scenes from inline
// text, and the log lines written since the last look.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/Store.hpp"

inline void WakeTree(GameObject* o) {
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
    }
    for (auto& ch : o->children()) WakeTree(ch.get());
}

// Builds scene text into the engine's loaded scene and wakes it, as a load
// does; keep holds the parsed text for the templates it may instantiate.
inline std::vector<GameObject*> AddSceneText(Engine& engine, const std::string& text,
                                             std::vector<std::shared_ptr<SceneDesc>>& keep) {
    std::string error;
    auto desc = ParseScene(text, "inline.scene", error);
    EXPECT_TRUE(desc) << error;
    std::vector<GameObject*> out;
    if (!desc) return out;
    keep.push_back(desc);
    for (auto& rd : desc->roots) {
        auto obj = BuildObject(*desc, rd, error);
        EXPECT_TRUE(obj) << error;
        if (obj) out.push_back(engine.AddRoot(std::move(obj)));
    }
    EXPECT_TRUE(ValidateScene(*desc, out, error)) << error;
    for (auto* o : out) WakeTree(o);
    return out;
}

// Whether a log line written since the last look holds part (the lines are taken).
inline bool LoggedSinceLastLook(const std::string& part) {
    bool found = false;
    for (auto& l : Log::TakeRecent())
        if (l.find(part) != std::string::npos) found = true;
    return found;
}

struct TestEngine {
    explicit TestEngine(uint64_t seed = 1) {
        EngineOptions o;
        o.seed = seed;
        o.openStore = false;
        o.logToFile = false;
        engine = std::make_unique<Engine>(o);
        store = std::make_unique<Store>();
        Store::SetCurrent(store.get());
        Log::TakeRecent();
    }
    ~TestEngine() {
        engine.reset();
        Store::SetCurrent(nullptr);
    }

    // Adds the objects of scene text to the loaded scene and wakes them, as a
    // scene load does. Fails the test on a parse or build error.
    std::vector<GameObject*> Add(const std::string& text) { return AddSceneText(*engine, text, keep); }

    static void WakeAll(GameObject* o) { WakeTree(o); }

    // Log lines since the last call.
    std::vector<std::string> Logs() { return Log::TakeRecent(); }
    bool Logged(const std::string& part) { return LoggedSinceLastLook(part); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Store> store;
    std::vector<std::shared_ptr<SceneDesc>> keep;
};
