#pragma once

#include "engine/Translator.hpp"
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "channel/HostActivity.hpp"
#include "channel/PictureServer.hpp"

// How the desktop host answers, from assets/channel/desktop_host.json.
struct DesktopHostSettings {
    std::string channel;  // channel information as JSON text; "" answers with ""
    std::string privacyText;  // "" answers "-1" (no text)
    std::vector<std::string> bundles{""};  // one empty location: the loader moves on with no bundle
    bool videoSucceeds = true;
    // The rewarded video: its advert screen counts this many seconds down
    // before it pays, and this many are watched a day at most (counted in the
    // store, so a restart does not reset them).
    int videoSeconds = 5;
    int videosPerDay = 5;
    // A sample native advert (payload JSON text) pushed when "ADShowNative" is
    // sent with one of these parameters, only when sampleAdvert is true (for
    // testing: a desktop has no adverts, and every advert moment is answered
    // with none); "{pictures}" in it stands for the address of the host's own
    // picture server, which serves advertPictures (a folder below the assets).
    bool sampleAdvert = false;
    std::string advert;
    std::vector<std::string> advertMoments;
    std::string advertPictures = "sprites/channel";
};

// The host activity of the desktop build: answers each request as the channel
// kit would, on a later frame, and logs the screens it would show.
class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(DesktopHostSettings settings = {});
    ~DesktopHost() override;

    void Call(const std::string& method, const std::string& argument) override;
    void DeliverAnswers() override;

    const DesktopHostSettings& settings() const { return settings_; }
    size_t queuedAnswers() const { return answers_.size(); }

    // A missing or broken file logs one line and gives the defaults.
    static DesktopHostSettings LoadSettings(const std::string& path);
    static bool ParseSettings(const std::string& text, DesktopHostSettings& out, std::string& error);
    // channel/desktop_host.json in the game's data folder
    static std::string SettingsPath(const std::string& assetsDir);
    // The settings file to read: `chosen` when given (a test's own), else the game data's.
    static std::string SettingsPath(const std::string& assetsDir, const std::string& chosen);

    static inline const char* const VideoWatched = "video watched";
    static inline const char* const VideoFailed = "video not available";
    static inline const char* const VideoNotWatched = "video closed before its end";
    static inline const char* const VideoLimitReached = "no more videos today";
    // The day (YYYY-MM-DD) the desktop host last counted videos on, and how many that day.
    static inline const char* const VideoDayKey = "Desktop host video day";
    static inline const char* const VideosWatchedKey = "Desktop host videos watched";

    // What the desktop says where a phone's channel would open a screen of its own.
    static inline const char* const NoMoreGames = N_("桌面版没有更多游戏可以推荐");
    static inline const char* const NoDownload = N_("桌面版没有应用商店，不能下载");
    static inline const char* const NoVideo = N_("暂时没有可以观看的视频");
    static std::string LimitMessage(int perDay);

    // Videos watched on the day that counts now (days in UTC).
    static int VideosWatchedToday();

private:
    void Queue(std::string callback, std::string argument) { answers_.Queue(std::move(callback), std::move(argument)); }
    void ShowVideo();
    static std::string CountedDay();
    static void Toast(const std::string& text);
    // The sample advert with its picture locations filled in.
    std::string AdvertPayload();

    DesktopHostSettings settings_;
    HostAnswerQueue answers_;
    std::unique_ptr<PictureServer> pictures_;
};
