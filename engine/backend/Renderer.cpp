#if BURGER_HAVE_SDL
#include "engine/backend/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Text.hpp"
#include "engine/backend/TextRenderer.hpp"
#include "engine/backend/TextureCache.hpp"

namespace {

constexpr float kPressedShade = 0.78f;
constexpr uint64_t kTrimEvery = 120;  // frames
constexpr uint64_t kPictureKeepFrames = 180;  // three seconds unseen...
// ...once more than this many screens' worth of pixels (of the output's size:
// pictures are kept at the size they are drawn) is loaded.
constexpr double kPictureKeepScreens = 4.5;
constexpr uint64_t kLabelKeepFrames = 180;
constexpr int kMaxParticles = 160;
constexpr uint64_t kSceneSettleFrames = 3;
constexpr float kPi = 3.14159265f;
constexpr int kTileSide = 256;  // of the one-colour tiles a dim is laid with

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

uint8_t U8(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Drawn as the picture's own pixels: no shade, no fade.
bool PlainTint(Color c) { return U8(c.r) == 255 && U8(c.g) == 255 && U8(c.b) == 255 && U8(c.a) == 255; }

Color Tint(Color c, const VisualNode& n) {
    c.a *= n.alpha;
    if (n.pressed) c.r *= kPressedShade, c.g *= kPressedShade, c.b *= kPressedShade;
    return c;
}

// Repeatable pseudo-random value in 0..1 for particle k.
float Hash(uint32_t k, uint32_t salt) {
    uint32_t h = k * 2654435761u ^ (salt * 2246822519u + 0x9e3779b9u);
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xffffff) / float(0x1000000);
}

// A picture copied pixel for pixel, blended: its fully opaque middle (when
// it has one) is a plain copy, only the strips around it are blended.
// Blending an opaque pixel gives that pixel, so the result is the same.
void CopyBlended(SDL_Renderer* target, SDL_Texture* tex, const TextureCache::Entry& e, const SDL_Rect& src,
                 const SDL_Rect& dst) {
    SDL_Rect solid{e.solidX, e.solidY, e.solidW, e.solidH}, inner;
    if (!SDL_IntersectRect(&solid, &src, &inner) || int64_t(inner.w) * inner.h * 2 < int64_t(src.w) * src.h) {
        SDL_RenderCopy(target, tex, &src, &dst);
        return;
    }
    const int dx = dst.x - src.x, dy = dst.y - src.y;
    auto copy = [&](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        SDL_Rect from{x, y, w, h}, to{x + dx, y + dy, w, h};
        SDL_RenderCopy(target, tex, &from, &to);
    };
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    copy(inner.x, inner.y, inner.w, inner.h);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    copy(src.x, src.y, src.w, inner.y - src.y);  // above
    copy(src.x, inner.y + inner.h, src.w, src.y + src.h - inner.y - inner.h);  // below
    copy(src.x, inner.y, inner.x - src.x, inner.h);  // left
    copy(inner.x + inner.w, inner.y, src.x + src.w - inner.x - inner.w, inner.h);  // right
}

}  // namespace

// Clearing costs as much as drawing a full-screen picture: skip it when the
// first thing drawn is an opaque picture over the whole drawing area.
bool Renderer::CoveredByFirstPicture(const std::vector<Item>& items) {
    if (items.empty() || items[0].kind != Kind::Image) return false;
    const VisualNode& n = nodes_[items[0].node];
    auto* img = static_cast<Image*>(items[0].component);
    if (n.clipped || n.pressed || n.alpha < 1 || img->color.a < 1 || img->sprite.empty() || img->preserveAspect ||
        (img->fillMethod != FillMethod::None && img->fillAmount() < 1))
        return false;
    // The bars around the reference screen are painted at the end of the frame.
    Rect b = n.Bounds(), screen = view_.ToOutput({0, 0, float(kReferenceWidth), float(kReferenceHeight)});
    if (std::abs(n.toScreen.b) > 1e-5f || std::abs(n.toScreen.c) > 1e-5f || b.x > screen.x + 0.5f ||
        b.y > screen.y + 0.5f || b.x + b.w < screen.x + screen.w - 0.5f || b.y + b.h < screen.y + screen.h - 0.5f)
        return false;
    return textures_->Info(img->sprite.name, frame_).opaque;
}

int Renderer::LayerRank(const std::string& layer) {
    static const char* const kLayers[] = {"Background", "Default", "Middle",    "Foreground", "Characters", "Player",
                                          "Front",      "UI",      "Particles", "Effects",    "Top"};
    for (int i = 0; i < int(std::size(kLayers)); ++i)
        if (layer == kLayers[i]) return i;
    return 1;  // unknown layers draw with Default
}

Renderer::Renderer(SDL_Renderer* target, const std::string& assetsDir)
    : target_(target), textures_(std::make_unique<TextureCache>(target, assetsDir + "/sprites")) {
    const char* stats = std::getenv("BURGER_DRAW_STATS");
    logDamage_ = stats && std::string(stats) == "3";
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    textures_->nativeFormat = software_;
    // In software, pictures shown still are resampled once, smoothly; what is
    // stretched anew each frame (a pop-up growing) is stretched the cheap way.
    textures_->linear = true;
    std::string why;
    LabelFonts font = FindLabelFonts(assetsDir + "/fonts/fonts.cfg", why);
    static bool told = false;
    if (font.main.empty() && !told) {
        Log::Warning("text: " + why + "; labels are not drawn");
        told = true;
    }
    text_ = std::make_unique<TextRenderer>(target, font);
}

Renderer::~Renderer() {
    for (auto& [c, t] : tiles_)
        if (t) SDL_DestroyTexture(t);
}

