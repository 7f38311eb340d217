#include "engine/backend/Window.hpp"

#include <cstdio>

#if BURGER_HAVE_SDL
#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "engine/backend/OldStyleTitle.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/TextRenderer.hpp"

namespace {

bool Offscreen(const char* driver) {
    return driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
}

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

// Starts SDL's video. The game reads no typed text, so libX11's compose
// table (the locale's Compose file, thousands of lines parsed when SDL opens
// the input method, about 10 ms) is not read: an empty one is named for the
// start only, unless the player names one, so that programs the game opens
// (the browser) still get the player's own.
bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    const bool own = std::getenv("XCOMPOSEFILE") != nullptr;
    if (!own) setenv("XCOMPOSEFILE", "/dev/null", 1);
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!own) unsetenv("XCOMPOSEFILE");
    return ok;
}

}  // namespace

std::string AssetsDir(const Engine& e) {
    std::string d = e.AssetPath("");
    while (!d.empty() && d.back() == '/') d.pop_back();
    return d;
}

bool DisplayAvailable() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool chosen = asked && *asked;
#if defined(__linux__)
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (!InitVideo()) return false;
    // SDL falls back to its off-screen driver without a word; that is no display
    // unless it was asked for.
    if (Offscreen(SDL_GetCurrentVideoDriver()) && !chosen) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

