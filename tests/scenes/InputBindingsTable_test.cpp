#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestScene.hpp"
#include "engine/Button.hpp"
#include "engine/InputFocus.hpp"

namespace {
void CollectButtonPaths(GameObject* o, std::set<std::string>& out) {
    if (o->GetComponent<Button>()) out.insert(o->Path());
    for (auto& c : o->children()) CollectButtonPaths(c.get(), out);
}
}  // namespace

// Every button the keys table names, to press, to give the focus first or
// to hold the focus on, is a button of a scene the game ships: a renamed
// object would leave its key doing nothing without a word.
TEST(ShippedScenes, EveryButtonTheKeysTableNamesIsAButtonOfAScene) {
    TestEngine t;
    std::set<std::string> buttons;
    for (auto& name : t.engine->buildScenes()) {
        ASSERT_TRUE(t.engine->LoadScene(name)) << name << ": " << t.engine->lastLoadError();
        for (auto& r : t.engine->roots()) CollectButtonPaths(r.get(), buttons);
    }
    InputFocus* input = InputFocus::InScene();
    ASSERT_NE(input, nullptr) << "the keys' object lives through every load";
    EXPECT_FALSE(t.Logged("key bindings:")) << "the shipped table reads without a fault";
    std::set<std::string> named;
    for (const InputBinding& b : input->bindings().entries) {
        if (!b.button.empty()) named.insert(b.button);
        if (!b.whileFocusUnder.empty()) named.insert(b.whileFocusUnder);
    }
    for (const std::string& f : input->bindings().firstFocus) named.insert(f);
    ASSERT_GT(named.size(), 20u);
    for (const std::string& end : named) {
        bool found = false;
        for (const std::string& path : buttons) found = found || PathEndsWith(path, end);
        EXPECT_TRUE(found) << "no button's path ends with \"" << end << "\"";
    }
}
