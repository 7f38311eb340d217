/*
 * Plays clips through SDL_mixer and hands each playing sound out as an integer handle. Play gets
 * the decoded clip from Load, which keeps hits and misses alike in clips_, and records the sound
 * in channels_, indexed by mixer channel. The other calls go through Channel, which turns down a
 * handle once its slot has been released or given to a newer sound. A loop started part-way
 * depends on Pump being called regularly, because the mixer repeats only whole chunks.
 */
#if BURGER_HAVE_SDL
#include "engine/backend/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#if BURGER_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/Log.hpp"
#include "engine/WavFile.hpp"

namespace {
constexpr int kChannels = 32;
// The clips are made at 22050 Hz or less: a higher rate only costs memory.
constexpr int kFrequency = 22050;
// Eight bits number channels 0 to 255; Play refuses a higher one, whose number would spill into
// the generation.
constexpr int kChannelBits = 8;  // handle = generation << kChannelBits | channel

std::string FileOf(const std::string& dir, const std::string& clip, const char* ext) { return dir + "/" + clip + ext; }

#if BURGER_HAVE_ALSA
// The sound library's probing for a device (several lines on a machine
// without one) goes to the log file, not to standard error: the game says
// once, itself, that it plays silently.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Line(std::string("sound: ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " (" +
              (function ? function : "") + ") " + text + (err ? std::string(": ") + snd_strerror(err) : ""));
}
#endif
}  // namespace

bool MixerAudio::DeviceMayExist(const std::string& devSnd, const std::string& runtimeDir) {
    // With ec passed in, a missing directory yields an empty loop instead of an exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(devSnd, ec))
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    if (runtimeDir.empty()) return false;
    for (const char* server : {"/pulse/native", "/pipewire-0"})
        if (std::filesystem::exists(runtimeDir + server, ec)) return true;
    return false;
}

std::unique_ptr<MixerAudio> MixerAudio::Open(const std::string& soundsDir) {
#if BURGER_HAVE_ALSA
    snd_lib_error_set_handler(AlsaToLog);
#endif
#if defined(__linux__)
    // Without a sound card or a sound server there is nothing to find, and
    // SDL's search would leave a device watcher behind that the game waits
    // for when it quits (it sleeps a tenth of a second at a time). A driver
    // or server named by the player is always tried.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!std::getenv("SDL_AUDIODRIVER") && !std::getenv("PULSE_SERVER") && !std::getenv("PIPEWIRE_REMOTE") &&
        !DeviceMayExist("/dev/snd", runtime ? runtime : "")) {
        Log::Warning("sound: no audio device (no sound card or sound server); the game plays silently");
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> a(new MixerAudio(soundsDir));
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, and the byte
    // arithmetic in Play and ClipLength needs the real values.
    Mix_QuerySpec(&a->frequency_, &format, &a->channelsOut_);
    a->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    // Kept as long as the mixer's channel count, so that a channel number from Mix_PlayChannel is
    // a valid index here.
    a->channels_.resize(kChannels);
    return a;
}

