/*
 * Paints shapes into an array of float colours. The drawing methods all come down to Shape, which
 * asks a distance function how much of each pixel is covered, asks a Paint for the colour there
 * and hands both to Blend. Compound shapes first turn into points: Arc goes through Stroke, while
 * Pie and Star go through Polygon. Later calls paint over earlier ones, so the order of calls is
 * the stacking order.
 */
#pragma once

// A small anti-aliased vector painter for the game's flat art. Shapes are
// signed distance functions evaluated per pixel inside their bounding box;
// coverage is the distance clamped to one pixel, which gives clean edges
// without supersampling. Coordinates are pixels, y pointing down.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

// Channels run from 0 to 1 and are not multiplied by alpha; code that averages colours has to
// weight them itself.
struct Col {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha 0..1.
inline Col Hex(uint32_t rgb, float a = 1) {
    // 0x3b2418 gives 59/255, 36/255 and 24/255, about 0.23, 0.14 and 0.09.
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
inline Col Mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// A factor of 0.8 scales the channels down to 80%; 1.3 mixes in 30% white, and 2 or more is plain
// white. Alpha stays the same, because the white carries the colour's own.
inline Col Shade(Col c, float f) {  // f < 1 darker, f > 1 lighter
    if (f < 1) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1, 1.f);
    return Mix(c, Col{1, 1, 1, c.a}, t);
}
// Scales the alpha the colour already has and doesn't replace it: 0.5 applied to 0.5 gives 0.25.
inline Col Alpha(Col c, float a) { return {c.r, c.g, c.b, c.a * a}; }

struct P {
    float x = 0, y = 0;
};

// Colour of a shape at a pixel.
using Paint = std::function<Col(float x, float y)>;
inline Paint Solid(Col c) {
    return [c](float, float) { return c; };
}
// Top-to-bottom gradient between y0 and y1.
inline Paint VGrad(Col top, Col bottom, float y0, float y1) {
    // The floor of 1 avoids a division by zero when y0 and y1 meet. Beyond the two ends the clamp
    // holds the end colours.
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / std::max(1.f, y1 - y0), 0.f, 1.f)); };
}
inline Paint HGrad(Col left, Col right, float x0, float x1) {
    return [=](float x, float) { return Mix(left, right, std::clamp((x - x0) / std::max(1.f, x1 - x0), 0.f, 1.f)); };
}

