#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "channel/HostActivity.hpp"

// How the desktop host answers, from assets/channel/desktop_host.json.
struct DesktopHostSettings {
    std::string channel;                    // channel information as JSON text; "" answers with ""
    std::string privacyText;                // "" answers "-1" (no text)
    std::vector<std::string> bundles{""};   // one empty location: the loader moves on with no bundle
    bool videoSucceeds = true;
};

// The host activity of the desktop build: answers each request as the channel
// kit would, on a later frame, and logs the screens it would show.
class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(DesktopHostSettings settings = {});

    void Call(const std::string& method, const std::string& argument) override;
    void DeliverAnswers() override;

    const DesktopHostSettings& settings() const { return settings_; }
    size_t queuedAnswers() const { return answers_.size(); }

    // A missing or broken file logs one line and gives the defaults.
    static DesktopHostSettings LoadSettings(const std::string& path);
    static bool ParseSettings(const std::string& text, DesktopHostSettings& out, std::string& error);
    // assets/channel/desktop_host.json
    static std::string DefaultSettingsPath();

    static inline const char* const VideoWatched = "video watched";
    static inline const char* const VideoFailed = "video not available";

private:
    struct Answer {
        std::string callback;
        std::string argument;
        uint64_t frame;
    };
    void Queue(std::string callback, std::string argument);

    DesktopHostSettings settings_;
    std::deque<Answer> answers_;
};
