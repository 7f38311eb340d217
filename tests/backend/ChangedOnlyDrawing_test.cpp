// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "DrawnGame.hpp"
#include "Offscreen.hpp"
#include "engine/Button.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/GlobalVariables.hpp"
#include "state/ShiftState.hpp"

// The window draws only what changed since the last frame. Whatever is
// played, its screen must be the very screen a frame drawn afresh shows:
// one renderer draws every frame that way, another draws whole frames to
// compare with, pixel for pixel.
namespace {

// Plays a career shift and a rush shift through the engine while two offscreen renderers draw the
// same frames, one only the changed parts and one everything, and compares their pixels. Play
// advances the engine, draws with both, counts how much was redrawn and calls Compare, which stops
// at the first differing pixel. The tests steer the game between calls to Play through Press and
// the kitchen's own methods. Both renderers must draw the same frames in the same order, so a Draw
// on one needs its partner on the other.
GameObject* FindNamed(GameObject* o, const std::string& name) {
    if (o->name() == name) return o;
    for (auto& c : o->children())
        if (auto* f = FindNamed(c.get(), name)) return f;
    return nullptr;
}

// The inherited off is the renderer under test and whole the reference. The counters grow only in
// Play and Compare, so the first draw each test makes by hand is not in them.
struct ChangedOnlyDrawing : DrawnGame {
    std::unique_ptr<Offscreen> whole;
    int frame = 0, compared = 0, partialFrames = 0, stillFrames = 0;

    void SetUp() override {
        // The base creates the engine that whole is built on, so it has to run first.
        DrawnGame::SetUp();
        whole = std::make_unique<Offscreen>(E());
        whole->draw->changedOnly = false;
        ASSERT_TRUE(off->draw->changedOnly);
    }
    void TearDown() override {
        // whole was built on the engine, so it goes before the base destroys that engine.
        whole.reset();
        DrawnGame::TearDown();
    }
    // Frames of 1/60 s, every `step`-th drawn by both renderers (so that
    // both have drawn the same frames: a picture stretched anew is copied
    // from a resampled copy once its size holds), every `every`-th compared.
    void Play(double seconds, int every, const char* what, int step = 1) {
        for (int i = 0, n = int(seconds * 60); i < n; ++i) {
            E().Frames(1);
            // Skipped frames still advance the game. Play(80, 60, what, 6) runs 4800 frames, draws
            // every sixth and the last, 801 in all, and compares 81 of them. A frame is compared
            // only if it is also drawn, so every should be a multiple of step.
            if (i % step != 0 && i != n - 1) continue;
            off->Draw(E());
            whole->Draw(E());
            ++frame;
            const auto& damage = off->draw->damage();
            // No damage means nothing was redrawn. A single rectangle as large as the reference
            // screen is a full redraw and counts as neither still nor partial.
            if (damage.empty()) ++stillFrames;
            else if (damage.size() > 1 || damage[0].w * damage[0].h < kReferenceWidth * kReferenceHeight)
                ++partialFrames;
            if (i % every == 0 || i == n - 1) Compare(what);
            // FAIL in Compare returns from Compare alone, so the loop has to look for the failure
            // itself. The tests do the same after Play inside their own loops.
            if (HasFatalFailure()) return;
        }
    }
    void Compare(const char* what) {
        ++compared;
        const SDL_Surface* a = off->surface;
        const SDL_Surface* b = whole->surface;
        for (int y = 0; y < a->h; ++y) {
            // Rows are found by each surface's own pitch, which may be wider than the picture;
            // only the w * 4 bytes of real pixels are compared, since padding may differ.
            auto* ra = static_cast<const uint8_t*>(a->pixels) + size_t(y) * size_t(a->pitch);
            auto* rb = static_cast<const uint8_t*>(b->pixels) + size_t(y) * size_t(b->pitch);
            if (std::memcmp(ra, rb, size_t(a->w) * 4) == 0) continue;
            // The search needs no bound: the rows are known to differ, so it stops within the
            // width.
            int x = 0;
            while (std::memcmp(ra + x * 4, rb + x * 4, 4) == 0) ++x;
            SDL_Color pa = off->At(x, y), pb = whole->At(x, y);
            // The variable's value is the folder for the two pictures; the names of the nodes
            // whose bounds cover the pixel are printed as well.
            if (const char* keep = std::getenv("BURGER_DAMAGE_DEBUG")) {
                IMG_SavePNG(off->surface, (std::string(keep) + "/changed.png").c_str());
                IMG_SavePNG(whole->surface, (std::string(keep) + "/whole.png").c_str());
                for (auto& n : off->draw->nodes())
                    if (n.Bounds().Contains(float(x), float(y))) std::printf("under: %s\n", n.object->name().c_str());
            }
            FAIL() << what << ", frame " << frame << ": pixel " << x << "," << y << " is " << int(pa.r) << ","
                   << int(pa.g) << "," << int(pa.b) << " drawn changed-only, " << int(pb.r) << "," << int(pb.g) << ","
                   << int(pb.b) << " drawn whole";
        }
    }
    void Press(const char* panel, const char* name) {
        GameObject* p = E().FindObject(panel);
        GameObject* o = p ? FindNamed(p, name) : nullptr;
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        // A missing panel, a missing object, one without a Button and a button that can't be
        // tapped now all end here, so a pop-up still in the way fails the test instead of being
        // pressed through.
        ASSERT_TRUE(b && b->Tappable()) << panel << " " << name;
        E().RunExternal([&] { b->Press(); });
    }
};

}  // namespace

