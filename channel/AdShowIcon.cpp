/*
 * Sets its object's active state once at start from the receiver's showAdIcon; with no receiver
 * yet, the icon is hidden.
 */
#include "channel/AdShowIcon.hpp"

#include "channel/ClientIdeMessage.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"

void AdShowIcon::Start() {
    ClientIdeMessage* receiver = ClientIdeMessage::Instance;
    ChengeShow(receiver && receiver->showAdIcon);
}

void AdShowIcon::ChengeShow(bool show) { gameObject()->SetActive(show); }

BURGER_COMPONENT(AdShowIcon) { b.Operation("ChengeShow", &AdShowIcon::ChengeShow); }
