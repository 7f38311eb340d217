/*
 * Walks the engine's components to find the covering screen in front, and closes it for the back
 * key.
 */
#include "channel/CoveringScreen.hpp"

#include "engine/Component.hpp"
#include "engine/Engine.hpp"

CoveringScreen* CoveringScreen::Front() {
    if (!Engine::Exists()) return nullptr;
    CoveringScreen* front = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        auto* screen = dynamic_cast<CoveringScreen*>(c);
        // Later matches overwrite earlier ones, so the last in the walk wins.
        if (screen && c->IsActiveAndEnabled() && screen->covering()) front = screen;
    });
    return front;
}

bool CoveringScreen::CloseFront() {
    CoveringScreen* front = Front();
    if (!front) return false;
    front->closeFromBackKey();
    return true;
}