void ShowMessageBox(const char* title, const std::string& text, const std::string& assetsDir) {
    // SDL's own message box needs zenity, or X11's core fonts, which have no
    // Chinese: this one draws with the game's font.
    constexpr int kWidth = 760, kHeight = 320, kButtonW = 200, kButtonH = 70;
    if (!InitVideo()) {
        Log::Warning(std::string("window: cannot show a message: ") + SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SetOldStyleTitle(window, title);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        Log::Warning(std::string("window: cannot show a message: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    {
        std::string why;
        TextRenderer labels(renderer, FindLabelFonts(assetsDir + "/fonts/fonts.cfg", why));
        Text message, button;
        message.text = text;
        message.fontSize = 28;
        message.color = {0.25f, 0.12f, 0.05f, 1};
        button.text = N_("好");
        button.fontSize = 36;
        button.color = {1, 1, 1, 1};
        const SDL_Rect ok{(kWidth - kButtonW) / 2, kHeight - kButtonH - 28, kButtonW, kButtonH};
        auto place = [&](const Text& t, SDL_Rect box, uint64_t frame) {
            if (const TextRenderer::Block* b = labels.Get(t, box.w, box.h, frame)) {
                SDL_Rect at{box.x + (box.w - b->w) / 2, box.y + (box.h - b->h) / 2, b->w, b->h};
                SDL_RenderCopy(renderer, b->texture, nullptr, &at);
            }
        };
        uint64_t frame = 0;
        for (bool closed = false; !closed;) {
            SDL_SetRenderDrawColor(renderer, 255, 244, 222, 255);
            SDL_RenderClear(renderer);
            place(message, {40, 24, kWidth - 80, ok.y - 40}, ++frame);
            SDL_SetRenderDrawColor(renderer, 76, 160, 60, 255);
            SDL_RenderFillRect(renderer, &ok);
            place(button, ok, frame);
            SDL_RenderPresent(renderer);
            SDL_Event e;
            if (!SDL_WaitEventTimeout(&e, 500)) continue;
            do {
                if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                    closed = true;
                if (e.type == SDL_KEYDOWN &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                     e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    closed = true;
                SDL_Point p{e.button.x, e.button.y};
                if (e.type == SDL_MOUSEBUTTONUP && SDL_PointInRect(&p, &ok)) closed = true;
            } while (SDL_PollEvent(&e));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

DesktopWindow::DesktopWindow(const char* title) {
#if defined(__GLIBC__)
    // Pictures are decoded into large short-lived buffers: give them their own
    // mappings, returned at once, instead of growing the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!InitVideo()) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // A 16:9 window that fits the screen, shown once it has been placed.
    const WindowPlace first = WindowPlaces::Fit(std::nullopt, Screens(), kSmallestWindowWidth, kSmallestWindowHeight);
    windowed_ = first;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.w, first.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kSmallestWindowWidth, kSmallestWindowHeight);
    bool software = UseSoftwareRenderer();
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = software ? nullptr : SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

DesktopWindow::~DesktopWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Rect DesktopWindow::ToWindow(Rect r) const {
    Rect px = CurrentView(renderer_).ToOutput(r);
    float k = PixelsPerPoint(window_, renderer_);
    return {px.x / k, px.y / k, px.w / k, px.h / k};
}

Vec2 DesktopWindow::ToReference(float x, float y) const {
    float k = PixelsPerPoint(window_, renderer_);
    return CurrentView(renderer_).ToReference({x * k, y * k});
}

void DesktopWindow::ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

bool DesktopWindow::Fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::SetFullscreen(bool on) {
    if (!window_ || on == Fullscreen()) return;
    if (on) NoteWindowed();  // the window to come back to
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back to the window it was, also when it opened filling the screen: its
    // place is set again once the desktop has framed it anew (while it fills
    // the screen it has no frame, and a place set now would be off by it).
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        if (windowed_.positioned) Reposition();
    }
}

namespace {
// The desktop's frame around the window (its title bar on top), -1 while unknown.
void Frame(SDL_Window* w, int& top, int& left) {
    int bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) top = left = -1;
}
// How long after placing it the window is put back, should the desktop frame it meanwhile.
constexpr Uint32 kPlacingMs = 1500;
}  // namespace

void DesktopWindow::Reposition() {
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    Frame(window_, placedTop_, placedLeft_);
    placing_ = true;
    placingUntil_ = SDL_GetTicks() + kPlacingMs;
}

bool DesktopWindow::Placing() {
    if (!placing_ || !window_ || Fullscreen()) return false;
    int top = -1, left = -1;
    Frame(window_, top, left);
    // Framed since it was placed (SDL counts the frame in when it moves a
    // window, but learns of it only after the desktop has drawn it): again.
    if (top != placedTop_ || left != placedLeft_) Reposition();
    else if (SDL_TICKS_PASSED(SDL_GetTicks(), placingUntil_)) placing_ = false;
    return placing_;
}

std::vector<ScreenArea> DesktopWindow::Screens() {
    std::vector<ScreenArea> screens;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) screens.push_back({r.x, r.y, r.w, r.h});
    }
    return screens;
}

void DesktopWindow::ShowAt(const WindowPlace& place) {
    if (!window_) return;
    SDL_SetWindowSize(window_, place.w, place.h);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window_);
    windowed_ = place;
    windowed_.fullscreen = false;
    // Placed once shown, and again once the desktop has framed it: placed
    // before, it would creep down by the title bar's height on every run.
    if (place.positioned) Reposition();
    if (place.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::NoteWindowed() {
    if (!window_ || Fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) return;
    if (Placing()) return;  // still where it was put
    WindowPlace p;
    SDL_GetWindowSize(window_, &p.w, &p.h);
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    p.positioned = true;
    if (p.w > 0 && p.h > 0) windowed_ = p;
}

WindowPlace DesktopWindow::CurrentPlace() {
    NoteWindowed();
    WindowPlace p = windowed_;
    p.fullscreen = Fullscreen();
    return p;
}
std::string DesktopWindow::SetIcon(const std::string& pngPath) {
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) return std::string("cannot read the window icon ") + pngPath + ": " + IMG_GetError();
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return {};
}

void DesktopWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
    SetOldStyleTitle(window_, title);
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool DesktopWindow::Present(Renderer& draw, const Engine& engine) {
    draw.SetView(CurrentView(renderer_));
    draw.Draw(engine);
    const std::vector<SDL_Rect>& damage = draw.damage();
    if (damage.empty()) return false;
    if (software_) {
        // SDL's software renderer draws into the window's own pixels: only
        // the changed rectangles go to the screen.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, damage.data(), int(damage.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    return true;
}

std::string DesktopWindow::Screenshot(Renderer& draw, const Engine& engine, const std::string& path) {
    draw.SetView(CurrentView(renderer_));
    // Elsewhere than in software, what was shown is not kept to be read back.
    if (!software_) draw.Invalidate();
    draw.Draw(engine);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return SDL_GetError();
    std::string why;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
        why = SDL_GetError();
    if (why.empty()) why = SaveSurface(s, path);
    SDL_FreeSurface(s);
    if (software_) SDL_UpdateWindowSurface(window_);
    else SDL_RenderPresent(renderer_);
    return why;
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
void ShowErrorBox(const std::string&, const std::string&) {}
std::string ScreenshotHeadless(const std::string&) { return "this build has no drawing (SDL2 was not found)"; }

#endif
