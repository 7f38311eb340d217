#include "state/GlobalVariables.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <tuple>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/WallClock.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

GlobalVariables* GlobalVariables::instance = nullptr;
uint64_t GlobalVariables::instanceId_ = 0;
int GlobalVariables::numberOfStart = 0;
std::string GlobalVariables::applicationID = "com.mirelto.kitchen.app";
int GlobalVariables::coins = 0;
bool GlobalVariables::tutorialPassed = false;
int GlobalVariables::numberOfWorldSelected = 1;
int GlobalVariables::numberOfWorldUnlocked = 1;
int GlobalVariables::numberOfLvl = 1;
int GlobalVariables::numberOfUnlockedIngredients = 5;
int GlobalVariables::numberOfUnlockedSideFoods = 0;
int GlobalVariables::currentStars = 0;
int GlobalVariables::currentStarsWorld1 = 0;
int GlobalVariables::currentStarsWorld2 = 0;
int GlobalVariables::currentStarsWorld3 = 0;
int GlobalVariables::SceneToLoad = SceneTarget::CareerLevel;
int GlobalVariables::currentLevel = 0;
int GlobalVariables::rushLevel = 1;
int GlobalVariables::GameplayMode = GameMode::Career;
int GlobalVariables::maxLevelWorld1 = 0;
int GlobalVariables::maxLevelWorld2 = 0;
int GlobalVariables::maxLevelWorld3 = 0;

BURGER_COMPONENT(GlobalVariables) {
    b.Shared("numberOfStart", &GlobalVariables::numberOfStart);
    b.Shared("applicationID", &GlobalVariables::applicationID);
    b.Shared("coins", &GlobalVariables::coins).Range(-GlobalVariables::kMaxCoins, GlobalVariables::kMaxCoins);
    b.Shared("tutorialPassed", &GlobalVariables::tutorialPassed);
    b.Shared("numberOfWorldSelected", &GlobalVariables::numberOfWorldSelected).Range(0, GlobalVariables::kWorlds - 1);
    b.Shared("numberOfWorldUnlocked", &GlobalVariables::numberOfWorldUnlocked).Range(1, GlobalVariables::kWorlds);
    b.Shared("numberOfLvl", &GlobalVariables::numberOfLvl);
    b.Shared("numberOfUnlockedIngredients", &GlobalVariables::numberOfUnlockedIngredients)
        .Range(0, KitchenIds::Ingredients);
    b.Shared("numberOfUnlockedSideFoods", &GlobalVariables::numberOfUnlockedSideFoods).Range(0, KitchenIds::SideDishes);
    b.Shared("currentStars", &GlobalVariables::currentStars);
    b.Shared("currentStarsWorld1", &GlobalVariables::currentStarsWorld1);
    b.Shared("currentStarsWorld2", &GlobalVariables::currentStarsWorld2);
    b.Shared("currentStarsWorld3", &GlobalVariables::currentStarsWorld3);
    b.Shared("SceneToLoad", &GlobalVariables::SceneToLoad).Range(SceneTarget::MainMenu, SceneTarget::Rush);
    b.Shared("currentLevel", &GlobalVariables::currentLevel).Range(0, GlobalVariables::kLevelsPerWorld);
    b.Shared("rushLevel", &GlobalVariables::rushLevel).Range(1, GlobalVariables::kRushLevels);
    b.Shared("GameplayMode", &GlobalVariables::GameplayMode).Range(GameMode::Championship, GameModes::kLast);
    b.Shared("maxLevelWorld1", &GlobalVariables::maxLevelWorld1).Range(0, GlobalVariables::kLevelsPerWorld - 1);
    b.Shared("maxLevelWorld2", &GlobalVariables::maxLevelWorld2).Range(0, GlobalVariables::kLevelsPerWorld - 1);
    b.Shared("maxLevelWorld3", &GlobalVariables::maxLevelWorld3).Range(0, GlobalVariables::kLevelsPerWorld - 1);
    b.Field("world1Stars", &GlobalVariables::world1Stars);
    b.Field("world2Stars", &GlobalVariables::world2Stars);
    b.Field("world3Stars", &GlobalVariables::world3Stars);
    b.Field("allLevels", &GlobalVariables::allLevels);
    b.Operation("InitializeLevels", &GlobalVariables::InitializeLevels);
    b.Operation("ReadLevels", &GlobalVariables::ReadLevels);
}

