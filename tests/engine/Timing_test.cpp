/*
 * Tests how the engine runs component life cycles, routines and delayed calls by game time. A
 * probe component appends what happens to it to a static list; the tests move the engine on by
 * frames, by seconds or by one long frame, then compare that list, a tick count or the clock in
 * microseconds. All probes share the list, so it has to be emptied before a test counts on its
 * contents. Scheduling by name works through the names bound to the probe's members.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestScene.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"

// A component that records what the engine does to it, by game time.
class Probe : public Component {
public:
    // Static, so it can still be read after the probe that wrote to it is destroyed, and it
    // outlives each test's engine.
    static inline std::vector<std::string> events;
    // The 7 matters: it is the value a newly built engine has to bring back.
    static inline int sharedCounter = 7;
    int ticks = 0;

    void Awake() override { events.push_back("Awake"); }
    void Start() override { events.push_back("Start"); }
    void Update() override { events.push_back("Update"); }
    void Ping() { events.push_back("Ping@" + std::to_string(Engine::Current().timeUs())); }
    void Tick() { ++ticks; }
    void Early() { events.push_back("Early"); }
    void AlsoEarly() { events.push_back("AlsoEarly"); }
    void Late() { events.push_back("Late"); }
    // Bound as an operation so that a delayed call can stop the routine from outside it.
    void StopMe() { StopCoroutine("Counter"); }

    // Never returns, so it ends only by being stopped. The wait comes first: nothing is counted at
    // the start, and the first tick falls after one second.
    Routine Counter() {
        for (;;) {
            co_await Seconds(1);
            ++ticks;
        }
    }
    Routine WaitOnce() {
        events.push_back("begin@" + std::to_string(Engine::Current().timeUs()));
        co_await Seconds(1);
        events.push_back("resumed@" + std::to_string(Engine::Current().timeUs()));
    }
    // Not bound by name, so a test passes the routine object itself together with the name that
    // the stop call inside looks for.
    Routine SelfStopping() {
        co_await NextFrame();
        StopCoroutine("SelfStopping");
        events.push_back("after self stop");  // runs: the routine ends at its next wait
        co_await NextFrame();
        events.push_back("never");
    }
    // Routines are started by name without arguments, so the length of the wait is passed through
    // this static. Set it before starting the routine.
    static inline double waitFor = 0;
    Routine WaitFor() {
        co_await Seconds(waitFor);
        events.push_back("waited");
    }
    Routine Child() {
        co_await Seconds(0.5);
        events.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        events.push_back("parent after child");
    }
    // The condition never holds, so the engine has to look again on every frame and can never
    // rest.
    Routine Watching() {
        co_await Until([] { return false; });
    }
};

// These strings are the names that Invoke, CancelInvoke and StartCoroutine are given. A member
// left out, such as Parent, can't be started by name alone.
BURGER_COMPONENT(Probe) {
    b.Field("ticks", &Probe::ticks);
    b.Shared("sharedCounter", &Probe::sharedCounter);
    b.Operation("Ping", &Probe::Ping);
    b.Operation("Tick", &Probe::Tick);
    b.Operation("Early", &Probe::Early);
    b.Operation("AlsoEarly", &Probe::AlsoEarly);
    b.Operation("Late", &Probe::Late);
    b.Operation("StopMe", &Probe::StopMe);
    b.Routine("Counter", &Probe::Counter);
    b.Routine("WaitOnce", &Probe::WaitOnce);
    b.Routine("WaitFor", &Probe::WaitFor);
    b.Routine("Watching", &Probe::Watching);
}

class TimingTest : public ::testing::Test {
protected:
    // The engine below is new for each test, but the static event list is not, so it is emptied
    // here.
    void SetUp() override { Probe::events.clear(); }
    // Adds an active object P holding one probe. Awake has already been logged when this returns;
    // Start waits for the first frame. Returns null if the text produced no object.
    Probe* Make() {
        auto objs = t.Add("object P\n  + Probe\n");
        return objs.empty() ? nullptr : objs[0]->GetComponent<Probe>();
    }
    TestEngine t;
};

// The clock must not add up rounded frames: sixty steps of 16667 us would give 1000020, and sixty
// of 16666 would give 999960.
TEST_F(TimingTest, SixtyFramesAreExactlyOneSecond) {
    t.engine->Frames(60);
    EXPECT_EQ(t.engine->timeUs(), 1000000);
    t.engine->Advance(2.5);
    EXPECT_EQ(t.engine->timeUs(), 3500000);
}

TEST_F(TimingTest, LifeCycleOrderAwakeThenStartBeforeFirstUpdate) {
    Make();
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake"}));
    t.engine->Frames(2);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake", "Start", "Update", "Update"}));
}

TEST_F(TimingTest, InactiveObjectStartsWhenActivated) {
    auto objs = t.Add("object P inactive\n  + Probe\n");
    t.engine->Frames(3);
    // Awake comes even to an inactive object, while Start and Update are held back, here for three
    // frames.
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake"}));
    objs[0]->SetActive(true);
    t.engine->Frames(1);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Awake", "Start", "Update"}));
}

TEST_F(TimingTest, WaitResumesOnFirstFrameAtOrAfterTheDeadline) {
    auto* p = Make();
    t.engine->Frames(7);  // start at an odd time: 116666 us
    int64_t start = t.engine->timeUs();
    p->StartCoroutine("WaitOnce");
    int64_t resumedAt = -1;
    // The limit of 120 frames, two seconds, keeps a routine that never resumes from hanging the
    // test; resumedAt then stays -1 and the assertion below fails.
    for (int i = 0; i < 120 && resumedAt < 0; ++i) {
        t.engine->Frames(1);
        for (auto& e : Probe::events)
            if (e.rfind("resumed@", 0) == 0) resumedAt = std::stoll(e.substr(8));
    }
    ASSERT_GE(resumedAt, start + 1000000);
    // The delay past the deadline must be shorter than one frame, which is 16667 us when rounded
    // up.
    EXPECT_LT(resumedAt, start + 1000000 + 16667);
}

TEST_F(TimingTest, DelayedCallsFireInTimeOrderAndCancelByName) {
    auto* p = Make();
    t.engine->Frames(1);
    Probe::events.clear();
    // Asked latest first; one long frame makes them all due at once, so the
    // order they fire in is the engine's own: by time, then in the order asked.
    p->Invoke("Ping", 0.5f);
    p->Invoke("Tick", 0.25f);
    p->Invoke("Late", 0.4f);
    p->Invoke("Tick", 0.3f);
    p->Invoke("Early", 0.1f);
    p->Invoke("AlsoEarly", 0.1f);
    // One cancel removes both pending Ticks, those at 0.25 and 0.3 seconds, so the tick count
    // stays 0.
    p->CancelInvoke("Tick");
    EXPECT_TRUE(p->IsInvoking("Ping"));
    EXPECT_FALSE(p->IsInvoking("Tick"));
    const int64_t start = t.engine->timeUs();
    // A single frame one second long. Ping was due after half a second but logs start + 1000000,
    // because the clock already stands at the frame's end when due calls run.
    t.engine->Frame(1);
    EXPECT_EQ(p->ticks, 0);
    std::vector<std::string> fired;
    // Update is filtered out, as only the order among the delayed calls matters here.
    for (auto& e : Probe::events)
        if (e != "Update") fired.push_back(e);
    EXPECT_EQ(fired,
              (std::vector<std::string>{"Early", "AlsoEarly", "Late", "Ping@" + std::to_string(start + 1000000)}));
    EXPECT_FALSE(p->IsInvoking("Ping"));

    // Frame by frame, a call waits for its time.
    Probe::events.clear();
    p->Invoke("Ping", 0.5f);
    // The clock is now at start + 1000000, so Ping is due at start + 1500000; 0.45 seconds stop
    // just short of that.
    t.engine->Advance(0.45);
    EXPECT_EQ(std::count_if(Probe::events.begin(), Probe::events.end(), [](auto& e) { return e != "Update"; }), 0);
    t.engine->Advance(1);
    std::vector<std::string> pings;
    for (auto& e : Probe::events)
        if (e.rfind("Ping@", 0) == 0) pings.push_back(e);
    // Exactly one: a delayed call fires once and does not repeat in the remaining frames.
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_GE(std::stoll(pings[0].substr(5)), start + 1000000 + 500000);
    EXPECT_FALSE(p->IsInvoking("Ping"));
}

// A wait that is not a number is none; one too long for the clock is for ever.
TEST_F(TimingTest, WaitsOfNanOrInfinityNeitherBreakTheClockNorFireEarly) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        double seconds;
        bool fires;
        const char* logged;
    };
    // NaN and negative waits end at once, while infinite or huge ones never do. Where logged holds
    // text, the message must appear before any frame runs.
    for (const Case& c : {Case{nan, true, "nan"}, Case{-inf, true, ""}, Case{inf, false, "cut to"},
                          Case{1e300, false, "cut to"}, Case{-1e300, true, ""}}) {
        SCOPED_TRACE(c.seconds);
        Probe::events.clear();
        auto* p = Make();
        t.Logs();
        Probe::waitFor = c.seconds;
        p->StartCoroutine("WaitFor");
        p->Invoke("Tick", float(c.seconds));
        if (*c.logged) {
            EXPECT_TRUE(t.Logged(c.logged));
        }
        // Ten seconds of frames: enough for the short waits to end and to show that the endless
        // ones don't fire early.
        t.engine->Frames(600);
        EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "waited"), c.fires ? 1 : 0);
        EXPECT_EQ(p->ticks, c.fires ? 1 : 0);
        EXPECT_GT(t.engine->timeUs(), 0);
        Destroy(p->gameObject());
        t.engine->Frames(1);
    }
}

TEST_F(TimingTest, UnknownOperationIsLoggedNotScheduled) {
    auto* p = Make();
    // Invoke must report the unknown name right away, as no frame runs before the log is checked.
    t.Logs();
    p->Invoke("NoSuchThing", 0.1f);
    EXPECT_TRUE(t.Logged("NoSuchThing"));
    EXPECT_FALSE(p->IsInvoking("NoSuchThing"));
}

TEST_F(TimingTest, SeveralRoutinesUnderOneNameStopTogether) {
    auto* p = Make();
    p->StartCoroutine("Counter");
    p->StartCoroutine("Counter");
    EXPECT_EQ(p->RunningCoroutines("Counter"), 2);
    // Each of the two routines keeps its own wait and adds one tick after a second, giving 2. A
    // second start under the same name does not replace the first.
    t.engine->Advance(1);
    EXPECT_EQ(p->ticks, 2);
    p->StopCoroutine("Counter");
    EXPECT_EQ(p->RunningCoroutines("Counter"), 0);
    t.engine->Advance(3);
    EXPECT_EQ(p->ticks, 2);
}

TEST_F(TimingTest, RoutineStoppedFromADelayedCallStopsAtOnce) {
    auto* p = Make();
    p->StartCoroutine("Counter");
    // Ticks fall at 1 and 2 seconds; the stop at 2.5 comes before the third, so ticks stays 2
    // though the clock runs on to 5.
    p->Invoke("StopMe", 2.5f);
    t.engine->Advance(5);
    EXPECT_EQ(p->ticks, 2);
}

TEST_F(TimingTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto* p = Make();
    p->StartCoroutine(p->SelfStopping(), "SelfStopping");
    t.engine->Frames(5);
    EXPECT_NE(std::find(Probe::events.begin(), Probe::events.end(), "after self stop"), Probe::events.end());
    EXPECT_EQ(std::find(Probe::events.begin(), Probe::events.end(), "never"), Probe::events.end());
}

TEST_F(TimingTest, AwaitingASubRoutineContinuesWhenItEnds) {
    auto* p = Make();
    p->StartCoroutine(p->Parent(), "Parent");
    // The child waits 0.5 seconds: nothing at 0.4, and by 0.6 both the child and the parent
    // waiting on it have finished.
    t.engine->Advance(0.4);
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "child done"), 0);
    t.engine->Advance(0.2);
    auto child = std::find(Probe::events.begin(), Probe::events.end(), "child done");
    auto parent = std::find(Probe::events.begin(), Probe::events.end(), "parent after child");
    ASSERT_NE(child, Probe::events.end());
    ASSERT_NE(parent, Probe::events.end());
    EXPECT_LT(child, parent);
}

TEST_F(TimingTest, DestroyingTheObjectEndsItsRoutinesAndDelayedCalls) {
    auto* p = Make();
    p->StartCoroutine("Counter");
    p->Invoke("Ping", 0.5f);
    // Don't use p after this. The checks below go through the engine and the static list only.
    Destroy(p->gameObject());
    Probe::events.clear();
    t.engine->Advance(2);
    EXPECT_EQ(t.engine->FindObject("P"), nullptr);
    // With position 0, rfind can match only at the front, so this tests for a prefix: npos means
    // the event is not a Ping.
    for (auto& e : Probe::events) EXPECT_EQ(e.rfind("Ping", 0), std::string::npos) << e;
}

TEST_F(TimingTest, TimeScaleSlowsGameTime) {
    t.engine->timeScale = 0.5f;
    // Sixty frames are one real second; at scale 0.5 the game clock moves on by 500000 us.
    t.engine->Frames(60);
    EXPECT_EQ(t.engine->timeUs(), 500000);
}

TEST_F(TimingTest, NewEngineRestoresClassLevelFields) {
    Probe::sharedCounter = 99;
    // Building the engine is enough to reset the bound static field; no frame is run.
    TestEngine fresh;
    EXPECT_EQ(Probe::sharedCounter, 7);
}

TEST_F(TimingTest, AClosedBranchStartsItsComponentsWhenItOpensOrTheyMoveOut) {
    // Indentation sets the parent. The returned list holds the top-level objects in text order, so
    // Shut is 0 and Open is 1; A and B are looked up by path.
    auto objs =
        t.Add("object Shut inactive\n  object Holder\n    object A\n      + Probe\n    object B\n      + Probe\n"
              "object Open\n");
    GameObject* shut = objs[0];
    GameObject* a = shut->TryFind("Holder/A");
    GameObject* b = shut->TryFind("Holder/B");
    ASSERT_TRUE(a && b);
    t.engine->Frames(3);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "Start"), 0);

    b->SetParent(objs[1]);  // moved out into an open branch
    EXPECT_TRUE(b->activeInHierarchy());
    t.engine->Frames(1);
    // Events are not cleared between these steps, so the counts add up: 1 once B has moved, then 2
    // when A's branch opens. B does not start again.
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "Start"), 1);

    shut->SetActive(true);
    EXPECT_TRUE(a->activeInHierarchy()) << "an ancestor switched on is seen at once";
    t.engine->Frames(1);
    EXPECT_EQ(std::count(Probe::events.begin(), Probe::events.end(), "Start"), 2);

    shut->TryFind("Holder")->SetActive(false);
    EXPECT_FALSE(a->activeInHierarchy()) << "so is a parent switched off";
    Probe::events.clear();
    t.engine->Frames(1);
    EXPECT_EQ(Probe::events, (std::vector<std::string>{"Update"})) << "only the moved one still updates";
}

// A still window rests until the next routine or delayed call is due, at the
// time scale of the moment, and the frame after the rest covers the time
// that went by: what fell due in it runs then, on time.
TEST(TimingRest, TheNextWakeIsTheEarliestRoutineOrDelayedCall) {
    // This test doesn't use the fixture, so it has to empty the shared list itself.
    Probe::events.clear();
    // Expected values are real seconds, while waits are in game time: a call 0.5 game seconds away
    // at half speed is 0.5 / 0.5 = 1 second off.
    struct Case {
        const char* what;
        std::function<void(Engine&, Probe&)> setUp;
        double expected;  // seconds; < 0: nothing scheduled
    } cases[] =
        {
            {"nothing scheduled", [](Engine&, Probe&) {}, -1},
            {"a delayed call", [](Engine&, Probe& p) { p.Invoke("Tick", 0.5f); }, 0.5},
            {"a routine's wait before a later call",
             [](Engine&, Probe& p) {
        p.StartCoroutine("Counter");
        p.Invoke("Tick", 2.f);
             },
             1},
            {"at half speed, twice as far", [](Engine& e, Probe& p) { e.timeScale = 0.5f, p.Invoke("Tick", 0.5f); }, 1},
            {"with time stopped, never", [](Engine& e, Probe& p) { e.timeScale = 0, p.Invoke("Tick", 0.5f); }, -1},
            {"a routine looking on every frame", [](Engine&, Probe& p) { p.StartCoroutine("Watching"); }, 0},
            {"a cancelled call", [](Engine&, Probe& p) { p.Invoke("Tick", 0.5f), p.CancelInvoke("Tick"); }, -1},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps time scales, routines and calls from carrying over to
        // the next.
        TestEngine e;
        auto objs = e.Add("object P\n  + Probe\n");
        ASSERT_FALSE(objs.empty());
        auto* p = objs[0]->GetComponent<Probe>();
        e.engine->Frames(1);
        c.setUp(*e.engine, *p);
        const double wake = e.engine->SecondsToNextWake();
        // With nothing to wake for, the engine need not give an exact figure; an hour or more will
        // do.
        if (c.expected < 0) EXPECT_GE(wake, 3600) << c.what;
        else EXPECT_NEAR(wake, c.expected, 1e-6) << c.what;
    }
    TestEngine e;
    auto objs = e.Add("object P\n  + Probe\n");
    ASSERT_FALSE(objs.empty());
    auto* p = objs[0]->GetComponent<Probe>();
    e.engine->Frames(1);
    const int64_t start = e.engine->timeUs();
    p->Invoke("Ping", 0.5f);
    p->StartCoroutine("Counter");
    // Sleeps until the nearer of the two, Ping at 0.5 seconds. Ping must be the last event logged,
    // so this frame's Update comes before the delayed call.
    e.engine->Frame(e.engine->SecondsToNextWake());
    EXPECT_EQ(Probe::events.back(), "Ping@" + std::to_string(start + 500000));
    EXPECT_EQ(p->ticks, 0);
    // The routine's wait was not restarted by the first wake: 0.5 of its 1 second is left, and
    // this frame ends exactly on its deadline.
    e.engine->Frame(e.engine->SecondsToNextWake());
    EXPECT_EQ(e.engine->timeUs(), start + 1000000);
    EXPECT_EQ(p->ticks, 1) << "the routine resumed at the end of its wait";
}
