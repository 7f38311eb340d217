#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

// Pictures by sprite name ("ui/coin" is assets/sprites/ui/coin.png), loaded
// on first use. A missing or unreadable picture gets a visible placeholder
// and one log line naming it; pictures unused for a while are released.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // no alpha channel: drawn without blending
        bool placeholder = false;
        bool clear = false;  // every pixel fully transparent: draws nothing
        bool resampled = false;  // a copy was made from it: unused, it goes whatever the room
        // Every pixel the same colour (a white or dimming square): drawn as a
        // filled rectangle of that colour, never stretched.
        bool uniform = false;
        uint32_t colour = 0;  // ARGB of a uniform picture
        mutable uint64_t lastUsed = 0;  // the renderer marks pictures still on screen
        // A rectangle of fully opaque pixels (software renderer only; empty
        // when there is none worth it): copied plainly, only the rest blended.
        int solidX = 0, solidY = 0, solidW = 0, solidH = 0;
    };
    TextureCache(SDL_Renderer* renderer, std::string spritesDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture, loaded (or reloaded) for drawing now.
    const Entry& Get(const std::string& name, uint64_t frame);
    // Its size and kind; the pixels may have been released (texture null)
    // while a resampled copy is what gets drawn.
    const Entry& Info(const std::string& name, uint64_t frame);
    // The picture resampled to w x h once, for renderers that scale slowly
    // (the software one), from the pixels already loaded when they are
    // there; null when it cannot be made.
    const Entry* GetScaled(const std::string& name, int w, int h, uint64_t frame);
    // A drawn copy made by the caller (a turned picture), kept and trimmed
    // like a resampled one; key must contain '@'. Takes the texture.
    const Entry& Put(const std::string& key, SDL_Texture* texture, int w, int h, uint64_t frame);
    // The entry under key, marked used; null when there is none.
    const Entry* Find(const std::string& key, uint64_t frame);
    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    // Releases pictures not drawn since frame - maxAge (their size is kept):
    // originals of resampled copies, and the others, the longest unused
    // first, until at most keepBytes stay loaded.
    void Trim(uint64_t frame, uint64_t maxAge, size_t keepBytes = 0);
    void Clear();
    void Dump() const;
    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }
    // How many times a picture file has been decoded (each load, and each
    // resampled copy that had no loaded pixels to start from).
    uint64_t decodes() const { return decodes_; }
    bool linear = true;  // smooth scaling
    bool nativeFormat = false;  // store pixels as the software renderer's ARGB8888
    class PicturesAhead* ahead = nullptr;  // pictures decoded before they were asked for

private:
    Entry Load(const std::string& name);
    std::string FileFor(const std::string& name) const;
    SDL_Texture* MakeTexture(struct SDL_Surface* s, bool smooth, Entry* solid = nullptr);
    struct SDL_Surface* Pixels(const std::string& name);  // a copy of the picture's loaded pixels, or decoded
    SDL_Renderer* renderer_;
    std::string dir_;
    std::unordered_map<std::string, Entry> entries_;
    size_t bytes_ = 0;
    uint64_t decodes_ = 0;
};
