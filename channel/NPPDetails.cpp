/*
 * Asks the host for the policy text and opens the screen only when the answer callback runs, so
 * show returns before View is active. hide, also reached through the back key, just deactivates
 * View.
 */
#include "channel/NPPDetails.hpp"

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/ScrollRect.hpp"

void NPPDetails::show() {
    const uint64_t self = id();
    // The callback keeps the component's id instead of this, because the answer may come after the
    // component is destroyed; the id is looked up again before any field is touched.
    ClientIdeSystem::Control(ClientIde::YsclVal, TextCallback([self](std::string text) {
                                 auto* d = dynamic_cast<NPPDetails*>(Engine::Current().ComponentById(self));
                                 if (!d) return;  // the screen's scene was unloaded meanwhile
                                 if (text != NoText) SetLabel(d->contetText.get(), text);
                                 SetActive(d->View.get(), true);
                                 // Reset at each opening, so the position left from an earlier
                                 // reading does not remain.
                                 if (auto* scroll = Get<ScrollRect>(d->scrollView.get()))
                                     scroll->verticalNormalizedPosition = 1;
                             }));
}

void NPPDetails::hide() { SetActive(View.get(), false); }

bool NPPDetails::covering() const {
    GameObject* view = View.get();
    return view && view->activeInHierarchy();
}

BURGER_COMPONENT(NPPDetails) {
    b.Field("contetText", &NPPDetails::contetText);
    b.Field("View", &NPPDetails::View);
    b.Field("scrollView", &NPPDetails::scrollView);
    b.Operation("show", &NPPDetails::show);
    b.Operation("hide", &NPPDetails::hide);
}
