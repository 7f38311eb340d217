/*
 * Tests the animator from controller text through to a running scene. The fixture writes a
 * controller file into a temporary folder and points a real Engine at it; a test then adds a scene
 * that names the controller, steers it with SetBool, Play and SetSpeed, moves time on with
 * Advance, and reads back the state, the tracked values and the event calls. Events reach
 * components through operations bound by name, which is why small recording components are
 * registered here. The parser cases need no engine and work on text alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "TestScene.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Scene.hpp"

// Receives the events of the test controllers and keeps them in the order they fired, argument
// included, so a test can check both order and count.
class AnimHook : public Component {
public:
    std::vector<std::string> calls;
    void Opened() { calls.push_back("Opened"); }
    void Said(std::string s) { calls.push_back("Said " + s); }
};

// The strings bound here are what event lines in a .anim file name. In "event 0.25 Said hello
// there" the first word picks the operation and the rest of the line arrives as one string, blanks
// included.
BURGER_COMPONENT(AnimHook) {
    b.Operation("Opened", &AnimHook::Opened);
    b.Operation("Said", &AnimHook::Said);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("burger-anim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "animations");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the engine can read the file.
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
        // The engine goes first, so it is gone before its assets folder is deleted.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(AnimatorTest, BoolOpensPlaysTracksEventsAndCloses) {
    auto objs =
        AddSceneText(*engine, "object Panel\n  + Animator\n    controller = TestPanel\n  + AnimHook\n  object Body\n");
    ASSERT_EQ(objs.size(), 1u);
    GameObject* panel = objs[0];
    auto* anim = panel->GetComponent<Animator>();
    auto* hook = panel->GetComponent<AnimHook>();
    EXPECT_EQ(anim->currentState(), "Closed");
    // The transition is taken inside SetBool: the state has changed before time moves on.
    anim->SetBool("IsOpen", true);
    EXPECT_EQ(anim->currentState(), "Opening");
    // Half of the 0.5 second track from 0 to 1, hence a scale near 0.5.
    engine->Advance(0.25);
    EXPECT_NEAR(panel->Find("Body")->rect.localScale.x, 0.5, 0.05);
    // 0.25 + 0.3 = 0.55 passes the end at 0.5, so the event placed exactly on the end must still
    // fire before "next Open" is followed.
    engine->Advance(0.3);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_EQ(hook->calls, (std::vector<std::string>{"Opened"}));
    engine->Advance(1.0);
    EXPECT_EQ(hook->calls.back(), "Said hello there");
    anim->SetBool("IsOpen", false);
    EXPECT_EQ(anim->currentState(), "Closing");
    // 0.3 outlasts the 0.2 seconds of Closing. Closed has no track of its own, so the alpha of 0
    // checked below is the last key of Closing, which must stay applied.
    engine->Advance(0.3);
    EXPECT_EQ(anim->currentState(), "Closed");
    EXPECT_FLOAT_EQ(panel->alpha, 0);
}

TEST_F(AnimatorTest, SpeedZeroFreezesTheState) {
    auto objs =
        AddSceneText(*engine, "object Panel\n  + Animator\n    controller = TestPanel\n  + AnimHook\n  object Body\n");
    ASSERT_EQ(objs.size(), 1u);
    GameObject* panel = objs[0];
    auto* anim = panel->GetComponent<Animator>();
    anim->Play("Opening");
    anim->SetSpeed(0);
    // Two seconds would run well past the 0.5 second length at normal speed; at speed 0 the state
    // must neither end nor follow its "next".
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
    // Building succeeds although nothing on the object offers "Opened"; it is ValidateScene that
    // matches the controller's events with the components present.
    auto obj = BuildObject(*desc, desc->roots[0], error);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(ValidateScene(*desc, {obj.get()}, error));
    EXPECT_NE(error.find("calls \"Opened\""), std::string::npos) << error;
}

TEST(AnimationFile, RefusesCyclesAndLoopsWithoutLength) {
    struct Case {
        const char* text;
        const char* where;  // "" = accepted
    };
    const Case cases[] = {
        {"state Closing default\nwhen I true from Closing to Closing\n",
         "animations/T.anim:2: states enter one another without end (Closing -> Closing)"},
        {"state A\nstate B\nwhen I true from A to B\nwhen I true from B to A\n", "animations/T.anim:4: "},
        // The first transition whose bool holds is taken: B goes on to C
        // unless J is false, and with J false it comes back to A.
        {"state A\nstate B\nstate C\nwhen I true from A to B\nwhen J true from B to C\nwhen I true from B to A\n",
         "animations/T.anim:6: states enter one another without end (A -> B -> A)"},
        // Opposite bools never hold at once.
        {"state A\nstate B\nwhen I true from A to B\nwhen I false from B to A\n", ""},
        {"state B\nstate A\nwhen I true from A to B\nwhen I true from B to C\nstate C\nwhen I false from C to A\n", ""},
        {"state Closing length 1\n  event 0 Play Closing\n", "animations/T.anim:2: "},
        {"state A length 1\n  event 0 Play B\nstate B\n  event 0 Play A\n", "animations/T.anim:4: "},
        // A transition taken on entry comes before the entry events.
        {"state A length 1\n  event 0 Play A\nwhen I true from A to B\nstate B\n", "animations/T.anim:2: "},
        {"state A length 1\n  event 0.5 Play A\n", ""},
        {"state Spin loop length 0\n", "animations/T.anim:1: looping state Spin needs a length above zero"},
        {"state Spin loop\n", "animations/T.anim:1: looping state Spin"},
        {"state Spin loop length 0.001\n", ""},
        {"state A length -1\n", "animations/T.anim:1: length must be"},
        {"state A length nan\n", "animations/T.anim:1: "},
        {"state A loop length inf\n", "animations/T.anim:1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto ctrl = ParseAnimController(c.text, "T", error);
        if (!*c.where) {
            EXPECT_TRUE(ctrl) << error;
        } else {
            EXPECT_FALSE(ctrl);
            // rfind with position 0 matches only at the start, so a case may give just the file
            // and line and leave the wording open.
            EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        }
    }
}

class Replayer : public Component {
public:
    int replays = 0;
    void Replay() {
        ++replays;
        auto* a = gameObject()->GetComponent<Animator>();
        // Plays the current state from within that state's own entry event, which enters it again
        // and fires the event again. The parser can't see this loop, because the file only names
        // an operation.
        a->Play(a->currentState());
    }
};

BURGER_COMPONENT(Replayer) { b.Operation("Replay", &Replayer::Replay); }

TEST_F(AnimatorTest, OneFrameStaysBoundedWhateverTheSpeedOrLength) {
    // These files are written after the engine was built, so they must exist before AddSceneText
    // loads the scene that names them.
    std::ofstream(dir / "animations" / "Spin.anim") << "state Spin default loop length 1\n  event 0.5 Said half\n"
                                                       "state Blink loop length 0.000001\n  event 0 Said blink\n";
    std::ofstream(dir / "animations" / "Replay.anim") << "state Again default length 1\n  event 0 Replay\n";
    auto objs = AddSceneText(*engine,
                             "object Wheel\n  + Animator\n    controller = Spin\n  + AnimHook\n"
                             "object Loop\n  + Animator\n    controller = Replay\n  + Replayer\n");
    ASSERT_EQ(objs.size(), 2u);
    auto* anim = objs[0]->GetComponent<Animator>();
    auto* hook = objs[0]->GetComponent<AnimHook>();
    for (float speed : {1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        hook->calls.clear();
        anim->SetSpeed(speed);
        anim->Advance(1.0f / 60);
        // Spin fires one event per pass. The extra one allows for a pass that was already under
        // way or is left unfinished when the cap is reached.
        EXPECT_LE(hook->calls.size(), size_t(Animator::kMaxLoopPassesPerFrame + 1));
        // Both comparisons are false for NaN, so this also catches a state time spoilt by the
        // speed.
        EXPECT_TRUE(anim->stateTime() >= 0 && anim->stateTime() < 1) << anim->stateTime();
    }
    anim->SetSpeed(1);
    anim->Play("Blink");
    // Cleared after Play, so an entry event fired by Play itself isn't counted against the single
    // frame that follows. That frame would hold about 16,667 passes of a 0.000001 second loop.
    hook->calls.clear();
    anim->Advance(1.0f / 60);
    EXPECT_GE(hook->calls.size(), 1u);
    EXPECT_LE(hook->calls.size(), size_t(Animator::kMaxLoopPassesPerFrame + 1));

    // A component that plays the state its own entry event came from: cut
    // off after a bounded chain, with one log line.
    auto* replayer = objs[1]->GetComponent<Replayer>();
    // This test has not advanced the second object itself; the replays come from entering its
    // default state when the scene was added.
    EXPECT_EQ(replayer->replays, Animator::kMaxChainedEntries);
    EXPECT_TRUE(LoggedSinceLastLook("states keep entering one another; stopped in \"Again\""));
    // A fresh Play gets the full allowance again, so being cut off once does not disable the
    // state.
    replayer->replays = 0;
    objs[1]->GetComponent<Animator>()->Play("Again");
    EXPECT_EQ(replayer->replays, Animator::kMaxChainedEntries);
}
