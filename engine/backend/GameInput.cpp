/*
 * Turns SDL's keyboard, pointer and gamepad events into calls on the scene's InputFocus, and can
 * play a virtual gamepad for scripted input. Open starts SDL's gamepad support; pads are then
 * opened and closed as their added and removed events pass through Deliver. Virtual changes the
 * virtual pad's state and has the caller deliver the resulting events, so they take the same path
 * as a real pad's.
 */
#include "engine/backend/GameInput.hpp"

#include <charconv>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/InputBindings.hpp"
#include "engine/InputFocus.hpp"
#include "engine/Log.hpp"

namespace {
// The stick's own noise stays under this (of 32767): no push.
constexpr float kStickRange = 32767.f;

// Clears ok, and never sets it, unless the whole text is a number in -1..1: "0.5x", "+1" and "nan"
// all fail.
float Number(std::string_view t, bool& ok) {
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    ok = ok && ec == std::errc() && p == t.data() + t.size() && v >= -1 && v <= 1;
    return v;
}
}  // namespace

// Pads and the virtual joystick are closed before the subsystem that owns them quits, and the
// virtual device is closed before it is detached.
GameInput::~GameInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (virtual_) SDL_JoystickClose(virtual_);
    if (virtualIndex_ >= 0) SDL_JoystickDetachVirtual(virtualIndex_);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Can be called again: it returns at once when the subsystem is running. Failure is only logged,
// and the game goes on without gamepads.
bool GameInput::Open() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    const Uint64 started = SDL_GetPerformanceCounter();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("no gamepads: ") + SDL_GetError());
        return false;
    }
    const double ms = double(SDL_GetPerformanceCounter() - started) * 1000 / double(SDL_GetPerformanceFrequency());
    Log::Line("gamepads looked for in " + std::to_string(int(std::lround(ms))) + " ms");
    return true;
}

KeyChord GameInput::ChordOf(const SDL_Keysym& key) {
    KeyChord c;
    // Named by the key's symbol, so it follows the keyboard layout. The left or the right modifier
    // sets its flag alike.
    c.key = SDL_GetKeyName(key.sym);
    c.ctrl = key.mod & KMOD_CTRL;
    c.shift = key.mod & KMOD_SHIFT;
    c.alt = key.mod & KMOD_ALT;
    return c;
}

// Sorts out the unused events first, so that InScene is asked only for those that may need it.
// Opening a new pad needs no focus.
bool GameInput::Deliver(const SDL_Event& ev, Engine& engine) {
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: break;
        case SDL_CONTROLLERDEVICEADDED: return Deliver(ev, engine, nullptr);
        default: return false;  // the mouse's motion and the rest: not looked at
    }
    return Deliver(ev, engine, InputFocus::InScene());
}

// input may be null. Key and gamepad events return true even then; pointer events return false
// even when input was told of them.
bool GameInput::Deliver(const SDL_Event& ev, Engine& engine, InputFocus* input) {
    switch (ev.type) {
        case SDL_KEYDOWN: {
            KeyChord chord = ChordOf(ev.key.keysym);
            if (!input) {
                // No table: the back key still works.
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) engine.backKeyDown = true;
                return true;
            }
            input->fullscreen = fullscreen;
            input->Key(chord, ev.key.repeat != 0);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            if (input) input->PointerUsed();
            return false;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // In an added event "which" is a device index, in a removed one the instance id,
                // so pads_ is keyed by the id. Opening a pad already open only raises SDL's
                // reference count, which this close lowers again.
                if (pads_.count(id)) {
                    SDL_GameControllerClose(pad);
                } else {
                    pads_[id] = pad;
                    const char* name = SDL_GameControllerName(pad);
                    Log::Line(std::string("gamepad plugged in: ") + (name ? name : "(no name)"));
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(ev.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                Log::Line("gamepad unplugged");
                // Whatever it held goes with it.
                if (input) input->PadGone();
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(ev.cbutton.button));
            if (input && name) {
                if (ev.type == SDL_CONTROLLERBUTTONDOWN) input->PadDown(name);
                else input->PadUp(name);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = float(ev.caxis.value) / kStickRange;
            else if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = float(ev.caxis.value) / kStickRange;
            else return true;
            // An event carries one axis only, so the other's last value is kept and both are
            // passed on together.
            if (input) input->PadStick(stickX_, stickY_);
            return true;
        default: return false;
    }
}

// Returns an empty string on success, otherwise the reason. Takes "attach", "detach", "stick X Y"
// or a button's name; all but "attach" need the virtual pad plugged in.
std::string GameInput::Virtual(std::string_view what, const std::function<void()>& deliverPending) {
    if (!Open()) return "no gamepad support";
    if (what == "attach") {
        if (virtual_) return "the virtual gamepad is already plugged in";
        virtualIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
        if (virtualIndex_ < 0) return std::string("no virtual gamepad: ") + SDL_GetError();
        virtual_ = SDL_JoystickOpen(virtualIndex_);
        // Lets the added event reach Deliver, which opens the device a second time as a game
        // controller in pads_; virtual_ is the handle used to set its state.
        deliverPending();
        return virtual_ ? "" : std::string("the virtual gamepad does not open: ") + SDL_GetError();
    }
    if (!virtual_) return "no virtual gamepad plugged in (pad attach)";
    if (what == "detach") {
        SDL_JoystickClose(virtual_);
        virtual_ = nullptr;
        SDL_JoystickDetachVirtual(virtualIndex_);
        virtualIndex_ = -1;
        // The removed event closes the copy held in pads_.
        deliverPending();
        return "";
    }
    if (what.rfind("stick ", 0) == 0) {
        std::string_view rest = what.substr(6);
        auto sp = rest.find(' ');
        bool ok = sp != std::string_view::npos;
        // "0.5 -1" splits at the first blank into 0.5 and -1, sent as 16384 and -32767. A second
        // blank between them fails, and Y is not read once X has failed.
        const float x = ok ? Number(rest.substr(0, sp), ok) : 0, y = ok ? Number(rest.substr(sp + 1), ok) : 0;
        if (!ok) return "stick takes X Y, each -1 to 1";
        SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(std::lround(x * kStickRange)));
        SDL_JoystickSetVirtualAxis(virtual_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(std::lround(y * kStickRange)));
        deliverPending();
        return "";
    }
    const std::string name(what);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    // SDL must know the name and the bindings must accept it as well.
    if (button == SDL_CONTROLLER_BUTTON_INVALID || !InputBindings::IsPadButton(name))
        return "unknown gamepad button \"" + name + "\"";
    SDL_JoystickSetVirtualButton(virtual_, button, 1);
    // The press must be delivered before the release is set: the virtual pad holds just its
    // present state, so both at once would leave no change to see.
    deliverPending();
    SDL_JoystickSetVirtualButton(virtual_, button, 0);
    deliverPending();
    return "";
}
