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

class Button : public Component {
public:
    bool interactable = true;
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
