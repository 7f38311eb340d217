/*
 * Covers the small display helpers of the menus: rich text tags, the frame rate label, the canvas
 * fitter, the sorting layer setter and the particle scaler. Pure functions are called directly
 * with values at their limits. Components are built from a few lines of scene text, run for a
 * counted number of frames where they need it, and judged by the fields they change and the lines
 * they log.
 */
#include "MenuFixture.hpp"

#include "engine/ParticleSystem.hpp"
#include "menus/FPS_Counter.hpp"
#include "menus/ParticleScaler.hpp"
#include "menus/PowerFitter.hpp"
#include "menus/StringLoggingExtensions.hpp"

using namespace menutest;
namespace sle = StringLoggingExtensions;

namespace {

TEST(RichText, WrapsTheMessageUnchanged) {
    EXPECT_EQ(sle::Colored("Ukupno", Colors::lime), "<color=lime>Ukupno</color>");
    EXPECT_EQ(sle::Colored("x", Colors::aqua), "<color=aqua>x</color>");
    EXPECT_EQ(sle::Colored("x", Colors::yellow), "<color=yellow>x</color>");
    // A colour may also be given as text, and tags inside the message stay as they are.
    EXPECT_EQ(sle::Colored("<b>a</b>", "#ff0000ff"), "<color=#ff0000ff><b>a</b></color>");
    EXPECT_EQ(sle::Sized("s", 12), "<size=12>s</size>");
    EXPECT_EQ(sle::Bold("b"), "<b>b</b>");
    EXPECT_EQ(sle::Italics("i"), "<i>i</i>");
    EXPECT_EQ(sle::Bold(sle::Italics("")), "<b><i></i></b>");
}

TEST(RichText, ColourNamesInOrder) {
    const char* names[] = {"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                           "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                           "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
    // The cast ties each name to its position in the enum, so inserting or moving a colour there
    // has to be matched in this list.
    for (int i = 0; i < 21; ++i) EXPECT_STREQ(ColorName(Colors(i)), names[i]);
}

TEST(FrameRate, LabelAndColour) {
    const Color red{1, 0, 0, 1}, yellow{1, 0.92f, 0.016f, 1}, green{0, 1, 0, 1};
    // The limits belong to the better colour: below 15 is red, from 15 up to just under 25 yellow,
    // from 25 green. So 24.99 is yellow and 25 green, and labels keep two decimals.
    const std::tuple<float, const char*, Color> rows[] = {{24.99f, "24.99 FPS", yellow}, {14.5f, "14.50 FPS", red},
                                                          {25.f, "25.00 FPS", green},    {15.f, "15.00 FPS", yellow},
                                                          {60.f, "60.00 FPS", green},    {0.f, "0.00 FPS", red}};
    for (auto& [fps, label, colour] : rows) {
        EXPECT_EQ(FPS_Counter::Label(fps), label);
        EXPECT_EQ(FPS_Counter::LabelColor(fps), colour) << fps;
    }
}

TEST(FrameRate, CounterRefreshesEveryHalfSecond) {
    MenuEngine t;
    t.Add("object Fps\n  + Text\n    text = -\n  + FPS_Counter\n");
    // At 60 frames per second 29 frames are 0.48 seconds, just short of the first refresh; two
    // more make 0.52 and pass it.
    t.engine->Frames(29);
    EXPECT_EQ(TextOf("Fps"), "-");
    t.engine->Frames(2);
    EXPECT_EQ(TextOf("Fps"), "60.00 FPS");
    EXPECT_EQ(FindComponent<Text>("Fps")->color, (Color{0, 1, 0, 1}));
    // 25 frames of 1/20 second last 1.25 seconds, room for two refreshes.
    for (int i = 0; i < 25; ++i) t.engine->Frame(1.0 / 20);  // the second refresh counts 20 fps frames only
    EXPECT_EQ(TextOf("Fps"), "20.00 FPS");
    EXPECT_EQ(FindComponent<Text>("Fps")->color, (Color{1, 0.92f, 0.016f, 1}));
}

TEST(Fitter, ScaleForTheReferenceScreen) {
    EXPECT_NEAR(PowerFitter::Scale(1920, 1080, 10000, {1920, 1080}, 1), 0.00857, 0.00001);
    // A zero width, or a zero last argument as in the next line, gives a scale of 0 and not a
    // division by zero.
    EXPECT_FLOAT_EQ(PowerFitter::Scale(1920, 1080, 10000, {0, 1080}, 1), 0);
    EXPECT_FLOAT_EQ(PowerFitter::Scale(1920, 1080, 10000, {1920, 1080}, 0), 0);
}

TEST(Fitter, ScalesItsObjectAgainstTheCanvas) {
    MenuEngine t;
    t.Add("object Canvas\n  rect stretch\n  object Fit\n    + PowerFitter\n      canvas = Canvas\n");
    t.engine->Frames(1);
    EXPECT_NEAR(Obj("Canvas/Fit")->rect.localScale.x, 0.00857, 0.00001);
    EXPECT_NEAR(Obj("Canvas/Fit")->rect.localScale.z, 0.00857, 0.00001);
    // The canvas is stretched, so its width is the screen's plus sizeDelta: 1920 - 1920 = 0.
    Obj("Canvas")->rect.sizeDelta = {-1920, 0};  // a canvas with no width
    // A scale of 1 acts as a marker: if it is still there after two frames, the fitter left its
    // object alone. The warning must come once, not once a frame.
    Obj("Canvas/Fit")->rect.localScale = {1, 1, 1};
    Log::TakeRecent();
    t.engine->Frames(2);
    EXPECT_FLOAT_EQ(Obj("Canvas/Fit")->rect.localScale.x, 1);
    int lines = 0;
    for (auto& l : Log::TakeRecent()) lines += l.find("PowerFitter") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(SortingLayer, SetsTheRendererAndTheParticleEffect) {
    MenuEngine t;
    t.Add("object Sprite\n  + SpriteRenderer\n  + SetSortingLayer\n    sortingLayerName = UI\n    sortingOrder = 5\n");
    // No frame is run before the checks: the layer is set, and the log line written, while the
    // object is being added.
    int lines = 0;
    for (auto& l : Log::TakeRecent()) lines += l == "<color=lime>Sprite</color>UI";
    EXPECT_EQ(lines, 1);
    auto* r = FindComponent<SpriteRenderer>("Sprite");
    EXPECT_EQ(r->sortingLayerName, "UI");
    EXPECT_EQ(r->sortingOrder, 5);

    // Smoke has a particle effect in place of a sprite renderer. Nothing has neither, so there is
    // nothing to set and no line may name it.
    t.Add("object Smoke\n  + ParticleSystem\n  + SetSortingLayer\n    sortingLayerName = Front\n    sortingOrder = 2\n"
          "object Nothing\n  + SetSortingLayer\n    sortingLayerName = Front\n");
    auto* p = FindComponent<ParticleSystem>("Smoke");
    EXPECT_EQ(p->sortingLayerName, "Front");
    EXPECT_EQ(p->sortingOrder, 2);
    for (auto& l : Log::TakeRecent()) EXPECT_EQ(l.find("Nothing"), std::string::npos);
}

TEST(TrailScaler, ScalesEveryTrailBelowIt) {
    MenuEngine t;
    t.Add("object Fx\n  + ParticleScaler\n  + ParticleSystem\n    startWidth = 2\n    endWidth = 1\n"
          "  object Child\n    + ParticleSystem\n      startWidth = 4\n      endWidth = 0.5\n"
          "object Other\n  + ParticleSystem\n    startWidth = 3\n");
    // Both widths are multiplied, on the object itself and on its child: 2 becomes 3 and 4 becomes
    // 6. Other stands beside Fx, not below it, and keeps its 3.
    t.engine->FindObjectOfType<ParticleScaler>()->ScaleTrailRenderers(1.5f);
    EXPECT_FLOAT_EQ(FindComponent<ParticleSystem>("Fx")->startWidth, 3);
    EXPECT_FLOAT_EQ(FindComponent<ParticleSystem>("Fx")->endWidth, 1.5f);
    EXPECT_FLOAT_EQ(FindComponent<ParticleSystem>("Child")->startWidth, 6);
    EXPECT_FLOAT_EQ(FindComponent<ParticleSystem>("Child")->endWidth, 0.75f);
    EXPECT_FLOAT_EQ(FindComponent<ParticleSystem>("Other")->startWidth, 3);
}

}  // namespace
