/*
 * Searches the engine's components for an advert view of the wanted kind.
 */
#include "channel/NativeAdView.hpp"

#include "engine/Component.hpp"
#include "engine/Engine.hpp"

NativeAdView* NativeAdView::Find(Kind kind) {
    if (!Engine::Exists()) return nullptr;
    NativeAdView* found = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        // The walk cannot be broken off, so later components are skipped once one matches.
        if (found) return;
        auto* view = dynamic_cast<NativeAdView*>(c);
        if (view && view->viewKind() == kind) found = view;
    });
    return found;
}
