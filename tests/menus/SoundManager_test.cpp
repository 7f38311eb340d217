/*
 * Tests the sound manager: which switch lets each sound play, stopping, the countdown's pause and
 * resume, and how the one instance is found, replaced and forgotten. Most tests add the
 * PersistentSound part to an empty engine, call the manager by operation name or directly, and
 * read playCount, isPlaying and time from the audio source behind it. The switches and the resume
 * time are static members of SoundManager, so a test that depends on a switch being off sets it
 * itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "clocks/ShiftTestScene.hpp"
#include "engine/AudioSource.hpp"
#include "menus/SoundManager.hpp"

namespace {

// The clips are declared before the engine, so they are in place when it is built and are released
// after it is gone.
class Sound : public ::testing::Test {
protected:
    ScopedLongClips clips;
    TestEngine t;
    SoundManager* sound = nullptr;
    void SetUp() override {
        t.Add("include parts/PersistentSound\n");
        sound = SoundManager::Instance();
        ASSERT_TRUE(sound);
    }
    // Goes by operation name, as a button in a scene does; the result tells whether the name was
    // known, so a misspelt row in the table fails.
    bool Call(const std::string& op) { return sound->Call(op); }
};

enum class Switch { Effects, Music };

// Ties an operation to the audio source it must play and to the switch that may silence it.
struct PlayCase {
    const char* operation;
    const char* source;
    Switch by;
};

// Three places have to agree for each row: the operation name, the source in the sound part and
// the switch. The two music rows obey the music switch, all others the effects switch.
const PlayCase kPlays[] = {
    {"Play_ButtonClick", "ButtonClick", Switch::Effects},
    {"Play_MenuMusic", "MenuMusic", Switch::Music},
    {"Play_GameplayMusic", "GameplayMusic", Switch::Music},
    {"Play_Ingredient", "Ingredient", Switch::Effects},
    {"Play_WrongIngredient", "WrongIngredient", Switch::Effects},
    {"Play_SideFood", "SideFood", Switch::Effects},
    {"Play_CustomerArrival", "CustomerArrival", Switch::Effects},
    {"Play_CustomerMadDeparting", "CustomerMadDeparting", Switch::Effects},
    {"Play_CustomerMad", "CustomerMad", Switch::Effects},
    {"Play_CustomerHappyDeparting", "CustomerHappyDeparting", Switch::Effects},
    {"Play_UnlockNewItem", "UnlockNewItem", Switch::Effects},
    {"Play_Coins", "Coins", Switch::Effects},
    {"Play_NoMoney", "NoMoney", Switch::Effects},
    {"Play_PowerUp", "PowerUp", Switch::Effects},
    {"Play_Boost", "Boost", Switch::Effects},
    {"Play_Win", "Win", Switch::Effects},
    {"Play_Lose", "Lose", Switch::Effects},
    {"Play_TimeCountDown", "TimeCountDown", Switch::Effects},
    {"Play_TipsCollect", "TipsCollect", Switch::Effects},
    {"Play_WorldChosse", "WorldChosse", Switch::Effects},
    {"Play_LoadingArrival", "LoadingArrival", Switch::Effects},
    {"Play_LoadingDeparting", "LoadingDeparting", Switch::Effects},
    {"Play_LockedItem", "LockedItem", Switch::Effects},
};

// Runs all four switch settings for each of the 23 rows, 92 plays in all. With effects 1 and music
// 0, Play_Coins must play while Play_MenuMusic must not.
TEST_F(Sound, EveryPlayHonoursItsOwnSwitch) {
    for (const auto& c : kPlays) {
        auto* source = SoundSource(c.source);
        ASSERT_TRUE(source) << c.source;
        EXPECT_FALSE(source->clip.empty()) << c.source;
        for (int effects : {0, 1})
            for (int music : {0, 1}) {
                SoundManager::soundOn = effects;
                SoundManager::musicOn = music;
                // A sound still running from the setting before would make a refused play look
                // like a successful one, and Play_CustomerMad does not start again while it is
                // playing.
                source->Stop();
                // playCount keeps growing over the four settings, so the difference is compared
                // and not the total.
                int before = source->playCount();
                ASSERT_TRUE(Call(c.operation)) << c.operation;
                bool allowed = (c.by == Switch::Effects ? effects : music) == 1;
                EXPECT_EQ(source->playCount() - before, allowed ? 1 : 0)
                    << c.operation << " effects " << effects << " music " << music;
                EXPECT_EQ(source->isPlaying(), allowed) << c.operation;
            }
    }
}

TEST_F(Sound, StopsWorkWhateverTheSwitches) {
    const struct {
        const char* play;
        const char* stop;
        const char* source;
    } cases[] = {
        {"Play_MenuMusic", "Stop_MenuMusic", "MenuMusic"},
        {"Play_GameplayMusic", "Stop_GameplayMusic", "GameplayMusic"},
        {"Play_CustomerMadDeparting", "Stop_CustomerMadDeparting", "CustomerMadDeparting"},
        {"Play_CustomerMad", "Stop_CustomerMad", "CustomerMad"},
        {"Play_CustomerHappyDeparting", "Stop_CustomerHappyDeparting", "CustomerHappyDeparting"},
        {"Play_TimeCountDown", "Stop_TimeCountDown", "TimeCountDown"},
    };
    for (auto c : cases)
        for (int on : {1, 0}) {
            // Both switches are on for the start, so there is surely a sound to stop; the setting
            // under test comes after it.
            SoundManager::soundOn = SoundManager::musicOn = 1;
            Call(c.play);
            ASSERT_TRUE(SoundSource(c.source)->isPlaying()) << c.play;
            // The player silences the game while the sound still runs.
            SoundManager::soundOn = SoundManager::musicOn = on;
            Call(c.stop);
            EXPECT_FALSE(SoundSource(c.source)->isPlaying()) << c.stop << " with switches " << on;
        }
}

// Covers two ways of having nothing to play: a source whose clip name is empty, and a manager
// whose reference to the source is empty. Neither may count as a play.
TEST_F(Sound, ASourceWithoutAClipIsSkipped) {
    SoundSource("Coins")->clip.clear();
    sound->Play_Coins();
    EXPECT_EQ(SoundSource("Coins")->playCount(), 0);
    sound->NoMoney = ObjectRef();
    sound->Play_NoMoney();
    sound->Pause_TimeCountDown();
    EXPECT_EQ(SoundSource("NoMoney")->playCount(), 0);
}

// The second call comes 0.5 s in. A restart would put the time back to 0 and the count to 2;
// instead the sound runs on at 0.5 with a count of 1.
TEST_F(Sound, TheMadSoundIsNotRestartedWhilePlaying) {
    sound->Play_CustomerMad();
    t.engine->Advance(0.5);
    sound->Play_CustomerMad();
    EXPECT_EQ(SoundSource("CustomerMad")->playCount(), 1);
    EXPECT_NEAR(SoundSource("CustomerMad")->time(), 0.5, 1e-3);
    // With effects off the stop still works, and the play after it is refused by the switch, not
    // because the sound is already running.
    SoundManager::soundOn = 0;
    sound->Stop_CustomerMad();
    sound->Play_CustomerMad();
    EXPECT_FALSE(SoundSource("CustomerMad")->isPlaying());
}

// The pause at 3.2 s stores that position, and the 2 s spent paused do not count. Resuming starts
// at 3.2 and clears the stored value to 0, so one second later the time is 4.2.
TEST_F(Sound, TheCountdownResumesWhereItWasPaused) {
    auto* countdown = SoundSource("TimeCountDown");
    sound->Play_TimeCountDown();
    t.engine->Advance(3.2);
    sound->Pause_TimeCountDown();
    EXPECT_NEAR(SoundManager::resumeCountdownTime, 3.2, 1e-3);
    EXPECT_FALSE(countdown->isPlaying());
    t.engine->Advance(2);
    // The switches do not matter to pausing and resuming.
    SoundManager::soundOn = 0;
    sound->Resume_TimeCountDown();
    EXPECT_TRUE(countdown->isPlaying());
    EXPECT_NEAR(countdown->time(), 3.2, 1e-3);
    EXPECT_EQ(SoundManager::resumeCountdownTime, 0);
    t.engine->Advance(1);
    EXPECT_NEAR(countdown->time(), 4.2, 1e-3);
}

// A stored time of 0 means that nothing was paused, so a resume without a paused countdown must
// not start one.
TEST_F(Sound, PausingASilentCountdownRecordsNothing) {
    sound->Pause_TimeCountDown();
    EXPECT_EQ(SoundManager::resumeCountdownTime, 0);
    sound->Resume_TimeCountDown();
    EXPECT_FALSE(SoundSource("TimeCountDown")->isPlaying());
    EXPECT_EQ(SoundSource("TimeCountDown")->playCount(), 0);
}

// Unlike the mad sound, a second play does restart this one: after 2 s the time is back at 0 and
// the count is 2.
TEST_F(Sound, TheCountdownAlwaysStartsFromTheBeginning) {
    sound->Play_TimeCountDown();
    t.engine->Advance(2);
    sound->Play_TimeCountDown();
    EXPECT_NEAR(SoundSource("TimeCountDown")->time(), 0, 1e-6);
    EXPECT_EQ(SoundSource("TimeCountDown")->playCount(), 2);
}

TEST_F(Sound, FirstFrameReadsTheSwitchesAndKeepsTheScreenOn) {
    t.store->SetInt("SoundOn", 0);
    t.store->SetInt("MusicOn", 1);
    // Differs from the stored 1 on purpose, so the check below shows that the first frame really
    // read the store.
    SoundManager::musicOn = 0;
    t.engine->Frames(1);
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_TRUE(Find("SoundManager")->surviveLoads);
    EXPECT_EQ(t.engine->sleepTimeout, -1);
}

// Nothing is stored here, and a missing value has to count as on; read as 0 it would leave a new
// player without sound.
TEST(SoundFirstLaunch, SwitchesStayOn) {
    TestEngine t;
    t.Add("include parts/PersistentSound\n");
    t.engine->Frames(1);
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(SoundManager::musicOn, 1);
}

// The instance is looked up among the loaded objects and may be null, so callers have to allow for
// that. After the object is destroyed the answer must be null again, not a pointer to the dead
// manager.
TEST(SoundInstance, FoundThroughTheLoadedScenesAndForgottenWhenDestroyed) {
    TestEngine t;
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(t.Logged("no sound manager loaded"));
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_FALSE(t.Logged("no sound manager loaded")) << "the miss is logged once";
    SoundManager::Do(&SoundManager::Play_Win);  // nothing to play, nothing breaks

    t.Add("include parts/PersistentSound\n");
    auto* first = SoundManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(SoundManager::Instance(), first);
    Destroy(Find("SoundManager"));
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

// This happens when a scene that carries the sound part is loaded while the surviving manager is
// still there. The first one stays the instance, and within a frame the newcomer is gone, so
// pointers to the first remain good.
TEST(SoundInstance, ASecondManagerGivesWay) {
    TestEngine t;
    t.Add("include parts/PersistentSound\n");
    auto* first = SoundManager::Instance();
    t.Add("include parts/PersistentSound\n");
    EXPECT_EQ(SoundManager::Instance(), first);
    t.engine->Frames(1);
    int managers = 0;
    t.engine->ForEachComponent([&](Component* c) { managers += dynamic_cast<SoundManager*>(c) != nullptr; });
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(SoundManager::Instance(), first);
}

}  // namespace

// No sound device: the clips still last as long as their files.
TEST(SilentSound, TheCountdownLastsAsLongAsItsFileAndRemembersWhereItWasPaused) {
    // The test is about running without a sound device, so it stops here if an earlier test left a
    // backend in place.
    ASSERT_EQ(AudioBackend::current, nullptr);
    TestEngine t;
    t.Add("include parts/PersistentSound\n");
    auto* sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
    auto* countdown = SoundSource("TimeCountDown");
    ASSERT_TRUE(countdown);
    sound->Play_TimeCountDown();
    t.engine->Advance(3.2);
    sound->Pause_TimeCountDown();
    EXPECT_NEAR(SoundManager::resumeCountdownTime, 3.2, 1e-3);
    sound->Resume_TimeCountDown();
    t.engine->Advance(6.7);  // 9.9 s into the ten-second clip
    EXPECT_TRUE(countdown->isPlaying());
    t.engine->Advance(0.2);
    EXPECT_FALSE(countdown->isPlaying());
}
