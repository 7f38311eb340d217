#include <gtest/gtest.h>

#include <random>
#include <set>

#include "TestScene.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Button.hpp"
#include "engine/Store.hpp"

namespace {
void Tappable(GameObject* o, std::vector<Button*>& out) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Button*>(c.get()); b && b->Tappable()) out.push_back(b);
    for (auto& ch : o->children()) Tappable(ch.get(), out);
}
}  // namespace

// A player pressing whatever is on screen, with the back key now and then:
// the game must survive any order of taps, from launch through menus and
// shifts, and keep a readable store.
class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, AnySequenceOfTapsKeepsTheGameRunning) {
    RecordingHost host;
    HostActivity::SetCurrent(&host);
    {
        TestEngine t{uint64_t(GetParam())};
        std::mt19937 pick{unsigned(GetParam())};
        ASSERT_TRUE(t.engine->LoadScene(0)) << t.engine->lastLoadError();
        std::set<std::string> scenes;
        for (int step = 0; step < 400; ++step) {
            std::vector<Button*> buttons;
            for (auto& r : t.engine->roots()) Tappable(r.get(), buttons);
            int roll = int(pick() % 100);
            t.engine->RunExternal([&] {
                if (roll < 6) {
                    t.engine->backKeyDown = true;
                    t.engine->Frames(1);
                } else if (!buttons.empty() && roll < 80) {
                    buttons[pick() % buttons.size()]->Press();
                }
            });
            t.engine->Frames(1 + int(pick() % 40));
            scenes.insert(t.engine->sceneName());
            host.TakeSent();
            t.Logs();
        }
        // Random taps get through the menus into a shift and out again.
        EXPECT_TRUE(scenes.count("MainScene"));
        EXPECT_TRUE(scenes.count("GamePlay"));
        EXPECT_TRUE(Store::Current().HasKey("coins"));
        EXPECT_TRUE(Store::Current().HasKey("AllLevels"));
    }
    HostActivity::SetCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1, 2, 3, 4));
