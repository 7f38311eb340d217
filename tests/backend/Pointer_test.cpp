// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include "TestScene.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Image.hpp"
#include "engine/Layout.hpp"
#include "engine/ScrollRect.hpp"
#include "engine/backend/Pointer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "state/GlobalVariables.hpp"

class TapCounter : public Component {
public:
    int taps = 0;
    std::string last;
    void Tap(std::string who) {
        ++taps;
        last = who;
    }
};

BURGER_COMPONENT(TapCounter) {
    b.Field("taps", &TapCounter::taps);
    b.Operation("Tap", &TapCounter::Tap);
}

namespace {

// Two buttons side by side, a third one covered by a pop-up's backdrop, and
// a scrolled list of one hundred rows per screen of 300.
const char* kScene = R"(object Canvas
  rect stretch
  + TapCounter
  object Left
    rect anchor=0.5,0.5 pos=-300,0 size=200,100
    + Image
    + Button
      onClick = Canvas TapCounter Tap left
    object Label
      rect stretch
      + Image
        raycastTarget = false
  object Right
    rect anchor=0.5,0.5 pos=300,0 size=200,100
    + Image
    + Button
      onClick = Canvas TapCounter Tap right
    object Icon
      rect anchor=0.5,0.5 size=50,50
      + Image
  object Off
    rect anchor=0,0 pivot=0,0 pos=0,0 size=100,100
    + Image
    + Button
      interactable = false
      onClick = Canvas TapCounter Tap off
  object List
    rect anchor=1,1 pivot=1,1 pos=0,0 size=300,300
    + Image
    + ScrollRect
      content = Canvas/List/Content
    object Content
      rect anchor=0.5,1 pivot=0.5,1 pos=0,0 size=300,900
      object Row
        rect anchor=0.5,1 pivot=0.5,1 pos=0,-20 size=280,80
        + Image
        + Button
          onClick = Canvas TapCounter Tap row
  object Shade inactive
    rect stretch
    + Image
      color = 0 0 0 0.5
)";

struct PointerTest : ::testing::Test {
    TestEngine t;
    TapCounter* counter = nullptr;
    Pointer pointer;
    void SetUp() override {
        auto roots = t.Add(kScene);
        ASSERT_EQ(roots.size(), 1u);
        counter = roots[0]->GetComponent<TapCounter>();
    }
    void Tap(float x, float y) {
        pointer.Down(*t.engine, x, y);
        pointer.Up(*t.engine, x, y);
    }
    GameObject* Obj(const char* path) { return t.engine->FindObject(path); }
};

}  // namespace

TEST_F(PointerTest, WalkPlacesObjectsWhereScreenRectDoes) {
    std::vector<VisualNode> nodes;
    WalkScene(*t.engine, nodes);
    ASSERT_FALSE(nodes.empty());
    for (auto& n : nodes) {
        Rect a = n.Bounds(), b = ScreenRect(n.object);
        EXPECT_NEAR(a.x, b.x, 0.01f) << n.object->Path();
        EXPECT_NEAR(a.y, b.y, 0.01f) << n.object->Path();
        EXPECT_NEAR(a.w, b.w, 0.01f) << n.object->Path();
        EXPECT_NEAR(a.h, b.h, 0.01f) << n.object->Path();
    }
}

TEST_F(PointerTest, ScaledAndRotatedParentsCarryTheirChildren) {
    GameObject* right = Obj("Canvas/Right");
    right->rect.localScale = {2, 2, 1};
    std::vector<VisualNode> nodes;
    WalkScene(*t.engine, nodes);
    auto find = [&](GameObject* o) {
        for (auto& n : nodes)
            if (n.object == o) return n;
        return VisualNode{};
    };
    Rect icon = find(Obj("Canvas/Right/Icon")).Bounds(), ref = ScreenRect(Obj("Canvas/Right/Icon"));
    EXPECT_NEAR(icon.w, 100, 0.01f);
    EXPECT_NEAR(icon.x, ref.x, 0.01f);
    // A quarter turn of the parent turns the child's offset with it.
    right->rect.localScale = {1, 1, 1};
    Obj("Canvas/Right/Icon")->rect.anchoredPosition = {60, 0};
    right->rect.rotation = 90;
    WalkScene(*t.engine, nodes);
    Rect turned = find(Obj("Canvas/Right/Icon")).Bounds();
    float cx = 960 + 300, cy = 540;
    // Local +x now points up the screen (y down): the icon sits 60 px above the centre.
    EXPECT_NEAR(turned.x + turned.w / 2, cx, 0.01f);
    EXPECT_NEAR(turned.y + turned.h / 2, cy - 60, 0.01f);
}

TEST_F(PointerTest, TapReachesTheButtonUnderThePoint) {
    Tap(960 - 300, 540);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(counter->last, "left");
    // A child picture of a button passes the tap up to it.
    Tap(960 + 300, 540);
    EXPECT_EQ(counter->last, "right");
    Tap(960, 540);  // nothing there
    EXPECT_EQ(counter->taps, 2);
}

TEST_F(PointerTest, HeldButtonLooksPressedAndReleaseElsewhereCancels) {
    auto* left = Obj("Canvas/Left")->GetComponent<Button>();
    pointer.Down(*t.engine, 960 - 300, 540);
    EXPECT_TRUE(left->pressed);
    pointer.Up(*t.engine, 960 + 300, 540);
    EXPECT_FALSE(left->pressed);
    EXPECT_EQ(counter->taps, 0);
}

