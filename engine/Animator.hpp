#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"

// Animation controllers are text files under assets/animations/ (NAME.anim):
//
//   state MenuClosed default
//   state MenuOpening length 0.3 next MenuOpen
//     track AnimationHolder scale 0:0 0.3:1
//     event 0.3 OnOpened
//   state MenuOpen loop length 1
//   when IsOpen true from MenuClosed to MenuOpening
//   when IsOpen false from * to MenuClosed
//   state "New State"                 (quotes for names with blanks)
//
// A track animates a property of the object itself (no path, or ".") or of
// a child path: x, y (anchored position), scale, scaleX, scaleY, rotation,
// alpha, active. An event at a key time calls the operation (with an optional
// argument) on every component of the animated object that has it.
// A transition from a named state is taken whenever the machine is in that
// state with the bool at the value (also on entering the state); one from "*"
// is taken when the bool changes to the value.
// A looping state needs a length above zero. Transitions (and "Play" events at
// time 0) that could enter state after state without end are refused.
struct AnimKey {
    float time;
    float value;
};
struct AnimTrack {
    std::string path;  // "" = the animated object
    std::string property;
    std::vector<AnimKey> keys;
};
struct AnimEvent {
    float time;
    std::string operation;
    std::string argument;
};
struct AnimState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;  // state entered when a non-looping state ends
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};
struct AnimTransition {
    std::string parameter;
    bool value = true;
    std::string from;  // "*" = any state other than `to`
    std::string to;
};
struct AnimController {
    std::string name;
    std::string defaultState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    const AnimState* FindState(const std::string& n) const;
};

// Reads controller text; null with "animations/NAME.anim:LINE: reason" in error.
std::shared_ptr<const AnimController> ParseAnimController(const std::string& text, const std::string& name,
                                                          std::string& error);
// Loads (and caches) a controller; returns null with the reason in error.
std::shared_ptr<const AnimController> LoadAnimController(const std::string& name, std::string& error);

class Animator : public Component {
public:
    // State changes one call may chain (transitions taken on entry, events
    // that play a state); past it the machine stays where it is.
    static constexpr int kMaxChainedEntries = 32;
    // Passes through a looping state whose events fire in one frame; a huge
    // speed or a tiny length skips the rest.
    static constexpr int kMaxLoopPassesPerFrame = 8;

    std::string controller;
    float speed = 1;

    // Plays a controller read elsewhere (tools), from its default state.
    void UseController(std::shared_ptr<const AnimController> c);
    void Play(const std::string& state);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetSpeed(float s) { speed = s; }
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    bool HasState(const std::string& state) const;

    void Awake() override;
    // Advanced by the engine after routines and delayed calls.
    void Advance(float dt);

private:
    void Enter(const std::string& state);
    void Apply();
    void CheckTransitions(const std::string* changedParameter);
    std::shared_ptr<const AnimController> ctrl_;
    const AnimState* current_ = nullptr;
    std::string state_;
    float time_ = 0;
    std::map<std::string, bool> bools_;
    int entryDepth_ = 0;
    int chainedEntries_ = 0;
    uint64_t entries_ = 0;  // counts every entry, so an event can tell it was left
};
