/*
 * Exposes the animator's bool IsOpen as a property of the panel. Opening and closing change only
 * that bool; whether the object is active is a separate matter, left to ResetObject or the caller.
 */
#include "menus/Menu.hpp"

#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

void Menu::Awake() {
    // Looked up once. It stays null on a panel without an Animator, which then reads as closed and
    // only logs an attempt to open it.
    _animtor = gameObject()->GetComponent<Animator>();
    // Panels fill their parent whatever offsets the layout left on them.
    gameObject()->rect.SetOffsetMin({0, 0});
    gameObject()->rect.SetOffsetMax({0, 0});
}

bool Menu::IsOpen() const { return _animtor && _animtor->GetBool("IsOpen"); }

void Menu::SetIsOpen(bool value) {
    if (!_animtor) {
        Debug("Menu " + gameObject()->name() + " has no Animator for IsOpen");
        return;
    }
    _animtor->SetBool("IsOpen", value);
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

void Menu::DisableObject(std::string name) {
    GameObject* o = Find(name);
    if (o && o->activeSelf()) o->SetActive(false);
}

BURGER_COMPONENT(Menu) {
    b.Property<bool>("IsOpen", &Menu::IsOpen, &Menu::SetIsOpen);
    b.Operation("ResetObject", &Menu::ResetObject);
    b.Operation("DisableObject", &Menu::DisableObject);
}
