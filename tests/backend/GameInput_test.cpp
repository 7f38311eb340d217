// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "TestScene.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/InputFocus.hpp"
#include "engine/KeyChord.hpp"
#include "engine/backend/GameInput.hpp"

// Feeds SDL key and gamepad events to GameInput and checks what comes out: which button was
// pressed, where the focus ring stands and which engine flags were raised. The fixture builds a
// scene of two buttons, loads a binding table into its InputFocus, then opens the input. A pad
// command or key press goes through Deliver and an engine frame usually follows, while the
// buttons' onClick lines append names to a string the tests compare.
class PadPresses : public Component {
public:
    std::string pressed;
    // Joins the names with spaces, so a repeated press shows: two on Right read "right right", and
    // a match with "right" also proves there was just one.
    void Pressed(std::string who) { pressed += (pressed.empty() ? "" : " ") + who; }
};

BURGER_COMPONENT(PadPresses) { b.Operation("Pressed", &PadPresses::Pressed); }

namespace {

// SetUp relies on the order of the two roots: PadPresses comes from the first, InputFocus from the
// second. The buttons lie 600 apart on one row, so left and right move between them.
const char* kScene = R"(object Canvas
  rect stretch
  + PadPresses
  object Left
    rect anchor=0.5,0.5 pos=-300,0 size=200,150
    + Image
    + Button
      onClick = Canvas PadPresses Pressed left
  object Right
    rect anchor=0.5,0.5 pos=300,0 size=200,150
    + Image
    + Button
      onClick = Canvas PadPresses Pressed right
object Input
  rect stretch
  + InputFocus
    capsScene = 
  object Ring inactive
    rect anchor=0,0 pivot=0,0 size=10,10
)";

// Q presses Right directly while Ctrl+Q quits, so a chord matched without its modifiers would show
// up as a wrong press.
const char* kTable = R"(<bindings>
  <key name="Q" press="Right"/>
  <key name="ctrl+Q" action="quit"/>
  <key name="Escape" action="back"/>
  <pad button="dpleft" action="left"/>
  <pad button="dpright" action="right"/>
  <pad button="a" action="press"/>
  <pad button="b" action="back"/>
  <focus button="Left"/>
</bindings>)";

// SDL's game controller support with its virtual joystick, and the game's
// input on a small scene of two buttons.
struct GameInputTest : ::testing::Test {
    TestEngine t;
    GameInput input;
    PadPresses* log = nullptr;
    InputFocus* focus = nullptr;
    void SetUp() override {
        auto roots = t.Add(kScene);
        ASSERT_EQ(roots.size(), 2u);
        log = roots[0]->GetComponent<PadPresses>();
        focus = roots[1]->GetComponent<InputFocus>();
        focus->LoadTable(kTable, "test table");
        if (!input.Open()) GTEST_SKIP() << "SDL's game controller support did not start";
        t.engine->Frames(1);
    }
    // Empties SDL's whole queue. It may hold events the input does not take, so the result of
    // Deliver is ignored here.
    void DeliverPending() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) input.Deliver(ev, *t.engine);
    }
    // Returns the reason a command failed, or an empty string. Virtual gets DeliverPending as a
    // callback so that the events it causes can reach the input before the frame runs.
    std::string Pad(const std::string& what) {
        std::string why = input.Virtual(what, [this] { DeliverPending(); });
        t.engine->Frames(1);
        return why;
    }
    // A focused button counts only while the ring is shown; otherwise the answer is "none".
    std::string Focus() {
        Button* b = focus->Focused();
        return b && focus->RingShown() ? b->gameObject()->name() : "none";
    }
    // Hands the event straight to Deliver, past SDL's queue, and expects it to be taken. No key-up
    // follows.
    void KeyEvent(SDL_Keycode sym, Uint16 mod) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        ev.key.keysym.mod = mod;
        EXPECT_TRUE(input.Deliver(ev, *t.engine));
        t.engine->Frames(1);
    }
};

}  // namespace

