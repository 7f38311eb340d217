/*
 * Checks how scene text becomes a tree of live objects: parsing, templates, component fields,
 * references, button bindings, lookups and layout. Most tests feed a short text to a TestEngine,
 * then find objects by name or path and compare their components with what the text said. Small
 * components defined here are bound by name, so scene text can create them and set their fields.
 * Refused texts must leave the engine without roots, and oversized ones are stopped before
 * anything is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Image.hpp"
#include "engine/Layout.hpp"
#include "engine/Scene.hpp"
#include "engine/Text.hpp"

// Target component for the scene texts. Its methods leave visible traces in hits and lastText, so
// a test can tell which button bindings ran and with what argument.
class Counter : public Component {
public:
    int hits = 0;
    std::string lastText;
    std::vector<int> numbers;
    ObjectRef target;
    void Hit() { ++hits; }
    void HitWith(int n) { hits += n; }
    void Say(std::string t) { lastText = t; }
    void PlayClickSound() {}
    void Ding() {}
};

// Only names listed here can be used from scene text; lastText is not among them and changes only
// through Say. Ding is registered as a click sound while PlayClickSound is an ordinary operation,
// a difference the Describe test depends on.
BURGER_COMPONENT(Counter) {
    b.Field("hits", &Counter::hits);
    b.Field("numbers", &Counter::numbers);
    b.Field("target", &Counter::target);
    b.Operation("Hit", &Counter::Hit);
    b.Operation("HitWith", &Counter::HitWith);
    b.Operation("Say", &Counter::Say);
    b.Operation("PlayClickSound", &Counter::PlayClickSound);
    b.ClickSound("Ding", &Counter::Ding);
}

namespace {
// Shared by several tests, so changing it affects them together. Counter refers to Plate before
// Plate appears, which exercises a forward reference, and PopUpGoal is inactive so that lookups
// below it can be tested. The order of Canvas's children matters too: PopUps is child 0 and Plate
// is child 1.
const char* kScene = R"(# a small kitchen
object Canvas
  rect stretch
  + Counter
    hits = 2
    numbers = 1 2 3
    target = Plate
  object PopUps
    object PopUpGoal inactive
      object AnimationHolder
        object Body
          object ContentHolder
            + Text
              text = 关卡 12
  object Plate
    rect anchor=0.5,0.5 size=200,100 pos=100,0
    + Image
      sprite = world1/plate
      fillAmount = 1.5
    + Button
      onClick = Canvas Counter HitWith 3
      onClick = Canvas Counter Say two words
)";
}

TEST(Scene, BuildsTreeFieldsAndBindings) {
    TestEngine t;
    auto roots = t.Add(kScene);
    ASSERT_EQ(roots.size(), 1u);
    auto* counter = roots[0]->GetComponent<Counter>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(counter->target.get(), t.engine->FindObject("Plate"));
    auto* image = FindComponent<Image>("Plate");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite.name, "world1/plate");
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);  // clamped
    auto* button = FindComponent<Button>("Canvas/Plate");
    ASSERT_TRUE(button);
    // One press runs both bindings: HitWith 3 raises hits from 2 to 5, and Say receives the rest
    // of its line, "two words", as a single argument.
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(counter->hits, 5);
    EXPECT_EQ(counter->lastText, "two words");
}

TEST(Scene, FindByNameAndPathIncludesInactiveObjects) {
    TestEngine t;
    t.Add(kScene);
    // The path starts at PopUps, which is not a root, so a path may begin at an object anywhere in
    // the tree.
    auto* content = Find("PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder");
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->activeInHierarchy());
    EXPECT_EQ(Get<Text>(content)->text, "关卡 12");
    // FindIn resolves the path below the object it is given, and must reach the same object as the
    // search through the whole scene.
    EXPECT_EQ(FindIn(Find("Canvas"), "PopUps/PopUpGoal"), Find("PopUpGoal"));
    EXPECT_EQ(ChildOf(Find("Canvas"), 1), Find("Plate"));
}

TEST(Scene, MissingObjectsAreLoggedAndNull) {
    TestEngine t;
    t.Add(kScene);
    t.Logs();
    EXPECT_EQ(Find("Canvas/NoSuch"), nullptr);
    EXPECT_TRUE(t.Logged("missing object \"Canvas/NoSuch\""));
    // Plate has components but no child objects, so index 4 is past the end. This gives null and a
    // log line rather than an out-of-range access.
    EXPECT_EQ(ChildOf(Find("Plate"), 4), nullptr);
    EXPECT_TRUE(t.Logged("missing child 4 of \"Canvas/Plate\""));
    // A null starting object gives null back, so a failed lookup can be passed on to the next one.
    EXPECT_EQ(ChildOf(nullptr, 0), nullptr);
    EXPECT_EQ(FindIn(nullptr, "x"), nullptr);
    EXPECT_EQ(Get<Button>(Find("Canvas")), nullptr);
    EXPECT_TRUE(t.Logged("missing component Button on \"Canvas\""));
}

TEST(Scene, ErrorsNameFileLineObjectAndField) {
    TestEngine t;
    struct Case {
        const char* text;
        const char* expected;
    };
    // The expected texts are matched as substrings. The last four leave out the file and line and
    // check only the part that describes the mistake.
    const Case cases[] = {
        {"object A\n  + NoSuchComponent\n", "inline.scene:2: object A: unknown component type \"NoSuchComponent\""},
        {"object A\n  object B\n    + Counter\n      nosuch = 1\n",
         "inline.scene:4: object A/B: component Counter has no field \"nosuch\""},
        {"object A\n  + Counter\n    hits = many\n", "inline.scene:3: object A: field Counter.hits: not an integer"},
        {"object A\n   + Counter\n", "inline.scene:2: indentation must be a multiple of two blanks"},
        {"object A\n  + Button\n    onClick = A Counter Vanish\n", "unknown operation \"Counter.Vanish\""},
        {"object A\n  + Button\n    onClick = A Nope Hit\n", "unknown component type \"Nope\""},
        {"object A\n  + Button\n    onClick = A Counter HitWith x\n", "button argument for HitWith"},
        {"rect size=1,1\n", "expected \"object NAME\""},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_TRUE(t.engine->AddSceneText(c.text, "inline.scene", error).empty());
        EXPECT_NE(error.find(c.expected), std::string::npos) << "scene:\n" << c.text << "error: " << error;
        EXPECT_TRUE(t.engine->roots().empty()) << c.text;
    }
}

// Records what it sees when it wakes, and may ask for a load then.
class LoadsOnAwake : public Component {
public:
    // Shared by the instances, so it records the order of waking across objects. It outlives an
    // engine, and a test must clear it before relying on its contents.
    static inline std::vector<std::string> seen;
    std::string next;
    void Awake() override {
        // The lookup happens during waking, so the entry shows whether Second was already in the
        // tree at that moment.
        seen.push_back(gameObject()->name() + (Engine::Current().FindObject("Second") ? " sees Second" : " alone"));
        if (!next.empty()) Engine::Current().LoadScene(next);
    }
};
BURGER_COMPONENT(LoadsOnAwake) { b.Field("next", &LoadsOnAwake::next); }

TEST(Scene, TextIsBuiltInFullThenWokenAsALoadDoes) {
    TempFolder folder{"scene-text"};
    std::filesystem::create_directories(folder.path / "scenes");
    // The engine's assets folder is set to this temporary folder, so LoadScene("Next") finds its
    // text under scenes.
    std::ofstream(folder.path / "scenes" / "Next.scene") << "object Next\n";
    EngineOptions o;
    o.openStore = false;
    o.logToFile = false;
    o.assetsDir = folder.path.string();
    Engine engine(o);
    LoadsOnAwake::seen.clear();
    // A text refused at its last object adds nothing, not even the objects before.
    std::string error;
    EXPECT_TRUE(engine.AddSceneText("object Good\n  + LoadsOnAwake\nobject Bad\n  + Nope\n", "x.scene", error).empty());
    EXPECT_NE(error.find("x.scene:4: object Bad"), std::string::npos) << error;
    EXPECT_TRUE(engine.roots().empty());
    EXPECT_TRUE(LoadsOnAwake::seen.empty());

    // Every object is in place before the first wakes; a load asked for while
    // waking comes once every object has woken, and replaces them.
    auto objs = engine.AddSceneText(
        "object First\n  + LoadsOnAwake\n    next = Next\nobject Second\n  + LoadsOnAwake\n", "y.scene", error);
    EXPECT_EQ(error, "");
    // First asks for the load in its own Awake, yet Second still wakes afterwards, which shows
    // that the load is held back until the waking round is over.
    EXPECT_EQ(LoadsOnAwake::seen, (std::vector<std::string>{"First sees Second", "Second sees Second"}));
    // The load has already replaced the new objects when the call returns, so the result is empty
    // instead of holding pointers to objects that are gone.
    EXPECT_TRUE(objs.empty());
    EXPECT_EQ(engine.sceneName(), "Next");
    EXPECT_NE(engine.FindObject("Next"), nullptr);
}

// An override names either a component on the object itself, as in Counter.hits, or a child path
// first, as in Stars Text.text. Level2 uses the same template without overrides and must still
// show "-", so Level1's changes do not leak into the template.
TEST(Scene, TemplatesAndOverrides) {
    TestEngine t;
    auto roots = t.Add(R"(template LevelButton
  + Counter
  object Stars
    + Text
      text = -
object Holder
  object Level1
    use LevelButton
      set Counter.hits = 1
      set Stars Text.text = 3
  object Level2
    use LevelButton
)");
    ASSERT_EQ(roots.size(), 1u);
    auto* l1 = Find("Holder/Level1");
    ASSERT_TRUE(l1);
    EXPECT_EQ(Get<Counter>(l1)->hits, 1);
    EXPECT_EQ(Get<Text>(FindIn(l1, "Stars"))->text, "3");
    EXPECT_EQ(Get<Text>(Find("Level2/Stars"))->text, "-");
}

// "./" starts at the object that owns the component and each "../" climbs one parent, so Seat and
// Bar reach the Bubble of their own stool. Lost sits three levels deep and climbs four, past the
// root, which must give null.
TEST(Scene, RelativeReferencesResolveFromTheirOwnerInEveryCopy) {
    TestEngine t;
    t.Add(R"(template Stool
  object Seat
    + Counter
      target = ./Bubble
    object Bubble
  object Bar
    + Counter
      target = ../Seat/Bubble
  object Lost
    + Counter
      target = ../../../../Nowhere
  object Global
    + Counter
      target = Stool1/Seat/Bubble
object Counters
  object Stool0
    use Stool
  object Stool1
    use Stool
  object Stool2
    use Stool
)");
    for (int i = 0; i < 3; ++i) {
        const std::string stool = "Counters/Stool" + std::to_string(i);
        GameObject* bubble = Find(stool + "/Seat/Bubble");
        ASSERT_TRUE(bubble);
        EXPECT_EQ(Get<Counter>(Find(stool + "/Seat"))->target.get(), bubble) << stool;
        EXPECT_EQ(Get<Counter>(Find(stool + "/Bar"))->target.get(), bubble) << stool;
        EXPECT_EQ(Get<Counter>(Find(stool + "/Lost"))->target.get(), nullptr) << stool;
        // A path without "./" or "../" still names one object of the whole scene.
        EXPECT_EQ(Get<Counter>(Find(stool + "/Global"))->target.get(), Find("Stool1/Seat/Bubble")) << stool;
        // The driver reads the relative path as written: the same in every copy.
        EXPECT_EQ(
            Get<Counter>(Find(stool + "/Bar"))->klass()->FindField("target")->get(Get<Counter>(Find(stool + "/Bar"))),
            "../Seat/Bubble");
    }
    // A copy's own object that goes away is missed, not taken from another copy.
    Destroy(Find("Stool1/Seat/Bubble"));
    t.engine->Frames(1);
    // The reference must read as null after its object is destroyed, not as a stale pointer, even
    // though Stool0 and Stool2 still have a Bubble at the same relative path.
    EXPECT_EQ(Get<Counter>(Find("Stool1/Seat"))->target.get(), nullptr);
    EXPECT_EQ(Get<Counter>(Find("Stool2/Seat"))->target.get(), Find("Stool2/Seat/Bubble"));
}

// The numbers follow from a 1920 by 1080 screen. Anchors count upward from the bottom, while
// ScreenRect's y counts downward from the top. Panel is centred: x = 960 - 200 = 760 and y = 540 -
// 100 = 440.
TEST(Scene, LayoutFollowsAnchorsPivotAndScale) {
    TestEngine t;
    t.Add(R"(object Canvas
  rect stretch
  object Panel
    rect anchor=0.5,0.5 size=400,200 pos=0,0
    object Corner
      rect anchorMin=1,1 anchorMax=1,1 pivot=1,1 size=100,50
  object Scaled
    rect anchor=0,0 pivot=0,0 size=100,100 scale=2
)");
    Rect panel = ScreenRect(Find("Panel"));
    EXPECT_FLOAT_EQ(panel.x, 760);
    EXPECT_FLOAT_EQ(panel.y, 440);
    EXPECT_FLOAT_EQ(panel.w, 400);
    Rect corner = ScreenRect(Find("Corner"));
    // Anchor and pivot 1,1 join Corner's top right to Panel's top right: x = 760 + 400 - 100 =
    // 1060, with y equal to the panel's.
    EXPECT_FLOAT_EQ(corner.x, 1060);
    EXPECT_FLOAT_EQ(corner.y, 440);
    Rect scaled = ScreenRect(Find("Scaled"));
    EXPECT_FLOAT_EQ(scaled.w, 200);
    // Scaling by 2 about the bottom-left pivot makes the height 200, so the top edge lies at 1080
    // - 200 = 880.
    EXPECT_FLOAT_EQ(scaled.y, 880);
}

class Waypoints : public Component {
public:
    std::vector<Vec3> points;
};
BURGER_COMPONENT(Waypoints) { b.Field("points", &Waypoints::points); }

TEST(Scene, ListsOfVectorsAreSeparatedBySemicolons) {
    TestEngine t;
    auto roots = t.Add("object W\n  + Waypoints\n    points = 1,2,3; -4 5 6\n");
    ASSERT_EQ(roots.size(), 1u);
    auto* w = roots[0]->GetComponent<Waypoints>();
    ASSERT_EQ(w->points.size(), 2u);
    EXPECT_EQ(w->points[1], (Vec3{-4, 5, 6}));
    // Commas and blanks both separate the numbers of a vector when read, but reading the field
    // back gives blanks only, so the text may differ from what was written in the scene.
    EXPECT_EQ(w->klass()->FindField("points")->get(w), "1 2 3; -4 5 6");
}

TEST(Scene, ButtonDescribesWhatThePressDoesPastItsClickSound) {
    TestEngine t;
    // The binding says which operation is a click sound, whatever its name.
    t.Add("object A\n  + Counter\n  + Button\n    onClick = A Counter Ding\n    onClick = A Counter Hit\n"
          "object B\n  + Button\n"
          "object C\n  + Button\n    onClick = A Counter PlayClickSound\n    onClick = A Counter Hit\n"
          "object D\n  + Button\n    onClick = A Counter Ding\n");
    // Describe passes over the click sound and names the first other operation. With no bindings
    // it gives "-", and with only a click sound, as on D, it names that one.
    EXPECT_EQ(Get<Button>(Find("A"))->Describe(), "Counter.Hit");
    EXPECT_EQ(Get<Button>(Find("B"))->Describe(), "-");
    EXPECT_EQ(Get<Button>(Find("C"))->Describe(), "Counter.PlayClickSound");
    EXPECT_EQ(Get<Button>(Find("D"))->Describe(), "Counter.Ding");
}

TEST(Scene, TemplatesThatMultiplyAreRefusedBeforeBuilding) {
    TestEngine t;
    // Each level uses the next twice: 2^n objects from a few lines.
    auto bomb = [](int levels) {
        // Template T0 uses T1 before T1 is defined, so parsing has to accept names that appear
        // later in the text.
        std::string s;
        for (int i = 0; i < levels; ++i)
            s += "template T" + std::to_string(i) + "\n  object A\n    use T" + std::to_string(i + 1) +
                "\n  object B\n    use T" + std::to_string(i + 1) + "\n";
        return s + "template T" + std::to_string(levels) + "\nobject Root\n  use T0\n";
    };
    std::string error;
    auto big = ParseScene(bomb(30), "bomb.scene", error);
    ASSERT_TRUE(big) << error;
    // Thirty levels would mean 2^31 - 1 objects. Parsing still succeeds because the text itself is
    // small; the refusal comes from BuildObject, and counting must not build the tree.
    EXPECT_GT(CountObjects(*big, big->roots[0]), kMaxObjectsPerLoad);
    EXPECT_FALSE(BuildObject(*big, big->roots[0], error));
    EXPECT_EQ(error, "bomb.scene:152: object Root: would build more than 20000 objects");

    // 2^13 - 1 objects from the template, the root itself named after its use.
    auto fits = ParseScene(bomb(12), "fits.scene", error);
    ASSERT_TRUE(fits) << error;
    // Twelve levels give 1 + 2 + 4 + ... + 4096 = 8191 objects, under the limit of 20000. Fourteen
    // would give 32767 and be refused.
    EXPECT_EQ(CountObjects(*fits, fits->roots[0]), 8191u);
    auto obj = BuildObject(*fits, fits->roots[0], error);
    ASSERT_TRUE(obj) << error;
    // Twelve names, one for each level, so this path reaches the deepest layer and shows that the
    // tree was built to its full depth.
    EXPECT_TRUE(obj->TryFind("A/B/A/B/A/B/A/B/A/B/A/B"));
}
