/*
 * Finds the font files, draws labels into pictures and keeps these as textures. Get builds a key
 * from the label's text, style, limits and scale, and calls RenderSurface only when the key is
 * new. RenderSurface parses the tags, cuts the runs into pieces, picks a font for each, lays them
 * into lines and blends the glyphs onto one surface. The open fonts are shared and Font switches
 * their size, style and outline at each request, so a font it returns keeps its settings only
 * until the next call.
 */
#if BURGER_HAVE_SDL
#include "engine/backend/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Log.hpp"
#include "engine/TextUtil.hpp"
#include "engine/backend/RichText.hpp"

namespace {

bool Readable(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return bool(f);
}

// fontconfig's file for a family name. fc-match answers with a fallback font
// when the family is not installed, so the family it names is checked.
std::string FontconfigMatch(const std::string& name) {
    if (name.empty()) return {};
    // Only plain font names: the name goes into a shell command.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_')) return {};
    std::string cmd = "fc-match -f '%{family}\\t%{file}' '" + name + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    // The command prints the family, a tab and the file; output without a tab, as when fc-match is
    // absent, counts as no match.
    auto tab = out.find('\t');
    if (tab == std::string::npos) return {};
    auto lower = [](std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // It is enough that the answer contains the name, whatever the case: "dejavu sans" also
    // accepts "DejaVu Sans Mono".
    if (lower(out.substr(0, tab)).find(lower(name)) == std::string::npos) return {};
    return out.substr(tab + 1);
}

uint8_t U8(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// Straight-alpha "over" of src onto dst at (x, y), both ARGB8888. SDL's own
// blit darkens anti-aliased edges on a transparent target.
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    if (!src || !dst) return;
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            Uint32 sp = s[sx];
            unsigned sa = sp >> 24;
            if (!sa) continue;
            Uint32 dp = d[dx];
            unsigned da = dp >> 24;
            // An opaque source pixel hides what is below, and an empty target pixel has no colour
            // worth mixing in, so both cases take the source as it is.
            if (sa == 255 || !da) {
                d[dx] = sp;
                continue;
            }
            // Here sa is at least 1, so oa is above 0 and can be divided by. Two pixels of alpha
            // 128 give a = 0.502, b = 0.25 and oa = 0.752, stored as 192.
            float a = sa / 255.f, b = da / 255.f * (1 - a), oa = a + b;
            auto ch = [&](int shift) {
                float c = (((sp >> shift) & 255) * a + ((dp >> shift) & 255) * b) / oa;
                return Uint32(std::lround(c)) << shift;
            };
            d[dx] = (Uint32(std::lround(oa * 255)) << 24) | ch(16) | ch(8) | ch(0);
        }
    }
}

// What one label may draw, whatever its text (an advert's title, a quoted
// location): text past these bounds is cut, with an ellipsis where it stops.
constexpr size_t kMaxLabelBytes = 64 * 1024;  // of the label's text, tags included
constexpr size_t kMaxPieceBytes = 256;  // a longer word is measured in pieces
constexpr int kMaxPictureSide = 4096;  // output pixels
constexpr int64_t kMaxPicturePixels = 3840 * 2160;  // a 4K screen's worth
const char* const kEllipsis = "\xe2\x80\xa6";
constexpr size_t kMaxMetrics = 64;  // sizes remembered; rich text may ask for hundreds

// A run cut at its wrap opportunities.
struct Piece {
    // Points into the vector given to Cut, which must outlive the pieces and not be resized
    // meanwhile.
    const TextRun* run;
    std::string text;
    bool space = false, newline = false, cjk = false;
    int w = 0;
    bool latin = false;  // drawn with the Latin font
};

// The bound is broad on purpose of line breaking: kana, Hangul and full-width signs lie above it
// too, and a line may break at each such character.
bool IsCjk(uint32_t cp) { return cp >= 0x2e80; }

