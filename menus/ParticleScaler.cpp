/*
 * Walks an object's subtree depth first and multiplies both trail widths of each particle system
 * it meets. The change is made in place, so calls compound: 2 followed by 0.5 brings the widths
 * back.
 */
#include "menus/ParticleScaler.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/ParticleSystem.hpp"

namespace {
void Scale(GameObject* o, float factor) {
    for (auto& c : o->components())
        if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) {
            p->startWidth *= factor;
            p->endWidth *= factor;
        }
    for (auto& child : o->children()) Scale(child.get(), factor);
}
}  // namespace

void ParticleScaler::ScaleTrailRenderers(float scaleFactor) { Scale(gameObject(), scaleFactor); }

BURGER_COMPONENT(ParticleScaler) { b.Operation("ScaleTrailRenderers", &ParticleScaler::ScaleTrailRenderers); }
