#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Text.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "engine/backend/TextRenderer.hpp"
#include "engine/backend/TextureCache.hpp"

struct SDL_Renderer;
struct SDL_Texture;
class Engine;
class Component;
class Image;
class Text;
class SpriteRenderer;
class ParticleSystem;

// Draws the engine's active object tree onto an SDL renderer: the 1920 x
// 1080 reference screen scaled into the output (a window, or an off-screen
// surface of the reference size), with black bars where the shapes differ.
// Drawing happens in output pixels: pictures resampled for the view, labels
// rendered at the view's scale, so that small windows stay sharp and cheap.
//
// Order: hierarchy order, later siblings on top. Sprite renderers and
// particle effects that follow one another in that order are drawn among
// themselves by sorting layer, then order in the layer; the layers rank
// Background, Default, then the rest by the names below. Images and labels
// are drawn where they stand in the hierarchy.
class Renderer {
public:
    Renderer(SDL_Renderer* target, const std::string& assetsDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the reference screen lies on the output, in output pixels:
    // a uniform scale and an offset (letterboxing).
    struct View {
        float scale = 1, x = 0, y = 0;
        Vec2 ToReference(Vec2 output) const { return {(output.x - x) / scale, (output.y - y) / scale}; }
        Rect ToOutput(Rect r) const { return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale}; }
    };
    // The view that fits the reference screen into an output of this size.
    static View Fit(int outputW, int outputH);
    void SetView(View v) { view_ = v; }
    const View& view() const { return view_; }

    // Draws one frame at the current view; the caller presents. Where the
    // output keeps its pixels from frame to frame (the software renderer),
    // only what changed since the last frame is drawn again: damage() lists
    // the rectangles drawn (output pixels), empty when nothing changed. The
    // pixels are the same as those of a whole frame drawn afresh.
    void Draw(const Engine& engine);
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // The next frame is drawn whole (the output lost its pixels: a window
    // uncovered or resized). Also when changedOnly is false.
    void Invalidate() { whole_ = true; }
    bool changedOnly = true;
    // Frees pictures and label textures that have not been drawn for a while.
    // BURGER_DRAW_STATS=1 logs what stays loaded each time; =2 lists it; =3
    // logs the rectangles each frame draws again.
    void Trim();

    struct Stats {
        int images = 0, texts = 0, sprites = 0, particles = 0;
    };
    const Stats& lastFrame() const { return stats_; }
    TextureCache& textures() { return *textures_; }
    TextRenderer& text() { return *text_; }
    const std::vector<VisualNode>& nodes() const { return nodes_; }
    static int LayerRank(const std::string& layer);
    // Where a label's block of text (bw x bh, without its padding) stands in
    // its rectangle (w x h) by the label's alignment: the block's left edge
    // and its top, measured up from the rectangle's bottom.
    static Vec2 TextBlockPlace(TextAlign alignment, float w, float h, float bw, float bh);

private:
    enum class Kind { Image, Text, Sprite, Particles };
    struct Item {
        size_t node;
        Component* component;
        Kind kind;
        int layer = 0, order = 0;
    };
    bool CoveredByFirstPicture(const std::vector<Item>& items);
    bool OpaqueBand(const Item& it, float& top, float& bottom);
    void DrawBackground(const VisualNode& n, const Image& img, const std::vector<Item>& items);
    struct Vertex {
        Vec2 local;  // in the node's local space
        Vec2 uv;  // 0..1, v down the picture
    };
    void DrawImage(const VisualNode& n, const Image& img);
    void DrawSpriteRenderer(const VisualNode& n, const SpriteRenderer& s);
    void DrawText(const VisualNode& n, const Text& t);
    const TextRenderer::Block* Label(const VisualNode& n, const Text& t);
    std::array<float, 4> LabelQuad(const VisualNode& n, const Text& t, const TextRenderer::Block& b) const;
    void DrawParticles(const VisualNode& n, const ParticleSystem& p);
    // A textured (or, without texture, plain) rectangle of the node's local
    // space, x0..x1 by y0..y1 (y up), showing the picture's u0..u1 by v0..v1.
    // sprite names the picture (null for labels): a software renderer then
    // draws a copy resampled once to the size it keeps being drawn at.
    void Quad(const VisualNode& n, SDL_Texture* tex, bool opaque, int tw, int th, float x0, float y0, float x1,
              float y1, float u0, float v0, float u1, float v1, Color tint, const std::string* sprite = nullptr);
    void Polygon(const VisualNode& n, SDL_Texture* tex, const std::vector<Vertex>& fan, Color tint);
    // The picture turned by angle (degrees, to a quarter) and flipped, at sw x sh, made once and kept.
    const TextureCache::Entry* Turned(const VisualNode& n, const std::string& sprite, SDL_Texture* tex,
                                      const SDL_Rect& src, float sw, float sh, double angle, int flip);
    void SetClip(const VisualNode& n);
    // A tile of one colour, for dims laid as copies at one alpha.
    SDL_Texture* Tile(uint32_t rgb);
    std::unordered_map<uint32_t, SDL_Texture*> tiles_;
    // What one item put on the output: everything that changes its pixels
    // (as a hash) and the rectangle it may touch, so that the next frame can
    // tell what changed.
    struct Drawn {
        const Component* component = nullptr;
        uint64_t look = 0;
        SDL_Rect box{0, 0, 0, 0};
        bool exact = true;  // drawn only as copies and fills, exact under any clip
        bool settled = true;  // drawn as it will be drawn from now on (no copy pending)
        const TextRenderer::Block* label = nullptr;  // this frame's, for drawing
        std::vector<const uint64_t*> used;  // the pictures' and labels' last-use marks
    };
    void Measure(size_t index, const Item& it, Drawn& d);
    void FindDamage(int outputW, int outputH);
    void AddDamage(SDL_Rect r);
    void MarkUsed(const uint64_t& lastUsed);
    void KeepShownInCache();

    SDL_Renderer* target_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<VisualNode> nodes_;  // placed on the output, view applied
    std::vector<Item> items_;
    View view_;
    Stats stats_;
    uint64_t frame_ = 0;
    std::string sceneName_;
    uint64_t trimAt_ = 0;
    bool software_ = false;
    struct ScaleRequest {
        uint64_t lastFrame = 0;
        int streak = 0;
    };
    std::unordered_map<std::string, ScaleRequest> scaleRequests_;
    bool clipOn_ = false;
    Rect clip_;
    std::vector<Drawn> drawn_, last_;
    std::unordered_map<const Component*, size_t> lastIndex_;
    std::vector<SDL_Rect> damage_;
    SDL_Rect frameClip_{0, 0, 0, 0};  // the damage rectangle being drawn
    bool whole_ = true;
    View lastView_{-1, 0, 0};
    int lastW_ = 0, lastH_ = 0;
    size_t lastOverlays_ = 0;
    Drawn* current_ = nullptr;  // the item being drawn
    bool logDamage_ = false;  // BURGER_DRAW_STATS=3: each frame's rectangles in the log
};