// Words grow byte group by byte group until a blank, a line break, a CJK character or the end of
// the run, so "Hi 你好" gives "Hi", " ", "你" and "好". A tag inside a word splits it into two pieces.
std::vector<Piece> Cut(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (const TextRun& r : runs) {
        const std::string& s = r.text;
        size_t i = 0;
        while (i < s.size()) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            // Text cut at the byte limit may end inside a character; this keeps the reads below
            // within the string.
            len = std::min(len, s.size() - i);
            uint32_t cp = c;
            // Only the side of the CJK bound matters here. Two-byte characters keep their lead
            // byte as cp and fall below it; four-byte ones, emoji among them, all get a value
            // above it.
            if (len == 3) cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f);
            else if (len == 4) cp = 0x10000;
            if (c == '\n') {
                out.push_back({&r, "", false, true});
            } else if (c == ' ' || c == '\t') {
                out.push_back({&r, " ", true});
            } else if (IsCjk(cp)) {
                out.push_back({&r, s.substr(i, len), false, false, true});
            } else {
                // Extend the previous word piece of the same run.
                Piece* prev = out.empty() ? nullptr : &out.back();
                if (prev && prev->run == &r && !prev->space && !prev->newline && !prev->cjk &&
                    prev->text.size() < kMaxPieceBytes) {
                    prev->text += s.substr(i, len);
                    i += len;
                    continue;
                }
                out.push_back({&r, s.substr(i, len)});
            }
            i += len;
        }
    }
    return out;
}

size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4; }

// How many bytes of text fit in width; at least one character when
// atLeastOne, so that a glyph wider than the whole label still moves on.
size_t FitBytes(TTF_Font* f, const std::string& text, int width, bool atLeastOne) {
    int extent = 0, count = 0;
    // SDL_ttf counts characters, not bytes, so the count is turned into bytes below by stepping
    // over lead bytes: 2 characters of "né" are 3 bytes. A missing font or a failed measurement
    // counts as 0 characters.
    if (!f || TTF_MeasureUTF8(f, text.c_str(), std::max(0, width), &extent, &count) != 0) count = 0;
    size_t bytes = 0;
    for (int n = 0; n < count && bytes < text.size(); ++n) bytes += Utf8Length(static_cast<unsigned char>(text[bytes]));
    if (bytes == 0 && atLeastOne && !text.empty()) bytes = Utf8Length(static_cast<unsigned char>(text[0]));
    return std::min(bytes, text.size());
}

}  // namespace

