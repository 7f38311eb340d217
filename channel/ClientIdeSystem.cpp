/*
 * Logs each command, stores its callback with the receiver and then calls the current host
 * activity. The Control overloads pick the route by the type of the callback: flag, channel, list
 * or text. The callback is stored before the host call so that an answer finds it in place. Host
 * calls end in ClientCell, which turns exceptions into log lines, or in SendAnalytics, which does
 * the same without needing a receiver.
 */
#include "channel/ClientIdeSystem.hpp"

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeMessage.hpp"
#include "channel/HostActivity.hpp"
#include "engine/Log.hpp"

namespace {

// Opens a colour tag that kTail closes, so a line needs both parts.
const std::string kBlue = "<color=#005aff> ============== Cell: ";
const std::string kYellow = "<color=#fbff00> ============== Cell: ";
const std::string kTail = " ============ </color>";

std::string CellLine(const std::string& colour, const std::string& name, const std::string& parameter) {
    return colour + name + " , parame: " + parameter + kTail;
}

// The receiver a callback-carrying command needs; without one the command is
// not sent, since nobody could take its answer.
ClientIdeMessage* Receiver(const std::string& name) {
    auto* r = ClientIdeMessage::Instance;
    if (!r) Debug("No ClientIdeMessage receiver: " + name + " not sent");
    return r;
}

}  // namespace

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    try {
        HostActivity* host = HostActivity::Current();
        // Thrown inside the try so that a missing host takes the same path as a failed call: one
        // log line, and the sender carries on.
        if (!host) throw HostCallError("no host activity");
        host->Call(name, parameter);
    } catch (const std::exception& e) {
        Debug("Host call " + name + " (" + parameter + ") failed: " + e.what());
    } catch (...) {
        Debug("Host call " + name + " (" + parameter + ") failed");
    }
}

void ClientIdeSystem::IS_HOST_CLIENT(const std::string& name, const std::string& parameter, FlagCallback callback) {
    Debug(CellLine(kBlue, name, parameter));
    // Only the video commands need the receiver here; others, such as Ready, go out without one. A
    // second video command replaces a callback still pending, and the replaced one is not called.
    if (name == ClientIde::Video || name == ClientIde::TestVideo) {
        auto* r = Receiver(name);
        if (!r) return;
        r->Action = std::move(callback);
    }
    ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter,
                                             ChannelCallback callback) {
    Debug(CellLine(kYellow, name, parameter));
    auto* r = Receiver(name);
    if (!r) return;
    // An empty callback is queued as well, because callChannel removes one entry for each answer
    // and the order must match the requests.
    r->ActionCh.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::IS_HOST_AB_PATH(const std::string& name, const std::string& parameter, ListCallback callback) {
    Debug(CellLine(kYellow, name, parameter));
    auto* r = Receiver(name);
    if (!r) return;
    // There is one slot, so a newer request replaces a callback still waiting.
    r->ActionAb = std::move(callback);
    ClientCell(name, parameter);
}

void ClientIdeSystem::Is_HOST_RPK_YSVAL(const std::string& name, TextCallback callback) {
    // The command carries no parameter, so a fixed description is logged in its place.
    Debug(kYellow + name + " , parame: 隐私政策内容" + kTail);
    auto* r = Receiver(name);
    if (!r) return;
    r->ActionString = std::move(callback);
    ClientCell(name, "");
}

// Calls the route directly because a bare nullptr passed to Control with a parameter would fit
// both the flag and the channel callback overloads.
void ClientIdeSystem::Control(const std::string& name) { IS_HOST_CLIENT(name, "", nullptr); }

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    IS_HOST_CLIENT(name, parameter, nullptr);
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, FlagCallback callback) {
    IS_HOST_CLIENT(name, parameter, std::move(callback));
}

// A std::function accepts only callables that fit its signature, so a lambda taking const
// ChannelObj& selects this overload and not the list or text one.
void ClientIdeSystem::Control(const std::string& name, ChannelCallback callback) {
    IS_HOST_CLIENT_CHANNEL(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, ChannelCallback callback) {
    IS_HOST_CLIENT_CHANNEL(name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, ListCallback callback) {
    IS_HOST_AB_PATH(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, TextCallback callback) {
    Is_HOST_RPK_YSVAL(name, std::move(callback));
}

void ClientIdeSystem::FlurryLevelStartBoostUsed(const std::string& power) {
    SendAnalytics("FlurryLevelStartBoostUsed", power);
}

void ClientIdeSystem::FlurryInGamePowerUsed(const std::string& power) { SendAnalytics("FlurryInGamePowerUsed", power); }

// Catches everything, not only std::exception. The log line names the argument but not the method.
void ClientIdeSystem::SendAnalytics(const std::string& method, const std::string& argument) {
    try {
        HostActivity* host = HostActivity::Current();
        if (!host) throw HostCallError("no host activity");
        host->Call(method, argument);
    } catch (...) {
        Debug("Error Contacting Android - " + argument + "! ");
    }
}
