#pragma once

#include <string>

#include "engine/Component.hpp"

class ParticleSystem;
class SpriteRenderer;

// Puts the renderer and particle effect of its own object on a drawing layer.
class SetSortingLayer : public Component {
public:
    std::string sortingLayerName;
    int sortingOrder = 0;
    SpriteRenderer* _renderer = nullptr;
    ParticleSystem* _particleSystem = nullptr;

    void Awake() override;
};
