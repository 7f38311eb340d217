/*
 * Shows the channel's optional buttons and carries out their commands. Awake asks for the channel
 * information, and the answer, whenever it comes, switches each control on or off. Logout and quit
 * each have a question object that is merely shown or hidden. A confirmed logout starts a
 * countdown that Update runs, closing the game at its end.
 */
#include "channel/ADEvent.hpp"

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"

void ADEvent::Awake() { upGrop(); }

void ADEvent::upGrop() {
    // The callback captures the id, not this, and looks the component up again when it runs.
    const uint64_t self = id();
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [self](ChannelObj ch) {
        // The panel may be gone (its scene unloaded) before the answer comes.
        auto* e = dynamic_cast<ADEvent*>(Engine::Current().ComponentById(self));
        if (!e) return;
        SetActive(e->YsclBtn.get(), ch.ysclBtn);
        SetActive(e->MoreGame.get(), ch.moreGames);
        SetActive(e->LogoutBtn.get(), ch.showLogout);
        SetActive(e->ExitBtn.get(), ch.showExit);
        SetActive(e->Email.get(), ch.showMail);
        // The label is filled even when showMail is false and the object stays hidden.
        SetLabel(e->Email.get(), Languages::Fill(MailLine, {ch.mail}));
    });
}

void ADEvent::More() { ClientIdeSystem::Control(ClientIde::MoreExciting); }
void ADEvent::yinsi() { ClientIdeSystem::Control(ClientIde::Yscl); }
void ADEvent::quit() { ClientIdeSystem::Control(ClientIde::Quit); }

void ADEvent::AskLogout() { SetActive(LogoutQuestion.get(), true); }

void ADEvent::CancelLogout() { SetActive(LogoutQuestion.get(), false); }

void ADEvent::AskQuit() { SetActive(QuitQuestion.get(), true); }

void ADEvent::CancelQuit() { SetActive(QuitQuestion.get(), false); }

// The walk visits every component and cannot stop early, so the !found test makes the first
// matching panel win.
bool ADEvent::AskQuitFromBackKey() {
    ADEvent* found = nullptr;
    Engine::Current().ForEachComponent([&found](Component* c) {
        auto* e = dynamic_cast<ADEvent*>(c);
        GameObject* exit = e ? e->ExitBtn.get() : nullptr;
        if (!found && exit && exit->activeInHierarchy()) found = e;
    });
    if (!found) return false;
    found->AskQuit();
    return true;
}

namespace {
bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

bool ADEvent::covering() const { return Shown(LogoutQuestion.get()) || Shown(QuitQuestion.get()); }

// Cancels both questions without checking which one is open; neither cancel logs out or quits.
void ADEvent::closeFromBackKey() {
    CancelQuit();
    CancelLogout();
}

void ADEvent::Logout() {
    SetActive(LogoutQuestion.get(), false);
    // Comes after the question is hidden, so a repeated confirmation still closes it but neither
    // sends a second logout nor restarts the countdown.
    if (StartCount) return;  // already on its way out
    ClientIdeSystem::Control(ClientIde::Logout);
    ClientIdeSystem::Control(ClientIde::Toast, std::string(LogoutToast));
    StartCount = true;
    timer = 0;
}

// Counts frame time up to CountNum seconds, which leaves the toast time to be read. With the
// default 2 and frames of 1/60 s, that is about 120 frames.
void ADEvent::Update() {
    if (!StartCount) return;
    timer += Time::deltaTime();
    if (timer >= float(CountNum)) {
        // Cleared as the countdown ends, so later updates return at the top and Quit is not
        // requested again.
        StartCount = false;
        Engine::Current().Quit();
        timer = 0;
    }
}

BURGER_COMPONENT(ADEvent) {
    b.Field("Email", &ADEvent::Email);
    b.Field("MoreGame", &ADEvent::MoreGame);
    b.Field("YsclBtn", &ADEvent::YsclBtn);
    b.Field("LogoutBtn", &ADEvent::LogoutBtn);
    b.Field("LogoutQuestion", &ADEvent::LogoutQuestion);
    b.Field("ExitBtn", &ADEvent::ExitBtn);
    b.Field("QuitQuestion", &ADEvent::QuitQuestion);
    b.Field("StartCount", &ADEvent::StartCount);
    b.Field("timer", &ADEvent::timer);
    b.Field("CountNum", &ADEvent::CountNum);
    // Bound as a command too, so the controls can be refreshed after Awake.
    b.Operation("upGrop", &ADEvent::upGrop);
    b.Operation("More", &ADEvent::More);
    b.Operation("yinsi", &ADEvent::yinsi);
    b.Operation("quit", &ADEvent::quit);
    b.Operation("AskLogout", &ADEvent::AskLogout);
    b.Operation("CancelLogout", &ADEvent::CancelLogout);
    b.Operation("Logout", &ADEvent::Logout);
    b.Operation("AskQuit", &ADEvent::AskQuit);
    b.Operation("CancelQuit", &ADEvent::CancelQuit);
}
