/*
 * Checks when the kitchen's animations stand still, using a hint arrow that bobs in a loop. Start
 * opens a level, runs it until the shift is active and switches the arrow on; the tests then
 * combine the pause pop-up with the clock's PauseGame and SetGameActive. The arrow stops when the
 * pop-up is up and the shift is paused together, and either one alone leaves it moving.
 */
#include <cmath>

#include "engine/Animator.hpp"
#include "kitchen/KitchenFixture.hpp"
#include "menus/MenuManager.hpp"

namespace {

constexpr const char* kArrow = "IngredientsHolder/Ingredient1/Button/HintArrow";
constexpr const char* kPause = "Canvas/PopUps/PopUpPause";
constexpr float kBob = 0.8f;  // the arrow's loop (KitchenHintArrow.anim)

class PausedKitchen : public KitchenTest {
protected:
    // Each test calls this first, wrapped in a fatal-failure check, because a failed assertion
    // here returns from Start alone and would leave null pointers behind.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(Open({1, 12}));
        clock = FindComponent<LevelTimer>("LevelTimer");
        ASSERT_NE(clock, nullptr);
        lg->StartGame();
        lg->StartGameChange();
        t->engine->Advance(1.6);
        ASSERT_TRUE(ShiftState::Current().gameActive);
        GameObject* arrow = Obj(kArrow);
        ASSERT_NE(arrow, nullptr);
        arrow->SetActive(true);
        arrowAnim = arrow->GetComponent<Animator>();
        popUpAnim = Obj(kPause) ? Obj(kPause)->GetComponent<Animator>() : nullptr;
        menus = MenuManager::OnCanvas();
        ASSERT_TRUE(arrowAnim && popUpAnim && menus);
        t->engine->Advance(0.1);
    }
    // Seconds the arrow bobbed since it stood at `from` (its loop wraps).
    float BobbedSince(float from) const { return std::fmod(arrowAnim->stateTime() - from + 2 * kBob, kBob); }
    float ArrowY() const { return Obj(kArrow)->rect.anchoredPosition.y; }
    LevelTimer* clock = nullptr;
    Animator* arrowAnim = nullptr;
    Animator* popUpAnim = nullptr;
    MenuManager* menus = nullptr;
};

TEST_F(PausedKitchen, UnderThePausePopUpOnlyThePopUpMovesAndTheKitchenGoesOnWhereItStood) {
    ASSERT_NO_FATAL_FAILURE(Start());
    menus->ShowPopUpMenu(Obj(kPause));
    clock->PauseGame();
    // Noted before any time passes, so that a different state later shows the pop-up's own
    // animator kept running.
    const std::string opening = popUpAnim->currentState();
    t->engine->Advance(0.1);
    const float stood = arrowAnim->stateTime();
    const float y = ArrowY();
    t->engine->Advance(2);
    // Compared exactly: a halted animation adds nothing, not even a rounding error.
    EXPECT_EQ(arrowAnim->stateTime(), stood) << "the hint arrow stands still under the pause";
    EXPECT_EQ(ArrowY(), y);
    EXPECT_NE(popUpAnim->currentState(), opening) << "the pop-up itself still opens";

    menus->ClosePopUpMenu(Obj(kPause));
    clock->SetGameActive();
    t->engine->Advance(0.2);
    EXPECT_NEAR(BobbedSince(stood), 0.2f, 0.02f) << "it bobs on from where it stood";
}

TEST_F(PausedKitchen, AHoldWithoutThePausePopUpKeepsTheKitchenMoving) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The shop or a message over the shift: the pause screen is not up.
    clock->PauseGame();
    const float before = arrowAnim->stateTime();
    t->engine->Advance(0.3);
    EXPECT_NEAR(BobbedSince(before), 0.3f, 0.02f);
    // The pause screen standing over a running shift holds nothing either.
    clock->SetGameActive();
    menus->ShowPopUpMenu(Obj(kPause));
    t->engine->Advance(0.3);
    // Measured from the same start as before: 0.3 + 0.3 seconds. The sum has to stay below the
    // 0.8-second loop, or it would wrap.
    EXPECT_NEAR(BobbedSince(before), 0.6f, 0.02f);
}

}  // namespace
