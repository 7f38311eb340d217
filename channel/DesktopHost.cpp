/*
 * Plays the part of the host activity on the desktop. Call checks the method name, then shows a
 * message or video screen, quits, or queues an answer addressed to a ClientIdeMessage operation by
 * name. Queued answers wait until the receiver's Update calls DeliverAnswers, so none arrives
 * inside the command that asked. The daily video count lives in the Store as a day and a number
 * that are valid only together. Settings come from a JSON file and are taken whole or replaced by
 * the defaults.
 */
#include "channel/DesktopHost.hpp"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <tuple>

#include "channel/ClientIde.hpp"
#include "channel/DesktopHostScreens.hpp"
#include "channel/HostJson.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "engine/WallClock.hpp"

using nlohmann::json;

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {}

DesktopHost::~DesktopHost() = default;

std::string DesktopHost::AdvertPayload() {
    std::string payload = settings_.advert;
    static constexpr std::string_view kPictures = "{pictures}";
    if (payload.find(kPictures) == std::string::npos) return payload;
    // The picture server is created for the first payload that holds the placeholder and then
    // reused; a payload without it starts nothing.
    if (!pictures_) {
        const std::string folder = Engine::Current().AssetPath(settings_.advertPictures);
        pictures_ = std::make_unique<PictureServer>(folder);
        pictures_->Start();
    }
    const std::string base = pictures_->BaseUrl();
    // The search resumes behind the inserted address, so inserted text is not scanned again and
    // the loop is sure to end.
    for (size_t at = payload.find(kPictures); at != std::string::npos; at = payload.find(kPictures, at + base.size()))
        payload.replace(at, kPictures.size(), base);
    return payload;
}

namespace {
// Videos are counted by the day in UTC: a change of time zone neither opens
// a new day nor ends one.
std::string Today() {
    const DateTime now = WallClock::UtcNow();
    char day[16];
    // Zero padding with the year first makes text order the same as day order, which CountedDay
    // relies on when it compares two days with >=.
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", now.year, now.month, now.day);
    return day;
}
}  // namespace

std::string DesktopHost::LimitMessage(int perDay) {
    return Languages::Fill(N_("今天的 {} 个视频已经看完了，明天再来吧"), {std::to_string(perDay)});
}

int DesktopHost::VideosWatchedToday() {
    if (!Engine::Exists()) return 0;
    // The stored number means nothing without a day that still counts. A stale one reads as 0 here
    // and is overwritten only when the next video is finished.
    return CountedDay().empty() ? 0 : Store::Current().GetInt(VideosWatchedKey);
}

// The day the stored count is for while it still counts: the clock reads it
// or an earlier day (set back, or a zone further west); only a later day
// starts the count again. "" when no day counts.
std::string DesktopHost::CountedDay() {
    const std::string stored = Store::Current().GetString(VideoDayKey);
    // The time is appended to give the parser a full date and time. The length test refuses any
    // day not written in ten characters, which would break the text comparison below.
    if (!WallClock::ParseIso(stored + " 00:00:00") || stored.size() != 10) return {};
    return stored >= Today() ? stored : std::string();
}

void DesktopHost::Toast(const std::string& text) {
    if (auto* screens = DesktopHostScreens::Find()) screens->ShowToast(text);
    else Debug("[desktop host] message (no screen to show it on): " + text);
}

