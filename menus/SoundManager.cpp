/*
 * Plays and stops the game's sounds through audio sources on the objects its fields refer to, with
 * separate switches for music and effects. One manager serves across scene loads: Awake claims the
 * static instance or marks itself a duplicate, Start removes a duplicate or loads the switches,
 * and Instance searches again when the cached pointer has gone stale. Callers come in through Do
 * or through the player handed to Sounds, and both do nothing when no manager is found. The Play
 * methods test their switch, while the Stop methods do not.
 */
#include "menus/SoundManager.hpp"

#include "engine/AudioSource.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/Sounds.hpp"
#include "state/StoredKeys.hpp"

// Only the value 1 counts as on in the Play methods. Both switches start on, so sounds are heard
// until ReadSwitches finds saved values.
int SoundManager::musicOn = 1;
int SoundManager::soundOn = 1;
// Position at which the countdown was paused, in the unit of AudioSource time; 0 means there is
// nothing to resume.
float SoundManager::resumeCountdownTime = 0;
SoundManager* SoundManager::instance = nullptr;
// Kept beside the pointer because the pointer may refer to a freed component. Looking up the id
// and comparing addresses tells whether it is still good without dereferencing it.
uint64_t SoundManager::instanceId_ = 0;
bool SoundManager::missingReported = false;

SoundManager* SoundManager::Instance() {
    // Sounds may be requested when there is no engine; Engine::Current is not touched in that
    // case.
    if (!Engine::Exists()) return nullptr;
    auto& engine = Engine::Current();
    // The cache holds a component of an earlier scene or engine only while the
    // engine still knows it under the same id.
    if (instance && engine.ComponentById(instanceId_) != instance) {
        instance = nullptr;
        instanceId_ = 0;
    }
    if (!instance) {
        engine.ForEachComponent([](Component* c) {
            auto* s = dynamic_cast<SoundManager*>(c);
            // The test of instance inside the loop keeps the first match, and duplicates waiting
            // for removal are passed over so that they are not handed out.
            if (!instance && s && !s->duplicate_) instance = s;
        });
        instanceId_ = instance ? instance->id() : 0;
        // Logs once for each stretch without a manager: the flag is set after the first miss, and
        // finding a manager clears it, so a later loss is logged again.
        if (!instance && !missingReported) Debug("SoundManager: no sound manager loaded, sounds are skipped");
        missingReported = !instance;
    }
    return instance;
}

// Takes a member pointer, as in Do(&SoundManager::Play_Coins), and spares callers the null check
// on Instance.
void SoundManager::Do(void (SoundManager::*operation)()) {
    if (auto* s = Instance()) (s->*operation)();
}

void SoundManager::Awake() {
    // The lambda captures nothing and looks up the manager on each call, so it does not depend on
    // this component staying alive, and it makes no difference that a duplicate sets it too.
    Sounds::SetPlayer([](std::string_view operation) {
        if (auto* s = Instance()) s->Call(operation);
    });
    // A second copy (its scene loaded again) gives way to the one already serving.
    // It is removed on its first frame: destroying it here could free it while
    // its scene is still being woken.
    if (instance && instance != this && Engine::Current().ComponentById(instanceId_) == instance) {
        Debug("SoundManager: one is already loaded, removing the copy on " + gameObject()->Path());
        duplicate_ = true;
        return;
    }
    instance = this;
    instanceId_ = id();
    gameObject()->surviveLoads = true;
}

void SoundManager::Start() {
    // Returning here also keeps the copy from reading the switches or changing the engine's sleep
    // setting.
    if (duplicate_) {
        ::Destroy(gameObject());
        return;
    }
    gameObject()->surviveLoads = true;
    // While the store is busy the switches keep their present values, and the coroutine reads them
    // once it is free, so the start of the scene is not held up.
    if (Store::Current().busy()) StartCoroutine(ReadSwitchesOnceTheSaveIsFree(), "ReadSwitchesOnceTheSaveIsFree");
    else ReadSwitches();
    Engine::Current().sleepTimeout = -1;
}

void SoundManager::ReadSwitches() {
    auto& store = Store::Current();
    // The SoundOn key decides for both switches: when it is absent, as before anything was saved,
    // both keep their defaults rather than being read as off.
    if (store.HasKey(StoredKey::SoundOn)) {
        musicOn = store.GetInt(StoredKey::MusicOn);
        soundOn = store.GetInt(StoredKey::SoundOn);
    }
}

Routine SoundManager::ReadSwitchesOnceTheSaveIsFree() {
    co_await Until([] { return !Store::Current().busy(); });
    ReadSwitches();
}

void SoundManager::OnDestroy() {
    // Only the serving manager clears the cache; a duplicate being destroyed leaves the real one
    // in place.
    if (instance == this) {
        instance = nullptr;
        instanceId_ = 0;
    }
}

// Clears the cache even if the component is freed without OnDestroy having been called. After an
// earlier OnDestroy the call does nothing, since instance no longer equals this.
SoundManager::~SoundManager() { OnDestroy(); }

