// Synthesises the game's sound effects and its two music loops into
// assets/sounds/ as 16-bit mono WAV files. Usage: synth [--out DIR]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Effects are written at 22050 Hz; long clips with little treble at lower rates.
int kRate = 22050;
constexpr float kPi = 3.14159265f;

using Buffer = std::vector<float>;

// Shared by every noise note and never reset, so what a note gets depends on how many noise
// samples were drawn before it. Adding or moving an effect that uses noise changes the samples of
// those after it, while an unchanged program repeats the same sequence each run. It must not start
// at zero, because the shifts and xors below would then give zero for ever.
uint32_t noiseState = 22222;
// A xorshift step, of which the low 16 bits are used: 0 maps to -1, 32768 to 0 and 65535 to just
// under 1.
float Noise() {
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return (noiseState & 0xffff) / 32768.f - 1;
}

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// The phase counts cycles, not radians, and whole cycles are dropped: 2.25 becomes 0.25, where the
// sine is at 1 and the triangle at 0. Square and saw reach only 0.6, the others 1. Noise ignores
// the phase and draws a new sample on every call.
float Osc(Wave w, float phase) {
    float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
        case Wave::Triangle: return 4 * std::abs(p - 0.5f) - 1;
        case Wave::Saw: return (2 * p - 1) * 0.6f;
        case Wave::Noise: return Noise();
    }
    return 0;
}

// One note: frequency glides from f0 to f1; attack / release in seconds.
struct Note {
    // The tables below fill these fields by position, so a field added or moved here shifts the
    // meaning of every note. An f1 of 0 holds the pitch at f0, and vibrato is a rate in Hz, with 0
    // for none.
    float start, length, f0, f1 = 0, volume = 0.5f;
    Wave wave = Wave::Square;
    float attack = 0.005f, release = 0.05f;
    float vibrato = 0;
};

// Adds the note to what the buffer already holds and lengthens it when needed, so notes may
// overlap and come in any order. The sum may go beyond 1; Normalise scales it back later.
void Render(Buffer& b, const Note& n) {
    int s0 = int(n.start * kRate), len = int(n.length * kRate);
    if (int(b.size()) < s0 + len) b.resize(s0 + len, 0);
    float f1 = n.f1 > 0 ? n.f1 : n.f0, phase = 0;
    for (int i = 0; i < len; ++i) {
        float t = float(i) / kRate, u = float(i) / len;
        // Glides by equal ratios, as pitch is heard, not by equal steps in Hz: from 1400 to 700
        // the midpoint is about 990, not 1050. The division means f0 must not be zero.
        float f = n.f0 * std::pow(f1 / n.f0, u);
        if (n.vibrato > 0) f *= 1 + 0.02f * std::sin(2 * kPi * n.vibrato * t);
        // Summing the cycles sample by sample keeps the wave unbroken while the frequency moves.
        // Multiplying the current frequency by the time would make the phase jump during glides
        // and vibrato.
        phase += f / kRate;
        // Two ramps multiplied, each capped at 1: one rises from the start, the other falls to the
        // end. They keep a note from clicking as it starts and stops. The small floor avoids
        // dividing by zero when a ramp has no length.
        float env =
            std::min(1.f, t / std::max(n.attack, 1e-4f)) * std::min(1.f, (n.length - t) / std::max(n.release, 1e-4f));
        b[s0 + i] += Osc(n.wave, phase) * env * n.volume;
    }
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 and 57 gives 220.
float Midi(int note) { return 440.f * std::pow(2.f, (note - 69) / 12.f); }

// Writes the 44-byte header field by field and then the samples. Numbers go out in the machine's
// own byte order, so this relies on a little-endian machine, which is the order WAV uses. The rate
// comes from kRate, which must still be the one the buffer was rendered at.
bool WriteWav(const std::string& path, const Buffer& b) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t bytes = uint32_t(b.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's head, and the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    // Format 1 is plain PCM; the next 1 is the channel count. After the rate come the bytes per
    // second, the bytes per sample frame and the bits per sample, which must change together if
    // the sample format does.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float s : b) {
        // Clamping first keeps the result inside 16 bits. A peak of 0.8 is stored as 25600.
        int16_t v = int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32000));
        std::fwrite(&v, 2, 1, f);
    }
    return std::fclose(f) == 0;
}