// The first readable font wins: BURGER_FONT, then the configuration's lines from top to bottom.
// Success is told by the returned path, not by why, which keeps its note on an unreadable
// BURGER_FONT even when a later source serves.
std::string FindFontFile(const std::string& configPath, std::string& why) {
    if (const char* env = std::getenv("BURGER_FONT"); env && *env) {
        if (Readable(env)) return env;
        why = std::string("BURGER_FONT names \"") + env + "\", which cannot be read; ";
    }
    std::ifstream cfg(configPath);
    std::string line;
    std::vector<std::string> tried;
    while (std::getline(cfg, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto sp = line.find(' ');
        // The first space parts the kind from the value, so "match DejaVu Sans" asks for "DejaVu
        // Sans". An unknown kind finds no path and ends up among the tried names.
        std::string kind = line.substr(0, sp), value = sp == std::string::npos ? "" : line.substr(sp + 1);
        if (kind == "latin" || kind == "latin-bold") continue;  // FindLabelFonts reads those
        std::string path = kind == "file" ? value : kind == "match" ? FontconfigMatch(value) : "";
        if (!path.empty() && Readable(path)) return path;
        tried.push_back(value);
    }
    // Reading to the end leaves the stream failed as well, so tried decides: a configuration with
    // only comments and Latin lines also gets the default font.
    if (!cfg && tried.empty()) {
        // No configuration: the font the game is made for.
        std::string path = FontconfigMatch("WenQuanYi Micro Hei");
        if (!path.empty() && Readable(path)) return path;
        tried.push_back("WenQuanYi Micro Hei");
    }
    why += "no font for the labels (tried:";
    for (auto& t : tried) why += " \"" + t + "\"";
    why += "); install Debian's fonts-wqy-microhei or set BURGER_FONT to a .ttf/.ttc file";
    return {};
}

LabelFonts FindLabelFonts(const std::string& configPath, std::string& why) {
    LabelFonts fonts;
    fonts.main = FindFontFile(configPath, why);
    // With BURGER_FONT set no Latin fonts are looked up, so the main font draws everything.
    if (const char* env = std::getenv("BURGER_FONT"); env && *env) return fonts;
    std::ifstream cfg(configPath);
    std::string line;
    while (std::getline(cfg, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        std::string* slot = StartsWith(line, "latin-bold ") ? &fonts.latinBold
            : StartsWith(line, "latin ")                    ? &fonts.latin
                                                            : nullptr;
        // The first usable line fills a slot and later ones are passed over; a line whose font is
        // not found leaves the slot open for the next.
        if (!slot || !slot->empty()) continue;
        // "latin match DejaVu Sans" leaves "match DejaVu Sans", which is then split once more into
        // kind and value.
        const std::string entry = line.substr(line.find(' ') + 1);
        auto sp = entry.find(' ');
        const std::string kind = entry.substr(0, sp), value = sp == std::string::npos ? "" : entry.substr(sp + 1);
        const std::string path = kind == "file" ? value : kind == "match" ? FontconfigMatch(value) : "";
        if (!path.empty() && Readable(path)) *slot = path;
    }
    if (fonts.latin.empty() && !fonts.main.empty())
        Log::Line("text: no Latin font (install Debian's fonts-dejavu-core): the labels' font draws Latin text too");
    // Font turns to the bold file only when there is a regular Latin one, so a bold file alone is
    // dropped.
    if (fonts.latin.empty()) fonts.latinBold.clear();
    return fonts;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontFile)
    : TextRenderer(renderer, LabelFonts{std::move(fontFile), {}, {}}) {}

// fontFile_ is copied in the initialiser list, before the body moves the name out of fonts. The
// files themselves are opened on first use.
TextRenderer::TextRenderer(SDL_Renderer* renderer, LabelFonts fonts) : renderer_(renderer), fontFile_(fonts.main) {
    faces_[kMain].file = std::move(fonts.main);
    faces_[kLatin].file = std::move(fonts.latin);
    faces_[kLatinBold].file = std::move(fonts.latinBold);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        // An empty fontFile_ switches label drawing off: Get and RenderSurface return null at
        // once.
        fontFile_.clear();
    }
}

// Textures belong to the SDL renderer, which frees them when it goes, so this object must be
// destroyed before it.
TextRenderer::~TextRenderer() {
    for (auto& [k, b] : blocks_)
        if (b.texture) SDL_DestroyTexture(b.texture);
    for (FaceSlot& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
}

// Gives the highest count of any one face, not the sum, so 1 means that no font was opened twice.
int TextRenderer::facesOpened() const {
    int most = 0;
    for (const FaceSlot& f : faces_) most = std::max(most, f.opened);
    return most;
}

// Size 40 gives 2 pixels; a small size such as 6 would round to 0 and is raised to 1.
int TextRenderer::OutlineWidth(int fontSize) { return std::max(1, int(std::lround(fontSize / 18.0))); }

// One face of the font file, opened once and set to each label's size and
// style as it is measured and drawn: opening it again for every size read
// the file anew each time.
TTF_Font* TextRenderer::Font(int size, bool bold, bool italic, int outline, bool latin) {
    size = std::clamp(size, 1, 400);
    Face which = kMain;
    if (latin && !faces_[kLatin].file.empty()) {
        // Without a bold Latin file the regular one is used and SDL_ttf thickens it through the
        // style.
        which = bold && !faces_[kLatinBold].file.empty() ? kLatinBold : kLatin;
        if (which == kLatinBold) bold = false;  // the weight is the file's own
    }
    FaceSlot& face = faces_[which];
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // The failed mark keeps a font that did not open from being tried, and logged, again for each
    // label.
    if (!face.font && !face.failed) {
        SDL_RWops* file = SDL_RWFromFile(face.file.c_str(), "rb");
        // The 1 hands the file to SDL_ttf, which closes it even when opening fails; the last 0
        // picks the first face of a .ttc.
        face.font = file ? TTF_OpenFontIndexRW(file, 1, size, 0) : nullptr;
        ++face.opened;
        if (!face.font) {
            Log::Warning("text: cannot open font " + face.file + ": " + TTF_GetError());
            // Calling Font again cannot go on forever: each Latin face that fails loses its file
            // name and is not picked again, and the main face gives null.
            face.failed = true;
            // A Latin font that does not open leaves its text to the main one.
            return which == kMain ? nullptr : (faces_[which].file.clear(), Font(size, bold, italic, outline, latin));
        }
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.size = size;
    }
    if (!face.font) return nullptr;
    // Settings are touched only when they differ, because SDL_ttf throws away its cached glyphs at
    // each change. The size is noted only on success, so a failed change is tried again.
    if (face.size != size && TTF_SetFontSize(face.font, size) == 0) face.size = size;
    if (face.style != style) TTF_SetFontStyle(face.font, face.style = style);
    if (face.outline != outline) TTF_SetFontOutline(face.font, face.outline = outline);
    return face.font;
}

bool TextRenderer::LatinHas(const std::string& text) {
    if (faces_[kLatin].file.empty()) return false;
    // Asks at the size the face already has, since glyph coverage does not depend on it and a
    // change would cost the cached glyphs.
    TTF_Font* f = Font(faces_[kLatin].size > 0 ? faces_[kLatin].size : 16, false, false, 0, true);
    // Font may just have failed to open the Latin file and returned the main font, whose glyphs
    // would answer the wrong question; the cleared name tells.
    if (!f || faces_[kLatin].file.empty()) return false;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = std::min(Utf8Length(c), text.size() - i);
        uint32_t cp = c;
        if (len == 2) cp = ((c & 0x1f) << 6) | (text[i + 1] & 0x3f);
        else if (len == 3) cp = ((c & 0x0f) << 12) | ((text[i + 1] & 0x3f) << 6) | (text[i + 2] & 0x3f);
        else if (len == 4)
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3f) << 12) | ((text[i + 2] & 0x3f) << 6) | (text[i + 3] & 0x3f);
        // One missing glyph sends the whole piece to the main font, so a word is not drawn in two
        // fonts.
        if (!TTF_GlyphIsProvided32(f, cp)) return false;
        i += len;
    }
    return true;
}