// Folds three cases into null: a reference with no object, an object without an audio source, and
// a source with no clip. Callers need one check, and a sound not set up in the scene is simply
// skipped.
AudioSource* SoundManager::SourceWithClip(const ObjectRef& source) const {
    auto* object = source.get();
    if (!object) return nullptr;
    auto* audio = object->GetComponent<AudioSource>();
    if (!audio || audio->clip.empty()) return nullptr;
    return audio;
}

// Tests the switch only at the start; turning soundOn off later does not silence a sound already
// playing.
void SoundManager::PlayEffect(const ObjectRef& source) {
    if (soundOn != 1) return;
    if (auto* a = SourceWithClip(source)) a->Play();
}

void SoundManager::PlayMusic(const ObjectRef& source) {
    if (musicOn != 1) return;
    if (auto* a = SourceWithClip(source)) a->Play();
}

// Stopping never waits for the switches: a looping sound must not outlive
// the shift just because the player silenced the game meanwhile.
void SoundManager::StopEffect(const ObjectRef& source) {
    if (auto* a = SourceWithClip(source)) a->Stop();
}

void SoundManager::StopMusic(const ObjectRef& source) {
    if (auto* a = SourceWithClip(source)) a->Stop();
}

// These wrappers take no arguments and return nothing so that they fit the pointer type Do expects
// and can be registered by name below. Each one's choice of PlayEffect or PlayMusic settles which
// switch governs it.
void SoundManager::Play_ButtonClick() { PlayEffect(buttonClick); }
void SoundManager::Play_MenuMusic() { PlayMusic(menuMusic); }
void SoundManager::Stop_MenuMusic() { StopMusic(menuMusic); }
void SoundManager::Play_GameplayMusic() { PlayMusic(gameplayMusic); }
void SoundManager::Stop_GameplayMusic() { StopMusic(gameplayMusic); }
void SoundManager::Play_Ingredient() { PlayEffect(Ingredient); }
void SoundManager::Play_WrongIngredient() { PlayEffect(WrongIngredient); }
void SoundManager::Play_SideFood() { PlayEffect(SideFood); }
void SoundManager::Play_CustomerArrival() { PlayEffect(CustomerArrival); }
void SoundManager::Play_CustomerMadDeparting() { PlayEffect(CustomerMadDeparting); }
void SoundManager::Stop_CustomerMadDeparting() { StopEffect(CustomerMadDeparting); }

void SoundManager::Play_CustomerMad() {
    // Called on every red tick: the running sound is not restarted.
    if (soundOn != 1) return;
    if (auto* a = SourceWithClip(CustomerMad); a && !a->isPlaying()) a->Play();
}

void SoundManager::Stop_CustomerMad() { StopEffect(CustomerMad); }
void SoundManager::Play_CustomerHappyDeparting() { PlayEffect(CustomerHappyDeparting); }
void SoundManager::Stop_CustomerHappyDeparting() { StopEffect(CustomerHappyDeparting); }
void SoundManager::Play_UnlockNewItem() { PlayEffect(UnlockNewItem); }
void SoundManager::Play_Coins() { PlayEffect(Coins); }
void SoundManager::Play_NoMoney() { PlayEffect(NoMoney); }
void SoundManager::Play_PowerUp() { PlayEffect(PowerUp); }
void SoundManager::Play_Boost() { PlayEffect(Boost); }
void SoundManager::Play_Win() { PlayEffect(Win); }
void SoundManager::Play_Lose() { PlayEffect(Lose); }

void SoundManager::Play_TimeCountDown() {
    if (soundOn != 1) return;
    if (auto* a = SourceWithClip(TimeCountDown)) {
        // Puts the position back to the beginning, so a countdown left partway through is not
        // continued by a fresh start.
        a->SetTime(0);
        a->Play();
    }
}

// Remembers the position only if the countdown is playing; otherwise an earlier remembered
// position stays as it was. Paused at 4.2, it leaves 4.2 in resumeCountdownTime for
// Resume_TimeCountDown.
void SoundManager::Pause_TimeCountDown() {
    auto* a = SourceWithClip(TimeCountDown);
    if (!a || !a->isPlaying()) return;
    a->Pause();
    resumeCountdownTime = a->time();
}

void SoundManager::Resume_TimeCountDown() {
    auto* a = SourceWithClip(TimeCountDown);
    // Without a remembered position there was no pause to undo, so a resume on its own does not
    // start the countdown.
    if (!a || !(resumeCountdownTime > 0)) return;
    // Play starts from the beginning; the position is set once it plays.
    a->Play();
    a->SetTime(resumeCountdownTime);
    // Uses up the remembered position, so a second resume without a new pause does nothing.
    resumeCountdownTime = 0;
}

void SoundManager::Stop_TimeCountDown() { StopEffect(TimeCountDown); }
void SoundManager::Play_TipsCollect() { PlayEffect(TipsCollect); }
void SoundManager::Play_WorldChosse() { PlayEffect(WorldChosse); }
void SoundManager::Play_LoadingArrival() { PlayEffect(LoadingArrival); }
void SoundManager::Play_LoadingDeparting() { PlayEffect(LoadingDeparting); }
void SoundManager::Play_LockedItem() { PlayEffect(LockedItem); }

