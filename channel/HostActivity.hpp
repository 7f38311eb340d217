#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// A host call that did not reach the host: no host activity, or a method the
// host does not have.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Android activity that embeds the channel kit, or a stand-in for it.
// Commands are method calls by name with one text argument and no result;
// answers come back later as callbacks on the receiver ClientIdeMessage,
// always on the main thread and never from inside Call.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Throws HostCallError when the method cannot be called.
    virtual void Call(const std::string& method, const std::string& argument) = 0;

    // Hands over answers that have waited since an earlier frame. The receiver
    // calls this once a frame.
    virtual void DeliverAnswers() {}

    // The host the game talks to; null when there is none. Not owned.
    static HostActivity* Current();
    static void SetCurrent(HostActivity* host);

    // Every method a host activity offers the game.
    static const std::vector<std::string>& Methods();
    static bool HasMethod(const std::string& method);
};

// Delivers a host callback to the receiver by the name of its operation, as
// the host does: arg is the callback's one text ("callAbPath": a JSON array of
// texts); the callbacks that take nothing must get an empty arg. Returns false
// with the reason when there is no receiver or no such callback.
bool DeliverHostCallback(const std::string& name, const std::string& arg, std::string& error);

// The answers a stand-in host has queued. Each is delivered on a frame after
// the one it was queued in, oldest first: one asked for during delivery waits
// for the next frame, as a real host's callbacks would.
class HostAnswerQueue {
public:
    void Queue(std::string callback, std::string argument);
    // Failures are logged after the host's name ("[desktop host] ...").
    void Deliver(const std::string& hostName);
    size_t size() const { return answers_.size(); }

private:
    struct Answer {
        std::string callback;
        std::string argument;
        uint64_t frame;
    };
    std::deque<Answer> answers_;
};
