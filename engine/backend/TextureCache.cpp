#if BURGER_HAVE_SDL
#include "engine/backend/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Pictures.hpp"
#include "engine/Resources.hpp"
#include "engine/backend/PicturesAhead.hpp"

namespace {
constexpr int kBackdropPixels = 960 * 540;

SDL_Surface* Decode(const std::string& bytes, const std::string& name) {
    // The size is read from the header first: decoding is what takes the memory.
    if (std::string why = Pictures::Refusal(bytes); !why.empty()) {
        Log::Warning("picture \"" + name + "\" not decoded: " + why);
        return nullptr;
    }
    return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

// A shipped picture by its sprite name, or one that arrived at run time.
SDL_Surface* LoadSurface(const std::string& file, const std::string& name) {
    if (const std::string* bytes = Pictures::Find(name)) return Decode(*bytes, name);
    if (name.find("..") != std::string::npos) return nullptr;
    auto bytes = Resources::ReadFile(file);
    return bytes ? Decode(*bytes, name) : nullptr;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), dir_(std::move(spritesDir)) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Dump() const {
    for (auto& [k, e] : entries_)
        if (e.texture)
            Log::Line("  " + k + " " + std::to_string(e.w) + "x" + std::to_string(e.h) + " " +
                      std::to_string(e.lastUsed));
}

void TextureCache::Clear() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

std::string TextureCache::FileFor(const std::string& name) const {
    // A mounted bundle's picture of the same name is drawn in place of ours.
    if (Engine::Exists())
        for (auto it = Engine::Current().overlays().rbegin(); it != Engine::Current().overlays().rend(); ++it) {
            std::string file = *it + "/sprites/" + name + ".png";
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    return dir_ + "/" + name + ".png";
}

TextureCache::Entry TextureCache::Load(const std::string& name) {
    Entry e;
    std::string path = FileFor(name);
    SDL_Surface* s = ahead && !Pictures::Find(name) ? ahead->Take(path) : nullptr;
    if (!s) s = LoadSurface(path, name);
    ++decodes_;
    if (!s) {
        Log::Warning("missing picture \"" + name + "\" (" + path + "): drawn as a placeholder");
        // A magenta and black checker: impossible to miss, never mistaken for art.
        s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return e;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    ((x / 4 + y / 4) % 2) ? 0xffff00ffu : 0xff202020u;
        e.placeholder = true;
    }
    e.opaque = s->format->Amask == 0 && !s->format->palette;
    e.w = s->w;
    e.h = s->h;
    e.texture = MakeTexture(s, !e.placeholder, &e);
    SDL_FreeSurface(s);
    if (!e.texture) Log::Warning("picture \"" + name + "\" could not be made a texture: " + SDL_GetError());
    return e;
}

namespace {

constexpr int kMinSolidSide = 32;  // smaller ones save less than the extra copies cost

// The largest rectangle of fully opaque pixels through the picture's centre,
// searched among the rows' opaque runs around the centre column.
void FindSolid(const SDL_Surface* s, TextureCache::Entry& e) {
    e.solidX = e.solidY = e.solidW = e.solidH = 0;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < kMinSolidSide || s->h < kMinSolidSide) return;
    const int w = s->w, h = s->h, cx = w / 2, cy = h / 2;
    const size_t rows = size_t(h);
    std::vector<int> left(rows), right(rows);
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        int l = cx, r = cx;
        if ((row[cx] >> 24) == 255) {
            while (l > 0 && (row[l - 1] >> 24) == 255) --l;
            while (r < w && (row[r] >> 24) == 255) ++r;
        }
        left[size_t(y)] = l, right[size_t(y)] = r;
    }
    // Rows y0..cy upwards and cy+1..y1 downwards: the narrowest run bounds the rectangle.
    std::vector<int> downLeft(rows + 1), downRight(rows + 1);
    downLeft[size_t(cy) + 1] = 0, downRight[size_t(cy) + 1] = w;
    for (int y = cy + 1; y < h; ++y) {
        downLeft[size_t(y) + 1] = std::max(downLeft[size_t(y)], left[size_t(y)]);
        downRight[size_t(y) + 1] = std::min(downRight[size_t(y)], right[size_t(y)]);
    }
    int64_t best = 0;
    int upLeft = 0, upRight = w;
    for (int y0 = cy; y0 >= 0; --y0) {
        upLeft = std::max(upLeft, left[size_t(y0)]);
        upRight = std::min(upRight, right[size_t(y0)]);
        if (upRight - upLeft < kMinSolidSide) break;
        for (int y1 = cy + 1; y1 <= h; ++y1) {
            int l = std::max(upLeft, downLeft[size_t(y1)]), r = std::min(upRight, downRight[size_t(y1)]);
            if (r - l < kMinSolidSide) break;
            int64_t area = int64_t(r - l) * (y1 - y0);
            if (area > best && y1 - y0 >= kMinSolidSide)
                best = area, e.solidX = l, e.solidY = y0, e.solidW = r - l, e.solidH = y1 - y0;
        }
    }
}

// One colour in every pixel, for 32-bit pictures (ARGB, or RGB read as opaque).
bool Uniform(const SDL_Surface* s, uint32_t& colour) {
    const Uint32 f = s->format->format;
    if ((f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) || s->w <= 0 || s->h <= 0) return false;
    const Uint32 alpha = f == SDL_PIXELFORMAT_RGB888 ? 0xff000000u : 0;
    const Uint32 first = (*static_cast<const Uint32*>(s->pixels) | alpha);
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if ((row[x] | alpha) != first) return false;
    }
    colour = first;
    return true;
}

bool AllClear(const SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) return false;
    }
    return true;
}

}  // namespace

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* s, bool smooth, Entry* solid) {
    SDL_Surface* native = nullptr;
    // Same format as the target: plain copies, no conversion on every draw.
    // The software renderer draws onto XRGB8888: opaque pictures in that
    // format are plain row copies.
    Uint32 want = s->format->Amask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    if (nativeFormat && s->format->format != want) native = SDL_ConvertSurfaceFormat(s, want, 0);
    SDL_Surface* use = native ? native : s;
    if (solid && nativeFormat) {
        FindSolid(use, *solid);
        solid->clear = AllClear(use);
    }
    if (solid) solid->uniform = Uniform(use, solid->colour);
    SDL_Texture* t = nullptr;
    const Uint32 f = use->format->format;
    if (nativeFormat && (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888)) {
        // Streaming, so that its pixels can be read back: resampled copies
        // are made from them instead of decoding the file again.
        t = SDL_CreateTexture(renderer_, f, SDL_TEXTUREACCESS_STREAMING, use->w, use->h);
        if (t && SDL_UpdateTexture(t, nullptr, use->pixels, use->pitch) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    } else {
        t = SDL_CreateTextureFromSurface(renderer_, use);
    }
    SDL_FreeSurface(native);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, linear && smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const TextureCache::Entry* TextureCache::GetScaled(const std::string& name, int w, int h, uint64_t frame) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        // The loaded picture's own pixels when it is there (a streaming
        // texture), else the file decoded once more.
        SDL_Surface* src = nullptr;
        SDL_Texture* locked = nullptr;
        bool opaque = false;
        auto orig = entries_.find(name);
        if (orig != entries_.end() && orig->second.texture && !orig->second.placeholder) {
            Uint32 format = 0;
            int access = 0, tw = 0, th = 0, pitch = 0;
            void* pixels = nullptr;
            if (SDL_QueryTexture(orig->second.texture, &format, &access, &tw, &th) == 0 &&
                access == SDL_TEXTUREACCESS_STREAMING &&
                SDL_LockTexture(orig->second.texture, nullptr, &pixels, &pitch) == 0) {
                locked = orig->second.texture;
                src = SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, format);
                opaque = orig->second.opaque;
            }
        }
        if (!src) {
            SDL_Surface* s = LoadSurface(FileFor(name), name);
            ++decodes_;
            if (s) {
                opaque = s->format->Amask == 0 && !s->format->palette;
                src = SDL_ConvertSurfaceFormat(s, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
            }
        }
        SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format) : nullptr;
        if (dst) {
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
            if (SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0 ||
                SDL_BlitScaled(src, nullptr, dst, nullptr) == 0) {
                e.texture = MakeTexture(dst, true, &e);
                e.w = w;
                e.h = h;
                e.opaque = opaque;
            }
        }
        SDL_FreeSurface(dst);
        SDL_FreeSurface(src);
        if (locked) SDL_UnlockTexture(locked);
        if (!e.texture) return nullptr;
        it = entries_.emplace(key, e).first;
        bytes_ += size_t(w) * h * 4;
        // The original stays until a trim finds it unused (a picture whose
        // size is animated needs it for the next size), but for a backdrop
        // (as big as a quarter of the reference screen, not animated): the
        // copy is what gets drawn now.
        if (orig = entries_.find(name); orig != entries_.end()) {
            orig->second.resampled = true;
            if (orig->second.texture && !orig->second.placeholder &&
                int64_t(orig->second.w) * orig->second.h >= int64_t(kBackdropPixels)) {
                SDL_DestroyTexture(orig->second.texture);
                orig->second.texture = nullptr;
                bytes_ -= size_t(orig->second.w) * orig->second.h * 4;
            }
        }
    }
    it->second.lastUsed = frame;
    return &it->second;
}

