#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/Text.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// Where the labels' font is: $BURGER_FONT, then the entries of
// assets/fonts/fonts.cfg in order ("file PATH" or "match FONTCONFIG NAME").
// Returns "" and the reason when none opens.
std::string FindFontFile(const std::string& configPath, std::string& why);

// The labels' fonts: the game's own (Chinese, and whatever no other font
// has) and a font made for Latin text, in its regular and bold weights
// ("latin" and "latin-bold" entries of fonts.cfg, kind first: "latin file
// PATH", "latin match NAME"). A missing Latin font leaves the Latin text to
// the main font. $BURGER_FONT sets the main font alone and no Latin one.
struct LabelFonts {
    std::string main, latin, latinBold;
};
LabelFonts FindLabelFonts(const std::string& configPath, std::string& why);

// Lays out and draws text labels with SDL_ttf: rich-text runs, wrapping at
// the label's width (between words, and between any two CJK characters; a
// word wider than the label between its letters), alignment and outline. A
// label draws at most its width, the lines that fit its height (the first
// always) and a bounded picture; where text is left out, its last line ends
// with an ellipsis. The result of each label is cached as a texture keyed by
// everything that changes its pixels.
class TextRenderer {
public:
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // texture size in output pixels
        int pad = 0;  // outline margin included on each side
        mutable uint64_t lastUsed = 0;  // the renderer marks labels still on screen
    };
    TextRenderer(SDL_Renderer* renderer, std::string fontFile);
    TextRenderer(SDL_Renderer* renderer, LabelFonts fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return !fontFile_.empty(); }
    // Null when the label shows nothing (empty text, or no font). Sizes are
    // scaled by scale (the view's): wrapWidth and maxHeight are already in
    // output pixels (wrapWidth 0: one line per line of text; maxHeight 0: as
    // tall as a picture may be).
    const Block* Get(const Text& text, int wrapWidth, int maxHeight, uint64_t frame, float scale = 1);
    // Draws the label's block into a new surface (for tests and screenshots);
    // cut, if given, tells whether text was left out (an ellipsis drawn) or
    // a word was broken between its letters for want of width.
    SDL_Surface* RenderSurface(const Text& text, int wrapWidth, int& pad, float scale = 1, int maxHeight = 0,
                               bool* cut = nullptr);
    void Trim(uint64_t frame, uint64_t maxAge);
    size_t size() const { return blocks_.size(); }
    // The most times one font file was opened (each is opened once, then set
    // to each size and style).
    int facesOpened() const;
    static int OutlineWidth(int fontSize);

private:
    // The faces: the main font, the Latin font and its bold weight.
    enum Face { kMain, kLatin, kLatinBold, kFaces };
    struct FaceSlot {
        std::string file;
        TTF_Font* font = nullptr;
        bool failed = false;
        int size = 0, style = 0, outline = 0, opened = 0;
    };
    // The face set to this size and style; valid until the next call. A
    // Latin face in bold is the bold file where there is one.
    TTF_Font* Font(int size, bool bold, bool italic, int outline, bool latin = false);
    // Whether the Latin font draws every character of text.
    bool LatinHas(const std::string& text);
    struct Metrics {
        int ascent = 0, skip = 0;
        bool ok = false;
    };
    Metrics MetricsOf(int size, bool bold, bool italic, bool latin = false);
    SDL_Renderer* renderer_;
    std::string fontFile_;
    FaceSlot faces_[kFaces];
    std::map<std::tuple<int, bool, bool, bool>, Metrics> metrics_;
    std::unordered_map<std::string, Block> blocks_;
};