TextRenderer::Metrics TextRenderer::MetricsOf(int size, bool bold, bool italic, bool latin) {
    // The size is clamped as in Font, so that sizes past the range share one entry.
    auto key = std::make_tuple(std::clamp(size, 1, 400), bold, italic, latin);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    Metrics m;
    if (TTF_Font* f = Font(size, bold, italic, 0, latin)) m = {TTF_FontAscent(f), TTF_FontLineSkip(f), true};
    // Past the limit the whole table is dropped and refilled on use; results are returned by
    // value, so none is left dangling.
    if (metrics_.size() > kMaxMetrics) metrics_.clear();
    return metrics_[key] = m;
}

// The caller frees the returned surface; null means there is nothing to draw or a step failed. pad
// is the margin kept on each side for the outline, and cut, when given, tells whether text was
// shortened or a word was broken.
SDL_Surface* TextRenderer::RenderSurface(const Text& t, int wrapWidth, int& pad, float scale, int maxHeight,
                                         bool* cut) {
    pad = 0;
    if (cut) *cut = false;
    if (fontFile_.empty() || t.shown().empty()) return nullptr;
    auto scaled = [scale](int size) { return std::max(1, int(std::lround(size * scale))); };
    std::string_view source = t.shown();
    if (source.size() > kMaxLabelBytes) source = source.substr(0, kMaxLabelBytes);
    std::vector<TextRun> runs = ParseRichText(source, t.color, t.fontSize, t.bold);
    // Tags give sizes in reference pixels, so they are scaled after parsing: size 40 at scale 0.5
    // is drawn at 20.
    for (TextRun& r : runs) r.size = scaled(r.size);
    std::vector<Piece> pieces = Cut(runs);
    if (pieces.empty()) return nullptr;
    // Each piece from a font that has all of it: the Latin font for words (a
    // piece with a letter) it draws, the main font for Chinese, figures and
    // the rest, so that a Chinese screen's figures look as they always did.
    auto hasLetter = [](const std::string& s) {
        // Lead bytes from 0xc3 up begin at U+00C0, so accented and Cyrillic letters count, while
        // "12:30" has no letter and stays with the main font.
        for (unsigned char c : s)
            if (std::isalpha(c) || c >= 0xc3) return true;
        return false;
    };
    for (Piece& p : pieces) p.latin = !p.cjk && !p.newline && hasLetter(p.text) && LatinHas(p.text);
    int outline = t.outline ? std::max(1, int(std::lround(OutlineWidth(t.fontSize) * scale))) : 0;
    pad = outline;
    auto fontOf = [&](const Piece& p, int o) { return Font(p.run->size, p.run->bold, p.run->italic, o, p.latin); };
    auto measure = [&](Piece& p) {
        int w = 0, h = 0;
        if (TTF_Font* f = p.newline ? nullptr : fontOf(p, 0)) TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
        p.w = w;
    };
    // The picture never passes the label's width (or the longest line a
    // picture may hold, unwrapped), nor its height past the first line.
    const bool wrap = wrapWidth > 0;
    // The limits leave out the padding. Unwrapped with a pad of 2, the width may reach 4092, and
    // the height then stops at 8294400 / 4096 - 4 = 2021.
    const int limit = std::max(1, std::min(wrap ? wrapWidth : kMaxPictureSide, kMaxPictureSide - 2 * pad));
    int heightLimit = std::min<int64_t>(kMaxPictureSide, kMaxPicturePixels / (limit + 2 * pad)) - 2 * pad;
    if (maxHeight > 0) heightLimit = std::min(heightLimit, maxHeight);

    int baseSkip = 0, baseAscent = 0;
    if (Metrics m = MetricsOf(scaled(t.fontSize), t.bold, false); m.ok) baseSkip = m.skip, baseAscent = m.ascent;
    struct Line {
        std::vector<Piece> pieces;
        int w = 0, ascent = 0, height = 0;
        bool cut = false;  // ends with an ellipsis
    };
    // Blanks at the end are taken off so that they do not shift aligned text. The height is worked
    // out from the start each time, so a line can be settled again after it was shortened.
    auto settle = [&](Line& l) {
        while (!l.pieces.empty() && l.pieces.back().space) l.w -= l.pieces.back().w, l.pieces.pop_back();
        l.ascent = baseAscent;
        l.height = baseSkip;
        for (const Piece& p : l.pieces)
            if (Metrics m = MetricsOf(p.run->size, p.run->bold, p.run->italic, p.latin); m.ok)
                l.ascent = std::max(l.ascent, m.ascent), l.height = std::max(l.height, m.skip);
        if (l.pieces.empty() || l.ascent != baseAscent) l.height = std::max(l.height, baseSkip);
    };
    // Ends the line with an ellipsis, taking off what it needs room from.
    auto ellipsise = [&](Line& l) {
        const TextRun* run = l.pieces.empty() ? &runs.front() : l.pieces.back().run;
        Piece dots{run, kEllipsis};
        dots.latin = LatinHas(dots.text);
        measure(dots);
        while (!l.pieces.empty() && l.w + dots.w > limit) {
            Piece& last = l.pieces.back();
            int room = limit - dots.w - (l.w - last.w);
            size_t keep = last.space ? 0 : FitBytes(fontOf(last, 0), last.text, room, false);
            l.w -= last.w;
            if (keep == 0) {
                l.pieces.pop_back();
                continue;
            }
            last.text.resize(keep);
            measure(last);
            l.w += last.w;
        }
        l.w += dots.w;
        l.pieces.push_back(std::move(dots));
        l.cut = true;
    };

    // Lines: break before a piece that would cross the width; a word wider
    // than the whole width goes on as far as it fits, the rest on the next line.
    std::vector<Line> lines(1);
    int totalH = 0;
    bool full = false, skipToNewline = false, droppedLine = false;
    size_t next = 0;
    std::optional<Piece> carry;
    auto closeLine = [&]() {
        Line& l = lines.back();
        settle(l);
        // The first line stays however tall it is. With a limit of 100 and lines of 45, two lines
        // make 90, and the third would reach 135: it is removed and full ends the layout.
        if (lines.size() > 1 && totalH + l.height > heightLimit) {
            // A blank line that is lost is no missing text and calls for no ellipsis.
            droppedLine = droppedLine || !l.pieces.empty();
            lines.pop_back();
            full = true;
            return;
        }
        totalH += l.height;
        lines.emplace_back();
    };
    while (!full) {
        Piece p;
        // The rest of a split word comes before the next piece, so the order of the text holds.
        if (carry) p = std::move(*carry), carry.reset();
        else if (next < pieces.size()) p = std::move(pieces[next++]);
        else break;
        if (p.newline) {
            skipToNewline = false;
            closeLine();
            continue;
        }
        if (skipToNewline) continue;
        measure(p);
        // A blank never starts a new line: it may hang over the edge, and settle takes it off if
        // it ends the line.
        if (!lines.back().pieces.empty() && lines.back().w + p.w > limit && !p.space) {
            if (!wrap) {
                // One line of its own: cut where the picture ends.
                ellipsise(lines.back());
                skipToNewline = true;
                continue;
            }
            closeLine();
            if (full) {
                // Kept so that the check for left-out text below still sees this piece, which is
                // already out of the list.
                carry = std::move(p);
                break;
            }
        }
        Line& line = lines.back();
        if (line.pieces.empty() && p.space && lines.size() > 1 && wrap) continue;  // no blank at a wrapped line's start
        if (!p.space && p.w > limit - line.w) {
            // An empty line takes at least one character; otherwise the carried rest would never
            // get shorter and the loop would not end.
            size_t fit = FitBytes(fontOf(p, 0), p.text, limit - line.w, line.pieces.empty());
            if (fit < p.text.size()) {
                // The rest is copied before p is shortened. A word 500 wide at a limit of 200 thus
                // comes round through carry and fills about three lines.
                Piece rest = p;
                rest.text.erase(0, fit);
                p.text.resize(fit);
                measure(p);
                if (!wrap) {
                    line.pieces.push_back(std::move(p));
                    line.w += line.pieces.back().w;
                    ellipsise(line);
                    skipToNewline = true;
                    continue;
                }
                if (cut && !p.cjk) *cut = true;  // a word broken between its letters
                carry = std::move(rest);
            }
        }
        if (p.text.empty()) continue;
        line.w += p.w;
        line.pieces.push_back(std::move(p));
    }
    if (!full) {
        // The last line has had no break to close it. A text that ends in a line break keeps its
        // blank last line, height included.
        closeLine();
        if (!full) lines.pop_back();  // the empty line closeLine began
    }
    // Something was left out below: the last line says so.
    bool more = droppedLine || (carry && !carry->space);
    // Blanks and line breaks alone do not count as left-out text.
    for (size_t i = next; i < pieces.size() && !more; ++i) more = !pieces[i].space && !pieces[i].newline;
    if (full && more && !lines.empty() && !lines.back().cut) {
        // The ellipsis may remove the tallest piece or bring in another font, so the line's height
        // is taken out and added again once settled.
        totalH -= lines.back().height;
        ellipsise(lines.back());
        settle(lines.back());
        totalH += lines.back().height;
    }
    int totalW = 0;
    for (const Line& l : lines) {
        totalW = std::max(totalW, l.w);
        if (cut && l.cut) *cut = true;
    }
    // A label of blanks alone ends here, since settling left its lines without width.
    if (totalW <= 0 || totalH <= 0) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, totalW + 2 * pad, totalH + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    float hAlign = 0;
    switch (t.alignment) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter: hAlign = 0.5f; break;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight: hAlign = 1; break;
        default: break;
    }
    // Outline pass first, under every glyph; then the glyphs.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        int y = pad;
        for (const Line& l : lines) {
            // Only the horizontal part of the alignment shapes the picture: in a block 300 wide, a
            // line of 200 starts at 50 when centred and at 100 when set right.
            int x = pad + int(std::lround((totalW - l.w) * hAlign));
            for (const Piece& piece : l.pieces) {
                const Piece* p = &piece;
                // Taken without the outline, so that both passes place the piece from the same
                // baseline.
                const Metrics plain = MetricsOf(p->run->size, p->run->bold, p->run->italic, p->latin);
                TTF_Font* f = p->space ? nullptr : fontOf(*p, pass == 0 ? outline : 0);
                if (f && plain.ok) {
                    Color c = pass == 0 ? t.outlineColor : p->run->color;
                    // The outline fades together with its text.
                    if (pass == 0) c.a *= p->run->color.a;
                    SDL_Color col{U8(c.r), U8(c.g), U8(c.b), 255};
                    SDL_Surface* g = TTF_RenderUTF8_Blended(f, p->text.c_str(), col);
                    if (g) {
                        SDL_Surface* argb = g->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? g
                            : SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0);
                        // The glyph was rendered opaque, and the colour's alpha is applied here:
                        // an edge pixel of 200 at alpha 0.5 becomes 100.
                        if (argb && c.a < 1) {
                            for (int yy = 0; yy < argb->h; ++yy) {
                                auto* row =
                                    reinterpret_cast<Uint32*>(static_cast<uint8_t*>(argb->pixels) + yy * argb->pitch);
                                for (int xx = 0; xx < argb->w; ++xx)
                                    row[xx] = (row[xx] & 0xffffff) | (Uint32(std::lround((row[xx] >> 24) * c.a)) << 24);
                            }
                        }
                        // Pieces of different sizes share the line's baseline: ascent 30 in a line
                        // of ascent 38 starts 8 lower. An outlined glyph is larger by the outline
                        // on each side, so it moves up and left by that much.
                        int gy = y + l.ascent - plain.ascent - (pass == 0 ? outline : 0);
                        Over(out, argb, x - (pass == 0 ? outline : 0), gy);
                        // When no conversion was needed argb is g itself, which must be freed only
                        // once.
                        if (argb != g) SDL_FreeSurface(argb);
                        SDL_FreeSurface(g);
                    }
                }
                // Both passes advance by the plain width, blanks included, so outline and glyphs
                // stay aligned.
                x += p->w;
            }
            y += l.height;
        }
    }
    return out;
}

