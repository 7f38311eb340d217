#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyChord.hpp"
#include "engine/Math.hpp"

// What the keys and a gamepad's buttons do, read from one table
// (assets/Input/Bindings.xml; its comment explains the entries). An entry
// either names an action, the same on every screen, or presses a button
// named by the end of its path ("Ingredient1/Button" is any object so named
// under an "Ingredient1"), wherever that button can be tapped now.
enum class InputAction { None, Up, Down, Left, Right, Next, Previous, Press, Back, Fullscreen, Quit };

struct InputBinding {
    KeyChord key;  // empty key: a gamepad entry
    std::string pad;  // SDL's name of the gamepad button ("a", "dpup", "start")
    InputAction action = InputAction::None;
    std::string button;  // path end of the button pressed, for a press entry
    // A press entry with "while" applies only while the focus is on a button
    // under this path end (or no focus is shown): the world chooser's arrows
    // turn the carousel while its card has the focus.
    std::string whileFocusUnder;
    bool cap = true;  // its key is shown on the button (the first entry of a button)
    Vec2 capCorner{1, 0};  // where on the button: (1, 0) its lower right corner, (0, 1) its upper left
};

class InputBindings {
public:
    std::vector<InputBinding> entries;
    // Buttons that take the focus first when a screen comes up (a pop-up's
    // start or OK), in order, as path ends.
    std::vector<std::string> firstFocus;

    // Reads the table's text; a broken entry is skipped with a line in why
    // (one per entry), and a broken table leaves no entries.
    bool Parse(std::string_view xml, std::string_view file, std::vector<std::string>& why);
    // The entries for a key or a gamepad button, in the table's order.
    std::vector<const InputBinding*> ForKey(const KeyChord& key) const;
    std::vector<const InputBinding*> ForPad(std::string_view button) const;

    static bool IsPadButton(std::string_view name);
    static const char* ActionName(InputAction a);
    static InputAction ActionNamed(std::string_view name);
};

// Whether the object's path ends with the given path end, at a name boundary.
bool PathEndsWith(std::string_view path, std::string_view end);
