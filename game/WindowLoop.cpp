#include "game/WindowLoop.hpp"

#if BURGER_HAVE_SDL
#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "channel/HostActivity.hpp"
#include "engine/EndingSignals.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "engine/WindowPlace.hpp"
#include "engine/backend/GameInput.hpp"
#include "engine/backend/MixerAudio.hpp"
#include "engine/backend/OpenInBackground.hpp"
#include "engine/backend/PicturesAhead.hpp"
#include "engine/backend/Pointer.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "engine/backend/Window.hpp"
#include "game/Driver.hpp"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// A still screen rests until input, or the next routine or delayed call, but
// never longer than this: what components count down in Update (a countdown
// label) is seen at least this often.
constexpr double kLongestRest = 0.25;
constexpr int kStillFramesBeforeRest = 2;
// The same picture as the desktop entry's icon (both painted by tools/art).
constexpr const char* kWindowIcon = "sprites/ui/app_icon.png";

// Driver lines arrive on a reader thread and are run on the main thread.
// Each line wakes a loop resting on a still screen.
struct DriverInput {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool eof = false;
    Uint32 wake = SDL_RegisterEvents(1);

    void Start() {
        std::thread([this] {
            std::string line;
            while (std::getline(std::cin, line)) {
                std::lock_guard<std::mutex> lock(mutex);
                lines.push_back(line);
                Wake();
            }
            std::lock_guard<std::mutex> lock(mutex);
            eof = true;
            Wake();
        }).detach();
    }
    void Wake() const {
        if (wake == Uint32(-1)) return;
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e);
    }
    bool Next(std::string& line, bool& ended) {
        std::lock_guard<std::mutex> lock(mutex);
        ended = eof && lines.empty();
        if (lines.empty()) return false;
        line = std::move(lines.front());
        lines.pop_front();
        return true;
    }
};

