#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestScene.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"

class AnimHook : public Component {
public:
    std::vector<std::string> calls;
    void Opened() { calls.push_back("Opened"); }
    void Said(std::string s) { calls.push_back("Said " + s); }
};

BURGER_COMPONENT(AnimHook) {
    b.Operation("Opened", &AnimHook::Opened);
    b.Operation("Said", &AnimHook::Said);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("burger-anim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "animations");
        std::ofstream(dir / "animations" / "TestPanel.anim") << R"(# test panel
state Closed default
state Opening length 0.5 next Open
  track Body scale 0:0 0.5:1
  event 0.5 Opened
state Open loop length 1
  event 0.25 Said hello there
state "Idle Pose" loop length 1
state Closing length 0.2 next Closed
  track alpha 0:1 0.2:0
when IsOpen true from Closed to Opening
when IsOpen false from * to Closing
)";
        EngineOptions o;
        o.assetsDir = dir.string();
        o.openStore = false;
        o.logToFile = false;
        engine = std::make_unique<Engine>(o);
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(AnimatorTest, BoolOpensPlaysTracksEventsAndCloses) {
    std::string error;
    auto desc = ParseScene("object Panel\n  + Animator\n    controller = TestPanel\n  + AnimHook\n  object Body\n", "t.scene", error);
    ASSERT_TRUE(desc) << error;
    auto obj = BuildObject(*desc, desc->roots[0], error);
    ASSERT_TRUE(obj) << error;
    ASSERT_TRUE(ValidateScene(*desc, {obj.get()}, error)) << error;
    GameObject* panel = engine->AddRoot(std::move(obj));
    TestEngine::WakeAll(panel);
    auto* anim = panel->GetComponent<Animator>();
    auto* hook = panel->GetComponent<AnimHook>();
    EXPECT_EQ(anim->currentState(), "Closed");
    anim->SetBool("IsOpen", true);
    EXPECT_EQ(anim->currentState(), "Opening");
    engine->Advance(0.25);
    EXPECT_NEAR(panel->Find("Body")->rect.localScale.x, 0.5, 0.05);
    engine->Advance(0.3);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"Opened"}));
    engine->Advance(1.0);
    EXPECT_EQ(hook->calls.back(), "Said hello there");
    anim->SetBool("IsOpen", false);
    EXPECT_EQ(anim->currentState(), "Closing");
    engine->Advance(0.3);
    EXPECT_EQ(anim->currentState(), "Closed");
    EXPECT_FLOAT_EQ(panel->alpha, 0);
}

TEST_F(AnimatorTest, SpeedZeroFreezesTheState) {
    std::string error;
    auto desc = ParseScene("object Panel\n  + Animator\n    controller = TestPanel\n  + AnimHook\n  object Body\n", "t.scene", error);
    auto obj = BuildObject(*desc, desc->roots[0], error);
    GameObject* panel = engine->AddRoot(std::move(obj));
    TestEngine::WakeAll(panel);
    auto* anim = panel->GetComponent<Animator>();
    anim->Play("Opening");
    anim->SetSpeed(0);
    engine->Advance(2);
    EXPECT_EQ(anim->currentState(), "Opening");
    anim->SetSpeed(1);
    engine->Advance(1);
    EXPECT_EQ(anim->currentState(), "Open");
    anim->Play("Idle Pose");  // quoted names may hold blanks
    EXPECT_EQ(anim->currentState(), "Idle Pose");
}

TEST_F(AnimatorTest, EventWithoutReceiverFailsTheScene) {
    std::string error;
    auto desc = ParseScene("object Panel\n  + Animator\n    controller = TestPanel\n", "t.scene", error);
    auto obj = BuildObject(*desc, desc->roots[0], error);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(ValidateScene(*desc, {obj.get()}, error));
    EXPECT_NE(error.find("calls \"Opened\""), std::string::npos) << error;
}
