#pragma once

#include <string>

class GameObject;

// What the menus, the clocks and the animation hooks tell the shift, or ask
// of it. The kitchen stands above menus/, clocks/ and characters/: they never
// include it, and reach the shift controller ("LevelGenerator") only through
// this interface, found by its scene object's name like any other component.
class ShiftEvents {
public:
    // The shift of the loaded scene, or null (a logged miss).
    static ShiftEvents* InScene();

    // The level clock reads 00:00: the shift ends (its result becomes final).
    virtual void TimeUp() = 0;
    // The customer ran out of patience and left with the order.
    virtual void CustomerLeftAngry() = 0;
    // The next customer's order (after an angry departure).
    virtual void NextOrder() = 0;
    // The opening pop-up of the shift's mode (the goal, an unlock, a message).
    virtual void ShowStartPopUps() = 0;
    // The judges are done: the championship's leaderboard comes in.
    virtual void ShowLeaderboard() = 0;
    // A tip's collect animation pays it out; tip is the tip's root object.
    virtual void TipPaysOut(GameObject* tip) = 0;
    // The player leaves the shift ("restart", "home", "next", "levels" or
    // "modes"), from the back key or a pop-up's control.
    virtual void Leave(const std::string& how) = 0;
    // The start control has been pressed in this scene.
    virtual bool ShiftStarted() const = 0;
    // The start routine has set the shift running (clock and first patience).
    virtual bool ShiftRunning() const = 0;

protected:
    ~ShiftEvents() = default;
};
