#include <gtest/gtest.h>

#include "TestScene.hpp"

TEST(ShippedScenes, EveryBuildSceneLoads) {
    // Scenes are loaded as the game loads them; a broken file fails here with
    // its file, line and object.
    TestEngine t;
    auto scenes = t.engine->buildScenes();
    ASSERT_FALSE(scenes.empty());
    for (auto& name : scenes) {
        EXPECT_TRUE(t.engine->LoadScene(name)) << name << ": " << t.engine->lastLoadError();
    }
}