namespace {

std::string PathOf(const Component* c) { return c->gameObject() ? c->gameObject()->Path() : std::string("?"); }

// The number a coin label shows; a label that is not a plain integer counts as 0.
int64_t ShownNumber(const std::string& text) {
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
        Debug("MoneyCounter: the label shows \"" + text + "\", not a number; counting from 0");
        return 0;
    }
    return v;
}

}  // namespace

GlobalVariables* GlobalVariables::Instance() {
    Engine& engine = Engine::Current();
    if (instance && engine.ComponentById(instanceId_) == instance) return instance;
    instance = nullptr;
    instanceId_ = 0;
    engine.ForEachComponent([](Component* c) {
        auto* gv = dynamic_cast<GlobalVariables*>(c);
        if (!instance && gv && !gv->duplicate_) instance = gv;
    });
    if (instance) instanceId_ = instance->id();
    return instance;
}

bool GlobalVariables::EnsureLoaded() {
    GlobalVariables* gv = Instance();
    if (!gv) {
        Debug("GlobalVariables: no game state in the loaded scenes");
        return false;
    }
    gv->LoadProgress();
    return true;
}

void GlobalVariables::Awake() {
    Engine& engine = Engine::Current();
    GlobalVariables* live = instance && engine.ComponentById(instanceId_) == instance ? instance : nullptr;
    if (live && live != this) {
        // The copy that already serves keeps serving: two would each load
        // and save the progress. This one goes on its first frame, since
        // destroying it now would free it while its scene is being woken.
        duplicate_ = true;
        Debug("GlobalVariables: \"" + PathOf(this) + "\" is a second copy of the game state (\"" + PathOf(live) +
              "\" serves); removing it");
        return;
    }
    instance = this;
    instanceId_ = id();
    if (gameObject()) gameObject()->surviveLoads = true;
}

void GlobalVariables::Start() {
    if (duplicate_) Destroy(gameObject());
    else if (Store::Current().busy()) StartCoroutine(LoadOnceTheSaveIsFree(), "LoadOnceTheSaveIsFree");
    else LoadProgress();
}

// Another program holds the save: the progress is neither guessed nor
// written until it can be read.
Routine GlobalVariables::LoadOnceTheSaveIsFree() {
    Debug("GlobalVariables: the save is busy; the progress is read once it is free");
    co_await Until([] { return !Store::Current().busy(); });
    LoadProgress();
}

void GlobalVariables::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        instanceId_ = 0;
    }
}