Renderer::View Renderer::Fit(int w, int h) {
    View v;
    v.scale = std::min(w / float(kReferenceWidth), h / float(kReferenceHeight));
    if (v.scale <= 0) v.scale = 1;
    v.x = std::round((w - kReferenceWidth * v.scale) / 2);
    v.y = std::round((h - kReferenceHeight * v.scale) / 2);
    return v;
}

void Renderer::Trim() {
    if (std::getenv("BURGER_DRAW_STATS"))
        Log::Line("draw: " + std::to_string(textures_->size()) + " pictures, " +
                  std::to_string(textures_->bytes() >> 20) + " MB; " + std::to_string(text_->size()) + " labels");
    if (std::getenv("BURGER_DRAW_STATS") && std::string(std::getenv("BURGER_DRAW_STATS")) == "2") textures_->Dump();
    KeepShownInCache();
    textures_->Trim(frame_, kPictureKeepFrames, size_t(kPictureKeepScreens * 4 * lastW_ * lastH_));
    text_->Trim(frame_, kLabelKeepFrames);
    for (auto it = scaleRequests_.begin(); it != scaleRequests_.end();)
        it = it->second.lastFrame + kTrimEvery < frame_ ? scaleRequests_.erase(it) : std::next(it);
}

void Renderer::SetClip(const VisualNode& n) {
    // Within the damage rectangle being drawn, and the item's scroll area.
    const bool partial = frameClip_.w > 0;
    if (!n.clipped) {
        if (clipOn_) SDL_RenderSetClipRect(target_, partial ? &frameClip_ : nullptr);
        clipOn_ = false;
        return;
    }
    if (clipOn_ && clip_.x == n.clip.x && clip_.y == n.clip.y && clip_.w == n.clip.w && clip_.h == n.clip.h) return;
    SDL_Rect r{int(std::floor(n.clip.x)), int(std::floor(n.clip.y)), int(std::ceil(n.clip.w)),
               int(std::ceil(n.clip.h))};
    if (partial) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&r, &frameClip_, &both)) both = {0, 0, 0, 0};
        r = both;
    }
    // An empty clip rectangle means "no clip" to SDL: keep a one-pixel one off screen instead.
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(target_, &r);
    clipOn_ = true;
    clip_ = n.clip;
}

bool Renderer::OpaqueBand(const Item& it, float& top, float& bottom) {
    if (it.kind != Kind::Image) return false;
    const VisualNode& n = nodes_[it.node];
    auto* img = static_cast<Image*>(it.component);
    if (n.clipped || n.alpha < 1 || img->color.a < 1 || img->sprite.empty() || img->preserveAspect ||
        (img->fillMethod != FillMethod::None && img->fillAmount() < 1) || std::abs(n.toScreen.b) > 1e-5f ||
        std::abs(n.toScreen.c) > 1e-5f)
        return false;
    Rect b = n.Bounds(), screen = view_.ToOutput({0, 0, float(kReferenceWidth), float(kReferenceHeight)});
    if (b.x > screen.x + 0.5f || b.x + b.w < screen.x + screen.w - 0.5f ||
        !textures_->Info(img->sprite.name, frame_).opaque)
        return false;
    top = b.y;
    bottom = b.y + b.h;
    return true;
}

// The background is drawn only where no later opaque picture as wide as
// the screen covers it (the dining room over the kitchen's upper half).
void Renderer::DrawBackground(const VisualNode& n, const Image& img, const std::vector<Item>& items) {
    Rect screen = view_.ToOutput({0, 0, float(kReferenceWidth), float(kReferenceHeight)});
    float top = screen.y, bottom = screen.y + screen.h;
    bool grew = true;
    while (grew) {
        grew = false;
        for (size_t i = 1; i < items.size(); ++i) {
            float t, b;
            if (!OpaqueBand(items[i], t, b)) continue;
            if (t <= top && b > top) top = b, grew = true;
            if (b >= bottom && t < bottom) bottom = t, grew = true;
        }
    }
    if (top >= bottom) return;
    if (top <= screen.y && bottom >= screen.y + screen.h) {
        DrawImage(n, img);
        return;
    }
    const TextureCache::Entry& e = textures_->Info(img.sprite.name, frame_);
    // Local y runs up: screen row y is local h * (1 - (y - Bounds.y) / Bounds.h).
    Rect b = n.Bounds();
    float v0 = (top - b.y) / b.h, v1 = (bottom - b.y) / b.h;
    ++stats_.images;
    Quad(n, e.texture, e.opaque, e.w, e.h, 0, n.h * (1 - v1), n.w, n.h * (1 - v0), 0, v0, 1, v1, Tint(img.color, n),
         &img.sprite.name);
}

