#pragma once

// What the folders below the menus (the clocks, the animation hooks) ask of
// them: a refusal's message, the world chooser. The menu controller on
// "Canvas" answers; the asking folders never include menus/, and the compiler
// checks every request, as it would not a call by name.
class MenuRequests {
public:
    // The menus of the loaded scene ("Canvas"), or null (a logged miss).
    static MenuRequests* InScene();

    // Too few coins for something of this price: the refusal with the price and the balance.
    virtual void RefuseForCoins(int price) = 0;
    // Add-time bought with a minute or more on the clock.
    virtual void RefuseAddTimeTooEarly() = 0;
    // The world chooser comes in over the main menu.
    virtual void OpenWorldChooser() = 0;

protected:
    ~MenuRequests() = default;
};
