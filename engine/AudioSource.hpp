#pragma once

#include <string>

#include "engine/Component.hpp"

// A sound player. Without a sound device it still tracks playing, paused and
// position in game time, so that the game behaves the same.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return position_; }
    void SetTime(float seconds);
    int playCount() const { return playCount_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0;
    int playCount_ = 0;
    int channel_ = -1;
};

// The sound device, when there is one. The window front end installs it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual float ClipLength(const std::string& clip) = 0;  // seconds; 0 unknown
    virtual int Play(const std::string& clip, float volume, bool loop, float from) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    static AudioBackend* current;
};
