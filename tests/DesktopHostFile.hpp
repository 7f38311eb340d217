#pragma once

// A desktop host settings file for a test: the game data's own, with the
// test's changes laid over it (a JSON merge patch), written into `dir` and
// handed to the game with --host-settings.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

inline std::string DesktopHostFile(const std::filesystem::path& dir, const nlohmann::json& changes) {
    std::ifstream in(std::filesystem::path(BURGER_ASSETS_DIR) / "channel" / "desktop_host.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json settings = nlohmann::json::parse(text.str());
    settings.merge_patch(changes);
    const auto path = dir / "desktop_host.json";
    std::ofstream(path) << settings.dump(2);
    return path.string();
}

// The shipped settings with the sample advert on, as the advert's tests need it.
inline nlohmann::json WithSampleAdvert() { return {{"sampleAdvert", true}}; }
