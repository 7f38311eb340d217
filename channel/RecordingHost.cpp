/*
 * Stands in for a host by noting each accepted call and queueing an answer to the bundle-path
 * request, which waits until DeliverAnswers.
 */
#include "channel/RecordingHost.hpp"

#include <nlohmann/json.hpp>

#include "channel/ClientIde.hpp"

void RecordingHost::Call(const std::string& method, const std::string& argument) {
    // Thrown before recording, so a failing call never appears among the sent ones.
    if (failing_.count(method)) throw HostCallError("host has no method " + method);
    sent_.push_back({method, argument});
    if (method == ClientIde::ABPath && bundleLocations)
        answers_.Queue("callAbPath", nlohmann::json(*bundleLocations).dump());
}

void RecordingHost::DeliverAnswers() { answers_.Deliver("recording host"); }

std::vector<RecordingHost::Sent> RecordingHost::TakeSent() {
    std::vector<Sent> taken;
    // The swap also empties sent_ for the next take.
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