// Scales the loudest sample to the given peak, up as well as down, so volumes within one sound
// only set its parts against each other. A silent buffer is left alone, as it has no peak to
// divide by.
void Normalise(Buffer& b, float peak) {
    float m = 0;
    for (float s : b) m = std::max(m, std::abs(s));
    if (m > 0)
        for (float& s : b) s *= peak / m;
}

// A short arpeggio of MIDI notes.
Buffer Arp(std::initializer_list<int> notes, float step, Wave w, float vol = 0.5f) {
    Buffer b;
    float t = 0;
    for (int n : notes) {
        // Each note lasts 1.6 steps and so rings into the next. With a step of 0.1 s it runs for
        // 0.16 s and starts to fade at 0.06 s.
        Render(b, {t, step * 1.6f, Midi(n), 0, vol, w, 0.004f, step});
        t += step;
    }
    return b;
}

// Holds a function and not a finished buffer, because rendering has to wait until save has set the
// sample rate for this sound.
struct Effect {
    std::string name;
    std::function<Buffer()> make;
};

std::vector<Effect> Effects() {
    return {
        {"button_click",
         [] {
        Buffer b;
        Render(b, {0, 0.06f, 1400, 700, 0.6f, Wave::Square, 0.001f, 0.03f});
        return b;
         }},
        {"ingredient",
         [] {
        Buffer b;
        Render(b, {0, 0.12f, 500, 900, 0.6f, Wave::Sine, 0.002f, 0.06f});
        Render(b, {0, 0.05f, 300, 200, 0.3f, Wave::Noise, 0.001f, 0.04f});
        return b;
         }},
        {"wrong_ingredient",
         [] {
        Buffer b;
        Render(b, {0, 0.18f, 180, 120, 0.5f, Wave::Saw});
        // Starts at 0.2 s, after the first note has ended at 0.18 s, so the two are heard as
        // separate buzzes.
        Render(b, {0.2f, 0.25f, 150, 90, 0.5f, Wave::Saw});
        return b;
         }},
        {"side_food",
         [] {
        Buffer b;
        Render(b, {0, 0.1f, 700, 1100, 0.5f, Wave::Triangle});
        Render(b, {0.08f, 0.12f, 1100, 1400, 0.4f, Wave::Triangle});
        return b;
         }},
        {"customer_arrival",
         [] {
        return Arp({72, 76, 79}, 0.08f, Wave::Triangle);
         }},
        {"customer_mad_departing",
         [] {
        Buffer b;
        Render(b, {0, 0.5f, 300, 110, 0.5f, Wave::Saw, 0.01f, 0.2f, 6});
        return b;
         }},
        {"customer_mad",
         [] {
        Buffer b;
        for (int i = 0; i < 3; ++i) Render(b, {i * 0.18f, 0.14f, 220, 180, 0.45f, Wave::Square});
        return b;
         }},
        {"customer_happy_departing",
         [] {
        return Arp({76, 79, 84, 88}, 0.07f, Wave::Square, 0.35f);
         }},
        {"unlock_new_item",
         [] {
        return Arp({67, 72, 76, 79, 84, 88}, 0.09f, Wave::Triangle);
         }},
        {"coins",
         [] {
        Buffer b;
        Render(b, {0, 0.08f, Midi(83), 0, 0.4f, Wave::Square});
        Render(b, {0.07f, 0.3f, Midi(88), 0, 0.4f, Wave::Square, 0.002f, 0.25f});
        return b;
         }},
        {"no_money",
         [] {
        Buffer b;
        Render(b, {0, 0.15f, 250, 0, 0.45f, Wave::Square});
        Render(b, {0.17f, 0.3f, 190, 0, 0.45f, Wave::Square});
        return b;
         }},
        {"power_up",
         [] {
        Buffer b;
        Render(b, {0, 0.5f, 300, 1600, 0.45f, Wave::Triangle, 0.01f, 0.1f, 12});
        return b;
         }},
        {"boost",
         [] {
        Buffer b;
        Render(b, {0, 0.4f, 200, 1200, 0.4f, Wave::Square, 0.01f, 0.1f});
        // Comes in at 0.3 s, just as the sweep begins its last 0.1 s of fading, so one passes into
        // the other.
        Render(b, {0.3f, 0.3f, 1200, 0, 0.3f, Wave::Triangle});
        return b;
         }},
        {"win",
         [] {
        return Arp({72, 76, 79, 84, 79, 84, 88}, 0.12f, Wave::Square, 0.35f);
         }},
        {"lose",
         [] {
        return Arp({67, 66, 65, 64}, 0.25f, Wave::Triangle);
         }},
        {"time_countdown",
         [] {
        Buffer b;
        // One tick a second: seven low ones at 0 to 6 s, then three high ones at 7, 8 and 9 s.
        for (int i = 0; i < 10; ++i)
            Render(b, {float(i), 0.08f, i < 7 ? 900.f : 1300.f, 0, 0.5f, Wave::Square, 0.001f, 0.05f});
        // The last tick ends at about 9.08 s; the silence added here brings the clip to its full
        // ten seconds.
        b.resize(size_t(10 * kRate), 0);
        return b;
         }},
        {"tips_collect",
         [] {
        return Arp({84, 88, 91}, 0.05f, Wave::Square, 0.3f);
         }},
        {"world_choose",
         [] {
        Buffer b;
        Render(b, {0, 0.25f, 400, 800, 0.4f, Wave::Sine});
        Render(b, {0, 0.25f, 100, 50, 0.2f, Wave::Noise, 0.01f, 0.2f});
        return b;
         }},
        {"loading_arrival",
         [] {
        Buffer b;
        Render(b, {0, 0.45f, 2000, 300, 0.25f, Wave::Noise, 0.05f, 0.2f});
        Render(b, {0.3f, 0.2f, 330, 0, 0.4f, Wave::Triangle});
        return b;
         }},
        {"loading_departing",
         [] {
        Buffer b;
        Render(b, {0, 0.45f, 300, 2000, 0.25f, Wave::Noise, 0.05f, 0.2f});
        Render(b, {0, 0.2f, 440, 0, 0.4f, Wave::Triangle});
        return b;
         }},
        {"locked_item",
         [] {
        Buffer b;
        Render(b, {0, 0.07f, 900, 600, 0.5f, Wave::Square});
        Render(b, {0.09f, 0.07f, 700, 450, 0.5f, Wave::Square});
        return b;
         }},
        };
}