void GlobalVariables::LoadProgress() {
    if (loaded_ || duplicate_) return;
    if (Store::Current().busy()) return;  // read once it is free (LoadOnceTheSaveIsFree)
    loaded_ = true;
    Engine::Current().sleepTimeout = -1;  // never dim while the game runs

    // Each key is read on its own: one that is missing or unreadable (the
    // store names it) is stored with its first-launch value, the field keeps
    // what it holds, and every other key keeps the player's value.
    Store& store = Store::Current();
    auto read = [&store](const char* key, int& field, int first) {
        if (store.HasKey(key)) field = store.GetInt(key, first);
        else store.SetInt(key, first);
    };
    int storedCoins = coins;
    read(StoredKey::Coins, storedCoins, coins);
    Wallet::Restore(storedCoins);
    // Boosts paid for a shift that never started (the game ended on the goal
    // pop-up, however it ended) are given back, in the same save as the mark.
    if (store.HasKey(StoredKey::BoostsPaidUnplayed)) {
        const int unplayed = store.GetInt(StoredKey::BoostsPaidUnplayed);
        store.DeleteKey(StoredKey::BoostsPaidUnplayed);
        if (unplayed > 0) Wallet::Change(unplayed, "boosts of a shift that never started given back");
    }
    int tutorial = tutorialPassed ? 1 : 0;
    read(StoredKey::TutorialPassed, tutorial, 0);
    tutorialPassed = tutorial == 1;
    read(StoredKey::NumberOfWorldUnlocked, numberOfWorldUnlocked, 1);
    read(StoredKey::NumberOfLvl, numberOfLvl, 1);
    read(StoredKey::NumberOfUnlockedIngredients, numberOfUnlockedIngredients, 5);
    read(StoredKey::NumberOfUnlockedSideFoods, numberOfUnlockedSideFoods, 0);
    for (const char* key : {StoredKey::MaxLevelWorld1, StoredKey::MaxLevelWorld2, StoredKey::MaxLevelWorld3})
        if (!store.HasKey(key)) store.SetInt(key, 0);
    // Counts of buttons to enable: never fewer than none, never more than exist.
    for (auto [count, most, name] :
         {std::tuple{&numberOfUnlockedIngredients, KitchenIds::Ingredients, "numberOfUnlockedIngredients"},
          std::tuple{&numberOfUnlockedSideFoods, KitchenIds::SideDishes, "numberOfUnlockedSideFoods"}}) {
        if (*count >= 0 && *count <= most) continue;
        Debug(std::string("GlobalVariables: stored ") + name + " " + std::to_string(*count) + " is not 0.." +
              std::to_string(most) + "; using " + std::to_string(std::clamp(*count, 0, most)));
        *count = std::clamp(*count, 0, most);
    }
    if (numberOfWorldUnlocked < 1 || numberOfWorldUnlocked > kWorlds) {
        // The first world is always open; more than three do not exist.
        int fixed = numberOfWorldUnlocked < 1 ? 1 : kWorlds;
        Debug("GlobalVariables: stored numberOfWorldUnlocked " + std::to_string(numberOfWorldUnlocked) +
              " is not a world count; using " + std::to_string(fixed));
        numberOfWorldUnlocked = fixed;
    }
    if (coins != store.GetInt(StoredKey::Coins, coins)) store.SetInt(StoredKey::Coins, coins);
    store.Save();

    if (store.HasKey(StoredKey::AllLevels)) ReadLevels();
    else InitializeLevels();

    instance = this;
    instanceId_ = id();
    if (GameObject* o = gameObject()) {
        o->Rename("GlobalVariables");
        o->surviveLoads = true;
    }
}

void GlobalVariables::OnApplicationQuit() {
    if (duplicate_ || quitSaved_) return;
    quitSaved_ = true;
    float rest = ChampionshipCooldown::RestStillToRun();
    Debug("<color=red>GlobalVariables OnApplicationQuit: ChefTimer " + Store::Format(rest) + "</color>");
    ChampionshipCooldown::StoreRest(rest);
    Store::Current().Save();
}

Routine GlobalVariables::moneyCounter(int kolicina, Text* moneyText, bool endOnBalance) {
    Debug("MoneyCounter " + std::to_string(kolicina));
    Wallet::Change(kolicina, "counted");
    if (!moneyText) {
        Debug("MoneyCounter: no label to count on");
        co_return;
    }
    const uint64_t labelId = moneyText->id();
    int64_t shown = ShownNumber(moneyText->text);
    const int64_t target = shown + kolicina;
    // Amounts below ten move one coin per step; a negative one counts down.
    int64_t step = kolicina / 10;
    if (kolicina > -10 && kolicina < 10) step = kolicina < 0 ? -1 : 1;
    for (;;) {
        auto* label = dynamic_cast<Text*>(Engine::Current().ComponentById(labelId));
        if (!label) co_return;  // the label went with its scene
        if (shown == target) {
            if (endOnBalance) label->text = std::to_string(coins);
            co_return;
        }
        // An amount the step does not divide stops on the target, not past it.
        shown = (step > 0 ? shown + step > target : shown + step < target) ? target : shown + step;
        label->text = std::to_string(shown);
        co_await Seconds(kCoinStepSeconds);
    }
}
