#include "channel/DesktopHost.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "channel/ClientIde.hpp"
#include "channel/HostJson.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

using nlohmann::json;

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {}

DesktopHost::~DesktopHost() = default;

std::string DesktopHost::AdvertPayload() {
    std::string payload = settings_.advert;
    static constexpr std::string_view kPictures = "{pictures}";
    if (payload.find(kPictures) == std::string::npos) return payload;
    if (!pictures_) {
        const std::string folder = Engine::Exists() ? Engine::Current().AssetPath(settings_.advertPictures)
                                                    : std::string(BURGER_ASSETS_DIR) + "/" + settings_.advertPictures;
        pictures_ = std::make_unique<PictureServer>(folder);
        pictures_->Start();
    }
    const std::string base = pictures_->BaseUrl();
    for (size_t at = payload.find(kPictures); at != std::string::npos; at = payload.find(kPictures, at + base.size()))
        payload.replace(at, kPictures.size(), base);
    return payload;
}

void DesktopHost::Call(const std::string& method, const std::string& argument) {
    if (!HasMethod(method)) throw HostCallError("desktop host has no method " + method);
    Debug("[desktop host] " + method + (argument.empty() ? "" : " " + argument));
    if (method == ClientIde::Video || method == ClientIde::TestVideo) {
        if (settings_.videoSucceeds) Queue("callMsg", VideoWatched);
        else Queue("callFail", VideoFailed);
    } else if (method == ClientIde::ChannelInfo) {
        Queue("callChannel", settings_.channel);
    } else if (method == ClientIde::YsclVal) {
        Queue("callYSVal", settings_.privacyText.empty() ? "-1" : settings_.privacyText);
    } else if (method == ClientIde::Native && !settings_.advert.empty() &&
               std::find(settings_.advertMoments.begin(), settings_.advertMoments.end(), argument) !=
                   settings_.advertMoments.end()) {
        Queue("callNaviteData", AdvertPayload());
    } else if (method == ClientIde::ABPath) {
        Queue("callAbPath", json(settings_.bundles).dump());
    }
}

void DesktopHost::DeliverAnswers() { answers_.Deliver("desktop host"); }

bool DesktopHost::ParseSettings(const std::string& text, DesktopHostSettings& out, std::string& error) {
    DesktopHostSettings s;
    std::string why;
    json doc = HostJson::Parse(text, why);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object" + (why.empty() ? "" : " (" + why + ")");
        return false;
    }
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
        s.bundles.clear();
        for (const auto& b : *it) {
            if (!b.is_string()) {
                error = "\"bundles\" holds a value that is not a text";
                return false;
            }
            s.bundles.push_back(b.get<std::string>());
        }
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
        if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const json& m) { return m.is_string(); })) {
            error = "\"advertMoments\" is not a list of texts";
            return false;
        }
        for (const auto& m : *it) s.advertMoments.push_back(m.get<std::string>());
    }
    if (auto it = doc.find("advertPictures"); it != doc.end()) {
        const bool inside = it->is_string() && it->get<std::string>().find("..") == std::string::npos &&
                            !it->get<std::string>().empty() && it->get<std::string>()[0] != '/';
        if (!inside) {
            error = "\"advertPictures\" is not a folder below the assets";
            return false;
        }
        s.advertPictures = it->get<std::string>();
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
    if (text && ParseSettings(*text, s, error)) return s;
    Debug("Desktop host settings " + path + " " + error + ": using the defaults");
    return {};
}

std::string DesktopHost::DefaultSettingsPath() {
    if (Engine::Exists()) return Engine::Current().AssetPath("channel/desktop_host.json");
    return std::string(BURGER_ASSETS_DIR) + "/channel/desktop_host.json";
}
