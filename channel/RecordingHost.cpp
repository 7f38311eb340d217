#include "channel/RecordingHost.hpp"

#include <nlohmann/json.hpp>

#include "channel/ClientIde.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {
uint64_t FrameNow() { return Engine::Exists() ? Engine::Current().frameCount() : 0; }
}  // namespace

void RecordingHost::Call(const std::string& method, const std::string& argument) {
    if (failing_.count(method)) throw HostCallError("host has no method " + method);
    sent_.push_back({method, argument});
    if (method == ClientIde::ABPath && bundleLocations)
        bundleAnswers_.push_back({nlohmann::json(*bundleLocations).dump(), FrameNow()});
}

void RecordingHost::DeliverAnswers() {
    const uint64_t now = FrameNow();
    while (!bundleAnswers_.empty() && bundleAnswers_.front().frame < now) {
        auto a = std::move(bundleAnswers_.front());
        bundleAnswers_.pop_front();
        std::string error;
        if (!DeliverHostCallback("callAbPath", a.argument, error)) Debug("[recording host] " + error);
    }
}

std::vector<RecordingHost::Sent> RecordingHost::TakeSent() {
    std::vector<Sent> taken;
    taken.swap(sent_);
    return taken;
}

std::string RecordingHost::Format(const std::vector<Sent>& sent) {
    std::string out;
    for (const auto& s : sent) {
        if (!out.empty()) out += " | ";
        out += s.method;
        if (!s.argument.empty()) out += " " + s.argument;
    }
    return out;
}