class Canvas {
public:
    // Starts fully transparent, unlike a default Col, which is opaque black.
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h, Col{0, 0, 0, 0}) {}
    int w() const { return w_; }
    int h() const { return h_; }
    // Has no bounds check, so callers keep x and y inside the canvas; Blend checks for itself.
    Col& At(int x, int y) { return px_[size_t(y) * w_ + x]; }
    const Col& At(int x, int y) const { return px_[size_t(y) * w_ + x]; }

    // Source-over blend of a colour with a coverage.
    void Blend(int x, int y, Col c, float cov) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        float a = c.a * cov;
        if (a <= 0) return;
        Col& d = At(x, y);
        // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75. The channels
        // below are divided by this sum to get back to straight colour.
        float oa = a + d.a * (1 - a);
        if (oa <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / oa;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / oa;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / oa;
        d.a = oa;
    }

    // Fills the shape whose signed distance (negative inside) is sdf, over
    // the box x0..x1, y0..y1 (clipped to the canvas).
    template <class Sdf> void Shape(float x0, float y0, float x1, float y1, Sdf&& sdf, const Paint& paint) {
        // The box grows by a pixel on each side so that the soft edge just outside the shape isn't
        // cut off.
        int ix0 = std::max(0, int(std::floor(x0 - 1))), iy0 = std::max(0, int(std::floor(y0 - 1)));
        int ix1 = std::min(w_ - 1, int(std::ceil(x1 + 1))), iy1 = std::min(h_ - 1, int(std::ceil(y1 + 1)));
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                // Distance and colour are both taken at the pixel's centre.
                float fx = x + 0.5f, fy = y + 0.5f;
                float d = sdf(fx, fy);
                // The edge is one pixel wide: a distance of -0.5 or less covers fully, 0 covers
                // half, and 0.5 or more covers nothing.
                float cov = std::clamp(0.5f - d, 0.f, 1.f);
                if (cov > 0) Blend(x, y, paint(fx, fy), cov);
            }
    }

    // A constant distance deep inside gives every pixel full coverage. The paint is still blended,
    // so a translucent one tints the canvas and doesn't replace it.
    void Fill(const Paint& p) {
        Shape(
            0, 0, float(w_), float(h_), [](float, float) { return -10.f; }, p);
    }
    void Rect(float x, float y, float w, float h, const Paint& p) { RoundRect(x, y, w, h, 0, p); }
    void RoundRect(float x, float y, float w, float h, float r, const Paint& p) {
        float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
        // The radius can't pass half the shorter side: a 100 x 20 box asked for 50 gets 10 and
        // becomes a pill.
        r = std::min({r, hx, hy});
        Shape(
            x, y, x + w, y + h,
            [=](float px, float py) {
            // Measures from a box shrunk by r. Past a corner the distance is the straight line to
            // it, elsewhere the larger of the two axis distances counts, and taking r off again
            // rounds the outline.
            float qx = std::abs(px - cx) - hx + r, qy = std::abs(py - cy) - hy + r;
            float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
            },
            p);
    }
    void Circle(float cx, float cy, float r, const Paint& p) {
        Shape(
            cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, p);
    }
    void Ellipse(float cx, float cy, float rx, float ry, const Paint& p) {
        float m = std::min(rx, ry);
        Shape(
            cx - rx, cy - ry, cx + rx, cy + ry,
            [=](float x, float y) {
            // k is 1 on the outline, so (k - 1) times the smaller radius is an estimate of the
            // distance, exact for a circle.
            float k = std::hypot((x - cx) / rx, (y - cy) / ry);
            return (k - 1) * m;
            },
            p);
    }
    // Elliptic ring of the given thickness (drawn around the ellipse line).
    void EllipseRing(float cx, float cy, float rx, float ry, float thick, const Paint& p) {
        float m = std::min(rx, ry);
        Shape(
            cx - rx - thick, cy - ry - thick, cx + rx + thick, cy + ry + thick,
            [=](float x, float y) {
            float k = std::hypot((x - cx) / rx, (y - cy) / ry);
            // The absolute value folds inside and outside together, leaving a band with half the
            // thickness on either side of the line.
            return std::abs((k - 1) * m) - thick / 2;
            },
            p);
    }
    void Ring(float cx, float cy, float r, float thick, const Paint& p) { EllipseRing(cx, cy, r, r, thick, p); }
    // A thick line with round ends.
    void Capsule(float x0, float y0, float x1, float y1, float r, const Paint& p) {
        Shape(
            std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
            [=](float x, float y) { return SegDist(x, y, x0, y0, x1, y1) - r; }, p);
    }
    void Polygon(const std::vector<P>& pts, const Paint& p) {
        if (pts.size() < 3) return;
        float x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto& q : pts)
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        // Captured by reference, which holds because Shape finishes before the points can go away.
        Shape(
            x0, y0, x1, y1, [&](float x, float y) { return PolyDist(pts, x, y); }, p);
    }
    // Polyline of round-capped segments.
    void Stroke(const std::vector<P>& pts, float r, const Paint& p) {
        if (pts.size() < 2) return;
        float x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto& q : pts)
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        Shape(
            x0 - r, y0 - r, x1 + r, y1 + r,
            [&](float x, float y) {
            // Takes the nearest of all segments in a single Shape call, so a translucent stroke
            // doesn't turn darker where segments meet.
            float d = 1e9;
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                d = std::min(d, SegDist(x, y, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y));
            return d - r;
            },
            p);
    }
    // Circular arc from angle a0 to a1 (radians, 0 = right, clockwise on screen).
    void Arc(float cx, float cy, float r, float a0, float a1, float thick, const Paint& p) {
        std::vector<P> pts;
        // About one segment for every 4 pixels of arc, and at least 8: half a turn at radius 100
        // gives 78.
        int n = std::max(8, int(std::abs(a1 - a0) * r / 4));
        for (int i = 0; i <= n; ++i) {
            float a = a0 + (a1 - a0) * i / n;
            pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        Stroke(pts, thick / 2, p);
    }
    // Pie slice (filled sector) from a0 to a1.
    void Pie(float cx, float cy, float r, float a0, float a1, const Paint& p) {
        // The centre comes first; PolyDist joins the last arc point back to it, which closes the
        // slice.
        std::vector<P> pts{{cx, cy}};
        int n = std::max(8, int(std::abs(a1 - a0) * r / 3));
        for (int i = 0; i <= n; ++i) {
            float a = a0 + (a1 - a0) * i / n;
            pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        Polygon(pts, p);
    }
    void Star(float cx, float cy, float r, float inner, int points, float rot, const Paint& p) {
        std::vector<P> pts;
        for (int i = 0; i < points * 2; ++i) {
            // Minus a quarter turn puts the first tip at the top. Five points make ten corners 36
            // degrees apart, and the odd ones lie on the inner radius.
            float a = rot - 3.14159265f / 2 + i * 3.14159265f / points;
            float rr = (i % 2) ? r * inner : r;
            pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        Polygon(pts, p);
    }

    // Separable box blur, a few passes approximate a gaussian.
    void Blur(int radius, int passes = 3);
    // Nearest-free downscale by an integer factor (box filter).
    Canvas Downscale(int factor) const;
    bool SavePng(const std::string& path) const;

    static float SegDist(float x, float y, float x0, float y0, float x1, float y1) {
        float dx = x1 - x0, dy = y1 - y0;
        float l2 = dx * dx + dy * dy;
        // The nearest spot is held between the two ends, which is what makes capsule ends round. A
        // segment of no length counts as a point.
        float t = l2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.f, 1.f) : 0.f;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
    }
    // Signed distance to a closed outline, negative inside. The distance stays squared until the
    // end to save roots, and v must not be empty; Polygon passes at least three points.
    static float PolyDist(const std::vector<P>& v, float x, float y) {
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float l2 = ex * ex + ey * ey;
            float t = l2 > 0 ? std::clamp((wx * ex + wy * ey) / l2, 0.f, 1.f) : 0.f;
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // Tests whether the edge crosses the point's row on one side of it. Using >= at one
            // end and < at the other counts a shared corner once. Each crossing flips the sign, so
            // the outline may wind either way.
            bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    }

private:
    int w_, h_;
    // Row after row, w_ * h_ entries, with pixel (x, y) at y * w_ + x.
    std::vector<Col> px_;
};

// Deterministic noise for scattered details (seeds, sesame, sparkles).
struct Rng {
    // Each draw changes this state, so adding or removing one shifts every later detail drawn from
    // the same Rng.
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
        return (s & 0xffffff) / float(0x1000000);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

}  // namespace art
