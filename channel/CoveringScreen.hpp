#pragma once

class GameObject;

// A screen drawn over what the game shows (a native advert, the policy text,
// a question, the desktop host's video): the back key closes it before it
// reaches the pop-up beneath, and nothing under it resumes while it is shown.
// A component that draws such a screen also derives from this.
class CoveringScreen {
public:
    virtual ~CoveringScreen() = default;
    // Shown now, over the game.
    virtual bool covering() const = 0;
    // The back key closes it as the player's own close would.
    virtual void closeFromBackKey() = 0;

    // The covering screen in front (the last shown in hierarchy order), or null.
    static CoveringScreen* Front();
    // Closes the screen in front; false when nothing covers the game.
    static bool CloseFront();
};