void Renderer::Polygon(const VisualNode& n, SDL_Texture* tex, const std::vector<Vertex>& fan, Color tint) {
    if (fan.size() < 3) return;
    if (current_) current_->exact = false;  // triangles: kept whole under the damage, like a stretch
    std::vector<SDL_Vertex> v(fan.size());
    SDL_Color col{U8(tint.r), U8(tint.g), U8(tint.b), U8(tint.a)};
    for (size_t i = 0; i < fan.size(); ++i) {
        Vec2 p = n.toScreen.Apply(fan[i].local);
        v[i] = {{p.x, p.y}, col, {fan[i].uv.x, fan[i].uv.y}};
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < fan.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void Renderer::Quad(const VisualNode& n, SDL_Texture* tex, bool opaque, int tw, int th, float x0, float y0, float x1,
                    float y1, float u0, float v0, float u1, float v1, Color tint, const std::string* sprite) {
    if (tint.a <= 0.002f || x1 <= x0 || y1 <= y0) return;
    const Affine& m = n.toScreen;
    constexpr float eps = 1e-5f;
    if (sprite && std::abs(m.b) < eps && std::abs(m.c) < eps) {
        // A picture of one colour (the full-screen dim) is a filled
        // rectangle: stretching it costs as much as a full-screen copy.
        const TextureCache::Entry& e = textures_->Info(*sprite, frame_);
        if (e.uniform) {
            Vec2 p0 = m.Apply({x0, y1}), p1 = m.Apply({x1, y0});
            SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
            auto channel = [&](int shift, float k) { return U8(float((e.colour >> shift) & 255) / 255 * k); };
            const Uint8 a = channel(24, tint.a);
            if (a == 0) return;
            if (software_ && a < 255) {
                // SDL's software fill blends at a third of the speed of a copy at one alpha.
                const Uint32 rgb =
                    Uint32(channel(16, tint.r)) << 16 | Uint32(channel(8, tint.g)) << 8 | channel(0, tint.b);
                if (SDL_Texture* tile = Tile(rgb)) {
                    SDL_SetTextureAlphaMod(tile, a);
                    const int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
                    const int x1 = int(std::lround(dst.x + dst.w)), y1 = int(std::lround(dst.y + dst.h));
                    for (int y = y0; y < y1; y += kTileSide)
                        for (int x = x0; x < x1; x += kTileSide) {
                            SDL_Rect src{0, 0, std::min(kTileSide, x1 - x), std::min(kTileSide, y1 - y)};
                            SDL_Rect to{x, y, src.w, src.h};
                            if (Overlap(to, frameClip_.w > 0 ? frameClip_ : to))
                                SDL_RenderCopy(target_, tile, &src, &to);
                        }
                    return;
                }
            }
            SDL_SetRenderDrawBlendMode(target_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, channel(16, tint.r), channel(8, tint.g), channel(0, tint.b), a);
            SDL_RenderFillRectF(target_, &dst);
            return;
        }
    }
    bool copyPending = false;  // stretched now, copied once the size has held a frame
    if (software_ && sprite && std::abs(m.b) < 1e-5f && std::abs(m.c) < 1e-5f && m.a > 0 && m.d < 0) {
        // Resampling on every draw is what costs most in software: draw a
        // copy made at the size the picture keeps being shown at.
        int fw = int(std::lround((x1 - x0) * m.a / std::max(1e-4f, u1 - u0)));
        int fh = int(std::lround((y1 - y0) * -m.d / std::max(1e-4f, v1 - v0)));
        // Tiny pictures (plain colours) are cheap to stretch and costly to copy big.
        if ((std::abs(fw - tw) > 1 || std::abs(fh - th) > 1) && tw * th >= 32 * 32) {
            std::string key = *sprite + "@" + std::to_string(fw) + "x" + std::to_string(fh);
            ScaleRequest& r = scaleRequests_[key];
            r.streak = r.lastFrame + 1 >= frame_ ? r.streak + (r.lastFrame != frame_) : 1;
            r.lastFrame = frame_;
            copyPending = true;
            if (r.streak >= 2 || textures_->Has(key)) {
                if (const TextureCache::Entry* e = textures_->GetScaled(*sprite, fw, fh, frame_)) {
                    MarkUsed(e->lastUsed);
                    tex = e->texture;
                    tw = e->w;
                    th = e->h;
                    SDL_SetTextureColorMod(tex, U8(tint.r), U8(tint.g), U8(tint.b));
                    SDL_SetTextureAlphaMod(tex, U8(tint.a));
                    SDL_SetTextureBlendMode(tex, opaque && tint.a >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    Vec2 p0 = m.Apply({x0, y1});
                    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), 0, 0};
                    src.w = std::max(1, int(std::lround(u1 * tw)) - src.x);
                    src.h = std::max(1, int(std::lround(v1 * th)) - src.y);
                    SDL_Rect dst{int(std::lround(p0.x)), int(std::lround(p0.y)), src.w, src.h};
                    if (!opaque && PlainTint(tint)) CopyBlended(target_, tex, *e, src, dst);
                    else SDL_RenderCopy(target_, tex, &src, &dst);
                    return;
                }
            }
        }
    }
    if (sprite) {
        // Looked up again, so that the picture counts as drawn (a trim keeps
        // it) and comes back if its pixels were let go.
        const TextureCache::Entry& e = textures_->Get(*sprite, frame_);
        MarkUsed(e.lastUsed);
        tex = e.texture;
        if (!tex) return;
    }
    // What follows may stretch or turn: not the same pixels when cut by a clip.
    auto stretched = [&] {
        if (!current_) return;
        current_->exact = false;
        if (copyPending) current_->settled = false;
    };
    if (tex) {
        SDL_SetTextureColorMod(tex, U8(tint.r), U8(tint.g), U8(tint.b));
        SDL_SetTextureAlphaMod(tex, U8(tint.a));
        SDL_SetTextureBlendMode(tex, opaque && tint.a >= 0.999f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), 0, 0};
    src.w = std::max(1, int(std::lround(u1 * tw)) - src.x);
    src.h = std::max(1, int(std::lround(v1 * th)) - src.y);
    bool axisAligned = std::abs(m.b) < eps && std::abs(m.c) < eps;
    bool orthogonal = std::abs(m.a * m.c + m.b * m.d) < eps * (1 + std::abs(m.a) + std::abs(m.d));
    if (axisAligned || (orthogonal && tex)) {
        Vec2 center = m.Apply({(x0 + x1) / 2, (y0 + y1) / 2});
        float sw = (x1 - x0) * std::hypot(m.a, m.b), sh = (y1 - y0) * std::hypot(m.c, m.d);
        SDL_FRect dst{center.x - sw / 2, center.y - sh / 2, sw, sh};
        if (!tex) {
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, U8(tint.r), U8(tint.g), U8(tint.b), U8(tint.a));
            SDL_RenderFillRectF(target_, &dst);
            return;
        }
        // Local x maps along (a, b) on screen; with y down an unmirrored
        // picture has a negative determinant.
        double angle = axisAligned ? 0 : std::atan2(m.b, m.a) * 180 / kPi;
        int flip = 0;
        if (axisAligned) {
            if (m.a < 0) flip |= SDL_FLIP_HORIZONTAL;
            if (m.d > 0) flip |= SDL_FLIP_VERTICAL;
        } else if (m.Det() > 0) {
            flip |= SDL_FLIP_VERTICAL;
        }
        // Drawn pixel for pixel: see CopyBlended.
        if (angle == 0 && flip == 0 && sprite && !opaque && PlainTint(tint) && std::abs(sw - src.w) < 1e-3f &&
            std::abs(sh - src.h) < 1e-3f && std::abs(dst.x - std::round(dst.x)) < 1e-3f &&
            std::abs(dst.y - std::round(dst.y)) < 1e-3f) {
            const TextureCache::Entry& e = textures_->Info(*sprite, frame_);
            if (e.texture == tex) {
                SDL_Rect to{int(std::lround(dst.x)), int(std::lround(dst.y)), src.w, src.h};
                CopyBlended(target_, tex, e, src, to);
                return;
            }
        }
        if (angle != 0 && software_ && sprite) {
            if (const TextureCache::Entry* turned = Turned(n, *sprite, tex, src, sw, sh, angle, flip)) {
                SDL_SetTextureColorMod(turned->texture, U8(tint.r), U8(tint.g), U8(tint.b));
                SDL_SetTextureAlphaMod(turned->texture, U8(tint.a));
                SDL_SetTextureBlendMode(turned->texture, SDL_BLENDMODE_BLEND);
                SDL_Rect to{int(std::lround(center.x - turned->w / 2.f)), int(std::lround(center.y - turned->h / 2.f)),
                            turned->w, turned->h};
                SDL_RenderCopy(target_, turned->texture, nullptr, &to);
                MarkUsed(turned->lastUsed);
                return;
            }
        }
        // The software renderer takes whole pixels of the size (cut, not rounded).
        if (angle != 0 || flip != 0 || int(dst.w) != src.w || int(dst.h) != src.h) stretched();
        // A size that changes from frame to frame (a pop-up growing in) is
        // stretched the cheap way: it is drawn again, smoothly, once it holds.
        const bool quick = copyPending && software_;
        if (quick) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        if (angle == 0 && flip == 0) SDL_RenderCopyF(target_, tex, &src, &dst);
        else SDL_RenderCopyExF(target_, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
        if (quick) SDL_SetTextureScaleMode(tex, textures_->linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return;
    }
    stretched();
    Polygon(n, tex, {{{x0, y1}, {u0, v0}}, {{x1, y1}, {u1, v0}}, {{x1, y0}, {u1, v1}}, {{x0, y0}, {u0, v1}}}, tint);
}

SDL_Texture* Renderer::Tile(Uint32 rgb) {
    if (auto it = tiles_.find(rgb); it != tiles_.end()) return it->second;
    if (tiles_.size() >= 8) {
        for (auto& [c, t] : tiles_) SDL_DestroyTexture(t);
        tiles_.clear();
    }
    SDL_Texture* t = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kTileSide, kTileSide);
    if (t) {
        std::vector<Uint32> pixels(size_t(kTileSide) * kTileSide, rgb);
        SDL_UpdateTexture(t, nullptr, pixels.data(), kTileSide * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return tiles_[rgb] = t;
}

// Turning a picture costs a fresh resampling of every pixel in software:
// each angle (to a quarter of a degree) is turned once, into a picture of
// its own, and copied from then on.
const TextureCache::Entry* Renderer::Turned(const VisualNode& n, const std::string& sprite, SDL_Texture* tex,
                                            const SDL_Rect& src, float sw, float sh, double angle, int flip) {
    const long quarter = std::lround(angle * 4);
    const int iw = int(std::lround(sw)), ih = int(std::lround(sh));
    if (iw <= 0 || ih <= 0 || iw > 2048 || ih > 2048) return nullptr;
    char buf[128];
    std::snprintf(buf, sizeof buf, "@%dx%d@turn%ld@%d@%d,%d,%d,%d", iw, ih, quarter, flip, src.x, src.y, src.w, src.h);
    std::string key = sprite + buf;
    if (const TextureCache::Entry* e = textures_->Find(key, frame_)) return e;
    const double rad = double(quarter) / 4 * kPi / 180;
    const int w = int(std::ceil(std::abs(iw * std::cos(rad)) + std::abs(ih * std::sin(rad)))) + 2;
    const int h = int(std::ceil(std::abs(iw * std::sin(rad)) + std::abs(ih * std::cos(rad)))) + 2;
    SDL_Texture* t = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetRenderTarget(target_, t);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
    SDL_RenderClear(target_);
    // The picture's own pixels, alpha and all; the tint is applied when the copy is drawn.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_FRect dst{(w - iw) / 2.f, (h - ih) / 2.f, float(iw), float(ih)};
    SDL_RenderCopyExF(target_, tex, &src, &dst, double(quarter) / 4, nullptr, SDL_RendererFlip(flip));
    SDL_SetRenderTarget(target_, nullptr);
    // The target's own clip was set aside while drawing into the copy.
    SDL_RenderSetClipRect(target_, frameClip_.w > 0 ? &frameClip_ : nullptr);
    clipOn_ = false;
    SetClip(n);
    return &textures_->Put(key, t, w, h, frame_);
}

void Renderer::DrawImage(const VisualNode& n, const Image& img) {
    Color tint = Tint(img.color, n);
    if (tint.a <= 0.002f) return;
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    bool opaque = false;
    const std::string* name = nullptr;
    if (!img.sprite.empty()) {
        name = &img.sprite.name;
        const TextureCache::Entry& e = textures_->Info(img.sprite.name, frame_);
        if (e.w <= 0) return;
        // A transparent picture (a slot's "nothing here") blends to nothing.
        if (e.clear) {
            ++stats_.images;
            return;
        }
        tex = e.texture, tw = e.w, th = e.h, opaque = e.opaque;
    }
    float x0 = 0, y0 = 0, x1 = n.w, y1 = n.h;
    // The picture's own shape, known even while its pixels are let go for a resampled copy.
    if (img.preserveAspect && name && tw > 0 && th > 0) {
        float s = std::min(n.w / tw, n.h / th), w = tw * s, h = th * s;
        x0 = (n.w - w) / 2, y0 = (n.h - h) / 2, x1 = x0 + w, y1 = y0 + h;
    }
    float f = img.fillAmount();
    ++stats_.images;
    if (img.fillMethod == FillMethod::None || f >= 1) {
        Quad(n, tex, opaque, tw, th, x0, y0, x1, y1, 0, 0, 1, 1, tint, name);
        return;
    }
    if (f <= 0) return;
    float w = x1 - x0, h = y1 - y0;
    switch (img.fillMethod) {
        case FillMethod::Horizontal:
            if (img.fillOrigin == 1) Quad(n, tex, opaque, tw, th, x1 - w * f, y0, x1, y1, 1 - f, 0, 1, 1, tint, name);
            else Quad(n, tex, opaque, tw, th, x0, y0, x0 + w * f, y1, 0, 0, f, 1, tint, name);
            break;
        case FillMethod::Vertical:
            if (img.fillOrigin == 1) Quad(n, tex, opaque, tw, th, x0, y1 - h * f, x1, y1, 0, 0, 1, f, tint, name);
            else Quad(n, tex, opaque, tw, th, x0, y0, x1, y0 + h * f, 0, 1 - f, 1, 1, tint, name);
            break;
        default: {
            // Radial: a clockwise sector starting at the origin side (0 top,
            // 1 right, 2 bottom, 3 left), cut to the rectangle.
            float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = w / 2, hh = h / 2;
            float start = float(((img.fillOrigin % 4) + 4) % 4) * kPi / 2, end = start + f * 2 * kPi;
            auto boundary = [&](float a) -> Vertex {
                float dx = std::sin(a), dy = std::cos(a);
                float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f,
                                   std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
                Vec2 p{cx + dx * t, cy + dy * t};
                return {p, {(p.x - x0) / w, 1 - (p.y - y0) / h}};
            };
            float corner = std::atan2(hw, hh);
            std::vector<float> angles{start};
            for (int turn = 0; turn < 2; ++turn)
                for (float c : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
                    float a = c + turn * 2 * kPi;
                    if (a > start && a < end) angles.push_back(a);
                }
            angles.push_back(end);
            std::sort(angles.begin(), angles.end());
            std::vector<Vertex> fan{{{cx, cy}, {0.5f, 0.5f}}};
            for (float a : angles) fan.push_back(boundary(a));
            if (name) tex = textures_->Get(*name, frame_).texture;
            if (name && !tex) return;
            Polygon(n, tex, fan, tint);
        }
    }
}

void Renderer::DrawSpriteRenderer(const VisualNode& n, const SpriteRenderer& s) {
    if (s.sprite.empty()) return;
    Color tint = Tint(s.color, n);
    const TextureCache::Entry& e = textures_->Info(s.sprite.name, frame_);
    if (e.w <= 0) return;
    ++stats_.sprites;
    if (e.clear) return;  // blends to nothing
    Quad(n, e.texture, e.opaque, e.w, e.h, 0, 0, n.w, n.h, 0, 0, 1, 1, tint, &s.sprite.name);
}

Vec2 Renderer::TextBlockPlace(TextAlign alignment, float w, float h, float bw, float bh) {
    float x = 0, top = h;
    switch (alignment) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter: x = (w - bw) / 2; break;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight: x = w - bw; break;
        default: break;
    }
    switch (alignment) {
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight: top = (h + bh) / 2; break;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight: top = bh; break;
        default: break;
    }
    return {x, top};
}

// The label's block in the node's local space (x0, y0, x1, y1, y up).
std::array<float, 4> Renderer::LabelQuad(const VisualNode& n, const Text& t, const TextRenderer::Block& b) const {
    const float k = view_.scale;
    float bw = (b.w - 2 * b.pad) / k, bh = (b.h - 2 * b.pad) / k, pad = b.pad / k;
    const Vec2 place = TextBlockPlace(t.alignment, n.w, n.h, bw, bh);
    float x = place.x, top = place.y;
    // Whole pixels keep glyphs sharp when nothing is scaled.
    if (std::abs(n.toScreen.a - k) < 1e-4f && std::abs(n.toScreen.d + k) < 1e-4f) {
        Vec2 p = n.toScreen.Apply({x, top});
        x += (std::round(p.x) - p.x) / k;
        top -= (std::round(p.y) - p.y) / k;
    }
    return {x - pad, top - bh - pad, x + bw + pad, top + pad};
}

const TextRenderer::Block* Renderer::Label(const VisualNode& n, const Text& t) {
    if (n.alpha <= 0.002f || t.shown().empty()) return nullptr;
    // Rendered at the view's scale: one label pixel per output pixel.
    const float k = view_.scale;
    return text_->Get(t, int(std::lround(n.w * k)), int(std::lround(n.h * k)), frame_, k);
}

void Renderer::DrawText(const VisualNode& n, const Text& t) {
    const TextRenderer::Block* b = current_ && current_->label ? current_->label : Label(n, t);
    if (!b) return;
    MarkUsed(b->lastUsed);
    ++stats_.texts;
    const auto q = LabelQuad(n, t, *b);
    Color tint = Tint({1, 1, 1, 1}, n);
    Quad(n, b->texture, false, b->w, b->h, q[0], q[1], q[2], q[3], 0, 0, 1, 1, tint);
}

void Renderer::DrawParticles(const VisualNode& n, const ParticleSystem& p) {
    if (!p.isPlaying() || p.rate <= 0) return;
    Color tint = Tint(p.color, n);
    const TextureCache::Entry* tex = nullptr;
    const std::string& name = p.sprite.empty() ? std::string("ui/sparkle") : p.sprite.name;
    tex = &textures_->Get(name, frame_);
    MarkUsed(tex->lastUsed);
    float life = std::clamp(p.duration, 0.4f, 2.0f), t = p.playTime();
    float spread = std::max(60.f, std::max(n.w, n.h) * 0.6f);
    float size = std::clamp(std::min(n.w, n.h) * 0.3f, 14.f, 56.f);
    long kMax = long(std::floor(t * p.rate)), kMin = std::max(0L, long(std::floor((t - life) * p.rate)) + 1);
    kMin = std::max(kMin, kMax - kMaxParticles);
    for (long k = kMin; k <= kMax; ++k) {
        float born = k / p.rate;
        if (!p.loop && born > p.duration) break;
        float age = t - born;
        if (age < 0 || age >= life) continue;
        float u = age / life, ang = Hash(uint32_t(k), 1) * 2 * kPi,
              speed = (0.35f + 0.65f * Hash(uint32_t(k), 2)) * spread;
        float cx = n.w / 2 + std::cos(ang) * speed * u, cy = n.h / 2 + std::sin(ang) * speed * u;
        float s = size * (0.6f + 0.6f * Hash(uint32_t(k), 3)) * (1 - 0.5f * u);
        Color c = tint;
        c.a *= 1 - u;
        Quad(n, tex->texture, false, tex->w, tex->h, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, 0, 0, 1, 1, c);
        ++stats_.particles;
    }
}

namespace {

// FNV-1a over the values that make an item's pixels.
struct Look {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> Look& operator<<(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
        return *this;
    }
    Look& operator<<(const std::string& v) {
        *this << v.size();
        Bytes(v.data(), v.size());
        return *this;
    }
    Look& operator<<(const Color& c) { return *this << c.r << c.g << c.b << c.a; }
};

// Output pixels a rectangle may touch, with a pixel of margin for
// rounding and smooth scaling, within the output (and the clip).
SDL_Rect Box(Rect r, const VisualNode& n, int ow, int oh) {
    float x0 = std::floor(r.x) - 1, y0 = std::floor(r.y) - 1, x1 = std::ceil(r.x + r.w) + 1,
          y1 = std::ceil(r.y + r.h) + 1;
    if (n.clipped) {
        x0 = std::max(x0, std::floor(n.clip.x)), y0 = std::max(y0, std::floor(n.clip.y));
        x1 = std::min(x1, std::floor(n.clip.x) + std::ceil(n.clip.w));
        y1 = std::min(y1, std::floor(n.clip.y) + std::ceil(n.clip.h));
    }
    x0 = std::max(x0, 0.f), y0 = std::max(y0, 0.f), x1 = std::min(x1, float(ow)), y1 = std::min(y1, float(oh));
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

Rect QuadBounds(const Affine& m, float x0, float y0, float x1, float y1) {
    Vec2 p[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
    float ax = p[0].x, bx = p[0].x, ay = p[0].y, by = p[0].y;
    for (auto& q : p) ax = std::min(ax, q.x), bx = std::max(bx, q.x), ay = std::min(ay, q.y), by = std::max(by, q.y);
    return {ax, ay, bx - ax, by - ay};
}

}  // namespace

void Renderer::MarkUsed(const uint64_t& lastUsed) {
    const_cast<uint64_t&>(lastUsed) = frame_;  // a mutable member: the mark, not the picture
    if (current_ && current_->used.size() < 8) current_->used.push_back(&lastUsed);
}

// Pictures and labels still on screen but not drawn again lately count as
// drawn: a trim lets none of them go.
void Renderer::KeepShownInCache() {
    for (const Drawn& d : last_)
        for (const uint64_t* u : d.used) *const_cast<uint64_t*>(u) = frame_;
}

void Renderer::Measure(size_t index, const Item& it, Drawn& d) {
    const VisualNode& n = nodes_[it.node];
    d.component = it.component;
    Look look;
    look << int(it.kind) << n.toScreen.a << n.toScreen.b << n.toScreen.c << n.toScreen.d << n.toScreen.tx
         << n.toScreen.ty << n.w << n.h << n.alpha << n.pressed << n.clipped;
    if (n.clipped) look << n.clip.x << n.clip.y << n.clip.w << n.clip.h;
    // The first picture stands in for the clear when it covers the screen.
    look << (index == 0);
    Rect r = n.Bounds();
    bool shows = n.alpha > 0.002f;
    switch (it.kind) {
        case Kind::Image: {
            auto* img = static_cast<const Image*>(it.component);
            look << img->sprite.name << img->color << int(img->fillMethod) << img->fillAmount() << img->fillOrigin
                 << img->preserveAspect;
            // An unseen picture (a closed overlay at alpha 0) is not loaded for its size.
            if (!img->sprite.empty() && shows && img->color.a > 0.002f) {
                const TextureCache::Entry& e = textures_->Info(img->sprite.name, frame_);
                look << e.w << e.h << e.placeholder;
            }
            break;
        }
        case Kind::Sprite: {
            auto* sp = static_cast<const SpriteRenderer*>(it.component);
            look << sp->sprite.name << sp->color;
            break;
        }
        case Kind::Text: {
            auto* t = static_cast<const Text*>(it.component);
            look << t->shown() << t->fontSize << t->color << t->outline << t->outlineColor << t->bold
                 << int(t->alignment);
            d.label = Label(n, *t);
            if (d.label) {
                const auto q = LabelQuad(n, *t, *d.label);
                Rect b = QuadBounds(n.toScreen, q[0], q[1], q[2], q[3]);
                float x0 = std::min(r.x, b.x), y0 = std::min(r.y, b.y);
                r = {x0, y0, std::max(r.x + r.w, b.x + b.w) - x0, std::max(r.y + r.h, b.y + b.h) - y0};
            }
            shows = shows && d.label;
            break;
        }
        case Kind::Particles: {
            auto* p = static_cast<const ParticleSystem*>(it.component);
            shows = shows && p->isPlaying() && p->rate > 0;
            look << shows << p->color << p->sprite.name << (shows ? p->playTime() : 0.f);
            // Sparks fly out to the spread around the middle, at most a spark's size across.
            float reach = std::max(60.f, std::max(n.w, n.h) * 0.6f) + std::clamp(std::min(n.w, n.h) * 0.3f, 14.f, 56.f);
            float k = std::max(std::hypot(n.toScreen.a, n.toScreen.b), std::hypot(n.toScreen.c, n.toScreen.d));
            r = {r.x - reach * k, r.y - reach * k, r.w + 2 * reach * k, r.h + 2 * reach * k};
            break;
        }
    }
    look << shows;
    d.look = look.h;
    int ow = lastW_, oh = lastH_;
    d.box = shows ? Box(r, n, ow, oh) : SDL_Rect{0, 0, 0, 0};
}

// Adds a rectangle to the damage, merged with every one it overlaps: the
// rectangles stay apart, and a rectangle added whole lies in one of them.
void Renderer::AddDamage(SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i) {
            const SDL_Rect& d = damage_[i];
            SDL_Rect u = Union(d, r);
            // Close ones are drawn as one: fewer passes over the items.
            const int64_t waste = int64_t(u.w) * u.h - int64_t(d.w) * d.h - int64_t(r.w) * r.h;
            if (Overlap(d, r) || waste < 64 * 64) {
                r = u;
                damage_.erase(damage_.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    damage_.push_back(r);
}

void Renderer::FindDamage(int ow, int oh) {
    damage_.clear();
    const SDL_Rect all{0, 0, ow, oh};
    if (whole_) {
        damage_.push_back(all);
        return;
    }
    std::vector<char> seen(last_.size(), 0);
    size_t highest = 0;
    bool anyMatched = false;
    for (Drawn& d : drawn_) {
        auto found = lastIndex_.find(d.component);
        if (found == lastIndex_.end() || seen[found->second]) {
            AddDamage(d.box);
            continue;
        }
        const size_t at = found->second;
        seen[at] = 1;
        const Drawn& was = last_[at];
        d.exact = was.exact;
        d.settled = was.settled;
        const bool moved = was.box.x != d.box.x || was.box.y != d.box.y || was.box.w != d.box.w || was.box.h != d.box.h;
        // Drawn in another order: what it overlaps may now lie over it, or under.
        const bool reordered = anyMatched && at < highest;
        if (was.look != d.look || moved || !was.settled || reordered) {
            AddDamage(was.box);
            AddDamage(d.box);
            d.exact = true;
            d.settled = true;
        }
        highest = std::max(highest, at);
        anyMatched = true;
    }
    for (size_t i = 0; i < last_.size(); ++i)
        if (!seen[i]) AddDamage(last_[i].box);
    // A picture drawn stretched is drawn whole wherever it is drawn at all: a
    // stretch cut by the damage rectangle may take its pixels from a slightly
    // different place than the whole stretch does.
    for (bool grew = !damage_.empty(); grew;) {
        grew = false;
        for (const Drawn& d : drawn_) {
            if (d.exact || d.box.w <= 0) continue;
            bool touches = false, within = false;
            for (const SDL_Rect& r : damage_) {
                touches = touches || Overlap(d.box, r);
                within = within || Inside(d.box, r);
            }
            if (touches && !within) {
                AddDamage(d.box);
                grew = true;
            }
        }
    }
    // Most of the screen changed: once over it all costs less than many pieces.
    int64_t area = 0;
    for (const SDL_Rect& r : damage_) area += int64_t(r.w) * r.h;
    if (damage_.size() > 24 || area * 10 > int64_t(ow) * oh * 9) damage_.assign(1, all);
}

void Renderer::Draw(const Engine& engine) {
    ++frame_;
    stats_ = {};
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(target_, &ow, &oh);
    // A new scene: once its first frames are drawn, let go of what only the
    // previous one showed.
    if (engine.sceneName() != sceneName_) {
        sceneName_ = engine.sceneName();
        trimAt_ = frame_ + kSceneSettleFrames;
    }
    if (frame_ == trimAt_) {
        KeepShownInCache();
        textures_->Trim(frame_, kSceneSettleFrames);
        text_->Trim(frame_, kSceneSettleFrames);
    }
    if (!changedOnly || ow != lastW_ || oh != lastH_ || view_.scale != lastView_.scale || view_.x != lastView_.x ||
        view_.y != lastView_.y || engine.overlays().size() != lastOverlays_)
        whole_ = true;
    lastW_ = ow, lastH_ = oh, lastView_ = view_, lastOverlays_ = engine.overlays().size();
    WalkScene(engine, nodes_);
    Affine view{view_.scale, 0, 0, view_.scale, view_.x, view_.y};
    for (VisualNode& n : nodes_) {
        n.toScreen = view * n.toScreen;
        if (n.clipped) n.clip = view_.ToOutput(n.clip);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    clipOn_ = false;
    std::vector<Item>& items = items_;
    items.clear();
    for (size_t i = 0; i < nodes_.size(); ++i)
        for (auto& c : nodes_[i].object->components()) {
            Component* comp = c.get();
            if (!comp->enabled) continue;
            if (dynamic_cast<Image*>(comp)) items.push_back({i, comp, Kind::Image});
            else if (dynamic_cast<Text*>(comp)) items.push_back({i, comp, Kind::Text});
            else if (auto* s = dynamic_cast<SpriteRenderer*>(comp))
                items.push_back({i, comp, Kind::Sprite, LayerRank(s->sortingLayerName), s->sortingOrder});
            else if (auto* p = dynamic_cast<ParticleSystem*>(comp))
                items.push_back({i, comp, Kind::Particles, LayerRank(p->sortingLayerName), p->sortingOrder});
        }
    // Sort each stretch of layered pictures among themselves.
    for (size_t i = 0; i < items.size();) {
        size_t j = i;
        while (j < items.size() && (items[j].kind == Kind::Sprite || items[j].kind == Kind::Particles)) ++j;
        if (j > i + 1)
            std::stable_sort(items.begin() + long(i), items.begin() + long(j), [](const Item& a, const Item& b) {
                return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
            });
        i = j == i ? i + 1 : j;
    }
    drawn_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        drawn_[i] = Drawn{};
        Measure(i, items[i], drawn_[i]);
    }
    FindDamage(ow, oh);
    whole_ = false;
    // Only a software output keeps its pixels from frame to frame for
    // certain: elsewhere a frame with any change is drawn whole (and one
    // without is still not drawn at all).
    if (!software_ && !damage_.empty()) damage_.assign(1, SDL_Rect{0, 0, ow, oh});
    // What is not drawn again keeps what it used.
    for (Drawn& d : drawn_) {
        bool drawn = false;
        for (const SDL_Rect& r : damage_) drawn = drawn || Overlap(d.box, r);
        if (drawn) continue;
        if (auto found = lastIndex_.find(d.component); found != lastIndex_.end())
            d.used = std::move(last_[found->second].used);
    }
    if (logDamage_ && !damage_.empty()) {
        std::string line = "draw: frame " + std::to_string(frame_) + " redraws";
        for (const SDL_Rect& r : damage_)
            line += " " + std::to_string(r.w) + "x" + std::to_string(r.h) + "+" + std::to_string(r.x) + "+" +
                std::to_string(r.y);
        Log::Line(line);
    }
    const bool covered = !damage_.empty() && CoveredByFirstPicture(items);
    for (const SDL_Rect& area : damage_) {
        frameClip_ = area;
        SDL_RenderSetClipRect(target_, &area);
        clipOn_ = false;
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        if (!covered) SDL_RenderFillRect(target_, &area);
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            const VisualNode& n = nodes_[it.node];
            if (n.alpha <= 0.002f || !Overlap(drawn_[i].box, area)) continue;
            current_ = &drawn_[i];
            SetClip(n);
            if (i == 0 && covered) {
                DrawBackground(n, *static_cast<Image*>(it.component), items);
                continue;
            }
            switch (it.kind) {
                case Kind::Image: DrawImage(n, *static_cast<Image*>(it.component)); break;
                case Kind::Text: DrawText(n, *static_cast<Text*>(it.component)); break;
                case Kind::Sprite: DrawSpriteRenderer(n, *static_cast<SpriteRenderer*>(it.component)); break;
                case Kind::Particles: DrawParticles(n, *static_cast<ParticleSystem*>(it.component)); break;
            }
        }
        current_ = nullptr;
        SDL_RenderSetClipRect(target_, &area);
        clipOn_ = false;
        // Anything drawn past the reference screen's edges goes under the bars.
        Rect screen = view_.ToOutput({0, 0, float(kReferenceWidth), float(kReferenceHeight)});
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        if (screen.x >= 1 || screen.y >= 1) {
            SDL_FRect bars[4] = {{0, 0, float(ow), screen.y},
                                 {0, screen.y + screen.h, float(ow), oh - screen.y - screen.h},
                                 {0, 0, screen.x, float(oh)},
                                 {screen.x + screen.w, 0, ow - screen.x - screen.w, float(oh)}};
            for (auto& b : bars)
                if (b.w > 0 && b.h > 0) SDL_RenderFillRectF(target_, &b);
        }
    }
    frameClip_ = {0, 0, 0, 0};
    SDL_RenderSetClipRect(target_, nullptr);
    clipOn_ = false;
    last_.swap(drawn_);
    lastIndex_.clear();
    for (size_t i = 0; i < last_.size(); ++i) lastIndex_.emplace(last_[i].component, i);
    if (frame_ % kTrimEvery == 0) Trim();
}
#endif
