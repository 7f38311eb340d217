/*
 * A Renderer set up with the engine's asset folder paints into a plain memory surface, which tests
 * then read back as colours. Draw has to run before At or Count, since both look straight at the
 * surface and see what the last frame left there. Near compares such a colour with an expected one
 * channel by channel, leaving alpha out.
 */
#pragma once

// Draws the engine's scene with the software renderer on an off-screen
// 1920 x 1080 surface, as the headless screenshot does, and reads pixels.

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/Engine.hpp"
#include "engine/Math.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Renderer> draw;

    explicit Offscreen(const Engine& e) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        std::string assets = e.AssetPath("");
        assets.pop_back();
        draw = std::make_unique<Renderer>(renderer, assets);
    }
    ~Offscreen() {
        // The Renderer holds the SDL renderer, which in turn draws on the surface, so they go in
        // that order.
        draw.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Draw(const Engine& e) {
        draw->Draw(e);
        SDL_RenderPresent(renderer);
    }
    SDL_Color At(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
    // Pixels of a screen rectangle for which the test holds.
    int Count(Rect r, const std::function<bool(SDL_Color)>& test) const {
        int n = 0;
        // Edges are cut to whole pixels and the far one is left out: x = 10.6 with w = 5 covers
        // columns 10 to 14.
        for (int y = std::max(0, int(r.y)); y < std::min(kReferenceHeight, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(kReferenceWidth, int(r.x + r.w)); ++x)
                if (test(At(x, y))) ++n;
        return n;
    }
};

inline bool Near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