const TextureCache::Entry& TextureCache::Put(const std::string& key, SDL_Texture* texture, int w, int h,
                                             uint64_t frame) {
    Entry& e = entries_[key];
    if (e.texture) {
        SDL_DestroyTexture(e.texture);
        bytes_ -= size_t(e.w) * e.h * 4;
    }
    e = Entry{};
    e.texture = texture;
    e.w = w;
    e.h = h;
    e.lastUsed = frame;
    bytes_ += size_t(w) * h * 4;
    return e;
}

const TextureCache::Entry* TextureCache::Find(const std::string& key, uint64_t frame) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.texture) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

const TextureCache::Entry& TextureCache::Info(const std::string& name, uint64_t frame) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    it = entries_.emplace(name, Load(name)).first;
    it->second.lastUsed = frame;
    bytes_ += size_t(it->second.w) * it->second.h * 4;
    return it->second;
}

const TextureCache::Entry& TextureCache::Get(const std::string& name, uint64_t frame) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        it = entries_.emplace(name, Load(name)).first;
        bytes_ += size_t(it->second.w) * it->second.h * 4;
    } else if (!it->second.texture && !it->second.placeholder) {
        it->second = Load(name);
        bytes_ += size_t(it->second.w) * it->second.h * 4;
    }
    it->second.lastUsed = frame;
    return it->second;
}

void TextureCache::Trim(uint64_t frame, uint64_t maxAge, size_t keepBytes) {
    // Pictures not drawn for maxAge go, the longest unused first, until what
    // stays loaded fits in keepBytes: a customer who comes back finds the
    // pictures still there.
    std::vector<std::pair<uint64_t, std::string>> unused;
    for (auto& [name, e] : entries_)
        // Placeholders stay, so that a missing picture is reported once.
        if (!e.placeholder && e.texture && e.lastUsed + maxAge < frame) unused.emplace_back(e.lastUsed, name);
    std::sort(unused.begin(), unused.end());
    for (auto& [used, name] : unused) {
        Entry& e = entries_[name];
        if (bytes_ <= keepBytes && !e.resampled) continue;
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        bytes_ -= size_t(e.w) * e.h * 4;
    }
    // Resampled copies go entirely; an original keeps its size known.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.texture && !it->second.placeholder && it->first.find('@') != std::string::npos)
            it = entries_.erase(it);
        else ++it;
    }
}
#endif
