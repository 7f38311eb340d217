#include "channel/HostActivity.hpp"

#include <algorithm>

#include "channel/ClientIdeMessage.hpp"
#include "channel/HostJson.hpp"
#include "engine/ClassDb.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {
HostActivity* current = nullptr;
// With no engine the frame is 0 both when queueing and when delivering, and as 0 < 0 is false,
// such answers stay in the queue.
uint64_t FrameNow() { return Engine::Exists() ? Engine::Current().frameCount() : 0; }
}  // namespace

void HostAnswerQueue::Queue(std::string callback, std::string argument) {
    answers_.push_back({std::move(callback), std::move(argument), FrameNow()});
}

void HostAnswerQueue::Deliver(const std::string& hostName) {
    const uint64_t now = FrameNow();
    // Stops at the first answer that is not yet due. One queued in frame 7 stays through frame 7
    // and goes out in frame 8; one queued by a callback inside this loop carries the current
    // frame, so it ends the loop instead of prolonging it.
    while (!answers_.empty() && answers_.front().frame < now) {
        // Taken off the queue before the call, so that a callback leading back into Deliver cannot
        // meet the same answer again.
        auto a = std::move(answers_.front());
        answers_.pop_front();
        std::string error;
        if (!DeliverHostCallback(a.callback, a.argument, error)) Debug("[" + hostName + "] " + error);
    }
}

HostActivity* HostActivity::Current() { return current; }
void HostActivity::SetCurrent(HostActivity* host) { current = host; }

const std::vector<std::string>& HostActivity::Methods() {
    static const std::vector<std::string> methods{"ADShowVideo",
                                                  "TestADShowVideo",
                                                  "ADShowNative",
                                                  "TestADShowNative",
                                                  "TestADInterstitial",
                                                  "onReady",
                                                  "onChannelInfo",
                                                  "YinSiZhengCeVal",
                                                  "onAbPath",
                                                  "ADShowMoreExciting",
                                                  "YinSiZhengCe",
                                                  "ADShowQuit",
                                                  "onLogout",
                                                  "ADShowTost",
                                                  "reportAdShow",
                                                  "reportAdClick",
                                                  "startDownload",
                                                  "reportAdclose",
                                                  "icon_reportAdShow",
                                                  "icon_reportAdClick",
                                                  "icon_startDownload",
                                                  "icon_reportAdclose",
                                                  "FlurryLevelStartBoostUsed",
                                                  "FlurryInGamePowerUsed"};
    return methods;
}

bool HostActivity::HasMethod(const std::string& method) {
    const auto& m = Methods();
    return std::find(m.begin(), m.end(), method) != m.end();
}

bool DeliverHostCallback(const std::string& name, const std::string& arg, std::string& error) {
    // Refused before it is copied into a call, as the receiver refuses what
    // it cannot read: with a line, and the game goes on. No answer of the kit
    // comes near the bound.
    if (arg.size() > HostJson::kMaxBytes) {
        Debug("host callback \"" + HostJson::Quote(name) + "\" refused unread: its argument is more than " +
              std::to_string(HostJson::kMaxBytes) + " bytes (" + std::to_string(arg.size()) + " bytes)");
        // Counts as dealt with: the line is already logged and error stays empty, so Deliver does
        // not log a second one.
        return true;
    }
    auto* receiver = ClientIdeMessage::Instance;
    if (!receiver || !receiver->klass()) {
        error = "no receiver ClientIdeMessage for host callback \"" + name + "\"";
        return false;
    }
    const OperationInfo* op = receiver->klass()->FindOperation(name);
    if (!op) {
        // The reason lists the names the receiver does have, so a misspelt callback can be spotted
        // from the log line alone.
        std::string known;
        for (const auto& o : receiver->klass()->operations) known += (known.empty() ? "" : ", ") + o.name;
        error = "ClientIdeMessage has no host callback \"" + name + "\" (its callbacks: " + known + ")";
        return false;
    }
    if (op->arg == ArgKind::None) {
        // A text sent to a callback that takes none is refused with a reason, as calling without
        // it would silently drop what the host said.
        if (!arg.empty()) {
            error = "host callback \"" + name + "\" takes no argument";
            return false;
        }
        receiver->Call(name);
    } else {
        // An empty text is still passed on as an argument here; only the callbacks without one
        // treat it as nothing.
        receiver->Call(name, Arg(arg));
    }
    return true;
}
