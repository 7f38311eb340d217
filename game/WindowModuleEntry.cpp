// The window module's entry point (built into burger-window.so only).
#include "engine/backend/Window.hpp"
#include "game/WindowLoop.hpp"
#include "game/WindowModule.hpp"

// Fills a static table with lambdas that capture nothing, which is what lets them convert to plain
// function pointers. The initializers go by position and must follow the order of the members in
// Table. The C linkage keeps the name unmangled, so dlsym finds it by kEntry.
extern "C" const WindowModule::Table* BurgerWindowModule() {
    static const WindowModule::Table table{
        WindowModule::kVersion,
        [] { return DisplayAvailable(); },
        [](const std::string& title, const std::string& text) { ShowErrorBox(title, text); },
        [](const char* title, const std::string& text, const std::string& assetsDir) {
        ShowMessageBox(title, text, assetsDir);
        },
        [](const std::string& path) { return ScreenshotHeadless(path); },
        [](const EngineOptions& options, HostActivity& host, bool withDriver,
           std::chrono::steady_clock::time_point started) { return RunWindow(options, host, withDriver, started); },
        [](const std::string& assetsDir) { DecodeAhead(assetsDir); },
        };
    return &table;
}
