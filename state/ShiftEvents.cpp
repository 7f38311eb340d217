/*
 * Looks the shift controller up afresh on each call, by object name and then by cast, and keeps no
 * pointer between calls.
 */
#include "state/ShiftEvents.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

ShiftEvents* ShiftEvents::InScene() {
    GameObject* holder = Find("LevelGenerator");
    if (!holder) return nullptr;
    for (auto& c : holder->components())
        if (auto* shift = dynamic_cast<ShiftEvents*>(c.get())) return shift;
    Debug("ShiftEvents: \"LevelGenerator\" holds no shift controller");
    return nullptr;
}
