/*
 * Tests control by keyboard and gamepad, from reading a key name up to the press of a button in a
 * scene. The first tests take the parts alone: KeyChord, the table of bindings and the geometry of
 * FocusNavigator. The others use a fixture that builds a scene, loads a table and sends keys to
 * InputFocus, then reads which button the ring is on and which buttons were pressed. Most changes
 * show after a frame, so the fixture's Key runs one after each key; tests that look at the state
 * in between call InputFocus directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestScene.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/FocusNavigator.hpp"
#include "engine/InputFocus.hpp"
#include "engine/KeyChord.hpp"
#include "engine/Layout.hpp"
#include "engine/ScrollRect.hpp"
#include "engine/Text.hpp"

// Records presses. The buttons of the scene call it through their onClick lines, which name the
// object, the component, the operation and the argument: "Canvas PressLog Pressed a1" adds a1.
class PressLog : public Component {
public:
    std::string pressed;
    // Names are joined by a blank in the order of the presses, so two of them read "a1 b2".
    void Pressed(std::string who) { pressed += (pressed.empty() ? "" : " ") + who; }
};

// The scene text finds the operation by this name, so it must match the onClick lines.
BURGER_COMPONENT(PressLog) { b.Operation("Pressed", &PressLog::Pressed); }

namespace {

// Two rows of three buttons, a pop-up that covers them with its own OK, a
// button past the screen's right edge and a list that scrolls a button into
// view; the input object with its ring, and the cap template.
const char* kScene = R"(object Canvas
  rect stretch
  + PressLog
  object Grid
    rect anchor=0.5,0.5 size=900,400
    object A1
      rect anchor=0,1 pivot=0,1 pos=0,0 size=200,150
      + Image
      + Button
        onClick = Canvas PressLog Pressed a1
    object A2
      rect anchor=0,1 pivot=0,1 pos=300,0 size=200,150
      + Image
      + Button
        onClick = Canvas PressLog Pressed a2
    object A3
      rect anchor=0,1 pivot=0,1 pos=600,-10 size=200,150
      + Image
      + Button
        onClick = Canvas PressLog Pressed a3
    object B1
      rect anchor=0,0 pivot=0,0 pos=0,0 size=200,150
      + Image
      + Button
        onClick = Canvas PressLog Pressed b1
    object B2
      rect anchor=0,0 pivot=0,0 pos=300,0 size=200,150
      + Image
      + Button
        onClick = Canvas PressLog Pressed b2
  object Corner
    rect anchor=0,1 pivot=0,1 pos=0,0 size=120,120
    + Image
    + Button
      onClick = Canvas PressLog Pressed corner
  object Away
    rect anchor=1,0.5 pivot=0,0.5 pos=40,0 size=200,150
    + Image
    + Button
      onClick = Canvas PressLog Pressed away
  object List
    rect anchor=1,0 pivot=1,0 pos=0,0 size=300,300
    + Image
    + ScrollRect
      content = Canvas/List/Content
    object Content
      rect anchor=0.5,1 pivot=0.5,1 pos=0,0 size=300,1200
      object Top
        rect anchor=0.5,1 pivot=0.5,1 pos=0,-20 size=280,100
        + Image
        + Button
          onClick = Canvas PressLog Pressed top
      object Deep
        rect anchor=0.5,1 pivot=0.5,1 pos=0,-900 size=280,100
        + Image
        + Button
          onClick = Canvas PressLog Pressed deep
  object PopUp inactive
    rect stretch
    + Image
      color = 0 0 0 0.5
    object Ok
      rect anchor=0.5,0.5 size=300,120
      + Image
      + Button
        onClick = Canvas PressLog Pressed ok
    object Close
      rect anchor=1,1 pivot=1,1 pos=-20,-20 size=100,100
      + Image
      + Button
        onClick = Canvas PressLog Pressed close
object Input
  rect stretch
  + InputFocus
    capsScene = 
  object Ring inactive
    rect anchor=0,0 pivot=0,0 size=10,10
)";

// Order matters where a key occurs twice: the first entry that can act wins. O tries the pop-up's
// button before B1, and Left tries A3 under its while condition before it moves the ring. The
// focus entry names the button that takes the ring first when its screen appears.
const char* kTable = R"(<bindings>
  <key name="Q" press="Grid/A1"/>
  <key name="W" press="Grid/A2"/>
  <key name="shift+W" press="Grid/B2"/>
  <key name="O" press="PopUp/Ok"/>
  <key name="O" press="Grid/B1"/>
  <key name="M" press="Away"/>
  <key name="Left" press="Grid/A3" while="Grid/A2"/>
  <key name="Up" action="up"/>
  <key name="Down" action="down"/>
  <key name="Left" action="left"/>
  <key name="Right" action="right"/>
  <key name="Tab" action="next"/>
  <key name="shift+Tab" action="previous"/>
  <key name="Return" action="press"/>
  <key name="Escape" action="back"/>
  <key name="ctrl+Q" action="quit"/>
  <pad button="a" action="press"/>
  <pad button="dpright" action="right"/>
  <pad button="dpdown" action="down"/>
  <focus button="PopUp/Ok"/>
</bindings>)";

// Builds the scene and keeps pointers to its two ends: input, where keys go in, and log, where
// presses come out.
struct InputFocusTest : ::testing::Test {
    TestEngine t;
    PressLog* log = nullptr;
    InputFocus* input = nullptr;
    void SetUp() override {
        auto roots = t.Add(kScene);
        // Canvas and Input are the two root objects, in the order of the scene text.
        ASSERT_EQ(roots.size(), 2u);
        log = roots[0]->GetComponent<PressLog>();
        input = roots[1]->GetComponent<InputFocus>();
        ASSERT_TRUE(log && input);
        input->LoadTable(kTable, "test table");
        // One frame lets the scene settle before the first key.
        t.engine->Frames(1);
    }
    bool Key(const char* text) {
        KeyChord k;
        std::string why;
        EXPECT_TRUE(KeyChord::Parse(text, k, why)) << why;
        // Taken before the frame runs: it tells whether the key had an effect, not what the frame
        // did afterwards.
        const bool used = input->Key(k);
        t.engine->Frames(1);
        return used;
    }
    std::string Focus() {
        Button* b = input->Focused();
        // A button can be remembered while the ring is hidden, so both are asked: "none" stands
        // for no button as well as for no visible ring.
        return b && input->RingShown() ? b->gameObject()->name() : "none";
    }
    GameObject* Obj(const char* path) { return t.engine->FindObject(path); }
    // Reading empties the log, so each check sees just the presses since the last one.
    std::string Pressed() { return std::exchange(log->pressed, ""); }
};

}  // namespace

// Parse accepts any case and the long name Control, and Text gives back one fixed spelling. In
// "ctrl+Keypad +" the last plus belongs to the key's name, so the text cannot simply be split at
// each plus. The function keys run from F1 to F24, which is why F0 and F25 are refused.
TEST(KeyChordTest, NamesAreReadAsSdlSpellsThemAndTheRestRefused) {
    struct Case {
        const char* text;
        const char* chord;  // null: refused
    } cases[] = {
        {"q", "Q"},
        {"ctrl+q", "ctrl+Q"},
        {"Control+Shift+tab", "ctrl+shift+Tab"},
        {"return", "Return"},
        {"alt+Return", "alt+Return"},
        {"F11", "F11"},
        {"f24", "F24"},
        {"Keypad +", "Keypad +"},
        {"ctrl+Keypad +", "ctrl+Keypad +"},
        {"escape", "Escape"},
        {";", ";"},
        {"7", "7"},
        {"F0", nullptr},
        {"F25", nullptr},
        {"super+q", nullptr},
        {"Enterprise", nullptr},
        {"", nullptr},
        {"ctrl+", nullptr},
        {"qq", nullptr},
    };
    for (const Case& c : cases) {
        KeyChord k;
        std::string why;
        const bool ok = KeyChord::Parse(c.text, k, why);
        EXPECT_EQ(ok, c.chord != nullptr) << c.text << ": " << why;
        // Guards against a null chord when a name that should be refused is accepted; the check
        // above has then already failed.
        if (ok && c.chord) {
            EXPECT_EQ(k.Text(), c.chord) << c.text;
        }
        if (!ok) {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
}

TEST(InputBindingsTest, ABrokenEntryIsSkippedWithItsReasonAndTheRestKept) {
    InputBindings b;
    std::vector<std::string> why;
    ASSERT_TRUE(b.Parse(R"(<bindings>
      <key name="Q" press="Slot1"/>
      <key name="Hyper+Q" press="Slot2"/>
      <key name="W" action="jump"/>
      <key name="E"/>
      <key name="R" action="up" press="Slot3"/>
      <pad button="z" action="press"/>
      <pad button="a" action="press"/>
      <focus/>
      <mouse name="left"/>
      <key name="T" press="Slot1"/>
      <key name="Y" press="Slot4" cap="no"/>
      <key name="U" press="Slot4"/>
      <key name="I" press="Slot5" cap="upper left"/>
      <key name="O" press="Slot6" cap="middle"/>
    </bindings>)",
                        "t.xml", why));
    // Seven of the fourteen elements are skipped: Hyper+Q, W, E, R, pad z, the empty focus and
    // mouse. The eighth line is about the unknown corner "middle", whose entry is kept, so 8 lines
    // and 7 entries go together.
    EXPECT_EQ(why.size(), 8u);
    ASSERT_EQ(b.entries.size(), 7u);
    EXPECT_EQ(b.entries[0].button, "Slot1");
    EXPECT_TRUE(b.entries[0].cap);
    EXPECT_EQ(b.entries[1].pad, "a");
    EXPECT_FALSE(b.entries[1].cap) << "no cap for a gamepad";
    EXPECT_FALSE(b.entries[2].cap) << "a button shows the key of its first entry only";
    EXPECT_FALSE(b.entries[3].cap);
    EXPECT_FALSE(b.entries[4].cap) << "its first entry shows none";
    EXPECT_TRUE(b.entries[5].cap);
    // Corners are given as x and y from 0 to 1 with y pointing up, so the upper left is 0, 1.
    EXPECT_EQ(b.entries[5].capCorner.x, 0);
    EXPECT_EQ(b.entries[5].capCorner.y, 1);
    EXPECT_EQ(b.entries[6].capCorner.x, 1) << "an unknown corner: the lower right, with a line";
    // Emptied so that the count below covers the failed parse alone. That parse must also drop the
    // entries of the earlier table.
    why.clear();
    EXPECT_FALSE(b.Parse("<bindings><key", "t.xml", why));
    EXPECT_TRUE(b.entries.empty());
    EXPECT_EQ(why.size(), 1u);
}

// The match must begin at the start of the path or right after a slash.
// "Canvas/XIngredient1/Button" does end in the wanted characters, but an X stands before them. An
// empty end matches nothing.
TEST(InputBindingsTest, APathEndMatchesWholeNamesOnly) {
    EXPECT_TRUE(PathEndsWith("Canvas/Holder/Ingredient1/Button", "Ingredient1/Button"));
    EXPECT_TRUE(PathEndsWith("Ingredient1/Button", "Ingredient1/Button"));
    EXPECT_FALSE(PathEndsWith("Canvas/Holder/Ingredient11/Button", "Ingredient1/Button"));
    EXPECT_FALSE(PathEndsWith("Canvas/XIngredient1/Button", "Ingredient1/Button"));
    EXPECT_FALSE(PathEndsWith("Button", "Ingredient1/Button"));
    EXPECT_FALSE(PathEndsWith("Canvas/Button", ""));
}

TEST(FocusNavigatorTest, ArrowsGoToTheNearestThatWayAndTabReadsRowByRow) {
    using D = FocusNavigator::Direction;
    // A row of three (the third a little lower), one below the first two,
    // and one far off to the lower right.
    const std::vector<Rect> r = {
        {0, 0, 100, 50}, {200, 0, 100, 50}, {400, 10, 100, 50}, {100, 200, 100, 50}, {900, 900, 100, 50}};
    // Results are indices into the list, -1 where nothing lies that way. From 3 the way up is a
    // tie, as 0 and 1 stand equally far to its left and right, and the lower index wins. From 3 to
    // the right the choice is 1, higher up but much nearer than 4.
    struct Case {
        int from;
        D d;
        int to;
    } cases[] = {{0, D::Right, 1}, {1, D::Right, 2}, {2, D::Left, 1}, {2, D::Right, 4}, {0, D::Left, -1},
                 {0, D::Down, 3},  {1, D::Down, 3},  {3, D::Up, 0},   {3, D::Right, 1}, {4, D::Up, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(FocusNavigator::Toward(r, r[size_t(c.from)], c.d), c.to) << "from " << c.from << " way " << int(c.d);
    // The third rectangle lies 10 lower than its neighbours and still counts as part of their row.
    EXPECT_EQ(FocusNavigator::ReadingOrder(r), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(FocusNavigator::Along(r, 4, 1), 0) << "round the end";
    EXPECT_EQ(FocusNavigator::Along(r, 0, -1), 4);
    // From -1, no button yet, a step forward leads to the first; with an empty list the answer
    // stays -1.
    EXPECT_EQ(FocusNavigator::Along(r, -1, 1), 0);
    EXPECT_EQ(FocusNavigator::Along({}, -1, 1), -1);
}

TEST_F(InputFocusTest, TheFirstArrowShowsTheRingThenArrowsMoveItAndReturnPresses) {
    EXPECT_EQ(Focus(), "none");
    // The key counts as used although it moves and presses nothing: it brings up the ring.
    EXPECT_TRUE(Key("Down"));
    EXPECT_EQ(Focus(), "Corner") << "the first in reading order";
    EXPECT_EQ(Pressed(), "");
    Key("Down");
    EXPECT_EQ(Focus(), "A1");
    Key("Right");
    EXPECT_EQ(Focus(), "A2");
    Key("Right");
    EXPECT_EQ(Focus(), "A3");
    // There is no button straight below A3, so the nearest one in the lower row is taken.
    Key("Down");
    EXPECT_EQ(Focus(), "B2") << "the nearest below";
    Key("Return");
    EXPECT_EQ(Pressed(), "b2");
    EXPECT_EQ(Focus(), "B2");
    // The ring stands around its button, inside the screen.
    Rect ring = ScreenRect(input->gameObject()->Find("Ring"));
    Rect button = ScreenRect(Obj("Grid/B2"));
    EXPECT_LT(ring.x, button.x);
    EXPECT_GT(ring.x + ring.w, button.x + button.w);
    EXPECT_LT(ring.y, button.y);
    EXPECT_GT(ring.y + ring.h, button.y + button.h);
    Key("Tab");
    EXPECT_EQ(Focus(), "Top") << "after the grid's lower row, the list";
}

TEST_F(InputFocusTest, TheRingStaysInsideTheScreenAtItsEdgeAndGoesWithTheMouse) {
    Key("Tab");
    ASSERT_EQ(Focus(), "Corner");
    // The button fills 120 by 120 in the screen's top left corner, so a ring drawn around it would
    // start at negative coordinates. It is cut at 0 there and still reaches past the button on the
    // right.
    Rect ring = ScreenRect(input->gameObject()->Find("Ring"));
    EXPECT_GE(ring.x, 0);
    EXPECT_GE(ring.y, 0);
    EXPECT_GT(ring.w, 120) << "still around the button where there is room";
    // Use of the mouse hides the ring, and the next key has to bring it back before any key acts
    // on a button.
    input->PointerUsed();
    t.engine->Frames(1);
    EXPECT_EQ(Focus(), "none");
    EXPECT_FALSE(input->gameObject()->Find("Ring")->activeSelf());
    Key("Return");  // shows the ring again, pressing nothing
    EXPECT_EQ(Pressed(), "");
    EXPECT_NE(Focus(), "none");
}

// A press by key follows the rules of a tap: the button must be on the screen, uncovered and
// switched on. Where it is not, Key reports the key as unused and nothing is logged.
TEST_F(InputFocusTest, AKeyPressesItsButtonOnlyWhereATapWouldReachIt) {
    EXPECT_TRUE(Key("Q"));
    EXPECT_TRUE(Key("shift+W"));
    EXPECT_EQ(Pressed(), "a1 b2") << "the modifiers count";
    // Away starts 40 units to the right of the canvas edge.
    EXPECT_FALSE(Key("M")) << "past the screen's edge";
    // Under the pop-up the grid cannot be tapped; its OK takes O, the first entry.
    Obj("PopUp")->SetActive(true);
    t.engine->Frames(1);
    EXPECT_FALSE(Key("Q"));
    EXPECT_TRUE(Key("O"));
    EXPECT_EQ(Pressed(), "ok");
    Obj("PopUp")->SetActive(false);
    t.engine->Frames(1);
    Key("O");
    EXPECT_EQ(Pressed(), "b1") << "the next entry of the key, once the pop-up is gone";
    Obj("Grid/A1")->GetComponent<Button>()->interactable = false;
    EXPECT_FALSE(Key("Q"));
    EXPECT_EQ(Pressed(), "");
}

TEST_F(InputFocusTest, AButtonSwitchedOffForAMomentKeepsTheFocus) {
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focus(), "A1");
    auto* a1 = Obj("Grid/A1")->GetComponent<Button>();
    a1->interactable = false;
    t.engine->Frames(3);
    EXPECT_EQ(Focus(), "A1") << "the ring does not wander off while the button waits";
    Key("Return");
    EXPECT_EQ(Pressed(), "") << "but it does not press";
    Key("Right");
    EXPECT_EQ(Focus(), "A2") << "the arrows still lead on from it";
    // Back from A2 the next button would be A1; as that is switched off, the step passes over it
    // to Corner.
    Key("shift+Tab");
    EXPECT_EQ(Focus(), "Corner") << "and never onto a button switched off";
    a1->interactable = true;
    Key("Tab");
    Key("Return");
    EXPECT_EQ(Pressed(), "a1");
}

TEST_F(InputFocusTest, APopUpTakesTheFocusAndGivesItBackWhenItCloses) {
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focus(), "A1");
    Obj("PopUp")->SetActive(true);
    t.engine->Frames(1);
    // Close stands higher and would come first in reading order; Ok gets the ring because the
    // table's focus entry names it.
    EXPECT_EQ(Focus(), "Ok") << "the pop-up's own first button";
    Key("Tab");
    EXPECT_EQ(Focus(), "Close") << "only what the pop-up shows";
    // The pop-up has two buttons in reach, so a second step leads round to Ok again. The covered
    // buttons of the grid are left out.
    Key("Tab");
    EXPECT_EQ(Focus(), "Ok");
    Obj("PopUp")->SetActive(false);
    t.engine->Frames(1);
    // The player had moved the ring to A1 before the pop-up came, so it returns there.
    EXPECT_EQ(Focus(), "A1");
}

TEST_F(InputFocusTest, AWhileEntryActsOnlyWithTheFocusOnItsButtonOrNoRing) {
    EXPECT_TRUE(Key("Left"));
    EXPECT_EQ(Pressed(), "a3") << "no ring: the key presses";
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focus(), "A1");
    Key("Right");
    // Left has two entries. On A2 the while condition holds, so A3 is pressed and the ring stays
    // where it is.
    Key("Left");
    EXPECT_EQ(Pressed(), "a3") << "the ring on A2";
    EXPECT_EQ(Focus(), "A2");
    // Now the ring goes on to A3, where the condition fails; Left falls through to its second
    // entry and moves back to A2.
    Key("Right");
    Key("Left");
    EXPECT_EQ(Pressed(), "") << "elsewhere Left moves the ring";
    EXPECT_EQ(Focus(), "A2");
}

TEST_F(InputFocusTest, TheFocusScrollsAButtonOfAListIntoView) {
    // With these switched off, the list's Top is the first button in reach.
    Obj("Corner")->SetActive(false);
    Obj("Grid")->SetActive(false);
    t.engine->Frames(1);
    Key("Tab");
    ASSERT_EQ(Focus(), "Top");
    const Rect list = ScreenRect(Obj("List"));
    ASSERT_GT(ScreenRect(Obj("List/Content/Deep")).y, list.y + list.h) << "out of view at first";
    Key("Down");
    EXPECT_EQ(Focus(), "Deep");
    // Deep covers 900 to 1000 of the content and the list shows 300 at a time, so the content must
    // be scrolled by 700 to 900 for the button to be fully visible.
    const Rect deep = ScreenRect(Obj("List/Content/Deep"));
    EXPECT_GE(deep.y, list.y);
    EXPECT_LE(deep.y + deep.h, list.y + list.h);
    Key("Return");
    EXPECT_EQ(Pressed(), "deep");
}

TEST_F(InputFocusTest, EscapeIsTheBackKeyAndCtrlQQuits) {
    KeyChord esc{"Escape"};
    // Sent to InputFocus directly: the flag lasts for one frame, and the fixture's Key would run
    // that frame before the check.
    input->Key(esc);
    EXPECT_TRUE(t.engine->backKeyDown);
    t.engine->Frames(1);
    EXPECT_FALSE(t.engine->backKeyDown);
    EXPECT_FALSE(t.engine->quitRequested);
    Key("ctrl+q");
    EXPECT_TRUE(t.engine->quitRequested);
}

TEST_F(InputFocusTest, WithoutATableEscapeStillGoesBack) {
    // The failed load also drops the table loaded in SetUp, so Q no longer presses anything.
    // Escape goes on working without an entry.
    input->LoadTable("not a table", "broken");
    EXPECT_TRUE(t.Logged("key bindings: broken"));
    KeyChord esc{"Escape"};
    EXPECT_TRUE(input->Key(esc));
    EXPECT_TRUE(t.engine->backKeyDown);
    KeyChord q{"Q"};
    EXPECT_FALSE(input->Key(q));
}

TEST_F(InputFocusTest, TheGamepadMovesTheFocusAndAHeldArrowRepeats) {
    // Pressed and let go at once, so the press must count even though no frame ran in between. The
    // first one shows the ring, the second moves it.
    input->PadDown("dpdown");
    input->PadUp("dpdown");
    t.engine->Frames(1);
    ASSERT_EQ(Focus(), "Corner");
    input->PadDown("dpdown");
    input->PadUp("dpdown");
    t.engine->Frames(1);
    ASSERT_EQ(Focus(), "A1");
    // Held: once at once, again after the delay, then at the repeat rate.
    EXPECT_GT(t.engine->SecondsToNextWake(), 60) << "nothing held: a still screen may rest";
    input->PadDown("dpright");
    t.engine->Frames(1);
    EXPECT_EQ(Focus(), "A2");
    EXPECT_LE(t.engine->SecondsToNextWake(), input->padRepeatDelay) << "a resting window wakes for the repeat";
    // Just past the delay, so one repeat is due and the ring moves by a single button, from A2 to
    // A3.
    t.engine->Advance(input->padRepeatDelay + 0.02);
    EXPECT_EQ(Focus(), "A3");
    input->PadUp("dpright");
    t.engine->Advance(1);
    EXPECT_EQ(Focus(), "A3") << "let go: no more repeats";
    EXPECT_GT(t.engine->SecondsToNextWake(), 60);
    input->PadDown("a");
    input->PadUp("a");
    EXPECT_EQ(Pressed(), "a3");
    // The stick pushed past half way is the d-pad; resting near it, nothing.
    Key("shift+Tab");
    Key("shift+Tab");
    ASSERT_EQ(Focus(), "A1");
    // 0.45 is below the half way mark, so it does not count as a push.
    input->PadStick(0.45f, 0.1f);
    t.engine->Frames(1);
    EXPECT_EQ(Focus(), "A1");
    input->PadStick(0.9f, 0.1f);
    // The push begins above a half but ends below a third. With one mark for both, a stick
    // trembling around it would move the ring again and again.
    input->PadStick(0.4f, 0.1f);  // still held: between a third and half
    t.engine->Frames(1);
    EXPECT_EQ(Focus(), "A2");
    // Back at rest the stick is let go, so a whole second brings no repeat.
    input->PadStick(0, 0);
    t.engine->Advance(1);
    EXPECT_EQ(Focus(), "A2");
}

TEST_F(InputFocusTest, AScreensFirstButtonThatComesAMomentLaterTakesTheFocus) {
    auto* ok = Obj("PopUp/Ok")->GetComponent<Button>();
    ok->interactable = false;  // as the kitchen's slots before the shift starts
    Obj("PopUp")->SetActive(true);
    Key("Tab");
    // Ok is named in the table but switched off, so the ring goes to the other button for now.
    ASSERT_EQ(Focus(), "Close") << "for want of the first one";
    ok->interactable = true;
    // The player has not moved the ring since it appeared, so it passes to Ok as soon as that can
    // be pressed.
    t.engine->Frames(10);
    EXPECT_EQ(Focus(), "Ok");
    // Once the player has moved the ring, it stays where the player put it.
    ok->interactable = false;
    Obj("PopUp")->SetActive(false);
    t.engine->Frames(1);
    Obj("PopUp")->SetActive(true);
    t.engine->Frames(1);
    ASSERT_EQ(Focus(), "Close");
    // Close is the one usable button, so two steps end where they began. They still count as the
    // player's own moves, and from then on the ring is not taken to Ok.
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focus(), "Close");
    ok->interactable = true;
    t.engine->Frames(10);
    EXPECT_EQ(Focus(), "Close");
}

TEST_F(InputFocusTest, APopUpOverAButtonTheRingOnlyWentToForWantOfAFirstDoesNotGiveItBack) {
    // Two focus entries: the pop-up's Ok while the pop-up is open, and B2 for the grid beneath it.
    input->LoadTable(R"(<bindings>
      <key name="Tab" action="next"/>
      <focus button="PopUp/Ok"/>
      <focus button="Grid/B2"/>
    </bindings>)",
                     "test table");
    // The championship before its shift: the slots (B2, the screen's first
    // button) are not there yet, and the ring goes to A1 for want of it.
    for (const char* b : {"Corner", "Grid/A2", "Grid/A3", "Grid/B1", "Grid/B2", "List"}) Obj(b)->SetActive(false);
    Key("Tab");
    ASSERT_EQ(Focus(), "A1");
    // Its opening pop-up comes over A1 and goes as the slots come.
    Obj("PopUp")->SetActive(true);
    t.engine->Frames(1);
    ASSERT_EQ(Focus(), "Ok");
    Obj("PopUp")->SetActive(false);
    // B2 appears in the same frame in which the pop-up goes, so both choices are open at once:
    // back to A1 or on to B2. Had the player moved the ring to A1, it would return there.
    Obj("Grid/B2")->SetActive(true);
    t.engine->Frames(1);
    EXPECT_EQ(Focus(), "B2") << "not back to A1, where the ring only was for want of B2";
}
