/*
 * Finds the window module on disk, opens it and checks its version, then keeps the table it hands
 * over for the rest of the process. Get runs the search through a static, and a search that fails
 * leaves its reason in the string behind Error. Callers therefore test Get for null before they
 * read error or call through the table.
 */
#include "game/WindowModule.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "engine/AssetsFolder.hpp"
#include "engine/Log.hpp"

namespace {

std::string& Error() {
    static std::string error;
    return error;
}

const WindowModule::Table* Open() {
    namespace fs = std::filesystem;
    const fs::path program = AssetsFolder::RunningProgram();
    std::vector<fs::path> places;
    if (!program.empty()) {
        places.push_back(program.parent_path() / WindowModule::kFileName);
#ifdef BURGER_INSTALLED_MODULE
        places.push_back((program.parent_path() / BURGER_INSTALLED_MODULE).lexically_normal());
#endif
    }
    // Collects one reason for each place that failed, joined by commas, so the final message names
    // every path that was tried.
    std::string why;
    for (const fs::path& place : places) {
        std::error_code ec;
        if (!fs::is_regular_file(place, ec)) {
            why += (why.empty() ? "" : ", ") + place.string() + " not found";
            continue;
        }
        // Kept open to the end: the window's code runs until the program exits.
        void* lib = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            why += (why.empty() ? "" : ", ") + place.string() + ": " + (e ? e : "cannot be opened");
            continue;
        }
        using Entry = const WindowModule::Table* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(lib, WindowModule::kEntry));
        const WindowModule::Table* table = entry ? entry() : nullptr;
        // The version is compared before a function pointer is used, since a module built with
        // another Table could lay its members out differently.
        if (table && table->version == WindowModule::kVersion) return table;
        why += (why.empty() ? "" : ", ") + place.string() + " is not this program's window module";
    }
    if (places.empty()) why = "the program's own path is unknown";
    Error() = "window: the window module is missing (" + why + ")";
    Log::Warning(Error());
    return nullptr;
}

}  // namespace

const WindowModule::Table* WindowModule::Get() {
    // A null result is kept too, so a failed search is not repeated.
    static const Table* table = Open();
    return table;
}

const std::string& WindowModule::error() { return Error(); }

bool WindowModule::DisplayAvailable() {
    const Table* t = Get();
    return t && t->displayAvailable();
}