// A rewarded video is an advert the player sits through: the host's screen
// counts down, and only a video run to its end pays, a few a day.
void DesktopHost::ShowVideo() {
    // Every refusal in this method queues a callFail, so the result callback waiting in the
    // receiver is completed and the game is not left hanging.
    if (!settings_.videoSucceeds) {
        Toast(NoVideo);
        Queue("callFail", VideoFailed);
        return;
    }
    // With a limit of 3, counts 0, 1 and 2 let a video start and 3 refuses it; a limit of 0
    // refuses the first.
    if (VideosWatchedToday() >= settings_.videosPerDay) {
        Toast(LimitMessage(settings_.videosPerDay));
        Queue("callFail", VideoLimitReached);
        return;
    }
    auto* screens = DesktopHostScreens::Find();
    // The callback captures this host, which must therefore outlive a video that is still showing.
    // It runs when the video ends, long after Call has returned its result to the sender.
    const bool shown = screens && screens->ShowVideo(settings_.videoSeconds, [this](bool watched) {
        if (!watched) {
            Queue("callFail", VideoNotWatched);
            return;
        }
        Store& store = Store::Current();
        // The count has to be read before the day is written. If an earlier day ended with 3, its
        // count no longer applies and this gives 1; with today's day stored first, the old 3 would
        // count again and give 4.
        const int watchedToday = VideosWatchedToday() + 1;
        const std::string counted = CountedDay();
        // A day that still counts is kept even when it lies ahead of the clock, so setting the
        // clock back does not start a new count.
        store.SetString(VideoDayKey, counted.empty() ? Today() : counted);
        store.SetInt(VideosWatchedKey, watchedToday);
        store.Save();
        Debug("[desktop host] video watched to its end (" + std::to_string(watchedToday) + " of " +
              std::to_string(settings_.videosPerDay) + " today)");
        // callMsg ignores an empty text, so VideoWatched must not be empty or the reward callback
        // would stay pending.
        Queue("callMsg", VideoWatched);
    });
    if (!shown) {
        Debug("[desktop host] no video screen in this scene (or a video already showing): video not shown");
        Queue("callFail", VideoFailed);
    }
}

// An unknown method throws, and ClientIdeSystem logs it as a failed call. A known method that has
// no branch below is logged and does nothing more.
void DesktopHost::Call(const std::string& method, const std::string& argument) {
    if (!HasMethod(method)) throw HostCallError("desktop host has no method " + method);
    Debug("[desktop host] " + method + (argument.empty() ? "" : " " + argument));
    if (method == ClientIde::Video || method == ClientIde::TestVideo) {
        ShowVideo();
    } else if (method == ClientIde::Toast) {
        Toast(argument);
    } else if (method == ClientIde::MoreExciting) {
        Toast(NoMoreGames);
    } else if (method == "startDownload" || method == "icon_startDownload") {
        Toast(NoDownload);
    } else if (method == ClientIde::Quit) {
        // A phone's host would show its quit screen; the desktop closes the window.
        if (Engine::Exists()) Engine::Current().Quit();
    } else if (method == ClientIde::ChannelInfo) {
        // callChannel takes an empty text as a request to answer with its current fields, so an
        // empty setting still completes the request.
        Queue("callChannel", settings_.channel);
    } else if (method == ClientIde::YsclVal) {
        Queue("callYSVal", settings_.privacyText.empty() ? "-1" : settings_.privacyText);
    } else if (method == ClientIde::Native || method == ClientIde::TestNative ||
               method == ClientIde::TestInterstitial) {
        // The game goes on without an answer, as when a channel has no advert to show.
        const bool sample = settings_.sampleAdvert && method == ClientIde::Native && !settings_.advert.empty() &&
            std::find(settings_.advertMoments.begin(), settings_.advertMoments.end(), argument) !=
                settings_.advertMoments.end();
        // A sample needs the setting switched on, an advert, the plain Native command and a listed
        // moment. If only "101" is listed, "108" is just logged. The payload is built only in this
        // branch, so the picture server does not start for an advert that is not shown.
        if (sample) Queue("callNaviteData", AdvertPayload());
        else Debug("[desktop host] no advert (" + method + (argument.empty() ? "" : " " + argument) + ")");
    } else if (method == ClientIde::ABPath) {
        // Written as a JSON array of texts, the form callAbPath expects; no bundles gives "[]",
        // which is answered with an empty list.
        Queue("callAbPath", json(settings_.bundles).dump());
    }
}

void DesktopHost::DeliverAnswers() { answers_.Deliver("desktop host"); }

