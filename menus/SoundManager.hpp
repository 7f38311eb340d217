#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

class AudioSource;

// The one sound player of the process. It lives on a persistent scene object
// and holds one audio source per sound (each an object reference to a child
// carrying an AudioSource with its clip, volume and looping). Every caller
// reaches it through Instance(), which may return null when no manager is
// loaded: check the result, or use Do().
class SoundManager : public Component {
public:
    // 1 = allowed; stored as "MusicOn" / "SoundOn".
    static int musicOn;
    static int soundOn;
    // Play position of the paused countdown; 0 = nothing to resume.
    static float resumeCountdownTime;
    // Cached by Instance(); validated against the engine before each use.
    static SoundManager* instance;
    // The last lookup found none and said so: one log line per run of misses.
    static bool missingReported;

    static SoundManager* Instance();
    // Runs one operation on Instance() when there is one.
    static void Do(void (SoundManager::*operation)());

    // The twenty-three sources, in declaration order.
    ObjectRef buttonClick;
    ObjectRef menuMusic;
    ObjectRef gameplayMusic;
    ObjectRef Ingredient;
    ObjectRef WrongIngredient;
    ObjectRef SideFood;
    ObjectRef CustomerArrival;
    ObjectRef CustomerMadDeparting;
    ObjectRef CustomerMad;
    ObjectRef CustomerHappyDeparting;
    ObjectRef UnlockNewItem;
    ObjectRef Coins;
    ObjectRef NoMoney;
    ObjectRef PowerUp;
    ObjectRef Boost;
    ObjectRef Win;
    ObjectRef Lose;
    ObjectRef TimeCountDown;
    ObjectRef TipsCollect;
    ObjectRef WorldChosse;
    ObjectRef LoadingArrival;
    ObjectRef LoadingDeparting;
    ObjectRef LockedItem;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~SoundManager() override;

    void Play_ButtonClick();
    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_GameplayMusic();
    void Stop_GameplayMusic();
    void Play_Ingredient();
    void Play_WrongIngredient();
    void Play_SideFood();
    void Play_CustomerArrival();
    void Play_CustomerMadDeparting();
    void Stop_CustomerMadDeparting();
    void Play_CustomerMad();
    void Stop_CustomerMad();
    void Play_CustomerHappyDeparting();
    void Stop_CustomerHappyDeparting();
    void Play_UnlockNewItem();
    void Play_Coins();
    void Play_NoMoney();
    void Play_PowerUp();
    void Play_Boost();
    void Play_Win();
    void Play_Lose();
    void Play_TimeCountDown();
    void Pause_TimeCountDown();
    void Resume_TimeCountDown();
    void Stop_TimeCountDown();
    void Play_TipsCollect();
    void Play_WorldChosse();
    void Play_LoadingArrival();
    void Play_LoadingDeparting();
    void Play_LockedItem();

    // The source behind a field when it exists and has a clip, else null.
    AudioSource* SourceWithClip(const ObjectRef& source) const;

private:
    static uint64_t instanceId_;
    bool duplicate_ = false;  // a second copy, removed on its first frame
    void ReadSwitches();
    Routine ReadSwitchesOnceTheSaveIsFree();
    void PlayEffect(const ObjectRef& source);
    void StopEffect(const ObjectRef& source);
    void PlayMusic(const ObjectRef& source);
    void StopMusic(const ObjectRef& source);
};
