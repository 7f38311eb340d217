/*
 * Runs a sound on two tracks: flags and a position that Update advances, and a backend channel
 * that is told of the same changes. channel_ is -1 while the source has no device sound, and each
 * device call first checks AudioBackend::current. Play, Stop and SetTime set the position; Update
 * moves it on and ends or wraps the clip by LengthOf.
 */
#include "engine/AudioSource.hpp"

#include <map>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/WavFile.hpp"

AudioBackend* AudioBackend::current = nullptr;

namespace {
// The length of a clip whose file cannot tell it.
constexpr float kDefaultClipSeconds = 1.0f;

// Without a sound device each clip still lasts as long as its file says, so
// that positions (a paused countdown) are the same as with sound.
float SilentLength(const std::string& clip) {
    // Each path is measured once; a length of 0 is remembered too.
    static std::map<std::string, float> known;
    if (clip.find("..") != std::string::npos) return 0;
    const std::string path = Engine::Current().AssetPath("sounds/" + clip + ".wav");
    auto it = known.find(path);
    if (it == known.end()) it = known.emplace(path, WavSeconds(path)).first;
    return it->second;
}

// The result is above 0 in each case, which the wrapping loop in Update needs in order to end.
float LengthOf(const std::string& clip) {
    float len = AudioBackend::current ? AudioBackend::current->ClipLength(clip) : SilentLength(clip);
    return len > 0 ? len : kDefaultClipSeconds;
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// Playing again restarts the sound: the old channel is stopped first so that the two do not
// overlap. An empty clip gets no channel but still counts as playing.
void AudioSource::Play() {
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->Stop(channel_);
    playing_ = true;
    paused_ = false;
    position_ = 0;
    ++playCount_;
    channel_ =
        (AudioBackend::current && !clip.empty()) ? AudioBackend::current->Play(clip, mute ? 0 : volume, loop, 0) : -1;
}

void AudioSource::Stop() {
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->Stop(channel_);
    channel_ = -1;
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->Pause(channel_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->Resume(channel_);
}

// The backend cannot seek, so the clip is started afresh from the new position. The new channel
// starts out running and has to be paused again if the source was.
void AudioSource::SetTime(float seconds) {
    position_ = seconds < 0 ? 0 : seconds;
    if (playing_ && AudioBackend::current && !clip.empty()) {
        if (channel_ >= 0) AudioBackend::current->Stop(channel_);
        channel_ = AudioBackend::current->Play(clip, mute ? 0 : volume, loop, position_);
        if (paused_ && channel_ >= 0) AudioBackend::current->Pause(channel_);
    }
}

void AudioSource::Update() {
    if (!playing_ || paused_) return;
    // Sent on each update, so a change of volume or mute is heard while the clip plays.
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->SetVolume(channel_, mute ? 0 : volume);
    position_ += Engine::Current().unscaledDeltaTime();
    float len = LengthOf(clip);
    if (position_ >= len) {
        // With a 2 second clip, 1.9 plus a step of 0.3 gives 2.2, which wraps to 0.2 and keeps the
        // overshoot.
        if (loop) {
            while (position_ >= len) position_ -= len;
        } else {
            playing_ = false;
            position_ = 0;
            channel_ = -1;
        }
    }
}

void AudioSource::OnDestroy() {
    if (channel_ >= 0 && AudioBackend::current) AudioBackend::current->Stop(channel_);
    channel_ = -1;
}

BURGER_COMPONENT(AudioSource) {
    b.Field("clip", &AudioSource::clip);
    b.Field("volume", &AudioSource::volume);
    b.Field("loop", &AudioSource::loop);
    b.Field("playOnAwake", &AudioSource::playOnAwake);
    b.Field("mute", &AudioSource::mute);
    b.Operation("Play", &AudioSource::Play);
    b.Operation("Stop", &AudioSource::Stop);
    b.Operation("Pause", &AudioSource::Pause);
    b.Operation("UnPause", &AudioSource::UnPause);
}
