#pragma once

// Scene shapes of the kitchen shared by its sources: which child of a slot is
// its button, its lock and its hint arrow.

#include <string>

#include "engine/SceneHelpers.hpp"

namespace kitchen {

// The tappable button of an ingredient or side-dish slot is the slot's child 0.
inline GameObject* SlotButton(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 0); }
inline GameObject* SlotLock(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 1); }
// The hint arrow is the button's own child 0.
inline GameObject* SlotHint(GameObject* holder, int slot) { return ChildOf(SlotButton(holder, slot), 0); }

}  // namespace kitchen