// Hands one window event to the engine.
void Deliver(const SDL_Event& ev, DesktopWindow& window, Engine& engine, Pointer& pointer, GameInput& keys,
             Renderer& draw) {
    // Keys and gamepads go through the game's bindings (GameInput).
    if (keys.Deliver(ev, engine)) return;
    switch (ev.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT) {
                Vec2 p = window.ToReference(float(ev.button.x), float(ev.button.y));
                pointer.Down(engine, p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION: {
            Vec2 p = window.ToReference(float(ev.motion.x), float(ev.motion.y));
            pointer.Move(engine, p.x, p.y);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT) {
                Vec2 p = window.ToReference(float(ev.button.x), float(ev.button.y));
                pointer.Up(engine, p.x, p.y);
            }
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            Vec2 p = window.ToReference(float(mx), float(my));
            float steps = ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
            pointer.Wheel(engine, p.x, p.y, steps);
            break;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.Pause(true);
            else if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine.Pause(false);
            // What the window showed may be gone: the next frame is drawn and shown whole.
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                ev.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                draw.Invalidate();
            if (ev.window.event == SDL_WINDOWEVENT_MOVED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window.NoteWindowed();
            break;
        case SDL_APP_WILLENTERBACKGROUND: engine.Pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.Pause(false); break;
        default: break;
    }
}

// The X server going away (a session's end, a crashed server) reaches the
// game as Xlib's fatal-error call, after which Xlib ends the process: the
// quit-time save runs first. SDL opens libX11 itself, so the call is found
// in the library already loaded.
Engine* displayOwner = nullptr;

int DisplayLost(void*) {
    if (Engine* engine = displayOwner) {
        displayOwner = nullptr;
        Log::Line("the game ends: the connection to the X server was lost; the quit-time save runs");
        if (!engine->quitRequested) engine->Quit();
        Store::Current().Save();
        Log::CloseFile();
    }
    // Not fflush(nullptr): the driver's reader may hold standard input's lock.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(1);
}

void SaveWhenTheDisplayGoes(Engine& engine) {
    displayOwner = &engine;
    void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;  // not on X (Wayland, offscreen)
    using Handler = int (*)(void*);
    if (auto set = reinterpret_cast<Handler (*)(Handler)>(::dlsym(x11, "XSetIOErrorHandler"))) set(&DisplayLost);
    ::dlclose(x11);  // SDL keeps it loaded
}

std::unique_ptr<PicturesAhead> decodingAhead;

}  // namespace

void DecodeAhead(const std::string& assetsDir) {
    decodingAhead.reset();
    if (assetsDir.empty()) return;
    IMG_Init(IMG_INIT_PNG);  // here, not on the worker: it is not safe from two threads
    decodingAhead = std::make_unique<PicturesAhead>(assetsDir);
}

int RunWindow(const EngineOptions& options, HostActivity& host, bool withDriver,
              std::chrono::steady_clock::time_point started) {
    // The first scene's pictures, decoding since before SDL started.
    std::unique_ptr<PicturesAhead> ahead = std::move(decodingAhead);
    DesktopWindow window(kGameTitle);
    if (!window.ok()) {
        std::fprintf(stderr, "%s\n", window.error().c_str());
        return 1;
    }
    HostActivity::SetCurrent(&host);
    {
        Engine engine(options);
        if (auto why = window.SetIcon(engine.AssetPath(kWindowIcon)); !why.empty()) Log::Warning(why);
        // Where the player left it, as far as it fits the screens there are now.
        const WindowPlace place = WindowPlaces::Fit(WindowPlaces::Read(Store::Current()), DesktopWindow::Screens(),
                                                    kSmallestWindowWidth, kSmallestWindowHeight);
        window.ShowAt(place);
        engine.inWindow = true;
        engine.fullscreen = window.Fullscreen();
        WindowPlace stored = window.CurrentPlace();
        // The sound device opens on a worker thread: the first frames never
        // wait for it, and the game is silent until it is there.
        std::unique_ptr<MixerAudio> audio;
        OpenInBackground<MixerAudio> sound([dir = engine.AssetPath("sounds")] {
            auto device = MixerAudio::Open(dir);
            SDL_TLSCleanup();  // SDL's own per-thread data, such as its error text
            return device;
        });
        Renderer draw(window.renderer(), AssetsDir(engine));
        draw.textures().ahead = ahead.get();  // null when nothing was decoded ahead
        // BURGER_DRAW_WHOLE=1 draws every frame whole (to compare, or should a
        // window manager lose what the game drew).
        if (const char* whole = std::getenv("BURGER_DRAW_WHOLE"); whole && *whole == '1') draw.changedOnly = false;
        Pointer pointer;
        GameInput keys;
        keys.fullscreen = [&engine, &window] { engine.fullscreenWanted = !window.Fullscreen(); };
        Driver driver;
        driver.toWindowPixels = [&window](Rect r) { return window.ToWindow(r); };
        driver.screenshot = [&](const std::string& path) { return window.Screenshot(draw, engine, path); };
        driver.click = [&](float x, float y) {
            pointer.Down(engine, x, y);
            pointer.Up(engine, x, y);
        };
        auto deliverPending = [&] {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) Deliver(ev, window, engine, pointer, keys, draw);
        };
        // The driver's keys and gamepad come as the window's own events.
        driver.key = [&](const KeyChord& chord) {
            SDL_Event ev{};
            ev.type = SDL_KEYDOWN;
            ev.key.state = SDL_PRESSED;
            ev.key.keysym.sym = SDL_GetKeyFromName(chord.key.c_str());
            ev.key.keysym.scancode = SDL_GetScancodeFromKey(ev.key.keysym.sym);
            ev.key.keysym.mod =
                Uint16((chord.ctrl ? KMOD_LCTRL : 0) | (chord.shift ? KMOD_LSHIFT : 0) | (chord.alt ? KMOD_LALT : 0));
            if (ev.key.keysym.sym == SDLK_UNKNOWN) return "SDL has no key \"" + chord.key + "\"";
            Deliver(ev, window, engine, pointer, keys, draw);
            ev.type = SDL_KEYUP;
            ev.key.state = SDL_RELEASED;
            Deliver(ev, window, engine, pointer, keys, draw);
            return std::string();
        };
        driver.pad = [&](std::string_view what) { return keys.Virtual(what, deliverPending); };
        DriverInput input;
        if (withDriver) input.Start();
        if (!engine.LoadScene(0)) Log::Warning("first scene did not load: " + engine.lastLoadError());

        SaveWhenTheDisplayGoes(engine);

        bool firstFrame = true, running = true;
        int sleepTimeout = 0;
        size_t urlsOpened = engine.openedUrls.size();
        auto next = std::chrono::steady_clock::now();
        double frameSeconds = kFrameSeconds;
        auto frameAt = next;
        int stillFrames = 0;
        uint64_t titleEpoch = 0;
        while (running && !engine.quitRequested) {
            if (engine.translator().epoch() != titleEpoch) {
                titleEpoch = engine.translator().epoch();
                window.SetTitle(engine.translator().Translate(kGameTitle));
            }
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) Deliver(ev, window, engine, pointer, keys, draw);
            if (const int signal = EndingSignals::Pending()) {
                Log::Line("the game ends on " + EndingSignals::Name(signal) + "; the quit-time save runs");
                engine.Quit();
            }
            if (withDriver) {
                std::string line;
                bool ended = false;
                while (!driver.finished() && input.Next(line, ended)) {
                    std::string reply = driver.Execute(line);
                    std::fwrite(reply.data(), 1, reply.size(), stdout);
                    std::fputc('\n', stdout);
                    std::fflush(stdout);
                }
                if (driver.finished() || ended) running = false;
            }
            if (engine.fullscreenWanted) {
                window.SetFullscreen(*engine.fullscreenWanted);
                engine.fullscreenWanted.reset();
            }
            engine.fullscreen = window.Fullscreen();
            window.Placing();
            if (!audio && sound.pending() && (audio = sound.Take())) AudioBackend::current = audio.get();
            if (audio) audio->Pump();
            frameAt = std::chrono::steady_clock::now();
            engine.Frame(frameSeconds);
            frameSeconds = kFrameSeconds;
            if (engine.sleepTimeout != sleepTimeout) {
                sleepTimeout = engine.sleepTimeout;
                if (sleepTimeout == -1) SDL_DisableScreenSaver();
                else SDL_EnableScreenSaver();
            }
            while (urlsOpened < engine.openedUrls.size()) {
                SDL_OpenURL(engine.openedUrls[urlsOpened++].c_str());
            }
            stillFrames = window.Present(draw, engine) ? 0 : stillFrames + 1;
            if (firstFrame) {
                firstFrame = false;
                draw.textures().ahead = nullptr;
                ahead.reset();  // what the first frame did not show
                auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                        .count();
                Log::Line("first frame drawn " + std::to_string(ms) + " ms after start");
                keys.Open();  // gamepads: after the first frame, which they would hold up
            }
            next += std::chrono::microseconds(int64_t(kFrameSeconds * 1e6));
            // Nothing moved: rest until input or the next thing the game has
            // scheduled, and let the game's time catch up by what went by.
            const bool busy = sound.pending() || (audio && audio->PumpPending());
            if (stillFrames >= kStillFramesBeforeRest && !busy && running && !engine.quitRequested) {
                const double rest = std::min(kLongestRest, engine.SecondsToNextWake());
                if (rest > kFrameSeconds) {
                    SDL_Event ev;
                    if (SDL_WaitEventTimeout(&ev, int(rest * 1000))) Deliver(ev, window, engine, pointer, keys, draw);
                    const auto to = std::chrono::steady_clock::now();
                    // The next frame covers the time since the last one.
                    frameSeconds = std::max(kFrameSeconds, std::chrono::duration<double>(to - frameAt).count());
                    next = to;
                    continue;
                }
            }
            auto now = std::chrono::steady_clock::now();
            if (next > now) std::this_thread::sleep_for(next - now);
            else next = now;  // running late: do not try to catch up
        }
        displayOwner = nullptr;
        pointer.Cancel();
        AudioBackend::current = nullptr;
        // The window's place is the player's setting: kept for the next run.
        if (const WindowPlace now = window.CurrentPlace(); now != stored) WindowPlaces::Write(Store::Current(), now);
    }
    HostActivity::SetCurrent(nullptr);
    return 0;
}

#else

#include <cstdio>

int RunWindow(const EngineOptions&, HostActivity&, bool, std::chrono::steady_clock::time_point) {
    std::fprintf(stderr, "this build has no window (SDL2 was not found)\n");
    return 1;
}

void DecodeAhead(const std::string&) {}

#endif
