#pragma once

// Small null-safe steps that game code takes on scene objects, next to the
// lookups they follow (Find, FindIn, ChildOf, Get). Each takes an object that
// may be missing (the failed lookup has already been logged) and then does
// nothing.

#include <string>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"
#include "engine/Text.hpp"

inline void PlayState(GameObject* object, const std::string& state) {
    if (auto* a = Get<Animator>(object)) a->Play(state);
}

inline void SetAnimSpeed(GameObject* object, float speed) {
    if (auto* a = Get<Animator>(object)) a->SetSpeed(speed);
}

inline void SetLabel(GameObject* object, const std::string& text) {
    if (auto* t = Get<Text>(object)) t->text = text;
}

inline void SetSprite(GameObject* object, const Sprite& sprite) {
    if (auto* i = Get<Image>(object)) i->sprite = sprite;
}

inline void Tint(GameObject* object, Color color) {
    if (auto* i = Get<Image>(object)) i->color = color;
}

// Switches whether the object's button takes taps.
// The component of that type name on the object: game code reaches a
// component of another folder by name and calls its bound operations, as a
// scene control would.
inline Component* ComponentOf(GameObject* object, std::string_view typeName) {
    return object ? object->GetComponent(typeName) : nullptr;
}

inline void SetTappable(GameObject* object, bool tappable) {
    if (auto* b = Get<Button>(object)) b->interactable = tappable;
}
