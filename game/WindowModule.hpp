#pragma once

#include <chrono>
#include <string>

#include "engine/Engine.hpp"

class HostActivity;

// The window front end (SDL and what it brings: X11, Wayland, sound, fonts,
// picture formats; some ninety libraries) is built as the module
// burger-window.so and opened on first use, the way libcurl is: a headless
// start, --version or --help never loads it. The program looks for it beside
// itself (the build folder), then where an install puts it.
class WindowModule {
public:
    // What the module hands over; the program and the module are built together.
    struct Table {
        int version;
        bool (*displayAvailable)();
        void (*showErrorBox)(const std::string& title, const std::string& text);
        void (*showMessageBox)(const char* title, const std::string& text, const std::string& assetsDir);
        std::string (*screenshotHeadless)(const std::string& path);
        int (*runWindow)(const EngineOptions& options, HostActivity& host, bool withDriver,
                         std::chrono::steady_clock::time_point started);
        void (*decodeAhead)(const std::string& assetsDir);
    };
    static constexpr int kVersion = 2;
    static constexpr const char* kFileName = "burger-window.so";
    static constexpr const char* kEntry = "BurgerWindowModule";

    // Opened once, on the first call; null when it cannot be opened, with
    // the reason in error (logged once).
    static const Table* Get();
    static const std::string& error();
    // No display, or no module: the caller goes on headless.
    static bool DisplayAvailable();
};

// The module's one entry point.
extern "C" const WindowModule::Table* BurgerWindowModule();
