#pragma once

#include <optional>
#include <string>
#include <vector>

class Store;

// Where the desktop window stands and how large it is, kept in the player's
// settings between runs: its size and place as a window (also while it fills
// the screen, so that leaving fullscreen gives that window back) and whether
// it fills the screen.
struct WindowPlace {
    int x = 0, y = 0;  // top left, in the desktop's coordinates; used when positioned
    int w = 0, h = 0;
    bool positioned = false;  // false: centred on the first screen
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// The part of a screen a window may take (without panels and docks).
struct ScreenArea {
    int x = 0, y = 0, w = 0, h = 0;
};

namespace WindowPlaces {

inline constexpr const char* kWidthKey = "Window width";
inline constexpr const char* kHeightKey = "Window height";
inline constexpr const char* kXKey = "Window x";
inline constexpr const char* kYKey = "Window y";
inline constexpr const char* kFullscreenKey = "Window fullscreen";

// The stored place; nothing when none is stored or its size cannot be a
// window's (one log line names the value).
std::optional<WindowPlace> Read(const Store& store);
// Writes and saves it.
void Write(Store& store, const WindowPlace& place);

// The place to open at: the stored one where it fits on a screen there is;
// a stored size larger than every screen gives way to the size a first run
// opens at, and a place on a screen that has gone to the first screen's
// centre. Without a stored place, a 16:9 window that fits the first screen.
// smallestW × smallestH is the least the window may be.
WindowPlace Fit(const std::optional<WindowPlace>& stored, const std::vector<ScreenArea>& screens, int smallestW,
                int smallestH);

}  // namespace WindowPlaces
