#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"

// One on-click binding: the operation of a component type on the object
// found by path when the button is pressed.
struct ClickBinding {
    std::string objectPath;
    std::string component;
    std::string operation;
    std::string argument;  // parsed as the operation's parameter type
};

// Runs one binding as a press does: the operation of the component type on
// the object found by path, with the argument parsed for it. A missing part
// is a logged miss (false). Game code uses it to reach an operation of a
// folder it must not include.
bool RunBinding(const ClickBinding& bind);

class Button : public Component {
public:
    bool interactable = true;
    // The focus ring may come to it (a lock that only says why is left out).
    bool focusable = true;
    std::vector<ClickBinding> onClick;
    bool pressed = false;  // held down (drawn darker)

    // Runs the bindings in order, as a tap does. Returns false when the
    // button is not active in the hierarchy or not tappable.
    bool Press();
    bool Tappable() const;
    // "Component.Operation" of what the press does (the first binding that is
    // not a click sound), or "-" when unbound.
    std::string Describe() const;
};
