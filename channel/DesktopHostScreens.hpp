#pragma once

#include <functional>
#include <string>

#include "channel/CoveringScreen.hpp"
#include "engine/Component.hpp"
#include "engine/Refs.hpp"
#include "engine/Translator.hpp"

// What the desktop host shows of its own in the game's window, where a phone's
// channel kit would draw over the game: its rewarded video (an advert screen
// with a countdown, paid only once it has run to its end) and its short
// messages. Inert until the desktop host asks.
//
// Scene: VideoView, VideoCountdown (label), ToastView, ToastText (label)
// (objects); controls call CloseVideo.
class DesktopHostScreens : public Component, public CoveringScreen {
public:
    ObjectRef VideoView;
    ObjectRef VideoCountdown;
    ObjectRef ToastView;
    ObjectRef ToastText;
    // How long a message stays up.
    float toastSeconds = 2.5f;

    // The screens of the loaded scene, or null (not logged: tests and tools
    // run scenes without them).
    static DesktopHostScreens* Find();

    // Shows the video advert for `seconds`; then `finished(true)`. Closed
    // before its end (its cross, the back key, its scene going):
    // `finished(false)`. A video already showing is not started again.
    bool ShowVideo(int seconds, std::function<void(bool)> finished);
    void CloseVideo();
    bool videoShowing() const;
    void ShowToast(std::string text);

    bool covering() const override { return videoShowing(); }
    void closeFromBackKey() override { CloseVideo(); }
    void OnDestroy() override;

    static inline const char* const NotWatchedToast = N_("广告没有看完，没有奖励");

private:
    Routine VideoCountdownRoutine(int seconds);
    Routine ToastRoutine();
    void EndVideo(bool watched);
    std::function<void(bool)> finished_;
};
