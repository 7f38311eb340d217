#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "channel/HostActivity.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "channel/RecordingHost.hpp"

// The game started as a player who has agreed, past its first scene, with an
// offscreen window that draws what the engine shows.
struct DrawnGame : ::testing::Test {
    RecordingHost host;
    std::unique_ptr<TestEngine> t;
    std::unique_ptr<Offscreen> off;

    void SetUp() override {
        HostActivity::SetCurrent(&host);
        t = std::make_unique<TestEngine>(7);
        NPrivacyPolicy::agreedOnCommandLine = true;  // the next engine puts it back
        ASSERT_TRUE(t->engine->LoadScene(0)) << t->engine->lastLoadError();
        t->engine->Advance(1);
        off = std::make_unique<Offscreen>(*t->engine);
    }
    void TearDown() override {
        off.reset();
        t.reset();
        HostActivity::SetCurrent(nullptr);
    }
    Engine& E() { return *t->engine; }
};
