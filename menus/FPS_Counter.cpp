/*
 * Averages the frame rate over a window of updateInterval seconds and writes it, coloured by
 * speed, into the Text on the same object.
 */
#include "menus/FPS_Counter.hpp"

#include <cstdio>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Text.hpp"

namespace {
constexpr float kSlow = 15;
constexpr float kFair = 25;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Color kGreen{0, 1, 0, 1};
}  // namespace

std::string FPS_Counter::Label(float fps) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f FPS", double(fps));
    return buf;
}

Color FPS_Counter::LabelColor(float fps) {
    if (fps < kSlow) return kRed;
    if (fps < kFair) return kYellow;
    return kGreen;
}

void FPS_Counter::Start() {
    timeleft = updateInterval;
    FPS_Text = Get<Text>(gameObject());
}

void FPS_Counter::Update() {
    const float dt = Engine::Current().deltaTime();
    if (dt <= 0) return;  // a paused clock has no rate to show
    timeleft -= dt;
    // Dividing by the scaled dt alone would be wrong under a time scale: at scale 2 and 60 real
    // frames a second dt is 1/30, and 2 / (1/30) gives 60.
    accum += Engine::Current().timeScale / dt;
    ++frames;
    if (timeleft > 0) return;
    // The mean of per-frame rates, not frames over time: frames of 0.1 s and 0.02 s give (10 + 50)
    // / 2 = 30.
    const float fps = accum / float(frames);
    if (FPS_Text) {
        FPS_Text->text = Label(fps);
        FPS_Text->color = LabelColor(fps);
    }
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

BURGER_COMPONENT(FPS_Counter) {
    b.Field("updateInterval", &FPS_Counter::updateInterval);
    b.Field("accum", &FPS_Counter::accum);
    b.Field("frames", &FPS_Counter::frames);
    b.Field("timeleft", &FPS_Counter::timeleft);
}
