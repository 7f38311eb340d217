// The sample native advert's pictures, served by the desktop host in place of
// the channel's own: a wide promotion and a square icon.
#include "Art.hpp"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// A tall burger from the bottom up, centred on cx, its base at y (y down).
void StackedBurger(Canvas& c, float cx, float base, float w) {
    const char* layers[] = {"bun_bottom", "patty", "cheese", "lettuce", "tomato", "bun_top"};
    const float h = w * 0.38f;
    float y = base - h;
    for (const char* l : layers) {
        PaintLayer(c, l, cx - w / 2, y, w, h);
        y -= h * 0.42f;
    }
}

void Rays(Canvas& c, float cx, float cy, float r, Col col) {
    for (int i = 0; i < 18; ++i) c.Pie(cx, cy, r, i * kPi / 9, i * kPi / 9 + kPi / 18, Solid(col));
}

}  // namespace

void AddChannelPictures() {
    Add("channel/advert_big", 1080, 540, [](Canvas& c) {
        float w = float(c.w()), h = float(c.h());
        c.Fill(VGrad(Hex(0xffb347), Hex(0xe8553d), 0, h));
        Rays(c, w * 0.32f, h * 0.55f, w, Alpha(Hex(0xffffff), 0.12f));
        OutlinedCircle(c, w * 0.32f, h * 0.55f, h * 0.42f, Hex(0xfff1c9), 8);
        StackedBurger(c, w * 0.32f, h * 0.86f, h * 0.62f);
        for (int i = 0; i < 3; ++i) PaintCoin(c, w * (0.66f + 0.1f * i), h * (0.3f + 0.06f * (i % 2)), h * 0.075f);
    });
    Add("channel/advert_icon", 240, 240, [](Canvas& c) {
        float w = float(c.w());
        OutlinedRoundRect(c, 6, 6, w - 12, w - 12, w * 0.2f, Hex(0xffb347), 8);
        Rays(c, w / 2, w / 2, w * 0.7f, Alpha(Hex(0xffffff), 0.15f));
        StackedBurger(c, w / 2, w * 0.86f, w * 0.62f);
    });
}

}  // namespace art
