// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

// The burger layers and ingredient buttons painted by tools/art, measured as
// a player meets them: every layer is told from every other at a glance, and
// every button shows the colours of its own layer.
namespace {

const std::vector<std::string> kIngredients{"bun_bottom", "bun_top",   "patty",   "cheese", "lettuce",
                                            "tomato",     "onion",     "pickles", "bacon",  "egg",
                                            "ketchup",    "mushrooms", "chicken", "avocado"};
const std::vector<std::string> kWorlds{"world1", "world2", "world3"};

// Two layers at least this far apart (below) are told apart at a glance.
// Judged on the pairs side by side at the smallest window: the old pickles
// and avocado (6.4), lower bun and chicken (10.6) and tomato and bacon
// (12.6) were near look-alikes; the closest pairs of the new pictures, lower
// and upper bun (14.2), tomato and bacon (14.5), pickles and avocado (15.2),
// are plainly different.
constexpr double kLayersApart = 13;
// A button shows its layer when at most this share of either picture's food
// is in a colour the other does not show.
constexpr double kForeignShare = 0.08;
// Colours this far apart (CIEDE2000) are different colours.
constexpr double kSameColour = 10;

struct Lab {
    double L = 0, a = 0, b = 0;
};

// sRGB to CIE Lab through Little CMS, and the CIEDE2000 difference.
class Colours {
public:
    Colours() {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile(), lab = cmsCreateLab4Profile(nullptr);
        toLab_ = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
    }
    ~Colours() { cmsDeleteTransform(toLab_); }
    Colours(const Colours&) = delete;
    Colours& operator=(const Colours&) = delete;
    Lab ToLab(double r, double g, double b) const {
        const unsigned char rgb[3] = {Byte(r), Byte(g), Byte(b)};
        cmsCIELab out;
        cmsDoTransform(toLab_, rgb, &out, 1);
        return {out.L, out.a, out.b};
    }
    static double Delta(const Lab& x, const Lab& y) {
        const cmsCIELab p{x.L, x.a, x.b}, q{y.L, y.a, y.b};
        return cmsCIE2000DeltaE(&p, &q, 1, 1, 1);
    }

private:
    static unsigned char Byte(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }
    cmsHTRANSFORM toLab_;
};

// A picture as straight RGBA, channels 0..255.
struct Picture {
    int w = 0, h = 0;
    std::vector<float> px;
    float* At(int x, int y) { return &px[size_t(y * w + x) * 4]; }
    const float* At(int x, int y) const { return &px[size_t(y * w + x) * 4]; }
    int Key(int i) const {  // the exact colour and cover of pixel i
        const float* q = &px[size_t(i) * 4];
        return int(q[0]) << 24 | int(q[1]) << 16 | int(q[2]) << 8 | int(q[3]);
    }
};

Picture Load(const std::string& sprite) {
    Picture p;
    const std::string file = std::string(BURGER_ASSETS_DIR) + "/sprites/" + sprite + ".png";
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
        return p;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    p.w = s->w;
    p.h = s->h;
    p.px.resize(size_t(p.w * p.h) * 4);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            for (int k = 0; k < 4; ++k) p.At(x, y)[k] = static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + k];
    SDL_FreeSurface(s);
    return p;
}

// The picture `factor` times smaller, each pixel the cover-weighted mean of
// the pixels it stands for, as the eye sees a small picture.
Picture Shrink(const Picture& p, int factor) {
    Picture out;
    out.w = p.w / factor;
    out.h = p.h / factor;
    out.px.resize(size_t(out.w * out.h) * 4);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            double sum[3] = {0, 0, 0}, cover = 0;
            for (int sy = y * factor; sy < (y + 1) * factor; ++sy)
                for (int sx = x * factor; sx < (x + 1) * factor; ++sx) {
                    const float* q = p.At(sx, sy);
                    for (int k = 0; k < 3; ++k) sum[k] += q[k] * q[3];
                    cover += q[3];
                }
            float* o = out.At(x, y);
            for (int k = 0; k < 3; ++k) o[k] = cover > 0 ? float(sum[k] / cover) : 0;
            o[3] = float(cover / (factor * factor));
        }
    return out;
}

// A layer as it looks in the order bubble at the smallest window (its 320 x
// 120 picture is drawn about 60 x 22 pixels there), laid on the bubble's
// white, as Lab per pixel.
struct Glance {
    Picture small;
    std::vector<Lab> lab;
};

Glance GlanceAt(const Colours& c, const Picture& p) {
    Glance g{Shrink(p, 5), {}};
    for (int y = 0; y < g.small.h; ++y)
        for (int x = 0; x < g.small.w; ++x) {
            const float* s = g.small.At(x, y);
            const float k = s[3] / 255;
            g.lab.push_back(c.ToLab(s[0] * k + 255 * (1 - k), s[1] * k + 255 * (1 - k), s[2] * k + 255 * (1 - k)));
        }
    return g;
}

// How far apart two layers look: for each pixel one of them covers, the
// difference to the closest colour the other shows at that place or one
// pixel beside it (a glance does not place a wave or a slice to the pixel),
// averaged; the larger of the two ways. Colour and outline count alike: a
// pixel that one layer covers and the other leaves white differs as much as
// the layer's colour from white.
double LayerDistance(const Glance& a, const Glance& b) {
    auto directed = [](const Glance& from, const Glance& to) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < from.small.h; ++y)
            for (int x = 0; x < from.small.w; ++x) {
                if (from.small.At(x, y)[3] < 0.1f * 255) continue;
                double best = 1e9;
                for (int v = std::max(0, y - 1); v <= std::min(to.small.h - 1, y + 1); ++v)
                    for (int u = std::max(0, x - 1); u <= std::min(to.small.w - 1, x + 1); ++u)
                        best = std::min(
                            best,
                            Colours::Delta(from.lab[size_t(y * from.small.w + x)], to.lab[size_t(v * to.small.w + u)]));
                sum += best;
                ++n;
            }
        return n ? sum / n : 0;
    };
    return std::max(directed(a, b), directed(b, a));
}

