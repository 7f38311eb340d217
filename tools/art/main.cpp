// Paints every picture of the game into assets/sprites/ (one PNG per sprite
// name), and with --icons the desktop's icon (DIR/burger-kitchen-SIZE.png at
// every size of the icon theme, and DIR/burger-kitchen.svg).
// Usage: make_art [--out DIR] [--icons DIR] [--only PREFIX] [--list]
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include <SDL.h>

#include "Art.hpp"

// The order of the stages matters: all pictures are registered before names are checked, names
// before anything is painted, and old files are cleared only after every worker has been joined.
// It returns 2 for bad arguments, 1 for a duplicate name or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    std::string out = "assets/sprites", only, icons;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails the i + 1 < argc test and so ends in the
        // usage message.
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc) icons = argv[++i];
        else if (!std::strcmp(argv[i], "--list")) list = true;
        else {
            std::fprintf(stderr, "usage: %s [--out DIR] [--icons DIR] [--only PREFIX] [--list]\n", argv[0]);
            return 2;
        }
    }
    art::AddKitchenPictures();
    art::AddFoodPictures();
    art::AddCustomerPictures();
    art::AddUiPictures();
    art::AddScreenPictures();
    art::AddChampionshipPictures();
    art::AddChannelPictures();
    art::AddIconPictures();
    std::set<std::string> names;
    // Names become file paths, so two equal names would have two threads writing one file. The set
    // later also decides which files on disk are still wanted.
    for (auto& p : art::Pictures())
        if (!names.insert(p.name).second) {
            std::fprintf(stderr, "two pictures are named %s\n", p.name.c_str());
            return 1;
        }
    std::vector<const art::Picture*> todo;
    // Pointers are kept, not copies, so no picture should be registered from here on.
    for (auto& p : art::Pictures())
        if (only.empty() || p.name.rfind(only, 0) == 0) todo.push_back(&p);
    if (list) {
        for (auto* p : todo) std::printf("%s\n", p->name.c_str());
        return 0;
    }
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    auto work = [&] {
        // The atomic counter hands each index to exactly one thread. Pictures are painted in
        // parallel, so a paint function must not change state shared with another.
        for (size_t i; (i = next++) < todo.size();) {
            const art::Picture& p = *todo[i];
            std::filesystem::path file = std::filesystem::path(out) / (p.name + ".png");
            std::error_code ec;
            // A name may hold a slash, so "ui/app_icon" needs the folder ui. An error here is not
            // reported itself but shows up when the save fails.
            std::filesystem::create_directories(file.parent_path(), ec);
            art::Canvas c(p.w, p.h);
            p.paint(c);
            bool ok = p.downscale > 1 ? c.Downscale(p.downscale).SavePng(file.string()) : c.SavePng(file.string());
            if (!ok) {
                std::fprintf(stderr, "could not write %s: %s\n", file.string().c_str(), SDL_GetError());
                ++failed;
            }
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0 when the count is unknown: 0 gives 1 thread, 4 gives 4, 32
    // gives 8.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    // A full run leaves only what it painted: renamed pictures do not linger.
    int removed = 0;
    if (only.empty() && !failed) {
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(out, ec)) {
            if (e.path().extension() != ".png") continue;
            // Brings a path into the form of a picture name: ui/app_icon.png under the output
            // folder becomes ui/app_icon. Any other .png below that folder is deleted.
            std::string rel = std::filesystem::relative(e.path(), out).replace_extension().generic_string();
            if (!names.count(rel)) {
                std::filesystem::remove(e.path(), ec);
                ++removed;
            }
        }
    }
    // The filter must be a prefix of the icon's name: "--only ui" draws the icons too, "--only
    // food" does not.
    if (!icons.empty() && (only.empty() || std::string("ui/app_icon").rfind(only, 0) == 0)) {
        std::error_code ec;
        std::filesystem::create_directories(icons, ec);
        const std::string base = (std::filesystem::path(icons) / "burger-kitchen").string();
        for (int size : art::kIconSizes) {
            art::Canvas c(size, size);
            art::PaintIcon(c);
            if (!c.SavePng(base + "-" + std::to_string(size) + ".png")) ++failed;
        }
        if (!art::WriteIconSvg(base + ".svg")) ++failed;
        if (failed) std::fprintf(stderr, "could not write the icons in %s\n", icons.c_str());
    }
    std::printf("%zu pictures written to %s", todo.size() - failed, out.c_str());
    if (removed) std::printf(", %d old ones removed", removed);
    std::printf("\n");
    return failed ? 1 : 0;
}
