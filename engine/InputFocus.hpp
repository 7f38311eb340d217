#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/FocusNavigator.hpp"
#include "engine/InputBindings.hpp"
#include "engine/KeyChord.hpp"
#include "engine/Math.hpp"

class Button;
class ScrollRect;
struct VisualNode;

// Plays the game by keys and a gamepad. Every key and gamepad button goes
// through the bindings table: a key bound to a button presses it where the
// player could tap it now (not under a pop-up, not past the screen); the
// arrows, Tab and the d-pad move a focus ring over the buttons a player can
// reach, Enter, Space and A press the one it shows, Escape and B are the
// back key. The ring appears with the first such key and goes with the first
// tap of the mouse, so mouse play stays as it was. The buttons a key presses
// show that key on a small cap, unless the player has hidden the caps.
//
// The ring is the child "Ring" of this component's object, placed over the
// focused button each frame and kept inside the screen; this object stays
// drawn over every other. The cap is the template "KeyCap" of capsScene.
class InputFocus : public Component {
public:
    std::string table = "Input/Bindings.xml";  // under the game data
    std::string capsScene = "parts/PersistentInput";
    std::string capsSetting;  // stored key: 0 hides the caps
    float ringMargin = 10;  // reference pixels around the button
    // A held arrow of the gamepad (or the stick held over) repeats after
    // padRepeatDelay, every padRepeatEvery seconds.
    float padRepeatDelay = 0.4f;
    float padRepeatEvery = 0.16f;

    void Awake() override;
    void Update() override;
    // Takes the bindings from table text (Awake reads the table file);
    // what is wrong in it is logged, entry by entry.
    void LoadTable(std::string_view xml, std::string_view file);

    // A key went down (repeat: held down, sent again by the system).
    // Returns whether anything used it.
    bool Key(const KeyChord& key, bool repeat = false);
    // A gamepad button went down or up (SDL's names: "a", "dpup", "start").
    bool PadDown(std::string_view button);
    void PadUp(std::string_view button);
    // The left stick's position, -1..1 on each axis (y down): held past half
    // way it acts as the d-pad's arrow that way.
    void PadStick(float x, float y);
    // The gamepad went (unplugged): nothing it held goes on.
    void PadGone();
    // The mouse or a touch pressed: the ring goes.
    void PointerUsed();

    void ToggleKeyCaps();
    bool KeyCapsShown() const;

    // The focused button when the ring shows (switched off for a moment, it
    // keeps the focus), or null.
    Button* Focused() const;
    bool RingShown() const;
    const InputBindings& bindings() const { return bindings_; }

    // What the window does for the fullscreen key; none headless.
    std::function<void()> fullscreen;

    // The one that plays the loaded scenes, or null.
    static InputFocus* InScene();

    // A button the player can reach now, as the focus sees it.
    struct Target {
        Button* button = nullptr;
        Rect rect;  // on the reference screen, y down
        ScrollRect* scroll = nullptr;  // the scroll area it must be brought into view in
    };
    std::vector<Target> Targets();

private:
    bool Act(InputAction action, bool repeat);
    bool PressBound(const std::vector<const InputBinding*>& entries);
    void Show();
    void MoveFocus(FocusNavigator::Direction d);
    void StepFocus(int step);
    void Focus(const Target& t);
    bool FocusReachable(std::vector<VisualNode>& nodes);
    bool FocusFirst(const std::vector<Target>& targets);
    void PlaceRing();
    void HideRing();
    void MakeCaps();
    bool FocusUnder(std::string_view pathEnd) const;
    static FocusNavigator::Direction DirectionOf(InputAction a);

    InputBindings bindings_;
    bool duplicate_ = false;  // a second copy, which goes on its first frame
    uint64_t focusId_ = 0;  // the focused Button, by id
    // Frames for which a screen's first button, once it comes, takes the
    // focus from where Show put it for want of one (looked for every sixth).
    static constexpr int kFirstWatchFrames = 180;
    int firstWatch_ = 0;
    bool guessed_ = false;  // the ring is where Show put it for want of a screen's first button
    uint64_t coveredId_ = 0;  // the button the focus left for a pop-up over it, to come back to
    bool keyboardMode_ = false;  // the ring shows once there is a button for it
    Rect ringAt_;  // where the focus last was
    std::string capsFor_;  // the scene the caps were made for
    uint64_t capHost_ = 0;  // a button given a cap, by id: gone when its scene went
    std::vector<uint64_t> caps_;  // cap objects, by the id of their Image
    // Repeats a held arrow of the gamepad until it is let go.
    Routine PadRepeat(InputAction action);
    std::string padHeldButton_;  // the gamepad's held arrow
    std::string stickHeld_;
};
