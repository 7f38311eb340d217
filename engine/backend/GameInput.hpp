#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/KeyChord.hpp"

class Engine;
class InputFocus;

// The window's keys and gamepads, handed to the game's InputFocus: a key as
// SDL names it with its modifiers, a gamepad through SDL's game controller
// API (plugged in or out at any time), and the mouse's first press, which
// puts the focus ring away. A virtual gamepad (SDL's virtual joystick) lets
// the driver and the tests play with one through the same events.
class GameInput {
public:
    GameInput() = default;
    ~GameInput();
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    // Starts SDL's game controller support: gamepads already plugged in
    // arrive as "added" events. Not before the first frame: it costs time.
    bool Open();
    // Hands an event to the game; true when it was the game's input alone
    // (the mouse's press is also the pointer's).
    bool Deliver(const SDL_Event& ev, Engine& engine);
    // What the fullscreen key does.
    std::function<void()> fullscreen;

    static KeyChord ChordOf(const SDL_Keysym& key);
    // The driver's virtual gamepad: "attach", "detach", "stick X Y" (-1..1)
    // or a button pressed and released ("a", "dpup"); between the steps
    // deliverPending hands SDL's pending events to the game. "" or the reason.
    std::string Virtual(std::string_view what, const std::function<void()>& deliverPending);
    int padsOpen() const { return int(pads_.size()); }

private:
    bool Deliver(const SDL_Event& ev, Engine& engine, InputFocus* input);
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    float stickX_ = 0, stickY_ = 0;
    int virtualIndex_ = -1;
    SDL_Joystick* virtual_ = nullptr;
};
