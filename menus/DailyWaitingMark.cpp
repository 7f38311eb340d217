/*
 * Polls twice a second, on unscaled time, whether coins wait to be collected, and shows or hides
 * child 0 to match.
 */
#include "menus/DailyWaitingMark.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "state/Achievements.hpp"
#include "state/DailyOrders.hpp"

BURGER_COMPONENT(DailyWaitingMark) {
    b.Field("achievements", &DailyWaitingMark::achievements);
    b.Operation("Check", &DailyWaitingMark::Check);
}

void DailyWaitingMark::Update() {
    sinceCheck_ += Engine::Current().unscaledDeltaTime();
    if (sinceCheck_ >= kCheckSeconds) Check();
}

void DailyWaitingMark::Check() {
    // Reset here, so a direct call to Check also puts off the next poll.
    sinceCheck_ = 0;
    SetActive(ChildOf(gameObject(), 0), achievements ? Achievements::Waiting() : DailyOrders::Waiting());
}
