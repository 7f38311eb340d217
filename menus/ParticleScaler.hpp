#pragma once

#include "engine/Component.hpp"

// Scales the trail widths of the particle effects on its object and below it.
class ParticleScaler : public Component {
public:
    void ScaleTrailRenderers(float scaleFactor);
};
