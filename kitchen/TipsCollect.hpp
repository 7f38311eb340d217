#pragma once

#include "engine/Component.hpp"

class Animator;

// A tip lying on the counter: the button at the tip's root. Its child 0 is the
// animated part (with the animation hooks that pay it out and remove it), whose
// children 0..3 are the coin piles.
class TipsCollect : public Component {
public:
    int tipsAmount = 0;
    // Paid into the score (once, by its collect animation or at 00:00).
    bool paid = false;

    // Tap on the tip.
    void Collect();
    // Ends the tips tutorial of the guided first level.
    void ContinueTutorial();

    // The long collect animation for tips that show pile 2 (amounts above 20).
    static const char* CollectStateFor(GameObject* animatedPart);
};
