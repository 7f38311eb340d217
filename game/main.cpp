#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>
#include <iostream>
#include <memory>
#include <string>

#include "channel/DesktopHost.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "game/Driver.hpp"
#include "game/GzipCommand.hpp"

#ifdef BURGER_HAVE_SDL
#include "engine/backend/Window.hpp"
#include "game/WindowLoop.hpp"
#define BURGER_WINDOW 1
#endif

#if defined(__SANITIZE_ADDRESS__)
// The sanitized test build checks our leaks, not those of the desktop's
// libraries that SDL loads (D-Bus, X11, fontconfig, audio).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\nleak:libasound.so\nleak:libpulse\n";
}
#endif

namespace {
void Usage() {
    std::fprintf(stderr,
                 "usage: burger [--headless | --driver] [--agreed] [--verbose] [--data DIR] [--seed N] [--assets DIR]\n"
                 "  (no flag)   play in a window\n"
                 "  --headless  no window; scripted driver commands on standard input\n"
                 "  --driver    window, plus the scripted driver on standard input\n"
                 "  --agreed    start as if the player had agreed to the privacy policy\n"
                 "  --verbose   every log line on standard error, not only warnings and errors\n"
                 "              (BURGER_VERBOSE=1 does the same; the log file keeps every line)\n"
                 "  --bundles L headless: the host answers the start-up bundle request with the JSON\n"
                 "              array of locations L (default [\"\"]), or not at all with none\n"
                 "  --desktop-host  headless: the desktop host of the window answers (its video\n"
                 "              screen, messages, quit), not the recording host\n"
                 "       burger --gzip IN OUT | --gunzip IN OUT\n"
                 "  compresses (decompresses) the file IN into OUT with gzip\n");
}

int RunHeadless(const EngineOptions& options, std::optional<std::vector<std::string>> bundles, bool desktopHost) {
    RecordingHost recording;
    recording.bundleLocations = std::move(bundles);
    std::unique_ptr<DesktopHost> desktop;
    if (desktopHost) desktop = std::make_unique<DesktopHost>(DesktopHost::LoadSettings(DesktopHost::DefaultSettingsPath()));
    HostActivity::SetCurrent(desktop ? static_cast<HostActivity*>(desktop.get()) : &recording);
    Engine engine(options);
    engine.LoadScene(0);
    Driver driver;
#ifdef BURGER_WINDOW
    driver.screenshot = [](const std::string& path) { return ScreenshotHeadless(path); };
#endif
    std::string line;
    // The driver ends with its input, on exit, or when the game quits by itself.
    while (!driver.finished() && !engine.quitRequested && std::getline(std::cin, line)) {
        std::string reply = driver.Execute(line);
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    HostActivity::SetCurrent(nullptr);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    EngineOptions options;
    bool headless = false, driver = false, desktopHost = false;
    // Standard error shows warnings and errors; the log file keeps every line.
    if (const char* v = std::getenv("BURGER_VERBOSE"); v && *v && std::string(v) != "0") Log::SetVerbose(true);
    // The headless host answers the start-up bundle request as the desktop
    // host does by default: one empty location.
    std::optional<std::vector<std::string>> bundles = std::vector<std::string>{""};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if ((a == "--gzip" || a == "--gunzip") && argc == 4 && i == 1)
            return RunGzipCommand(a == "--gzip" ? FileCompression::Mode::Compress : FileCompression::Mode::Decompress,
                                  argv[2], argv[3]);
        if (a == "--headless") headless = true;
        else if (a == "--driver") driver = true;
        else if (a == "--agreed") NPrivacyPolicy::agreedOnCommandLine = true;
        else if (a == "--verbose") Log::SetVerbose(true);
        else if (a == "--desktop-host") desktopHost = true;
        else if (a == "--data") options.dataDir = value("--data");
        else if (a == "--assets") options.assetsDir = value("--assets");
        else if (a == "--bundles") {
            std::string v = value("--bundles");
            auto list = nlohmann::json::parse(v, nullptr, false);
            if (v == "none") bundles.reset();
            else if (list.is_array() && std::all_of(list.begin(), list.end(), [](auto& x) { return x.is_string(); }))
                bundles = list.get<std::vector<std::string>>();
            else {
                std::fprintf(stderr, "--bundles takes a JSON array of texts or none\n");
                return 2;
            }
        } else if (a == "--seed") options.seed = std::strtoull(value("--seed"), nullptr, 10);
        else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    if (headless) {
        // The driver's replies own standard output; warnings go to standard error.
        return RunHeadless(options, bundles, desktopHost);
    }
#ifdef BURGER_WINDOW
    if (DisplayAvailable()) {
        DesktopHost host(DesktopHost::LoadSettings(DesktopHost::DefaultSettingsPath()));
        return RunWindow(options, host, driver);
    }
    std::fprintf(stderr, "no display found: starting the headless driver on standard input\n");
#else
    (void)driver;
    std::fprintf(stderr, "this build has no window: starting the headless driver on standard input\n");
#endif
    return RunHeadless(options, bundles, desktopHost);
}