TEST_F(ChangedOnlyDrawing, APlayedShiftLooksTheSameAsFramesDrawnWhole) {
    off->Draw(E());
    whole->Draw(E());
    Play(2, 60, "the main menu");
    // Set before the load, so that the scene finds the mode and level when it wakes.
    GlobalVariables::tutorialPassed = true;
    GlobalVariables::currentLevel = 12;
    GlobalVariables::numberOfWorldSelected = 1;
    GlobalVariables::GameplayMode = GameMode::Career;
    ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
    // Comparing every frame suits moving pop-ups, where a stale strip may last one frame; standing
    // screens are compared about once a second.
    Play(2.5, 1, "the goal pop-up opening");
    ASSERT_NO_FATAL_FAILURE(Press("Canvas/PopUps/PopUpGoal", "ButtonStart"));
    Play(4, 1, "the goal pop-up closing and a customer walking in");
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    // Orders served as they come, the tips left on the counter.
    for (int order = 0; order < 8; ++order) {
        E().RunExternal([&] {
            // auto makes a copy, so clicks that change the order's list can't disturb the loop.
            auto burger = lg->orders.ingredientsList;
            for (int item : burger) lg->ClickedIngredient(item);
            // The listed side dishes are one higher than the number the click takes: an entry of 1
            // clicks 0.
            for (int dish : lg->orders.sideFoodOrdersBackUp) lg->ClickedSideFood(dish - 1);
        });
        Play(3, 60, "serving");
        if (HasFatalFailure()) return;
        // Pauses once, after the fifth order, so that a pop-up also opens, stands and closes over
        // a shift in progress.
        if (order == 4) {
            ASSERT_NO_FATAL_FAILURE(Press("Canvas", "ButtonPause"));
            Play(1, 1, "the pause pop-up opening");
            Play(2, 60, "the pause pop-up standing");
            ASSERT_NO_FATAL_FAILURE(Press("Canvas/PopUps/PopUpPause", "ButtonResume"));
            Play(1, 1, "the pause pop-up closing");
        }
    }
    EXPECT_GT(ShiftState::Current().score, 0) << "orders were served";
    Play(80, 60, "to the end of the shift", 6);
    Play(3, 1, "the end of the shift");
    // The comparison means something only if most frames were drawn in part.
    EXPECT_GT(partialFrames, frame / 2) << "frames drawn in part, of " << frame;
    EXPECT_GT(stillFrames, 0) << "a standing pop-up draws nothing";
}

TEST_F(ChangedOnlyDrawing, ARushShiftLooksTheSameAsFramesDrawnWhole) {
    off->Draw(E());
    whole->Draw(E());
    GlobalVariables::tutorialPassed = true;
    GlobalVariables::GameplayMode = GameMode::Rush;
    GlobalVariables::rushLevel = 12;
    ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
    Play(2.5, 1, "the rush's goal pop-up opening");
    ASSERT_NO_FATAL_FAILURE(Press("Canvas/PopUps/PopUpGoal", "ButtonStart"));
    Play(3, 1, "the first customer walking in");
    auto* rush = RushKitchen::InScene();
    ASSERT_TRUE(rush && rush->shift());
    // Customers served now and then, out of turn: selections, faded layers, the
    // grill's patties, walkouts and the queue stepping up all change the screen.
    for (int round = 0; round < 12; ++round) {
        E().RunExternal([&] {
            // A reference to the running shift, so each check below sees what the tap before it
            // changed.
            const RushShift& s = *rush->shift();
            for (int i = 0; i < 3; ++i) {
                if (s.counters()[size_t(i)].tipWaiting) rush->CollectTip(i);
                // Leaves out one stool in turn: round 0 skips stool 0, round 1 stool 2, round 2
                // stool 1.
                if (!s.counters()[size_t(i)].seated || (round + i) % 3 == 0) continue;
                rush->Select(i);
                // Ten steps at most, so a tap that doesn't move the order on can't loop forever;
                // seated is checked again because a tap may finish the customer.
                for (int step = 0; step < 10 && s.counters()[size_t(i)].seated; ++step) {
                    const int due = s.counters()[size_t(i)].customer.Due();
                    if (due == 0) break;
                    if (due == RushShift::kPatty) {
                        bool placed = false;
                        for (int g = 0; g < int(s.grill().size()) && !placed; ++g)
                            if (s.grill()[size_t(g)].state == RushShift::Slot::Done) {
                                rush->TapGrillSlot(g);
                                placed = true;
                            }
                        // With no patty done, one is asked for and the customer is left; a later
                        // round comes back for it.
                        if (!placed) {
                            rush->TapIngredient(RushShift::kPatty);
                            break;
                        }
                    } else {
                        rush->TapIngredient(due);
                    }
                }
                for (int side : s.counters()[size_t(i)].customer.sides) rush->TapSide(side);
            }
        });
        // 180 frames, of which ten are compared: every twentieth from the first, and the last.
        Play(3, 20, "serving at three stools");
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(rush->shift()->result().served, 0) << "customers were served";
    Play(90, 60, "to the end of the rush", 6);
    Play(3, 1, "the rush's result coming in");
    EXPECT_GT(partialFrames, frame / 2) << "frames drawn in part, of " << frame;
}

#endif