// Works on a local copy and assigns out only at the end, so a failure leaves the caller's settings
// untouched. A missing key keeps its default, and keys not looked up here are ignored.
bool DesktopHost::ParseSettings(const std::string& text, DesktopHostSettings& out, std::string& error) {
    DesktopHostSettings s;
    std::string why;
    json doc = HostJson::Parse(text, why);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object" + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
    // Both forms end up as text because callChannel parses text. The content is not checked here,
    // so a bad member shows up only when the receiver reads the answer.
    if (auto it = doc.find("channel"); it != doc.end()) {
        // Either the channel information itself or its text.
        if (it->is_object()) s.channel = it->dump();
        else if (it->is_string()) s.channel = it->get<std::string>();
        else {
            error = "\"channel\" is neither an object nor a text";
            return false;
        }
    }
    if (auto it = doc.find("privacyText"); it != doc.end()) {
        if (!it->is_string()) {
            error = "\"privacyText\" is not a text";
            return false;
        }
        s.privacyText = it->get<std::string>();
    }
    if (auto it = doc.find("bundles"); it != doc.end()) {
        if (!it->is_array()) {
            error = "\"bundles\" is not a list";
            return false;
        }
        // The file's list replaces the default bundles instead of adding to them.
        s.bundles.clear();
        for (const auto& b : *it) {
            if (!b.is_string()) {
                error = "\"bundles\" holds a value that is not a text";
                return false;
            }
            s.bundles.push_back(b.get<std::string>());
        }
    }
    if (auto it = doc.find("sampleAdvert"); it != doc.end()) {
        if (!it->is_boolean()) {
            error = "\"sampleAdvert\" is not a boolean";
            return false;
        }
        s.sampleAdvert = it->get<bool>();
    }
    if (auto it = doc.find("advert"); it != doc.end()) {
        if (it->is_object()) s.advert = it->dump();
        else if (it->is_string()) s.advert = it->get<std::string>();
        else {
            error = "\"advert\" is neither an object nor a text";
            return false;
        }
    }
    if (auto it = doc.find("advertMoments"); it != doc.end()) {
        // An empty list passes, since all_of is true when there is nothing to test.
        if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const json& m) { return m.is_string(); })) {
            error = "\"advertMoments\" is not a list of texts";
            return false;
        }
        for (const auto& m : *it) s.advertMoments.push_back(m.get<std::string>());
    }
    if (auto it = doc.find("advertPictures"); it != doc.end()) {
        // The type test comes first because get<std::string>() throws on other types, and the
        // first character is read only once the text is known not to be empty. "ads/small" passes;
        // "/ads", "../ads" and even "a..b" are refused.
        const bool inside = it->is_string() && it->get<std::string>().find("..") == std::string::npos &&
            !it->get<std::string>().empty() && it->get<std::string>()[0] != '/';
        if (!inside) {
            error = "\"advertPictures\" is not a folder below the assets";
            return false;
        }
        s.advertPictures = it->get<std::string>();
    }
    // Both numbers share one check, each with its own inclusive upper bound.
    for (auto [key, field, most] :
         {std::tuple{"videoSeconds", &s.videoSeconds, 60}, std::tuple{"videosPerDay", &s.videosPerDay, 100}}) {
        auto it = doc.find(key);
        if (it == doc.end()) continue;
        // The range is tested in 64 bits before the value is narrowed to int. For videoSeconds 0
        // and 60 pass, while 61, -1 and 2.5 are refused.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > most) {
            error = "\"" + std::string(key) + "\" is not a whole number from 0 to " + std::to_string(most);
            return false;
        }
        *field = int(it->get<int64_t>());
    }
    if (auto it = doc.find("videoSucceeds"); it != doc.end()) {
        if (!it->is_boolean()) {
            error = "\"videoSucceeds\" is not a boolean";
            return false;
        }
        s.videoSucceeds = it->get<bool>();
    }
    out = std::move(s);
    return true;
}

DesktopHostSettings DesktopHost::LoadSettings(const std::string& path) {
    DesktopHostSettings s;
    auto text = Resources::ReadFile(path);
    std::string error = text ? "" : "cannot be read";
    // A parse failure fills error with its reason for the log line below. One bad key therefore
    // costs the whole file, and all settings fall back to their defaults.
    if (text && ParseSettings(*text, s, error)) return s;
    Debug("Desktop host settings " + path + " " + error + ": using the defaults");
    return {};
}

std::string DesktopHost::SettingsPath(const std::string& assetsDir) { return assetsDir + "/channel/desktop_host.json"; }

// A chosen path is used exactly as given, without the assets folder in front.
std::string DesktopHost::SettingsPath(const std::string& assetsDir, const std::string& chosen) {
    return chosen.empty() ? SettingsPath(assetsDir) : chosen;
}
