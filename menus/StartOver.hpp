#pragma once

#include <string>

#include "channel/CoveringScreen.hpp"
#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The settings' start over: it asks twice, then keeps the progress as it
// stands beside the store as a dated backup (named on the screen and in the
// log), begins a fresh store that keeps only the settings (consent, sound,
// window, the rate prompt's answer), and starts the game again as a first
// launch. A store that cannot be written now is left as it was, and says so.
//
// Scene: FirstQuestion, SecondQuestion, Result (objects), ResultText (its
// label); controls call Ask, AskAgain, StartOverNow, Cancel, CloseResult.
class StartOver : public Component, public CoveringScreen {
public:
    ObjectRef FirstQuestion;
    ObjectRef SecondQuestion;
    ObjectRef Result;
    ObjectRef ResultText;

    void Ask();
    void AskAgain();
    void StartOverNow();
    void Cancel();
    // Closes the result; after a start over, the game starts again.
    void CloseResult();

    bool covering() const override;
    void closeFromBackKey() override;

    static std::string DoneText(const std::string& backup);
    static std::string FailedText(const std::string& why);

private:
    bool restart_ = false;
};
