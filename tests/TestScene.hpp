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
#include "engine/Store.hpp"

// Builds scene text into the engine's loaded scene and wakes it through the
// engine's own load steps. Fails the test on a parse, build or check error.
inline std::vector<GameObject*> AddSceneText(Engine& engine, const std::string& text) {
    std::string error;
    auto out = engine.AddSceneText(text, "inline.scene", error);
    EXPECT_EQ(error, "");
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
    std::vector<GameObject*> Add(const std::string& text) { return AddSceneText(*engine, text); }

    // Log lines since the last call.
    std::vector<std::string> Logs() { return Log::TakeRecent(); }
    bool Logged(const std::string& part) { return LoggedSinceLastLook(part); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Store> store;
};
