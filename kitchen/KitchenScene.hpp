#pragma once

// Scene shapes of the kitchen shared by its sources: which child of a slot is
// its button, its lock and its hint arrow.

#include <string>

#include "engine/SceneHelpers.hpp"

namespace kitchen {

// The idle state of a placed item is "New State". Controller files cannot
// name a state with a blank yet, so their "NewState" stands in for it.
inline void PlayItemIdle(GameObject* object) {
    auto* a = Get<Animator>(object);
    if (!a) return;
    a->Play(a->HasState("New State") || !a->HasState("NewState") ? "New State" : "NewState");
}

// The tappable button of an ingredient or side-dish slot is the slot's child 0.
inline GameObject* SlotButton(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 0); }
inline GameObject* SlotLock(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 1); }
// The hint arrow is the button's own child 0.
inline GameObject* SlotHint(GameObject* holder, int slot) { return ChildOf(SlotButton(holder, slot), 0); }

}  // namespace kitchen
