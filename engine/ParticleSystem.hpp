/*
 * Holds an effect's settings, open to change, beside its private playing state, which is changed
 * through Play, Stop and Update and read through the two getters.
 */
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"

class ParticleSystem : public Component {
public:
    bool playOnAwake = true;
    bool loop = true;
    // Seconds until the effect stops by itself; ignored while loop is set.
    float duration = 1;
    float rate = 10;  // particles a second, for drawing
    Color color = Color::White();
    Sprite sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    float startWidth = 1, endWidth = 1;  // trail widths

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float playTime() const { return playTime_; }

    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    float playTime_ = 0;
};
