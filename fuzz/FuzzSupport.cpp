/*
 * Holds what the harnesses share: the list of targets, the replaceable failure handler, line
 * splitting, and a quiet engine with its own store for one input.
 */
#include "fuzz/FuzzTarget.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"

namespace fuzz {

// A local static is built on first use, so Register objects in other source files can add to it
// during static initialisation, whatever their order.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

namespace {
void AbortOnFailure(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}
void (*failureHandler)(const std::string&) = &AbortOnFailure;
}  // namespace

void Fail(const std::string& what) { failureHandler(what); }
void SetFailureHandler(void (*handler)(const std::string&)) { failureHandler = handler ? handler : &AbortOnFailure; }

std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
    auto nl = text.find('\n');
    if (nl == std::string_view::npos) return {text, {}};
    // "a\nb\nc" gives "a" and "b\nc"; without a newline the rest is empty.
    return {text.substr(0, nl), text.substr(nl + 1)};
}

Kitchen::Kitchen() {
    Log::SetEcho(false);
    EngineOptions o;
    o.assetsDir = BURGER_ASSETS_DIR;
    o.seed = 1;
    o.openStore = false;
    o.logToFile = false;
    engine = std::make_unique<Engine>(o);
    store = std::make_unique<Store>();
    Store::SetCurrent(store.get());
    Log::TakeRecent();
}

Kitchen::~Kitchen() {
    // The engine goes first, while the store it ran with is still current.
    engine.reset();
    Store::SetCurrent(nullptr);
    Log::TakeRecent();
}

std::vector<std::string> TakeLog() {
    auto lines = Log::TakeRecent();
    for (auto& l : lines) FUZZ_CHECK(l.size() < kMaxLogLine, "a log line of " + std::to_string(l.size()) + " bytes");
    return lines;
}

}  // namespace fuzz
