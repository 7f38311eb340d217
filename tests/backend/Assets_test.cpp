// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

// Every picture and sound the scene files name has its file, made by
// tools/art and tools/sound.
namespace {

namespace fs = std::filesystem;
// Walks the scene files line by line, collects the picture and sound names they use together with
// file and line, and checks that each has a file in the assets folder. Scan does the collecting
// for both name tests, which differ in the patterns they pass and the extensions they accept. The
// last test leaves the scenes aside: it decodes the pictures themselves and adds up the size of
// pictures and sounds.
const fs::path kAssets = BURGER_ASSETS_DIR;

struct Use {
    std::string name, where;
};

// Sprite names: any word in a picture folder of the team's naming, and any
// value of a field whose name ends in "sprite".
std::vector<Use> Scan(const std::regex& words, const std::regex& field) {
    // A name that fits both patterns, as in "sprite = ui/coin", is added twice, so the size counts
    // uses and not distinct names.
    std::vector<Use> out;
    for (auto& e : fs::recursive_directory_iterator(kAssets / "scenes")) {
        if (e.path().extension() != ".scene") continue;
        std::ifstream in(e.path());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            auto first = line.find_first_not_of(' ');
            if (first == std::string::npos || line[first] == '#') continue;
            std::string where = e.path().filename().string() + ":" + std::to_string(n);
            for (std::sregex_iterator it(line.begin(), line.end(), words), end; it != end; ++it)
                out.push_back({(*it)[0], where});
            std::smatch m;
            // The value must be the last word on its line; a field with nothing after the equals
            // sign does not match at all.
            if (std::regex_search(line, m, field) && !m[1].str().empty()) out.push_back({m[1], where});
        }
    }
    return out;
}

}  // namespace

TEST(Assets, EverySpriteNamedByTheScenesHasAPicture) {
    auto uses =
        Scan(std::regex(R"(\b(world[123]|ui|customers)/[A-Za-z0-9_/]+)"), std::regex(R"([sS]prite\s*=\s*(\S+)\s*$)"));
    ASSERT_GT(uses.size(), 100u) << "the scene files name pictures";
    std::set<std::string> checked;
    for (auto& u : uses) {
        // insert reports false for a name already seen, so a missing picture fails once, with the
        // first place that uses it.
        if (!checked.insert(u.name).second) continue;
        EXPECT_TRUE(fs::exists(kAssets / "sprites" / (u.name + ".png"))) << u.name << " (" << u.where << ")";
    }
}

TEST(Assets, EveryClipNamedByTheScenesHasASound) {
    // "$^" matches only an empty line, and Scan skips those, so only the field pattern yields
    // names here.
    auto uses = Scan(std::regex("$^"), std::regex(R"(\bclip\s*=\s*(\S+)\s*$)"));
    ASSERT_GE(uses.size(), 23u) << "two music tracks and twenty-one effects";
    for (auto& u : uses)
        EXPECT_TRUE(fs::exists(kAssets / "sounds" / (u.name + ".wav")) ||
                    fs::exists(kAssets / "sounds" / (u.name + ".ogg")))
            << u.name << " (" << u.where << ")";
}

TEST(Assets, PicturesLoadAndTheAssetsStaySmall) {
    uintmax_t total = 0;
    int pictures = 0;
    for (auto& e : fs::recursive_directory_iterator(kAssets / "sprites")) {
        if (e.path().extension() != ".png") continue;
        ++pictures;
        total += e.file_size();
        SDL_Surface* s = IMG_Load(e.path().string().c_str());
        EXPECT_NE(s, nullptr) << e.path();
        if (s) {
            EXPECT_LE(s->w, 1920) << e.path();
            EXPECT_LE(s->h, 1080) << e.path();
        }
        SDL_FreeSurface(s);
    }
    for (auto& e : fs::recursive_directory_iterator(kAssets / "sounds"))
        if (e.is_regular_file()) total += e.file_size();
    EXPECT_GT(pictures, 700);
    // 9u << 20 is 9437184 bytes, that is 9 MiB.
    EXPECT_LT(total, 9u << 20) << "pictures and sounds together";
}

#endif
