#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioSource.hpp"

struct Mix_Chunk;

// The sound device through SDL_mixer. Clips are files under assets/sounds/
// by clip name ("sfx/coins" is sounds/sfx/coins.wav, or .ogg), decoded on
// first use. A missing clip logs one line and stays silent.
class MixerAudio : public AudioBackend {
public:
    // Opens the device; on failure logs one line and returns null, and the
    // game plays silently.
    static std::unique_ptr<MixerAudio> Open(const std::string& soundsDir);
    // Whether a device can be there: a sound card's playback node in devSnd
    // ("/dev/snd") or a sound server's socket in runtimeDir ($XDG_RUNTIME_DIR).
    static bool DeviceMayExist(const std::string& devSnd, const std::string& runtimeDir);
    ~MixerAudio() override;

    float ClipLength(const std::string& clip) override;
    int Play(const std::string& clip, float volume, bool loop, float from) override;
    void Stop(int handle) override;
    void Pause(int handle) override;
    void Resume(int handle) override;
    void SetVolume(int handle, float volume) override;

    // Once a frame: a looping clip started part-way continues from its start.
    void Pump();
    // Whether Pump has work coming (a clip to loop on from its start): the
    // loop then keeps pumping on every frame.
    bool PumpPending() const;
    bool IsPlaying(int handle) const;
    int frequency() const { return frequency_; }

private:
    explicit MixerAudio(std::string soundsDir) : dir_(std::move(soundsDir)) {}
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        bool missing = false;
    };
    struct Channel {
        int handle = -1;
        Mix_Chunk* partial = nullptr;  // view into a clip from a start position
        Mix_Chunk* loopAfter = nullptr;
        float volume = 1;
    };
    Clip& Load(const std::string& clip);
    int Channel(int handle) const;  // -1 when the handle is stale
    void Release(int channel);
    std::string dir_;
    std::unordered_map<std::string, Clip> clips_;
    std::unordered_map<std::string, float> lengths_;
    std::vector<struct Channel> channels_;
    int frequency_ = 44100, channelsOut_ = 2, bytesPerSample_ = 2;
    uint32_t generation_ = 0;
};
