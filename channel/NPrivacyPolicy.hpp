#pragma once

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The privacy consent screen of the start chain. A player who has agreed
// (stored, or --agreed on the command line) passes on at once; any other
// waits on the screen until agreeing (onEnter) or leaving (onExit).
// Going on activates `onward` (the chain's next step) when it is set, else
// loads build scene 1 directly.
//
// Scene: view, onward (objects); controls call showPP, onExit, onEnter.
class NPrivacyPolicy : public Component {
public:
    ObjectRef view;
    ObjectRef onward;

    static inline const char* const AgreedValue = "Agreed";
    // Set from the command line: start as if the player had agreed (not stored).
    static inline bool agreedOnCommandLine = false;

    void Start() override;
    // The back key closes what covers the consent screen (the policy text).
    void Update() override;

    static bool HasAgreed();
    void showPP();
    void onExit();
    void onEnter();
    void openGame();
};