TEST(GameInputKeys, SdlsOwnKeyNamesReadBackAsTheSameChord) {
    const SDL_Keycode keys[] = {SDLK_a,         SDLK_q,     SDLK_0,        SDLK_9,       SDLK_RETURN,    SDLK_ESCAPE,
                                SDLK_BACKSPACE, SDLK_TAB,   SDLK_SPACE,    SDLK_UP,      SDLK_DOWN,      SDLK_LEFT,
                                SDLK_RIGHT,     SDLK_F1,    SDLK_F11,      SDLK_F24,     SDLK_SEMICOLON, SDLK_COMMA,
                                SDLK_SLASH,     SDLK_MINUS, SDLK_KP_ENTER, SDLK_KP_PLUS, SDLK_KP_5,      SDLK_AC_BACK,
                                SDLK_PAUSE,     SDLK_HOME,  SDLK_PAGEDOWN, SDLK_DELETE,  SDLK_LSHIFT,    SDLK_RALT};
    for (SDL_Keycode k : keys) {
        SDL_Keysym sym{};
        sym.sym = k;
        // Left Ctrl and right Shift must come out as plain ctrl and shift, and Num Lock must leave
        // no trace.
        sym.mod = KMOD_LCTRL | KMOD_RSHIFT | KMOD_NUM;
        const KeyChord chord = GameInput::ChordOf(sym);
        KeyChord read;
        std::string why;
        ASSERT_TRUE(KeyChord::Parse(chord.Text(), read, why)) << SDL_GetKeyName(k) << ": " << why;
        EXPECT_EQ(read, chord) << chord.Text();
        EXPECT_TRUE(read.ctrl && read.shift && !read.alt) << "Num Lock is no modifier of a chord";
        // The driver's `key` goes back to the same key.
        EXPECT_EQ(SDL_GetKeyFromName(read.key.c_str()), k) << read.key;
    }
}

TEST_F(GameInputTest, AVirtualGamepadPluggedInMovesTheRingPressesAndGoesBack) {
    ASSERT_EQ(Pad("dpright"), "no virtual gamepad plugged in (pad attach)");
    ASSERT_EQ(Pad("attach"), "");
    EXPECT_EQ(input.padsOpen(), 1) << "opened as a game controller";
    EXPECT_TRUE(t.Logged("gamepad plugged in"));
    ASSERT_EQ(Pad("dpright"), "");
    EXPECT_EQ(Focus(), "Left") << "the first arrow shows the ring";
    ASSERT_EQ(Pad("dpright"), "");
    EXPECT_EQ(Focus(), "Right");
    ASSERT_EQ(Pad("a"), "");
    EXPECT_EQ(log->pressed, "right");
    // The stick pushed left is the d-pad's left; let go, it rests.
    ASSERT_EQ(Pad("stick -0.9 0.1"), "");
    EXPECT_EQ(Focus(), "Left");
    ASSERT_EQ(Pad("stick 0 0"), "");
    t.engine->Advance(1);
    EXPECT_EQ(Focus(), "Left");
    ASSERT_EQ(Pad("stick 2 0"), "stick takes X Y, each -1 to 1");
    ASSERT_FALSE(t.engine->backKeyDown);
    // Calls Virtual without Pad's extra frame, so the flag is read before another frame runs.
    EXPECT_EQ(input.Virtual("b", [this] { DeliverPending(); }), "");
    EXPECT_TRUE(t.engine->backKeyDown) << "B is the back key";
    EXPECT_EQ(log->pressed, "right");
    EXPECT_EQ(Pad("joystick"), "unknown gamepad button \"joystick\"");
}

TEST_F(GameInputTest, AGamepadUnpluggedAndPluggedInAgainPlaysOn) {
    ASSERT_EQ(Pad("attach"), "");
    ASSERT_EQ(Pad("stick 0.9 0"), "");  // held right as it goes
    // ...and its d-pad held down too: pressed, never let go.
    ASSERT_EQ(input.Virtual(
                  "detach",
                  [this] {
        // Delivered from inside the detach command and ahead of the queue, so the d-pad goes down
        // before any event the unplugging has queued is handled.
        SDL_Event held{};
        held.type = SDL_CONTROLLERBUTTONDOWN;
        held.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        input.Deliver(held, *t.engine);
        DeliverPending();
                  }),
              "");
    t.engine->Frames(1);
    EXPECT_EQ(input.padsOpen(), 0);
    EXPECT_TRUE(t.Logged("gamepad unplugged"));
    EXPECT_GT(t.engine->SecondsToNextWake(), 60) << "nothing it held goes on repeating";
    ASSERT_EQ(Pad("attach"), "");
    EXPECT_EQ(input.padsOpen(), 1);
    ASSERT_EQ(Pad("dpleft"), "");
    // Two presses end on Left whether the first one moves the ring or only shows it.
    ASSERT_EQ(Pad("dpleft"), "");
    ASSERT_EQ(Pad("a"), "");
    EXPECT_EQ(log->pressed, "left");
}

TEST_F(GameInputTest, WindowKeysGoThroughTheTable) {
    KeyEvent(SDLK_q, KMOD_NONE);
    EXPECT_EQ(log->pressed, "right");
    KeyEvent(SDLK_q, KMOD_LCTRL);
    EXPECT_TRUE(t.engine->quitRequested) << "Ctrl+Q is not Q";
    // Had Ctrl+Q also matched the plain Q binding, this would read "right right".
    EXPECT_EQ(log->pressed, "right");
}
#endif
