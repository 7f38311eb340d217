/*
 * Tests the settings pop-up's two toggles on a small scene written in the file itself. A press
 * must reach four places: the static switch in SoundManager, the stored value, the "off" mark and
 * the sound that is playing or due. Open adds the scene and runs a frame, so the settings have
 * started before a toggle is pressed; stored values meant for the start have to be written before
 * it.
 */
#include <gtest/gtest.h>

#include "clocks/ShiftTestScene.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Image.hpp"
#include "menus/SoundManager.hpp"
#include "menus/SoundSettings.hpp"

namespace {

// The settings pop-up's toggles with their "off" marks, hidden as the scene starts them.
const char* kSettings = "include parts/PersistentSound\n"
                        "object PopUpSettings\n"
                        "  + SoundSettings\n"
                        "  object SoundOnOff\n"
                        "    + Image\n"
                        "      enabled = false\n"
                        "  object MusicOnOff\n"
                        "    + Image\n"
                        "      enabled = false\n";

class Settings : public ::testing::Test {
protected:
    ScopedLongClips clips;
    TestEngine t;
    SoundSettings* settings = nullptr;
    void Open() {
        t.Add(kSettings);
        t.engine->Frames(1);
        settings = FindComponent<SoundSettings>("PopUpSettings");
        ASSERT_TRUE(settings);
    }
    // An enabled mark means that the sound is off, so the expected value is the reverse of the
    // switch.
    bool Shown(const char* mark) { return FindComponent<Image>(mark)->enabled; }
};

TEST_F(Settings, FirstLaunchHasBothOnAndBothMarksHidden) {
    Open();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_FALSE(Shown("SoundOnOff"));
    EXPECT_FALSE(Shown("MusicOnOff"));
}

TEST_F(Settings, StoredSwitchesShowTheirMarks) {
    const struct { int sound, music; } cases[] = {{0, 1}, {1, 0}, {0, 0}};
    for (auto c : cases) {
        t.store->SetInt("SoundOn", c.sound);
        t.store->SetInt("MusicOn", c.music);
        // The static switches start out opposed to at least one stored value, so a mark can only
        // come out right if the store was read.
        SoundManager::soundOn = SoundManager::musicOn = 1;
        for (const char* m : {"SoundOnOff", "MusicOnOff"})
            if (auto* i = FindComponent<Image>(m)) i->enabled = false;
        // Adds the scene once; later passes use the same pop-up and depend on the direct call
        // below to read the new values.
        if (!settings) Open();
        settings->InitialiseSoundSettings();
        EXPECT_EQ(Shown("SoundOnOff"), c.sound == 0) << c.sound << c.music;
        EXPECT_EQ(Shown("MusicOnOff"), c.music == 0) << c.sound << c.music;
    }
}

// Turning the sound off must be silent and turning it on must click, so the click count goes 0,
// then 1. The default of -1 tells a value that was stored as 0 from one that was not stored at
// all.
TEST_F(Settings, SoundToggleFlipsStoresAndClicksOnlyWhenTurnedOn) {
    Open();
    auto* click = SoundSource("ButtonClick");
    settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(Shown("SoundOnOff"));
    EXPECT_EQ(click->playCount(), 0);
    EXPECT_EQ(t.store->GetInt("SoundOn", -1), 0);
    EXPECT_EQ(t.store->GetInt("MusicOn", -1), 1);
    settings->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(Shown("SoundOnOff"));
    EXPECT_EQ(click->playCount(), 1);
    EXPECT_EQ(t.store->GetInt("SoundOn", -1), 1);
}

// Music needs more than the switch: the track already playing has to be stopped when it is turned
// off and started again when it is turned on, or the change would not be heard in the menu.
TEST_F(Settings, MusicToggleStopsAndRestartsTheMenuMusic) {
    Open();
    auto* menu = SoundSource("MenuMusic");
    SoundManager::Do(&SoundManager::Play_MenuMusic);
    settings->MusicOnOff();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(SoundManager::musicOn, 0);
    EXPECT_TRUE(Shown("MusicOnOff"));
    EXPECT_EQ(t.store->GetInt("MusicOn", -1), 0);
    settings->MusicOnOff();
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_FALSE(Shown("MusicOnOff"));
    EXPECT_EQ(t.store->GetInt("MusicOn", -1), 1);
}

// Turning music off stops the menu track but not the gameplay track, and turning it on again
// starts the menu track.
TEST_F(Settings, MusicToggleLeavesTheGameplayMusicAlone) {
    Open();
    SoundManager::Do(&SoundManager::Play_GameplayMusic);
    settings->MusicOnOff();
    EXPECT_TRUE(SoundSource("GameplayMusic")->isPlaying());
    settings->MusicOnOff();
    EXPECT_TRUE(SoundSource("MenuMusic")->isPlaying());
}

// This object has the component but no child marks. The toggle must still change the switch and
// store it.
TEST_F(Settings, MissingMarksAreSkipped) {
    t.Add("include parts/PersistentSound\nobject Alone\n  + SoundSettings\n");
    t.engine->Frames(1);
    auto* alone = FindComponent<SoundSettings>("Alone");
    alone->SoundOnOff();
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_EQ(t.store->GetInt("SoundOn", -1), 0);
}

}  // namespace