MixerAudio::~MixerAudio() {
    if (AudioBackend::current == this) AudioBackend::current = nullptr;
    // The order matters: playback stops first, then the partial views go, then the clips whose
    // samples they point into, and the mixer closes last.
    Mix_HaltChannel(-1);
    for (int i = 0; i < int(channels_.size()); ++i) Release(i);
    for (auto& [name, c] : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned reference stays good while other clips are added, since unordered_map does not move
// its elements.
MixerAudio::Clip& MixerAudio::Load(const std::string& clip) {
    auto it = clips_.find(clip);
    if (it != clips_.end()) return it->second;
    Clip c;
    if (clip.find("..") == std::string::npos) {
        for (const char* ext : {".wav", ".ogg"}) {
            c.chunk = Mix_LoadWAV(FileOf(dir_, clip, ext).c_str());
            if (c.chunk) break;
        }
    }
    if (!c.chunk) {
        // The failure is stored too, so a missing clip costs one search and one warning, not one
        // per Play.
        c.missing = true;
        Log::Warning("sound: missing clip \"" + clip + "\" (" + FileOf(dir_, clip, ".wav") + ")");
    }
    return clips_[clip] = c;
}

float MixerAudio::ClipLength(const std::string& clip) {
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    float len = WavSeconds(FileOf(dir_, clip, ".wav"));
    // Without a usable .wav length the clip is decoded and measured in bytes: at 22050 Hz, 2
    // channels and 2 bytes a sample, 176400 bytes last 2 seconds. A missing clip's length is
    // remembered as well.
    if (len <= 0) {
        Clip& c = Load(clip);
        if (c.chunk) len = float(c.chunk->alen) / float(frequency_ * channelsOut_ * bytesPerSample_);
    }
    return lengths_[clip] = len;
}

// Splits the handle and checks it against the slot. Handle 773 is generation 3 on channel 5 (3 *
// 256 + 5); once channel 5 is reused its slot holds another handle, and 773 gives -1.
int MixerAudio::Channel(int handle) const {
    if (handle < 0) return -1;
    int ch = handle & ((1 << kChannelBits) - 1);
    if (ch >= int(channels_.size()) || channels_[size_t(ch)].handle != handle) return -1;
    return ch;
}

void MixerAudio::Release(int ch) {
    auto& c = channels_[size_t(ch)];
    if (c.partial) Mix_FreeChunk(c.partial);  // a view: frees the record, not the clip's samples
    c.partial = nullptr;
    c.loopAfter = nullptr;
    c.handle = -1;
}

int MixerAudio::Play(const std::string& clip, float volume, bool loop, float from) {
    Clip& c = Load(clip);
    if (!c.chunk) return -1;
    Mix_Chunk* chunk = c.chunk;
    Mix_Chunk* partial = nullptr;
    if (from > 0) {
        uint32_t frame = uint32_t(channelsOut_ * bytesPerSample_);
        // Whole frames are counted before multiplying by the frame size, so the cut never falls
        // inside a sample. At 22050 Hz and 4 bytes a frame, 1.5 seconds is byte 132300; a looping
        // clip of 88200 bytes wraps that to 44100, while one that does not loop has already ended
        // and returns -1.
        uint64_t offset = uint64_t(double(from) * frequency_) * frame;
        if (offset >= chunk->alen) {
            if (!loop) return -1;
            offset %= chunk->alen;
        }
        if (offset > 0) {
            partial = Mix_QuickLoad_RAW(chunk->abuf + offset, Uint32(chunk->alen - offset));
            if (partial) chunk = partial;
        }
    }
    // A partial view plays once even when looping, as repeating it would skip the clip's
    // beginning; loopAfter leaves the rest to Pump.
    int ch = Mix_PlayChannel(-1, chunk, loop && !partial ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: make room and try once more.
        int n = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(n * 2);
        // The slots grow with the mixer, before the new channel number is used as an index.
        channels_.resize(size_t(n * 2));
        ch = Mix_PlayChannel(-1, chunk, loop && !partial ? -1 : 0);
    }
    if (ch < 0 || ch >= (1 << kChannelBits)) {
        if (ch >= 0) Mix_HaltChannel(ch);
        if (partial) Mix_FreeChunk(partial);
        return -1;
    }
    // The channel already plays the new chunk here, so freeing the old view does not cut the new
    // sound off.
    Release(ch);  // whatever finished on this channel before
    auto& slot = channels_[size_t(ch)];
    // 22 bits of generation above 8 bits of channel fill 30 bits, so a handle is never negative
    // and cannot be mistaken for the -1 of a failure.
    generation_ = (generation_ + 1) & 0x3fffff;
    slot.handle = int((generation_ << kChannelBits) | uint32_t(ch));
    slot.partial = partial;
    slot.loopAfter = loop && partial ? c.chunk : nullptr;
    slot.volume = volume;
    // A mixer channel keeps its volume from one sound to the next, so it is set on every Play.
    Mix_Volume(ch, int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    return slot.handle;
}

void MixerAudio::Stop(int handle) {
    int ch = Channel(handle);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    Release(ch);
}

void MixerAudio::Pause(int handle) {
    if (int ch = Channel(handle); ch >= 0) Mix_Pause(ch);
}

void MixerAudio::Resume(int handle) {
    if (int ch = Channel(handle); ch >= 0) Mix_Resume(ch);
}

void MixerAudio::SetVolume(int handle, float volume) {
    int ch = Channel(handle);
    // The value is compared as given, before clamping, so setting an unchanged volume every frame
    // costs no mixer call.
    if (ch < 0 || channels_[size_t(ch)].volume == volume) return;
    channels_[size_t(ch)].volume = volume;
    Mix_Volume(ch, int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool MixerAudio::IsPlaying(int handle) const {
    int ch = Channel(handle);
    // A sound that ended by itself keeps a valid handle until its channel is reused, so the mixer
    // has to be asked too.
    return ch >= 0 && Mix_Playing(ch);
}

bool MixerAudio::PumpPending() const {
    for (const auto& c : channels_)
        if (c.loopAfter) return true;
    return false;
}

void MixerAudio::Pump() {
    for (int ch = 0; ch < int(channels_.size()); ++ch) {
        auto& c = channels_[size_t(ch)];
        // Mix_Playing also counts a paused channel as playing, so a paused part does not jump on
        // to the whole clip.
        if (c.loopAfter && !Mix_Playing(ch)) {
            Mix_Chunk* whole = c.loopAfter;
            if (c.partial) Mix_FreeChunk(c.partial);
            c.partial = nullptr;
            c.loopAfter = nullptr;
            // The same channel is used again and the slot keeps its handle, so the caller's handle
            // and the channel's volume carry over into the loop.
            Mix_PlayChannel(ch, whole, -1);
        }
    }
}
#endif
