/*
 * Decides at start whether the player may go straight on or must first answer the consent screen.
 * Start and onEnter both end in openGame, which hides the view and hands over to the next step.
 * The agreement lives in the store, so a later start passes without asking.
 */
#include "channel/NPrivacyPolicy.hpp"

#include "channel/CanvasScaling.hpp"
#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "channel/CoveringScreen.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/StoredKeys.hpp"

namespace {
constexpr int kNextStartScene = 1;
}

bool NPrivacyPolicy::HasAgreed() {
    // The command-line flag is tested first and then the store is not read. A stored text other
    // than AgreedValue counts as not agreed.
    return agreedOnCommandLine || Store::Current().GetString(StoredKey::PrivacyAgreed) == AgreedValue;
}

void NPrivacyPolicy::Start() {
    SetActive(view.get(), false);
    ScaleChannelCanvas(gameObject());
    if (HasAgreed()) {
        openGame();
        return;
    }
    // The game goes on only once the player has agreed.
    Debug("privacy policy not yet agreed: waiting on the consent screen");
    SetActive(view.get(), true);
}

void NPrivacyPolicy::Update() {
    GameObject* screen = view.get();
    // The key is acted on only while the consent view is really visible, so this component leaves
    // it alone once the game has gone on.
    if (Engine::Current().backKeyDown && screen && screen->activeInHierarchy()) CoveringScreen::CloseFront();
}

void NPrivacyPolicy::showPP() { ClientIdeSystem::Control(ClientIde::Yscl); }

void NPrivacyPolicy::onExit() { ClientIdeSystem::Control(ClientIde::Quit); }

void NPrivacyPolicy::onEnter() {
    Store::Current().SetString(StoredKey::PrivacyAgreed, AgreedValue);
    // Saved before openGame, so the agreement is handed to storage before the next scene starts to
    // load.
    Store::Current().Save();
    openGame();
}

void NPrivacyPolicy::openGame() {
    SetActive(view.get(), false);
    if (GameObject* next = onward.get()) {
        next->SetActive(true);
        return;
    }
    Engine::Current().LoadScene(kNextStartScene);
}

BURGER_COMPONENT(NPrivacyPolicy) {
    b.Field("view", &NPrivacyPolicy::view);
    b.Field("onward", &NPrivacyPolicy::onward);
    b.Shared("agreedOnCommandLine", &NPrivacyPolicy::agreedOnCommandLine);
    b.Operation("showPP", &NPrivacyPolicy::showPP);
    b.Operation("onExit", &NPrivacyPolicy::onExit);
    b.Operation("onEnter", &NPrivacyPolicy::onEnter);
    b.Operation("openGame", &NPrivacyPolicy::openGame);
}