// A loop of bars: bass on the beat, chord stabs off the beat, a melody on top.
// The loop's length is exact, so it repeats without a click.
Buffer Music(const std::vector<std::vector<int>>& chords, const std::vector<int>& melody, float bpm, Wave lead) {
    float beat = 60 / bpm;
    int bars = int(chords.size());
    Buffer b(size_t(bars * 4 * beat * kRate), 0);
    for (int bar = 0; bar < bars; ++bar) {
        const auto& ch = chords[bar];
        for (int k = 0; k < 4; ++k) {
            float t = (bar * 4 + k) * beat;
            // The first note of a chord is its bass, played an octave down and left out of the
            // stabs below, so a chord must not be empty.
            Render(b, {t, beat * 0.45f, Midi(ch[0] - 12), 0, 0.35f, Wave::Triangle, 0.005f, 0.08f});
            for (size_t i = 1; i < ch.size(); ++i)
                Render(b, {t + beat / 2, beat * 0.3f, Midi(ch[i]), 0, 0.09f, Wave::Square, 0.004f, 0.08f});
            // A short noise tick on each beat, louder on the second and fourth of the bar, where k
            // is odd.
            Render(b, {t, 0.03f, 6000, 3000, k % 2 ? 0.12f : 0.05f, Wave::Noise, 0.001f, 0.025f});
        }
    }
    float step = beat / 2;
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) Render(b, {i * step, step * 0.9f, Midi(melody[i]), 0, 0.22f, lead, 0.006f, step * 0.4f, 5});
    // Render may have lengthened the buffer for a note that runs past the last bar. This cuts it
    // back, and the expression must match the one that sized the buffer.
    b.resize(size_t(bars * 4 * beat * kRate));
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "assets/sounds";
    if (argc == 3 && !std::strcmp(argv[1], "--out")) out = argv[2];
    else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--out DIR]\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(out + "/sfx");
    std::filesystem::create_directories(out + "/music");
    int written = 0, failed = 0;
    // The rate is set before make runs because Render and WriteWav both read it. A sound rendered
    // at one rate and labelled with a lower one would play slower and deeper.
    auto save = [&](const std::string& name, const std::function<Buffer()>& make, float peak, int rate = 22050) {
        kRate = rate;
        Buffer b = make();
        Normalise(b, peak);
        if (WriteWav(out + "/" + name + ".wav", b)) ++written;
        else std::fprintf(stderr, "could not write %s\n", name.c_str()), ++failed;
    };
    // The ten-second countdown is saved at half the rate, which halves its data from 441000 to
    // 220500 bytes.
    for (auto& e : Effects()) save("sfx/" + e.name, e.make, 0.8f, e.name == "time_countdown" ? 11025 : 22050);
    // Menu: a relaxed I-vi-IV-V in C; gameplay: a busier loop in G.
    save(
        "music/menu",
        [] {
        return Music({{60, 64, 67},
                      {57, 60, 64},
                      {53, 57, 60},
                      {55, 59, 62},
                      {60, 64, 67},
                      {57, 60, 64},
                      {53, 57, 60},
                      {55, 59, 62}},
                     {76, 0, 79, 76, 72, 0,  74, 76, 72, 0, 69, 72, 76, 0,  0,  0, 77, 0,  76, 74, 72, 0,
                      74, 0, 71, 0,  74, 77, 79, 0,  0,  0, 76, 0,  79, 76, 72, 0, 74, 76, 72, 0,  69, 72,
                      76, 0, 0,  0,  77, 76, 74, 72, 74, 0, 76, 0,  72, 0,  0,  0, 0,  0,  0,  0},
                     104, Wave::Triangle);
        },
        0.7f, 16000);
    save(
        "music/gameplay",
        [] {
        return Music({{55, 59, 62},
                      {52, 55, 59},
                      {48, 52, 55},
                      {50, 54, 57},
                      {55, 59, 62},
                      {52, 55, 59},
                      {48, 52, 55},
                      {50, 54, 57}},
                     {79, 81, 83, 79, 86, 0,  83, 0,  84, 83, 81, 79, 76, 0,  79, 0, 76, 78, 79, 81, 83, 0,
                      79, 0,  78, 76, 74, 76, 78, 0,  81, 0,  79, 81, 83, 79, 86, 0, 88, 86, 84, 83, 81, 79,
                      76, 0,  79, 0,  76, 78, 79, 81, 83, 81, 79, 78, 79, 0,  0,  0, 79, 0,  0,  0},
                     140, Wave::Square);
        },
        0.7f, 16000);
    std::printf("%d sounds written to %s\n", written, out.c_str());
    // A sound that fails does not stop the others, but one failure is enough for an exit code of
    // 1.
    return failed ? 1 : 0;
}
