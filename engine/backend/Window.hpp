#pragma once

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Math.hpp"
#include "engine/WindowPlace.hpp"

struct SDL_Window;
struct SDL_Renderer;
class Renderer;

// The desktop window: a resizable window showing the 1920 x 1080 reference
// screen letterboxed. The application's loop (game/WindowLoop) owns one and
// feeds the engine its events; this part only opens, maps and draws.

// True when a window can be opened (a display is there); leaves SDL's video
// started for DesktopWindow.
bool DisplayAvailable();

// A message in a small window of its own, drawn with the labels' font (found
// through assetsDir), with one button; returns once the player has closed it
// (the button, Return, Escape or the window's close box).
void ShowMessageBox(const char* title, const std::string& text, const std::string& assetsDir);

class DesktopWindow {
public:
    // Opens a 16:9 window that fits the screen, with a renderer (SDL's own
    // software renderer when there is no graphics device). error() says why
    // it could not.
    explicit DesktopWindow(const char* title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // A reference rectangle in window points (what mouse events and xdotool use).
    Rect ToWindow(Rect reference) const;
    // A point in window points in reference pixels.
    Vec2 ToReference(float x, float y) const;
    void ToggleFullscreen();
    bool Fullscreen() const;
    void SetFullscreen(bool on);

    // The window opens hidden; ShowAt shows it where it was left (see
    // WindowPlaces::Fit).
    void ShowAt(const WindowPlace& place);
    // Its place now: the size and place it has, or had last, as a window
    // (while it fills the screen, the window it leaves fullscreen for), and
    // whether it fills the screen. NoteWindowed records the window's place
    // as it stands (called as it moves and is resized).
    WindowPlace CurrentPlace();
    void NoteWindowed();
    // True for a moment after it was placed, while the desktop may still
    // frame it (the loop calls it each frame; it puts the window back).
    bool Placing();
    // The usable part of each screen, the first screen first.
    static std::vector<ScreenArea> Screens();
    // The picture the desktop shows for the window (its task bar, its title
    // bar). Returns "" or the reason it could not be read.
    std::string SetIcon(const std::string& pngPath);
    // The title in the title bar and the task bar, both as the desktop's
    // UTF-8 name (_NET_WM_NAME) and as the old-style WM_NAME (Latin-1, or
    // compound text where the title is not Latin-1), so that both read right.
    void SetTitle(const std::string& title);

    // Draws the engine's current frame and shows what changed of it; false
    // when nothing had changed (nothing drawn, nothing shown).
    bool Present(Renderer& draw, const Engine& engine);
    // Draws the current frame and writes it as a PNG. Returns "" or the reason.
    std::string Screenshot(Renderer& draw, const Engine& engine, const std::string& path);

private:
    SDL_Window* window_ = nullptr;
    WindowPlace windowed_;
    // Just put at windowed_: put there again if the desktop frames it
    // meanwhile (the frame it had then, -1 unknown).
    bool placing_ = false;
    int placedTop_ = -1, placedLeft_ = -1;
    unsigned placingUntil_ = 0;
    void Reposition();
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::string error_;
};

// A message box for a failure before any window opens (it waits for the
// player to close it).
void ShowErrorBox(const std::string& title, const std::string& text);

// The folder of pictures and fonts the renderer reads, for an engine.
std::string AssetsDir(const Engine& engine);

// Draws the current frame of Engine::Current() with the software renderer
// on an off-screen 1920 x 1080 surface and writes it as a PNG. Returns ""
// or the reason it failed.
std::string ScreenshotHeadless(const std::string& path);
