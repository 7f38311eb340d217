/*
 * Finishes a painted canvas: softens it, shrinks it or writes it out as a PNG. Blur and Downscale
 * both average colours weighted by alpha and divide the weight out again, because the canvas
 * stores straight colours and clear pixels would otherwise darken the edges. Blur changes the
 * canvas in place, while Downscale returns a new one.
 */
#include "Canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace art {

void Canvas::Blur(int radius, int passes) {
    if (radius <= 0) return;
    std::vector<Col> tmp(px_.size());
    auto pass = [&](bool horizontal) {
        int n = horizontal ? w_ : h_, m = horizontal ? h_ : w_;
        for (int j = 0; j < m; ++j) {
            // One loop serves both directions: i runs along the blurred line and j picks the row
            // or column.
            auto at = [&](int i) -> Col& { return horizontal ? px_[size_t(j) * w_ + i] : px_[size_t(i) * w_ + j]; };
            auto out = [&](int i) -> Col& { return horizontal ? tmp[size_t(j) * w_ + i] : tmp[size_t(i) * w_ + j]; };
            // Premultiplied running sum with clamped edges.
            float sr = 0, sg = 0, sb = 0, sa = 0;
            auto add = [&](int i, float k) {
                const Col& c = at(std::clamp(i, 0, n - 1));
                sr += c.r * c.a * k, sg += c.g * c.a * k, sb += c.b * c.a * k, sa += c.a * k;
            };
            // Fills the window for pixel 0. With radius 2 that is -2 to 2, where -2 and -1 read
            // the edge pixel again.
            for (int i = -radius; i <= radius; ++i) add(i, 1);
            float inv = 1.f / (2 * radius + 1);
            for (int i = 0; i < n; ++i) {
                Col& o = out(i);
                o.a = sa * inv;
                if (sa > 0) o.r = sr / sa, o.g = sg / sa, o.b = sb / sa;
                // Slides the window one step, so the cost per pixel doesn't grow with the radius.
                // At i = 0 with radius 2, pixel 3 enters and -2 leaves.
                add(i + radius + 1, 1);
                add(i - radius, -1);
            }
        }
        // The next pass has to read this one's result; the old pixels become its scratch space.
        px_.swap(tmp);
    };
    for (int p = 0; p < passes; ++p) {
        pass(true);
        pass(false);
    }
}

Canvas Canvas::Downscale(int f) const {
    // Whole division: a remainder at the right or bottom edge is dropped, so 10 pixels by 4 give
    // 2.
    Canvas out(w_ / f, h_ / f);
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < f; ++dy)
                for (int dx = 0; dx < f; ++dx) {
                    const Col& c = At(x * f + dx, y * f + dy);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            Col& o = out.At(x, y);
            o.a = a / (f * f);
            if (a > 0) o.r = r / a, o.g = g / a, o.b = b / a;
        }
    return out;
}

bool Canvas::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* bytes = static_cast<uint8_t*>(s->pixels);
    bool opaque = true;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Col& c = At(x, y);
            // Rows are stepped by pitch, as a surface may pad them beyond w * 4 bytes.
            uint8_t* p = bytes + y * s->pitch + x * 4;
            auto q = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
            uint8_t a = q(c.a);
            // Fully transparent pixels get one colour so that they compress well.
            p[0] = a ? q(c.r) : 0;
            p[1] = a ? q(c.g) : 0;
            p[2] = a ? q(c.b) : 0;
            p[3] = a;
            if (a != 255) opaque = false;
        }
    int rc;
    if (opaque) {
        // Opaque pictures are stored without alpha: smaller files, and the
        // renderer can copy them without blending.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        rc = rgb ? IMG_SavePNG(rgb, path.c_str()) : -1;
        // SDL_FreeSurface accepts null, so a failed conversion needs no branch of its own.
        SDL_FreeSurface(rgb);
    } else {
        rc = IMG_SavePNG(s, path.c_str());
    }
    SDL_FreeSurface(s);
    return rc == 0;
}

}  // namespace art
