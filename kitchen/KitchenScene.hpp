#pragma once

// Scene shapes of the kitchen shared by its sources: which child of a slot is
// its button, its lock and its hint arrow.

#include <string>

#include "engine/SceneHelpers.hpp"

namespace kitchen {

// The tappable button of an ingredient or side-dish slot is the slot's child 0.
inline GameObject* SlotButton(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 0); }
inline GameObject* SlotLock(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 1); }
// The goal pop-up's row of boosts: entry 0 Hint, 1 Tip Master, 2 Happy Time;
// in each entry child 0 is the button, 2 the price, 3 the lock, 4 the bought mark.
inline constexpr const char* kBoostRowPath = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder";

// The hint arrow is the button's own child 0.
inline GameObject* SlotHint(GameObject* holder, int slot) { return ChildOf(SlotButton(holder, slot), 0); }

}  // namespace kitchen
