/*
 * Finds text files under the asset folder and reads them whole into memory; a missing or
 * unreadable file gives an empty optional.
 */
#include "engine/Resources.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Engine.hpp"

namespace Resources {

std::optional<std::string> Find(std::string_view path) {
    // The order decides: with both a.xml and a.txt present, "a" gives a.xml.
    for (const char* ext : {".xml", ".txt", ".json", ""}) {
        std::string file = Engine::Current().AssetPath(std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    // Some platforms open a folder as a stream without complaint, so it is refused first.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace Resources
