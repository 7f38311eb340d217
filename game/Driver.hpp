#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/KeyChord.hpp"
#include "engine/Math.hpp"

// The scripted driver: one command per line, exactly one reply line each.
// Tests, automation and bots drive the game through it; the words are a
// contract (see the README).
class Driver {
public:
    // Front-end hooks; headless defaults when unset.
    std::function<std::string(const std::string& path)> screenshot;  // "" on success, else the reason
    std::function<Rect(Rect reference)> toWindowPixels;  // for `rect`
    std::function<void(float x, float y)> click;  // optional real click
    // A key pressed and released as the window's own events; "" or the reason.
    std::function<std::string(const KeyChord& key)> key;
    // The window's virtual gamepad: "attach", "detach", "stick X Y" or a
    // button pressed and released; "" or the reason.
    std::function<std::string(std::string_view what)> pad;

    std::string Execute(std::string_view line);
    bool finished() const { return finished_; }

private:
    bool finished_ = false;
};
