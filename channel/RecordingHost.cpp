#include "channel/RecordingHost.hpp"

void RecordingHost::Call(const std::string& method, const std::string& argument) {
    if (failing_.count(method)) throw HostCallError("host has no method " + method);
    sent_.push_back({method, argument});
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
