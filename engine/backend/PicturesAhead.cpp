/*
 * Finds out which pictures the first scene uses and decodes them on one worker thread. The
 * constructor starts the work, and the worker fills a map of its own that reaches ready_ only
 * through the future, so no lock is needed. The first Take, or the destructor, waits for the
 * worker to finish.
 */
#if BURGER_HAVE_SDL
#include "engine/backend/PicturesAhead.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Pictures.hpp"

namespace {

constexpr size_t kMostPictures = 16;  // the loader's few, not a whole menu's

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Carriage returns go too, so files with Windows line ends read the same.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    size_t i = s.find_first_not_of(" \t");
    return i == std::string::npos ? "" : s.substr(i);
}

SDL_Surface* DecodeFile(const std::string& file) {
    std::string bytes = ReadAll(file);
    if (bytes.empty() || !Pictures::Refusal(bytes).empty()) return nullptr;
    // The decoded surface does not refer to bytes, which may therefore end with this function; the
    // 1 makes SDL_image close the reader.
    return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

}  // namespace

void PicturesAhead::ReadScene(const std::string& text, std::vector<std::string>& sprites,
                              std::vector<std::string>& includes) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (line.rfind("include ", 0) == 0) {
            includes.push_back(Trimmed(line.substr(8)));
        } else if (line.rfind("sprite", 0) == 0) {
            size_t eq = line.find('=');
            // Only blanks may stand between "sprite" and "=", so a longer key such as "spriteScale
            // = 2" is passed over.
            if (eq == std::string::npos || Trimmed(line.substr(6, eq - 6)) != "") continue;
            std::string name = Trimmed(line.substr(eq + 1));
            if (!name.empty() && std::find(sprites.begin(), sprites.end(), name) == sprites.end())
                sprites.push_back(name);
        }
    }
}

PicturesAhead::PicturesAhead(const std::string& assetsDir) {
    if (assetsDir.empty()) return;
    pending_ = std::async(std::launch::async, [assetsDir] {
        std::map<std::string, SDL_Surface*> out;
        std::string first;
        std::istringstream build(ReadAll(assetsDir + "/scenes/build.txt"));
        for (std::string line; std::getline(build, line) && first.empty();) {
            line = Trimmed(line);
            if (!line.empty() && line[0] != '#') first = line;
        }
        if (first.empty()) return out;
        std::vector<std::string> sprites, scenes{first};
        // ReadScene appends the includes to the very list being walked, so nested parts are read
        // in turn. The limit of 32 also ends the walk when parts include each other.
        for (size_t i = 0; i < scenes.size() && i < 32; ++i)
            ReadScene(ReadAll(assetsDir + "/scenes/" + scenes[i] + ".scene"), sprites, scenes);
        for (size_t i = 0; i < sprites.size() && i < kMostPictures; ++i) {
            if (sprites[i].find("..") != std::string::npos) continue;
            const std::string file = assetsDir + "/sprites/" + sprites[i] + ".png";
            if (SDL_Surface* s = DecodeFile(file)) out.emplace(file, s);
        }
        return out;
    });
}

PicturesAhead::~PicturesAhead() {
    // Waiting here lets surfaces be freed that the worker was still making.
    if (pending_.valid()) ready_ = pending_.get();
    for (auto& [file, s] : ready_) SDL_FreeSurface(s);
}

SDL_Surface* PicturesAhead::Take(const std::string& file) {
    // get() leaves the future invalid, so only the first call can block. The key is the full path
    // as built by the worker, and file must match it exactly.
    if (pending_.valid()) ready_ = pending_.get();
    auto it = ready_.find(file);
    if (it == ready_.end()) return nullptr;
    SDL_Surface* s = it->second;
    ready_.erase(it);
    return s;
}
#endif
