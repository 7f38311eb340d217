#pragma once

#include <string>

#include "engine/Component.hpp"

class Animator;

// The component of every panel (full-screen menu or pop-up). Its animation
// state machine's bool "IsOpen" slides the panel in and out.
class Menu : public Component {
public:
    Animator* _animtor = nullptr;

    bool IsOpen() const;
    void SetIsOpen(bool value);

    // Deactivates the panel's own object.
    void ResetObject();
    // Deactivates the scene object of that name when it exists and is active.
    void DisableObject(std::string name);

    void Awake() override;
};
