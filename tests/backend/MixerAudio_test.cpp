// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "engine/AudioSource.hpp"
#include "engine/backend/MixerAudio.hpp"

// Sound through SDL_mixer on SDL's dummy audio driver: no device needed, and
// the mixer still plays, pauses and ends channels as with one.
namespace {
struct MixerTest : ::testing::Test {
    std::unique_ptr<MixerAudio> audio;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = MixerAudio::Open(std::string(BURGER_ASSETS_DIR) + "/sounds");
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
};
}  // namespace

TEST_F(MixerTest, PlaysPausesAndStopsByHandle) {
    int h = audio->Play("sfx/coins", 1, false, 0);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(audio->IsPlaying(h));
    audio->Pause(h);
    audio->Resume(h);
    audio->SetVolume(h, 0.5f);
    audio->Stop(h);
    EXPECT_FALSE(audio->IsPlaying(h));
    // A stale handle does not touch whatever plays on its channel now.
    int other = audio->Play("sfx/ingredient", 1, true, 0);
    ASSERT_GE(other, 0);
    audio->Stop(h);
    EXPECT_TRUE(audio->IsPlaying(other));
    audio->Stop(other);
}

TEST_F(MixerTest, LengthsComeFromTheFiles) {
    EXPECT_NEAR(audio->ClipLength("sfx/time_countdown"), 10, 0.05);
    float menu = audio->ClipLength("music/menu");
    EXPECT_GT(menu, 8);
    EXPECT_EQ(audio->ClipLength("sfx/no_such_clip"), 0);
}

TEST_F(MixerTest, StartsPartWayAndLoopsOnFromTheStart) {
    float len = audio->ClipLength("music/gameplay");
    ASSERT_GT(len, 1);
    EXPECT_EQ(audio->Play("music/gameplay", 1, false, len + 1), -1) << "past the end of a clip that does not loop";
    int h = audio->Play("music/gameplay", 1, true, len - 0.05f);
    ASSERT_GE(h, 0);
    // When the part-way piece ends (ended by hand here, on the handle's
    // channel), the loop goes on from the clip's start on the same handle.
    Mix_HaltChannel(h & 0xff);
    EXPECT_FALSE(audio->IsPlaying(h));
    audio->Pump();
    EXPECT_TRUE(audio->IsPlaying(h));
    audio->Stop(h);
    EXPECT_FALSE(audio->IsPlaying(h));
}

TEST_F(MixerTest, MissingClipIsSilentAndLoggedOnce) {
    Log::TakeRecent();
    EXPECT_EQ(audio->Play("sfx/no_such_clip", 1, false, 0), -1);
    EXPECT_EQ(audio->Play("sfx/no_such_clip", 1, false, 0), -1);
    int lines = 0;
    for (auto& l : Log::TakeRecent()) lines += l.find("sfx/no_such_clip") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MixerTest, AudioSourcesPlayThroughTheDevice) {
    TestEngine t;
    AudioBackend::current = audio.get();
    auto roots = t.Add(R"(object Music
  + AudioSource
    clip = music/menu
    loop = true
)");
    ASSERT_EQ(roots.size(), 1u);
    auto* src = roots[0]->GetComponent<AudioSource>();
    src->Play();
    t.engine->Frames(3);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GT(Mix_Playing(-1), 0);
    src->Pause();
    EXPECT_GT(Mix_Paused(-1), 0);
    src->UnPause();
    src->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    AudioBackend::current = nullptr;
}

TEST(MixerOpen, NoDeviceMeansSilenceWithOneLine) {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    Log::TakeRecent();
    auto audio = MixerAudio::Open("/nonexistent");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(audio, nullptr);
    int lines = 0;
    for (auto& l : Log::TakeRecent()) lines += l.find("plays silently") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// ALSA with no card to find (as on a machine without a sound device): its
// probing goes to the log, and standard error gets none of it.
TEST(MixerOpen, TheSoundLibrarysProbingStaysOffStandardError) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "burger_no_such_card", 1);
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    ::dup2(::fileno(capture), 2);
    Log::TakeRecent();
    auto audio = MixerAudio::Open(std::string(BURGER_ASSETS_DIR) + "/sounds");
    const bool opened = audio != nullptr;
    audio.reset();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    unsetenv("ALSA_CARD");
    unsetenv("SDL_AUDIODRIVER");
    std::string err;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) err += char(c);
    std::fclose(capture);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    if (opened) GTEST_SKIP() << "this machine's ALSA found a device anyway";
    bool logged = false;
    for (auto& l : Log::TakeRecent()) logged |= l.find("sound: ALSA") != std::string::npos;
    EXPECT_TRUE(logged) << "the probing is kept in the log";
}

// Whether a device can be there at all: a sound card's playback node, or a
// sound server's socket. Without either the game does not start SDL's
// search (whose device watcher the quit would wait for).
TEST(MixerOpen, ADeviceMayExistOnlyWithACardOrASoundServer) {
    struct Case {
        const char* what;
        std::vector<std::string> devSnd, runtime;
        bool expected;
    } cases[] = {
        {"nothing at all", {}, {}, false},
        {"a card's control node only (no playback)", {"controlC0", "timer"}, {}, false},
        {"a card's playback node", {"controlC0", "pcmC0D0p"}, {}, true},
        {"a PulseAudio server", {}, {"pulse/native"}, true},
        {"a PipeWire server", {}, {"pipewire-0"}, true},
        {"another program's socket", {}, {"bus", "pulse/pid"}, false},
    };
    for (const Case& c : cases) {
        TempFolder dev("snd"), run("run");
        for (auto& f : c.devSnd) std::ofstream(dev.path / f).put('x');
        for (auto& f : c.runtime) {
            std::filesystem::create_directories((run.path / f).parent_path());
            std::ofstream(run.path / f).put('x');
        }
        EXPECT_EQ(MixerAudio::DeviceMayExist(dev.path.string(), run.path.string()), c.expected) << c.what;
    }
    EXPECT_FALSE(MixerAudio::DeviceMayExist("/nonexistent/snd", "")) << "no runtime folder";
}

#endif
