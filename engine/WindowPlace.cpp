#include "engine/WindowPlace.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.hpp"
#include "engine/Store.hpp"

namespace WindowPlaces {

namespace {
// A first run's window: 16:9, at most this large, and at most this share of the screen.
constexpr int kFirstWidth = 1280, kFirstHeight = 720;
constexpr double kShareOfScreen = 0.9;
constexpr int kStepWidth = 160, kStepHeight = 90;
// A window counts as on a screen when this much of its top left corner is on it
// (enough to grab its title bar).
constexpr int kGrabbable = 100;
// Larger than any screen there is: a stored value past it is not a window's.
constexpr int kLargest = 32768;

WindowPlace FirstRun(const std::vector<ScreenArea>& screens, int smallestW, int smallestH) {
    WindowPlace p;
    p.w = kFirstWidth;
    p.h = kFirstHeight;
    if (!screens.empty()) {
        const ScreenArea& s = screens.front();
        while (p.w > smallestW && (p.w > s.w * kShareOfScreen || p.h > s.h * kShareOfScreen))
            p.w -= kStepWidth, p.h -= kStepHeight;
    }
    p.w = std::max(p.w, smallestW);
    p.h = std::max(p.h, smallestH);
    return p;
}

bool Inside(const ScreenArea& s, int x, int y) { return x >= s.x && y >= s.y && x < s.x + s.w && y < s.y + s.h; }
}  // namespace

std::optional<WindowPlace> Read(const Store& store) {
    if (!store.HasKey(kWidthKey) || !store.HasKey(kHeightKey)) return std::nullopt;
    WindowPlace p;
    p.w = store.GetInt(kWidthKey, -1);
    p.h = store.GetInt(kHeightKey, -1);
    if (p.w <= 0 || p.h <= 0 || p.w > kLargest || p.h > kLargest) {
        Log::Line("window: the stored size " + std::to_string(p.w) + " x " + std::to_string(p.h) +
                  " is not a window's; opening at the first run's size");
        return std::nullopt;
    }
    p.positioned = store.HasKey(kXKey) && store.HasKey(kYKey);
    p.x = store.GetInt(kXKey);
    p.y = store.GetInt(kYKey);
    if (p.positioned && (std::abs(p.x) > kLargest || std::abs(p.y) > kLargest)) p.positioned = false;
    p.fullscreen = store.GetInt(kFullscreenKey) == 1;
    return p;
}

void Write(Store& store, const WindowPlace& p) {
    store.SetInt(kWidthKey, p.w);
    store.SetInt(kHeightKey, p.h);
    if (p.positioned) {
        store.SetInt(kXKey, p.x);
        store.SetInt(kYKey, p.y);
    } else {
        store.DeleteKey(kXKey);
        store.DeleteKey(kYKey);
    }
    store.SetInt(kFullscreenKey, p.fullscreen ? 1 : 0);
    store.Save();
}

WindowPlace Fit(const std::optional<WindowPlace>& stored, const std::vector<ScreenArea>& screens, int smallestW,
                int smallestH) {
    const WindowPlace first = FirstRun(screens, smallestW, smallestH);
    if (!stored) return first;
    WindowPlace p = *stored;
    p.w = std::max(p.w, smallestW);
    p.h = std::max(p.h, smallestH);
    if (screens.empty()) return p;
    // The screen it was on, if that screen is still there.
    const ScreenArea* on = nullptr;
    if (p.positioned)
        for (const auto& s : screens)
            if (Inside(s, p.x + std::min(kGrabbable, p.w - 1), p.y + std::min(kGrabbable, p.h - 1)) &&
                Inside(s, p.x, p.y))
                on = &s;
    const ScreenArea& room = on ? *on : screens.front();
    if (p.w > room.w || p.h > room.h) {
        Log::Line("window: the stored size " + std::to_string(p.w) + " x " + std::to_string(p.h) +
                  " is larger than the screen (" + std::to_string(room.w) + " x " + std::to_string(room.h) +
                  "); opening at " + std::to_string(first.w) + " x " + std::to_string(first.h));
        p.w = first.w;
        p.h = first.h;
        p.positioned = false;
    }
    if (p.positioned && !on) {
        Log::Line("window: the screen it was left on is not there; opening on the first screen");
        p.positioned = false;
    }
    // What fits keeps its place, but not past the screen's edges.
    if (p.positioned) {
        p.x = std::clamp(p.x, room.x, room.x + room.w - p.w);
        p.y = std::clamp(p.y, room.y, room.y + room.h - p.h);
    }
    return p;
}

}  // namespace WindowPlaces