BURGER_COMPONENT(SoundManager) {
    // These four are static members, hence Shared rather than Field: one value serves all copies
    // of the component.
    b.Shared("musicOn", &SoundManager::musicOn);
    b.Shared("soundOn", &SoundManager::soundOn);
    b.Shared("resumeCountdownTime", &SoundManager::resumeCountdownTime);
    b.Shared("missingReported", &SoundManager::missingReported);
    // The references may stay unset; SourceWithClip then gives null and the matching methods do
    // nothing.
    b.Field("buttonClick", &SoundManager::buttonClick);
    b.Field("menuMusic", &SoundManager::menuMusic);
    b.Field("gameplayMusic", &SoundManager::gameplayMusic);
    b.Field("Ingredient", &SoundManager::Ingredient);
    b.Field("WrongIngredient", &SoundManager::WrongIngredient);
    b.Field("SideFood", &SoundManager::SideFood);
    b.Field("CustomerArrival", &SoundManager::CustomerArrival);
    b.Field("CustomerMadDeparting", &SoundManager::CustomerMadDeparting);
    b.Field("CustomerMad", &SoundManager::CustomerMad);
    b.Field("CustomerHappyDeparting", &SoundManager::CustomerHappyDeparting);
    b.Field("UnlockNewItem", &SoundManager::UnlockNewItem);
    b.Field("Coins", &SoundManager::Coins);
    b.Field("NoMoney", &SoundManager::NoMoney);
    b.Field("PowerUp", &SoundManager::PowerUp);
    b.Field("Boost", &SoundManager::Boost);
    b.Field("Win", &SoundManager::Win);
    b.Field("Lose", &SoundManager::Lose);
    b.Field("TimeCountDown", &SoundManager::TimeCountDown);
    b.Field("TipsCollect", &SoundManager::TipsCollect);
    b.Field("WorldChosse", &SoundManager::WorldChosse);
    b.Field("LoadingArrival", &SoundManager::LoadingArrival);
    b.Field("LoadingDeparting", &SoundManager::LoadingDeparting);
    b.Field("LockedItem", &SoundManager::LockedItem);
    // The player set in Awake passes an operation's name as text to Call, so these strings are
    // part of the contract with the callers and must not change on their own when a method is
    // renamed.
    b.ClickSound("Play_ButtonClick", &SoundManager::Play_ButtonClick);
    b.Operation("Play_MenuMusic", &SoundManager::Play_MenuMusic);
    b.Operation("Stop_MenuMusic", &SoundManager::Stop_MenuMusic);
    b.Operation("Play_GameplayMusic", &SoundManager::Play_GameplayMusic);
    b.Operation("Stop_GameplayMusic", &SoundManager::Stop_GameplayMusic);
    b.ClickSound("Play_Ingredient", &SoundManager::Play_Ingredient);
    b.ClickSound("Play_WrongIngredient", &SoundManager::Play_WrongIngredient);
    b.ClickSound("Play_SideFood", &SoundManager::Play_SideFood);
    b.Operation("Play_CustomerArrival", &SoundManager::Play_CustomerArrival);
    b.Operation("Play_CustomerMadDeparting", &SoundManager::Play_CustomerMadDeparting);
    b.Operation("Stop_CustomerMadDeparting", &SoundManager::Stop_CustomerMadDeparting);
    b.Operation("Play_CustomerMad", &SoundManager::Play_CustomerMad);
    b.Operation("Stop_CustomerMad", &SoundManager::Stop_CustomerMad);
    b.Operation("Play_CustomerHappyDeparting", &SoundManager::Play_CustomerHappyDeparting);
    b.Operation("Stop_CustomerHappyDeparting", &SoundManager::Stop_CustomerHappyDeparting);
    b.Operation("Play_UnlockNewItem", &SoundManager::Play_UnlockNewItem);
    b.Operation("Play_Coins", &SoundManager::Play_Coins);
    b.Operation("Play_NoMoney", &SoundManager::Play_NoMoney);
    b.ClickSound("Play_PowerUp", &SoundManager::Play_PowerUp);
    b.Operation("Play_Boost", &SoundManager::Play_Boost);
    b.Operation("Play_Win", &SoundManager::Play_Win);
    b.Operation("Play_Lose", &SoundManager::Play_Lose);
    b.Operation("Play_TimeCountDown", &SoundManager::Play_TimeCountDown);
    b.Operation("Pause_TimeCountDown", &SoundManager::Pause_TimeCountDown);
    b.Operation("Resume_TimeCountDown", &SoundManager::Resume_TimeCountDown);
    b.Operation("Stop_TimeCountDown", &SoundManager::Stop_TimeCountDown);
    b.Operation("Play_TipsCollect", &SoundManager::Play_TipsCollect);
    b.ClickSound("Play_WorldChosse", &SoundManager::Play_WorldChosse);
    b.Operation("Play_LoadingArrival", &SoundManager::Play_LoadingArrival);
    b.Operation("Play_LoadingDeparting", &SoundManager::Play_LoadingDeparting);
    b.Operation("Play_LockedItem", &SoundManager::Play_LockedItem);
}
