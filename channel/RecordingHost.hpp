#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "channel/HostActivity.hpp"

// A host that records what the game sends and answers nothing by itself
// (the scripted driver and the tests deliver the callbacks by hand), except
// the bundle-location request while bundleLocations is set.
class RecordingHost : public HostActivity {
public:
    struct Sent {
        std::string method;
        std::string argument;
        friend bool operator==(const Sent&, const Sent&) = default;
    };

    void Call(const std::string& method, const std::string& argument) override;
    void DeliverAnswers() override;

    // When set, "onAbPath" is answered with these locations on the next frame;
    // by default as the desktop host does, with one empty location (no bundle).
    std::optional<std::vector<std::string>> bundleLocations = std::vector<std::string>{""};

    // The calls since the last take, oldest first.
    std::vector<Sent> TakeSent();

    // Makes calls of this method fail as a missing host method does (not recorded).
    void FailOn(const std::string& method) { failing_.insert(method); }

    // "method argument" (the name alone when the argument is empty), joined by " | ".
    static std::string Format(const std::vector<Sent>& sent);

private:
    std::vector<Sent> sent_;
    std::set<std::string> failing_;
    HostAnswerQueue answers_;
};
