#pragma once

#include <concepts>
#include <string>

#include "channel/ChannelObj.hpp"

// Sends the channel commands to the host activity. A command returns nothing
// to its sender; a command that expects an answer leaves its callback with the
// receiver ClientIdeMessage first, and the host's callback completes it.
// A failed host call is logged and the sender carries on.
class ClientIdeSystem {
public:
    // The host call itself.
    static void ClientCell(const std::string& name, const std::string& parameter);

    // The video commands keep their result callback (an empty one clears the
    // pending result); any other command drops it.
    static void IS_HOST_CLIENT(const std::string& name, const std::string& parameter, FlagCallback callback);
    static void IS_HOST_CLIENT_CHANNEL(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static void IS_HOST_AB_PATH(const std::string& name, const std::string& parameter, ListCallback callback);
    static void Is_HOST_RPK_YSVAL(const std::string& name, TextCallback callback);

    // What the game calls. "" stands for an absent parameter; a true test flag
    // sends "Test" + name. The flag overloads take a bool only, so that a
    // parameter written as a literal ("101") never turns into a test flag.
    static void Control(const std::string& name);
    template <std::same_as<bool> B> static void Control(const std::string& name, B test) {
        IS_HOST_CLIENT(Named(name, test), "", nullptr);
    }
    static void Control(const std::string& name, const std::string& parameter);
    template <std::same_as<bool> B> static void Control(const std::string& name, const std::string& parameter, B test) {
        IS_HOST_CLIENT(Named(name, test), parameter, nullptr);
    }
    static void Control(const std::string& name, const std::string& parameter, FlagCallback callback);
    template <std::same_as<bool> B>
    static void Control(const std::string& name, const std::string& parameter, B test, FlagCallback callback) {
        IS_HOST_CLIENT(Named(name, test), parameter, std::move(callback));
    }
    static void Control(const std::string& name, ChannelCallback callback);
    static void Control(const std::string& name, const std::string& parameter, ChannelCallback callback);
    static void Control(const std::string& name, ListCallback callback);
    static void Control(const std::string& name, TextCallback callback);

    // Analytics reports (argument: the power used). Unlike the commands above
    // these are guarded: a failure is logged as
    // "Error Contacting Android - <argument>! " and the game goes on.
    static void FlurryLevelStartBoostUsed(const std::string& power);
    static void FlurryInGamePowerUsed(const std::string& power);
    static void SendAnalytics(const std::string& method, const std::string& argument);

private:
    static std::string Named(const std::string& name, bool test) { return test ? "Test" + name : name; }
};