// The returned block stays owned by the cache and is gone once Trim drops it. Its size includes
// the padding.
const TextRenderer::Block* TextRenderer::Get(const Text& t, int wrapWidth, int maxHeight, uint64_t frame, float scale) {
    if (fontFile_.empty() || t.shown().empty()) return nullptr;
    char buf[192];
    auto c8 = [](const Color& c) { return (unsigned(U8(c.r)) << 24) | (U8(c.g) << 16) | (U8(c.b) << 8) | U8(c.a); };
    // Everything that changes the picture must be in this key, or a label would show another one's
    // texture. Scales that agree to three decimals share an entry.
    std::snprintf(buf, sizeof buf, "|%d|%08x|%d|%08x|%d|%d|%d|%d|%.3f", t.fontSize, c8(t.color), t.outline ? 1 : 0,
                  c8(t.outlineColor), t.bold ? 1 : 0, wrapWidth, maxHeight, int(t.alignment), scale);
    // What is past the drawn part of a text changes nothing of its picture.
    std::string key = std::string(std::string_view(t.shown()).substr(0, kMaxLabelBytes)) + buf;
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame;
        // An entry without a texture records that nothing could be drawn, so the same label is not
        // laid out again each frame.
        return it->second.texture ? &it->second : nullptr;
    }
    Block b;
    b.lastUsed = frame;
    if (SDL_Surface* s = RenderSurface(t, wrapWidth, b.pad, scale, maxHeight)) {
        b.texture = SDL_CreateTextureFromSurface(renderer_, s);
        b.w = s->w;
        b.h = s->h;
        SDL_FreeSurface(s);
        if (b.texture) {
            SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeLinear);
        }
    }
    auto& stored = blocks_[key] = b;
    // Points at the entry in the map, not at the local b, which ends with this call.
    return stored.texture ? &stored : nullptr;
}

void TextRenderer::Trim(uint64_t frame, uint64_t maxAge) {
    // The game's labels use a few sizes; rich text may ask for hundreds. Past
    // a handful the open fonts are closed between frames and opened again on use.
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // Adding the age avoids the unsigned wrap that frame - maxAge would have in the first
        // frames. With maxAge 600, a label last used in frame 100 stays through 700 and goes at
        // 701.
        if (it->second.lastUsed + maxAge < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}
#endif
