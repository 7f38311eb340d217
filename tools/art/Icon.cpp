// The game's icon: a burger on a sky tile, kept as a short list of flat
// shapes so that the same drawing is painted at every icon size and written
// as the scalable SVG source of the desktop's icon theme.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "Art.hpp"

namespace art {

namespace {

constexpr float kUnits = 512;  // the icon is drawn on a 512 x 512 grid
constexpr float kLine = 12;  // outline width in grid units

struct IconShape {
    enum Kind { RoundRect, Ellipse, Polygon } kind;
    float x = 0, y = 0, w = 0, h = 0, r = 0;  // box (RoundRect) or centre and radii (Ellipse: x, y, w = rx, h = ry)
    std::vector<P> pts;  // Polygon
    Col fill;
    bool outlined = true;
};

IconShape Box(float x, float y, float w, float h, float r, Col fill, bool outlined = true) {
    return {IconShape::RoundRect, x, y, w, h, r, {}, fill, outlined};
}
// Small and without outline only: its distance is exact on round shapes alone.
IconShape Oval(float cx, float cy, float rx, float ry, Col fill) {
    return {IconShape::Ellipse, cx, cy, rx, ry, 0, {}, fill, false};
}
IconShape Poly(std::vector<P> pts, Col fill, bool outlined = true) {
    return {IconShape::Polygon, 0, 0, 0, 0, 0, std::move(pts), fill, outlined};
}

const std::vector<IconShape>& IconShapes() {
    static const std::vector<IconShape> shapes = [] {
        std::vector<IconShape> s;
        s.push_back(Box(20, 20, 472, 472, 96, Hex(0x8fd3f0)));  // a sky tile
        std::vector<P> plate;  // a polygon, so that its outline keeps its width along a flat ellipse
        for (int i = 0; i < 72; ++i)
            plate.push_back({256 + 206 * std::cos(i * 3.14159265f / 36), 420 + 44 * std::sin(i * 3.14159265f / 36)});
        s.push_back(Poly(plate, Hex(0xfff4e0)));
        s.push_back(Box(92, 352, 328, 70, 30, Hex(0xe8a04a)));  // lower bun
        s.push_back(Box(76, 300, 360, 62, 28, Hex(0x7a3e1d)));  // patty
        std::vector<P> cheese{{84, 280}, {428, 280}, {428, 306}};
        for (int i = 5; i >= 0; --i) {
            const float dx = 84 + 344 * (i + 0.5f) / 6;
            cheese.push_back({dx + 20, 306});
            cheese.push_back({dx, i % 2 ? 330.f : 346.f});
            cheese.push_back({dx - 20, 306});
        }
        cheese.push_back({84, 306});
        s.push_back(Poly(cheese, Hex(0xffc93c)));
        std::vector<P> lettuce;
        for (int i = 0; i <= 28; ++i) lettuce.push_back({70 + i * 13.f, 262 + 12 * std::sin(i * 1.35f)});
        for (int i = 28; i >= 0; --i) lettuce.push_back({70 + i * 13.f, 290 + 10 * std::sin(i * 1.35f + 0.7f)});
        s.push_back(Poly(lettuce, Hex(0x7dc242)));
        std::vector<P> dome;
        for (int i = 0; i <= 40; ++i) {
            const float a = 3.14159265f * i / 40;
            dome.push_back({256 - 182 * std::cos(a), 262 - 178 * std::sin(a)});
        }
        s.push_back(Poly(dome, Hex(0xf0aa52)));  // upper bun
        s.push_back(Box(142, 128, 112, 30, 15, Hex(0xffffff, 0.4f), false));  // its shine
        const P seeds[] = {{190, 200}, {256, 168}, {322, 196}, {222, 236}, {296, 238}, {360, 230}, {150, 240}};
        for (auto p : seeds) s.push_back(Oval(p.x, p.y, 15, 8, Hex(0xfff4d6)));
        return s;
    }();
    return shapes;
}

// Signed distance (negative inside) in grid units.
float Distance(const IconShape& s, float x, float y) {
    switch (s.kind) {
        case IconShape::RoundRect: {
            const float hx = s.w / 2, hy = s.h / 2, r = std::min({s.r, hx, hy});
            const float qx = std::abs(x - (s.x + hx)) - hx + r, qy = std::abs(y - (s.y + hy)) - hy + r;
            return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        }
        case IconShape::Ellipse: return (std::hypot((x - s.x) / s.w, (y - s.y) / s.h) - 1) * std::min(s.w, s.h);
        case IconShape::Polygon: return Canvas::PolyDist(s.pts, x, y);
    }
    return 1e9f;
}

void Bounds(const IconShape& s, float& x0, float& y0, float& x1, float& y1) {
    if (s.kind == IconShape::RoundRect) x0 = s.x, y0 = s.y, x1 = s.x + s.w, y1 = s.y + s.h;
    else if (s.kind == IconShape::Ellipse) x0 = s.x - s.w, y0 = s.y - s.h, x1 = s.x + s.w, y1 = s.y + s.h;
    else {
        x0 = y0 = 1e9f, x1 = y1 = -1e9f;
        for (auto p : s.pts)
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
}

std::string SvgColour(Col c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    std::string out = std::string("fill=\"") + buf + "\"";
    if (c.a < 1) {
        std::snprintf(buf, sizeof buf, " fill-opacity=\"%.2f\"", c.a);
        out += buf;
    }
    return out;
}

}  // namespace

void PaintIcon(Canvas& c) {
    const float k = c.w() / kUnits;
    for (const auto& s : IconShapes()) {
        float x0, y0, x1, y1;
        Bounds(s, x0, y0, x1, y1);
        const float grow = s.outlined ? kLine / 2 : 0;
        // As in the SVG: the fill, then the outline centred on its edge.
        if (s.fill.a > 0)
            c.Shape(
                x0 * k, y0 * k, x1 * k, y1 * k, [&s, k](float px, float py) { return Distance(s, px / k, py / k) * k; },
                Solid(s.fill));
        if (s.outlined)
            c.Shape((x0 - grow) * k, (y0 - grow) * k, (x1 + grow) * k, (y1 + grow) * k,
                    [&s, k, grow](float px, float py) { return (std::abs(Distance(s, px / k, py / k)) - grow) * k; },
                    Solid(Ink()));
    }
}

bool WriteIconSvg(const std::string& path) {
    std::ofstream out(path);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n";
    const std::string ink =
        " stroke=\"#3b2418\" stroke-width=\"" + std::to_string(int(kLine)) + "\" stroke-linejoin=\"round\"";
    for (const auto& s : IconShapes()) {
        const std::string paint =
            (s.fill.a > 0 ? SvgColour(s.fill) : std::string("fill=\"none\"")) + (s.outlined ? ink : "");
        char buf[160];
        if (s.kind == IconShape::RoundRect) {
            std::snprintf(buf, sizeof buf, "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" ", s.x, s.y,
                          s.w, s.h, s.r);
            out << "  " << buf << paint << "/>\n";
        } else if (s.kind == IconShape::Ellipse) {
            std::snprintf(buf, sizeof buf, "<ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" ", s.x, s.y, s.w, s.h);
            out << "  " << buf << paint << "/>\n";
        } else {
            out << "  <polygon points=\"";
            for (size_t i = 0; i < s.pts.size(); ++i) {
                std::snprintf(buf, sizeof buf, "%s%.1f,%.1f", i ? " " : "", s.pts[i].x, s.pts[i].y);
                out << buf;
            }
            out << "\" " << paint << "/>\n";
        }
    }
    out << "</svg>\n";
    return bool(out);
}

void AddIconPictures() {
    Add("ui/app_icon", 256, 256, PaintIcon);  // the window's icon
}

}  // namespace art
