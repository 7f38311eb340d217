/*
 * Finds the menus by trying each component of "Canvas" until one casts to MenuRequests; callers
 * must handle a null result.
 */
#include "state/MenuRequests.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

MenuRequests* MenuRequests::InScene() {
    GameObject* holder = Find("Canvas");
    if (!holder) return nullptr;
    for (auto& c : holder->components())
        if (auto* menus = dynamic_cast<MenuRequests*>(c.get())) return menus;
    Debug("MenuRequests: \"Canvas\" holds no menu controller");
    return nullptr;
}
