#include "channel/DesktopHostScreens.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"

namespace {
std::string CountdownText(int seconds) {
    return Languages::Fill(N_("看完广告领取奖励：还剩 {} 秒"), {std::to_string(seconds)});
}
}  // namespace

DesktopHostScreens* DesktopHostScreens::Find() {
    return Engine::Exists() ? Engine::Current().FindObjectOfType<DesktopHostScreens>() : nullptr;
}

bool DesktopHostScreens::videoShowing() const {
    GameObject* view = VideoView.get();
    return view && view->activeInHierarchy();
}

bool DesktopHostScreens::ShowVideo(int seconds, std::function<void(bool)> finished) {
    // While a callback is pending a second request is refused, since storing it would leave the
    // first caller without an answer. On false, finished is never called.
    if (finished_ || !VideoView.get()) return false;
    finished_ = std::move(finished);
    SetActive(VideoView.get(), true);
    StartCoroutine(VideoCountdownRoutine(seconds), "VideoCountdown");
    return true;
}

Routine DesktopHostScreens::VideoCountdownRoutine(int seconds) {
    for (int left = seconds; left > 0; --left) {
        SetLabel(VideoCountdown.get(), CountdownText(left));
        co_await Seconds(1);
    }
    EndVideo(true);
}

void DesktopHostScreens::CloseVideo() {
    if (!finished_) return;
    EndVideo(false);
    ShowToast(NotWatchedToast);
}

void DesktopHostScreens::EndVideo(bool watched) {
    StopCoroutine("VideoCountdown");
    SetActive(VideoView.get(), false);
    // Emptied before the call, so that the callback itself may start another video: ShowVideo
    // refuses while finished_ is set.
    auto finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished(watched);
}

void DesktopHostScreens::ShowToast(std::string text) {
    Log::Line("[desktop host] message: " + text);
    SetLabel(ToastText.get(), text);
    SetActive(ToastView.get(), true);
    // The earlier message's timer would otherwise hide this one too soon: at 2.5 seconds, a
    // message replaced after 2 would leave the new one only half a second.
    StopCoroutine("Toast");
    StartCoroutine(ToastRoutine(), "Toast");
}

Routine DesktopHostScreens::ToastRoutine() {
    co_await Seconds(toastSeconds);
    SetActive(ToastView.get(), false);
}

void DesktopHostScreens::OnDestroy() {
    // A video cut off by its scene going was not watched to its end.
    if (auto finished = std::move(finished_)) {
        finished_ = nullptr;
        finished(false);
    }
}

BURGER_COMPONENT(DesktopHostScreens) {
    b.Field("VideoView", &DesktopHostScreens::VideoView);
    b.Field("VideoCountdown", &DesktopHostScreens::VideoCountdown);
    b.Field("ToastView", &DesktopHostScreens::ToastView);
    b.Field("ToastText", &DesktopHostScreens::ToastText);
    b.Field("toastSeconds", &DesktopHostScreens::toastSeconds);
    b.Operation("CloseVideo", &DesktopHostScreens::CloseVideo);
}
