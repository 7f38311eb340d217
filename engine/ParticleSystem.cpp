/*
 * Keeps the clock of a particle effect: Play starts it, Update advances it by the frame time, and
 * Stop or the end of a run without loop halts it. No particles are made here.
 */
#include "engine/ParticleSystem.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Also restarts an effect that is already playing, from time 0.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update() {
    if (!playing_) return;
    playTime_ += Engine::Current().deltaTime();
    // A looping effect's time is not wrapped, so it grows past duration.
    if (!loop && playTime_ >= duration) playing_ = false;
}

BURGER_COMPONENT(ParticleSystem) {
    b.Field("playOnAwake", &ParticleSystem::playOnAwake);
    b.Field("loop", &ParticleSystem::loop);
    b.Field("duration", &ParticleSystem::duration);
    b.Field("rate", &ParticleSystem::rate);
    b.Field("color", &ParticleSystem::color);
    b.Field("sprite", &ParticleSystem::sprite);
    b.Field("sortingLayerName", &ParticleSystem::sortingLayerName);
    b.Field("sortingOrder", &ParticleSystem::sortingOrder);
    b.Field("startWidth", &ParticleSystem::startWidth);
    b.Field("endWidth", &ParticleSystem::endWidth);
    b.Operation("Play", &ParticleSystem::Play);
    b.Operation("Stop", &ParticleSystem::Stop);
}