// The colours a picture's food shows, each with its share of the food: its
// pixels at least half covered, colours rounded to steps of 8.
struct Palette {
    std::vector<Lab> colour;
    std::vector<double> share;
};

Palette PaletteOf(const Colours& c, const Picture& p) {
    std::map<int, int> counts;
    int covered = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const float* s = p.At(x, y);
            if (s[3] < 0.5f * 255) continue;
            auto q = [](float v) { return std::min(255, int(std::lround(v / 8)) * 8); };
            ++counts[q(s[0]) << 16 | q(s[1]) << 8 | q(s[2])];
            ++covered;
        }
    Palette out;
    for (auto [rgb, n] : counts) {
        out.colour.push_back(c.ToLab(rgb >> 16, (rgb >> 8) & 255, rgb & 255));
        out.share.push_back(double(n) / covered);
    }
    return out;
}

// The colours of `from` that make up at least 0.5 % of it and lie farther
// than kSameColour from every colour making up at least 1 % of `to`: their
// share of `from`.
double ForeignShare(const Palette& from, const Palette& to) {
    double share = 0;
    for (size_t i = 0; i < from.colour.size(); ++i) {
        if (from.share[i] < 0.005) continue;
        double best = 1e9;
        for (size_t j = 0; j < to.colour.size(); ++j)
            if (to.share[j] >= 0.01) best = std::min(best, Colours::Delta(from.colour[i], to.colour[j]));
        if (best > kSameColour) share += from.share[i];
    }
    return share;
}

// How far the colours of two pictures lie apart: each colour's distance to
// the nearest main colour (2 % or more) of the other, weighted by its share;
// the larger of the two ways.
double ColourDistance(const Palette& a, const Palette& b) {
    auto directed = [](const Palette& from, const Palette& to) {
        double sum = 0;
        for (size_t i = 0; i < from.colour.size(); ++i) {
            double best = 1e9;
            for (size_t j = 0; j < to.colour.size(); ++j)
                if (to.share[j] >= 0.02) best = std::min(best, Colours::Delta(from.colour[i], to.colour[j]));
            sum += from.share[i] * best;
        }
        return sum;
    };
    return std::max(directed(a, b), directed(b, a));
}

}  // namespace

TEST(ArtFoodPictures, EveryLayerIsToldFromEveryOtherAtAGlance) {
    Colours c;
    for (const auto& world : kWorlds) {
        std::map<std::string, Glance> layers;
        for (const auto& n : kIngredients) layers[n] = GlanceAt(c, Load(world + "/ingredient_" + n));
        for (size_t i = 0; i < kIngredients.size(); ++i)
            for (size_t j = i + 1; j < kIngredients.size(); ++j) {
                const auto &a = kIngredients[i], &b = kIngredients[j];
                EXPECT_GE(LayerDistance(layers[a], layers[b]), kLayersApart)
                    << world << ": " << a << " and " << b << " look alike";
            }
    }
}

TEST(ArtFoodPictures, EveryButtonShowsTheColoursOfItsLayer) {
    Colours c;
    const Lab ink = c.ToLab(0x3b, 0x24, 0x18);
    for (const auto& world : kWorlds) {
        std::map<std::string, Picture> buttons;
        for (const auto& n : kIngredients) buttons[n] = Load(world + "/ingredient_" + n + "_table");
        // The bin under the food is what the buttons share: the exact colours
        // that four or more of them show at one place.
        std::set<int> bin;
        const Picture& first = buttons[kIngredients[0]];
        for (int i = 0; i < first.w * first.h; ++i) {
            std::map<int, int> seen;
            for (auto& [name, p] : buttons)
                if (p.w == first.w && p.h == first.h) ++seen[p.Key(i)];
            for (auto [key, n] : seen)
                if (n >= 4) bin.insert(key);
        }
        // The food alone: the house outline ink left out of both, and on a
        // button the bin and the pixels next to it (where food and bin mix).
        auto food = [&](Picture p, bool button) {
            for (int i = 0; i < p.w * p.h; ++i) {
                float* q = &p.px[size_t(i) * 4];
                if ((button && bin.count(p.Key(i))) || Colours::Delta(c.ToLab(q[0], q[1], q[2]), ink) < 4) q[3] = 0;
            }
            if (button) {
                const Picture kept = p;
                for (int y = 0; y < p.h; ++y)
                    for (int x = 0; x < p.w; ++x)
                        for (auto [u, v] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                            if (u >= 0 && v >= 0 && u < p.w && v < p.h && kept.At(u, v)[3] == 0) p.At(x, y)[3] = 0;
            }
            return PaletteOf(c, p);
        };
        std::map<std::string, Palette> layer, button;
        for (const auto& n : kIngredients) {
            layer[n] = food(Load(world + "/ingredient_" + n), false);
            button[n] = food(buttons[n], true);
        }
        for (const auto& n : kIngredients) {
            SCOPED_TRACE(world + " " + n);
            EXPECT_LE(ForeignShare(button[n], layer[n]), kForeignShare)
                << "the button shows colours its layer does not have";
            EXPECT_LE(ForeignShare(layer[n], button[n]), kForeignShare)
                << "the layer has colours its button does not show";
            for (const auto& other : kIngredients) {
                if (other != n) {
                    EXPECT_LT(ColourDistance(button[n], layer[n]), ColourDistance(button[n], layer[other]))
                        << "the button's colours are nearer to the " << other << " layer than to its own";
                }
            }
        }
    }
}

#endif
