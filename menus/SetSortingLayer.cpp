/*
 * On waking, copies the configured layer name and order to the sprite renderer and the particle
 * system of the same object, logging a line for each one present. Either may be missing. The copy
 * is made only in Awake, so changing the two fields afterwards does not reach the components from
 * here.
 */
#include "menus/SetSortingLayer.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "menus/StringLoggingExtensions.hpp"

void SetSortingLayer::Awake() {
    _renderer = gameObject()->GetComponent<SpriteRenderer>();
    _particleSystem = gameObject()->GetComponent<ParticleSystem>();
    const std::string line = StringLoggingExtensions::Colored(gameObject()->name(), Colors::lime) + sortingLayerName;
    if (_renderer) {
        Debug(line);
        _renderer->sortingLayerName = sortingLayerName;
        _renderer->sortingOrder = sortingOrder;
    }
    // The engine's particle effect carries its trail, so one setting covers both.
    if (_particleSystem) {
        Debug(line);
        _particleSystem->sortingLayerName = sortingLayerName;
        _particleSystem->sortingOrder = sortingOrder;
    }
}

BURGER_COMPONENT(SetSortingLayer) {
    b.Field("sortingLayerName", &SetSortingLayer::sortingLayerName);
    b.Field("sortingOrder", &SetSortingLayer::sortingOrder);
}
