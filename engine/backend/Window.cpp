#include "engine/backend/Window.hpp"

#include <cstdio>

#if BURGER_HAVE_SDL
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "channel/DesktopHost.hpp"
#include "engine/Log.hpp"
#include "engine/backend/MixerAudio.hpp"
#include "engine/backend/Pointer.hpp"
#include "engine/backend/Renderer.hpp"
#include "game/Driver.hpp"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();
constexpr double kFrameSeconds = 1.0 / 60;
constexpr const char* kTitle = "汉堡大师";  // plain UTF-8: SDL takes char, not char8_t

std::string AssetsDir(const Engine& e) {
    std::string d = e.AssetPath("");
    while (!d.empty() && d.back() == '/') d.pop_back();
    return d;
}

bool Offscreen(const char* driver) { return driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")); }

// Driver lines arrive on a reader thread and are run on the main thread.
struct DriverInput {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool eof = false;

    void Start() {
        std::thread([this] {
            std::string line;
            while (std::getline(std::cin, line)) {
                std::lock_guard<std::mutex> lock(mutex);
                lines.push_back(line);
            }
            std::lock_guard<std::mutex> lock(mutex);
            eof = true;
        }).detach();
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

std::string SaveSurface(SDL_Surface* s, const std::string& path) {
    if (path.empty()) return "screenshot needs a file path";
    if (IMG_SavePNG(s, path.c_str()) != 0) return std::string("cannot write ") + path + ": " + IMG_GetError();
    return {};
}

// Window coordinates (what mouse events and xdotool use) are points; the
// drawing happens in output pixels, more of them on a high-density screen.
float PixelsPerPoint(SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return ww > 0 ? float(ow) / float(ww) : 1.f;
}

Renderer::View CurrentView(SDL_Renderer* renderer) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return Renderer::Fit(ow, oh);
}

Rect ToWindow(SDL_Window* window, SDL_Renderer* renderer, Rect r) {
    Rect px = CurrentView(renderer).ToOutput(r);
    float k = PixelsPerPoint(window, renderer);
    return {px.x / k, px.y / k, px.w / k, px.h / k};
}

Vec2 ToReference(SDL_Window* window, SDL_Renderer* renderer, float x, float y) {
    float k = PixelsPerPoint(window, renderer);
    return CurrentView(renderer).ToReference({x * k, y * k});
}

// Without a graphics device, OpenGL is Mesa's software rasteriser: tens of
// megabytes of LLVM for nothing SDL's own software renderer cannot do.
// BURGER_RENDERER=software or accelerated decides by hand.
bool UseSoftwareRenderer() {
    const char* want = std::getenv("BURGER_RENDERER");
    if (want && !std::strcmp(want, "software")) return true;
    if (want && !std::strcmp(want, "accelerated")) return false;
#if defined(__linux__)
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
}

void ToggleFullscreen(SDL_Window* window) {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

bool DisplayAvailable() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool chosen = asked && *asked;
#if defined(__linux__)
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back to its off-screen driver without a word; that is no display
    // unless it was asked for.
    if (Offscreen(SDL_GetCurrentVideoDriver()) && !chosen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

int RunWindow(const EngineOptions& options, bool withDriver) {
#if defined(__GLIBC__)
    // Pictures are decoded into large short-lived buffers: give them their own
    // mappings, returned at once, instead of growing the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // A 16:9 window that fits the screen.
    int ww = 1280, wh = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
        while (ww > 640 && (ww > usable.w * 0.9 || wh > usable.h * 0.9)) ww -= 160, wh -= 90;
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    bool software = UseSoftwareRenderer();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }

    DesktopHost host(DesktopHost::LoadSettings(DesktopHost::DefaultSettingsPath()));
    HostActivity::SetCurrent(&host);
    int rc = 0;
    {
        Engine engine(options);
        std::unique_ptr<MixerAudio> audio = MixerAudio::Open(engine.AssetPath("sounds"));
        AudioBackend::current = audio.get();
        Renderer draw(renderer, AssetsDir(engine));
        Pointer pointer;
        Driver driver;
        driver.toWindowPixels = [window, renderer](Rect r) { return ToWindow(window, renderer, r); };
        driver.screenshot = [&](const std::string& path) -> std::string {
            draw.SetView(CurrentView(renderer));
            draw.Draw(engine);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer, &w, &h);
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!s) return SDL_GetError();
            std::string why;
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) why = SDL_GetError();
            if (why.empty()) why = SaveSurface(s, path);
            SDL_FreeSurface(s);
            SDL_RenderPresent(renderer);
            return why;
        };
        driver.click = [&](float x, float y) {
            pointer.Down(engine, x, y);
            pointer.Up(engine, x, y);
        };
        DriverInput input;
        if (withDriver) input.Start();
        if (!engine.LoadScene(0)) Log::Line("first scene did not load: " + engine.lastLoadError());

        bool firstFrame = true, running = true;
        int sleepTimeout = 0;
        size_t urlsOpened = engine.openedUrls.size();
        auto next = std::chrono::steady_clock::now();
        while (running && !engine.quitRequested) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                case SDL_QUIT: engine.Quit(); break;
                case SDL_KEYDOWN:
                    if (ev.key.repeat) break;
                    if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) engine.backKeyDown = true;
                    else if (ev.key.keysym.sym == SDLK_F11 || (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))
                        ToggleFullscreen(window);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (ev.button.button == SDL_BUTTON_LEFT) {
                        Vec2 p = ToReference(window, renderer, float(ev.button.x), float(ev.button.y));
                        pointer.Down(engine, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEMOTION: {
                    Vec2 p = ToReference(window, renderer, float(ev.motion.x), float(ev.motion.y));
                    pointer.Move(engine, p.x, p.y);
                    break;
                }
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.button == SDL_BUTTON_LEFT) {
                        Vec2 p = ToReference(window, renderer, float(ev.button.x), float(ev.button.y));
                        pointer.Up(engine, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEWHEEL: {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    Vec2 p = ToReference(window, renderer, float(mx), float(my));
                    float steps = ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
                    pointer.Wheel(engine, p.x, p.y, steps);
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.Pause(true);
                    else if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine.Pause(false);
                    break;
                case SDL_APP_WILLENTERBACKGROUND: engine.Pause(true); break;
                case SDL_APP_DIDENTERFOREGROUND: engine.Pause(false); break;
                default: break;
                }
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
            if (audio) audio->Pump();
            engine.Frame(kFrameSeconds);
            if (engine.sleepTimeout != sleepTimeout) {
                sleepTimeout = engine.sleepTimeout;
                if (sleepTimeout == -1) SDL_DisableScreenSaver();
                else SDL_EnableScreenSaver();
            }
            while (urlsOpened < engine.openedUrls.size()) {
                const std::string& url = engine.openedUrls[urlsOpened++];
                Log::Line("opening " + url);
                SDL_OpenURL(url.c_str());
            }
            draw.SetView(CurrentView(renderer));
            draw.Draw(engine);
            SDL_RenderPresent(renderer);
            if (firstFrame) {
                firstFrame = false;
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count();
                Log::Line("first frame drawn " + std::to_string(ms) + " ms after start");
            }
            next += std::chrono::microseconds(int64_t(kFrameSeconds * 1e6));
            auto now = std::chrono::steady_clock::now();
            if (next > now) std::this_thread::sleep_for(next - now);
            else next = now;  // running late: do not try to catch up
        }
        pointer.Cancel();
        AudioBackend::current = nullptr;
    }
    HostActivity::SetCurrent(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return rc;
}

std::string ScreenshotHeadless(const std::string& path) {
    if (!Engine::Exists()) return "no game is running";
    // Made on first use and kept: later screenshots reuse the loaded pictures.
    struct Offscreen {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<Renderer> draw;
        std::string assets;
    };
    static Offscreen off;
    if (!off.surface) {
        off.surface = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_RGB888);
        if (!off.surface) return std::string("no drawing surface: ") + SDL_GetError();
        off.renderer = SDL_CreateSoftwareRenderer(off.surface);
        if (!off.renderer) return std::string("no software renderer: ") + SDL_GetError();
    }
    std::string assets = AssetsDir(Engine::Current());
    if (!off.draw || off.assets != assets) {
        off.draw = std::make_unique<Renderer>(off.renderer, assets);
        off.assets = assets;
    }
    off.draw->Draw(Engine::Current());
    SDL_RenderPresent(off.renderer);
    return SaveSurface(off.surface, path);
}

#else

bool DisplayAvailable() { return false; }
int RunWindow(const EngineOptions&, bool) {
    std::fprintf(stderr, "this build has no window (SDL2 was not found)\n");
    return 1;
}
std::string ScreenshotHeadless(const std::string&) { return "this build has no drawing (SDL2 was not found)"; }

#endif
