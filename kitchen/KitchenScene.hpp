#pragma once

// Small null-safe scene helpers shared by the kitchen's sources. Each takes an
// object that may be missing (a failed lookup has already been logged) and
// then does nothing.

#include <string>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"
#include "engine/Text.hpp"

namespace kitchen {

inline void Play(GameObject* object, const std::string& state) {
    if (auto* a = Get<Animator>(object)) a->Play(state);
}

// The idle state of a placed item is "New State". Controller files cannot
// name a state with a blank yet, so their "NewState" stands in for it.
inline void PlayItemIdle(GameObject* object) {
    auto* a = Get<Animator>(object);
    if (!a) return;
    a->Play(a->HasState("New State") || !a->HasState("NewState") ? "New State" : "NewState");
}

inline void SetAnimSpeed(GameObject* object, float speed) {
    if (auto* a = Get<Animator>(object)) a->SetSpeed(speed);
}

inline void SetSprite(GameObject* object, const Sprite& sprite) {
    if (auto* i = Get<Image>(object)) i->sprite = sprite;
}

inline void Tint(GameObject* object, Color color) {
    if (auto* i = Get<Image>(object)) i->color = color;
}

inline void SetText(GameObject* object, const std::string& text) {
    if (auto* t = Get<Text>(object)) t->text = text;
}

inline void SetTappable(GameObject* object, bool tappable) {
    if (auto* b = Get<Button>(object)) b->interactable = tappable;
}

// The tappable button of an ingredient or side-dish slot is the slot's child 0.
inline GameObject* SlotButton(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 0); }
inline GameObject* SlotLock(GameObject* holder, int slot) { return ChildOf(ChildOf(holder, slot), 1); }
// The hint arrow is the button's own child 0.
inline GameObject* SlotHint(GameObject* holder, int slot) { return ChildOf(SlotButton(holder, slot), 0); }

}  // namespace kitchen