TEST_F(PointerTest, SwitchedOffButtonAndBackdropSwallowTaps) {
    Tap(50, 1080 - 50);
    EXPECT_EQ(counter->taps, 0);
    Obj("Canvas/Shade")->SetActive(true);
    Tap(960 - 300, 540);
    EXPECT_EQ(counter->taps, 0) << "the backdrop of a pop-up covers the buttons beneath";
    // A faded-out backdrop lets taps through.
    Obj("Canvas/Shade")->alpha = 0;
    Tap(960 - 300, 540);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(PointerTest, InactiveButtonsAreNotHit) {
    Obj("Canvas/Left")->SetActive(false);
    Tap(960 - 300, 540);
    EXPECT_EQ(counter->taps, 0);
}

TEST_F(PointerTest, DragScrollsTheListWithinItsContentAndDoesNotTap) {
    GameObject* content = Obj("Canvas/List/Content");
    auto* scroll = Obj("Canvas/List")->GetComponent<ScrollRect>();
    float x = 1920 - 150, y = 60;  // on the first row
    pointer.Down(*t.engine, x, y);
    pointer.Move(*t.engine, x, y - 100);  // finger up: the content follows
    pointer.Up(*t.engine, x, y - 100);
    EXPECT_EQ(counter->taps, 0);
    EXPECT_NEAR(content->rect.anchoredPosition.y, 100, 0.01f);
    EXPECT_LT(scroll->verticalNormalizedPosition, 1);
    // Far past the end: stops where the content's bottom meets the list's.
    pointer.Down(*t.engine, x, 250);
    pointer.Move(*t.engine, x, 250 - 5000);
    pointer.Up(*t.engine, x, 250 - 5000);
    EXPECT_NEAR(content->rect.anchoredPosition.y, 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition, 0, 0.01f);
    // The wheel turned away from the user goes back up, and not past the top.
    pointer.Wheel(*t.engine, x, 150, 100);
    EXPECT_NEAR(content->rect.anchoredPosition.y, 0, 0.01f);
}

TEST_F(PointerTest, ContentOutsideTheListIsNotTappable) {
    // Scrolled up by 200: the row is above the list's top edge, off its clip.
    Obj("Canvas/List/Content")->rect.anchoredPosition.y = 200;
    std::vector<VisualNode> nodes;
    WalkScene(*t.engine, nodes);
    PointerHit hit = HitTest(nodes, 1920 - 150, 10);
    EXPECT_EQ(hit.button, nullptr);
    Obj("Canvas/List/Content")->rect.anchoredPosition.y = 0;
    WalkScene(*t.engine, nodes);
    hit = HitTest(nodes, 1920 - 150, 60);
    ASSERT_NE(hit.button, nullptr);
    EXPECT_EQ(hit.button->gameObject()->name(), "Row");
    EXPECT_NE(hit.scroll, nullptr);
}

// The level selector's grid, scrolled by a player: whatever the wheel or a
// drag did, the first row comes back to where it was, and the last row can
// be reached.
TEST(LevelGridScroll, WheelAndDragReachBothEndsOfTheGrid) {
    TestEngine t;
    ASSERT_TRUE(t.engine->LoadScene("MainScene")) << t.engine->lastLoadError();
    t.engine->Advance(1);
    GameObject* canvas = t.engine->FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    GlobalVariables::GameplayMode = 1;
    GlobalVariables::numberOfWorldSelected = 1;
    t.engine->RunExternal([&] { canvas->GetComponent("MenuManager")->Call("StartModeOrLevelSelector"); });
    t.engine->Advance(2);
    GameObject* first = t.engine->FindObject("LevelsHolder/Level01");
    GameObject* last = t.engine->FindObject("LevelsHolder/Level60");
    GameObject* scrollArea =
        t.engine->FindObject("Canvas/Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/Scroll");
    ASSERT_TRUE(first && last && scrollArea);
    Rect view = ScreenRect(scrollArea);
    const float top = ScreenRect(first).y;
    ASSERT_GE(top, view.y) << "the first row shows at the start";
    Pointer pointer;
    const float x = view.x + view.w / 2, y = view.y + view.h / 2;
    auto drag = [&](float dy) {
        pointer.Down(*t.engine, x, y);
        pointer.Move(*t.engine, x, y + dy / 2);
        pointer.Move(*t.engine, x, y + dy);
        pointer.Up(*t.engine, x, y + dy);
    };

    pointer.Wheel(*t.engine, x, y, -5);  // five steps towards the user: down the grid
    EXPECT_NEAR(ScreenRect(first).y, top - 5 * Pointer::kWheelStep, 0.5f);
    pointer.Wheel(*t.engine, x, y, 50);
    EXPECT_NEAR(ScreenRect(first).y, top, 0.5f) << "the wheel brings the first row back";

    drag(-400);
    EXPECT_NEAR(ScreenRect(first).y, top - 400, 0.5f);
    drag(300);
    drag(300);
    EXPECT_NEAR(ScreenRect(first).y, top, 0.5f) << "a drag brings the first row back, and no further";

    pointer.Wheel(*t.engine, x, y, -100);
    Rect end = ScreenRect(last);
    EXPECT_LE(end.y + end.h, view.y + view.h) << "the last row can be reached";
    EXPECT_GT(end.y + end.h, view.y + view.h - 40) << "and the grid stops there";
    drag(-300);
    EXPECT_NEAR(ScreenRect(last).y, end.y, 0.5f);
    drag(5000);
    EXPECT_NEAR(ScreenRect(first).y, top, 0.5f);
}

#endif
