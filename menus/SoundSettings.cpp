/*
 * Keeps three things in step for each switch: the static flag in SoundManager, the stored value
 * and the mark image in the scene. Start loads the flags from the store and shows the mark of a
 * switch that is off; each toggle then flips its flag, updates its mark and stores both flags at
 * once.
 */
#include "menus/SoundSettings.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Store.hpp"
#include "menus/SoundManager.hpp"
#include "state/StoredKeys.hpp"

namespace {
void ShowMark(const char* name, bool show) {
    if (auto* image = FindComponent<Image>(name)) image->enabled = show;
}

void StoreSwitches() {
    auto& store = Store::Current();
    store.SetInt(StoredKey::SoundOn, SoundManager::soundOn);
    store.SetInt(StoredKey::MusicOn, SoundManager::musicOn);
    store.Save();
}
}  // namespace

void SoundSettings::Start() { InitialiseSoundSettings(); }

void SoundSettings::InitialiseSoundSettings() {
    auto& store = Store::Current();
    // The SoundOn key stands for both values, since StoreSwitches writes the two together; without
    // it the flags keep what they hold.
    if (store.HasKey(StoredKey::SoundOn)) {
        SoundManager::musicOn = store.GetInt(StoredKey::MusicOn);
        SoundManager::soundOn = store.GetInt(StoredKey::SoundOn);
    }
    // The marks start hidden in the scene; only an "off" switch shows one.
    if (SoundManager::soundOn == 0) ShowMark("SoundOnOff", true);
    if (SoundManager::musicOn == 0) ShowMark("MusicOnOff", true);
}

void SoundSettings::SoundOnOff() {
    bool showMark;
    if (SoundManager::soundOn == 1) {
        SoundManager::soundOn = 0;
        showMark = true;
    } else {
        SoundManager::soundOn = 1;
        // The flag is already 1 here, so the confirming click counts as allowed.
        SoundManager::Do(&SoundManager::Play_ButtonClick);
        showMark = false;
    }
    ShowMark("SoundOnOff", showMark);
    StoreSwitches();
}

void SoundSettings::MusicOnOff() {
    bool showMark;
    if (SoundManager::musicOn == 1) {
        // Stopped while the flag is still 1, and below started only once it is 1 again, so both
        // calls run with music allowed.
        SoundManager::Do(&SoundManager::Stop_MenuMusic);
        SoundManager::musicOn = 0;
        showMark = true;
    } else {
        SoundManager::musicOn = 1;
        SoundManager::Do(&SoundManager::Play_MenuMusic);
        showMark = false;
    }
    ShowMark("MusicOnOff", showMark);
    StoreSwitches();
}

BURGER_COMPONENT(SoundSettings) {
    b.Operation("InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings);
    b.Operation("SoundOnOff", &SoundSettings::SoundOnOff);
    b.Operation("MusicOnOff", &SoundSettings::MusicOnOff);
}
