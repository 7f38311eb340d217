/*
 * Hides View when the scene starts and again on each Show, whose text argument goes unused.
 */
#include "channel/NADMask.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"

void NADMask::Start() { SetActive(View.get(), false); }

void NADMask::Show(std::string) { SetActive(View.get(), false); }

BURGER_COMPONENT(NADMask) {
    b.Field("View", &NADMask::View);
    b.Operation("Show", &NADMask::Show);
}
