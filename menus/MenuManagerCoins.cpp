// Coin labels, the shop's rewarded video and the advert rewards of MenuManager.
#include <charconv>
#include <string_view>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "clocks/Timer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/TextUtil.hpp"
#include "menus/MenuManager.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"

namespace {
// Paid for a watched video on both paths of GetCoins: through CallBack while the menu still
// exists, and straight from GlobalVariables once it is gone. The two must pay the same, so both
// read this constant.
constexpr int kVideoReward = 100;
constexpr int kHomeVideoReward = 100;
constexpr int kTestGrant = 1000;
// An advert takes half an hour off the championship's rest.
constexpr float kAdvertRestCut = 1800;
constexpr const char* kModesHolder = "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder";

Text* Label(GameObject* object) { return Get<Text>(object); }

// Writes the balance as it stands at the moment of the call. The label does not follow later
// changes, so whatever changes the coins has to refresh the labels again.
void SetBalance(GameObject* object) { SetLabel(object, std::to_string(GlobalVariables::coins)); }
}  // namespace

void MenuManager::StartCoinCounter(int amount, Text* label) {
    StartCoroutine(GlobalVariables::moneyCounter(amount, label), "moneyCounter");
}

// The callback can run long after the tap, so it captures the component's id instead of `this` and
// looks the menu up again when the video ends. A video that was not watched to its end pays
// nothing.
void MenuManager::GetCoins() {
    const uint64_t self = id();
    ClientIdeSystem::Control(ClientIde::Video, std::string("100"), [self](bool watched) {
        if (!watched) return;
        // The menu may have been unloaded while the video played.
        if (auto* m = dynamic_cast<MenuManager*>(Engine::Current().ComponentById(self))) {
            m->CallBack();
        } else if (auto* g = GlobalVariables::Instance()) {
            // A watched video is never lost: pay it with no label to count on,
            // and a menu loaded since shows the new balance.
            g->StartCoroutine(GlobalVariables::moneyCounter(kVideoReward, nullptr), "moneyCounter");
            if (auto* now = Engine::Current().FindObjectOfType<MenuManager>()) now->ShowBalance();
        } else {
            Debug("video watched, but there is no game state to pay it into");
        }
    });
}

// The counter is started before the labels are written, so they are filled from the balance
// moneyCounter has left by then.
void MenuManager::CallBack() {
    StartCoinCounter(kVideoReward, Label(Find("CoinShopText")));
    RefreshShopCoins();
    // The scene's other coin labels (the kitchen's, behind its shop) show the reward too.
    ShowBalance();
}

// The main scene has four coin labels, three held as references and the home one found by name.
// Any other scene is taken to have the single label "CoinsText".
void MenuManager::ShowBalance() {
    if (Engine::Current().sceneName() == "MainScene") {
        SetBalance(CoinsWorld.get());
        SetBalance(CoinsLevel.get());
        SetBalance(CoinsShop.get());
        SetBalance(Find("CoinHomeText"));
    } else {
        SetBalance(Find("CoinsText"));
    }
}

void MenuManager::RefreshShopCoins() { SetBalance(Find("CoinShopText")); }

void MenuManager::RefreshShopCoins1() {
    SetBalance(Find("CoinlWorldChooserText"));
    SetBalance(Find("CoinHomeText"));
}

// In the main scene this writes just the world chooser's and level selector's labels, by their
// full paths. The shop and home labels keep their old text until ShowBalance or their own refresh
// runs.
void MenuManager::RefreshCoins() {
    if (Engine::Current().sceneName() == "MainScene") {
        GameObject* canvas = Find("Canvas");
        SetBalance(FindIn(canvas,
                          "Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/HeaderHolder/CoinHolderlHolder/"
                          "CoinlWorldChooserText"));
        SetBalance(FindIn(canvas,
                          "Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/HeaderHolder/CoinHolderlHolder/"
                          "CoinlLevelsChooserText"));
    } else {
        SetBalance(Find("CoinsText"));
    }
}

void MenuManager::AddCoinsTest() { AddCoinsTest(kTestGrant); }

void MenuManager::AddCoinsTest(int amount) { StartCoinCounter(amount, Label(Find("CoinShopText"))); }

// Blank text grants kTestGrant, and surrounding spaces are dropped, so " 250 " grants 250. Text
// that is not wholly a number grants nothing and is logged.
void MenuManager::AddCoinsTest(std::string amount) {
    std::string_view t = Trim(amount);
    if (t.empty()) {
        AddCoinsTest();
        return;
    }
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Both tests are needed: the error code catches text with no leading number or one too large
    // for an int, while the end pointer catches leftovers. "25x" parses as 25 without an error,
    // but stops before the x and is refused.
    if (ec != std::errc() || end != t.data() + t.size()) {
        Debug("AddCoinsTest: \"" + amount + "\" is not a number of coins");
        return;
    }
    AddCoinsTest(v);
}

void MenuManager::TestVideoReward() {
    PlayState(Find("CoinHomeHolder"), "HomeCoinsWatchVideo");
    StartCoinCounter(kHomeVideoReward, Label(Find("CoinHomeText")));
}

// Shortens the championship's rest by kAdvertRestCut, or ends it when no more than that is left. A
// rest of 2500 becomes 700 with ChefPlayed at 0; a rest of 1800 or 900 becomes 0 with ChefPlayed
// at 1.
void MenuManager::testTimer() {
    // A reference, so the assignments below set the Timer's own clock and not a copy.
    float& counterTime = Timer::counterTime();
    // In the kitchen the menu's clock is not counting: the stored rest is the one running.
    const float rest = ChampionshipCooldown::RestStillToRun();
    Store& store = Store::Current();
    if (rest > kAdvertRestCut) {
        Debug("OnFullScreenADdisplayed smanji za vece od 1800");
        counterTime = rest - kAdvertRestCut;
        store.SetInt(StoredKey::ChefPlayed, 0);
        ChampionshipCooldown::StoreRest(counterTime);
        if (ChampionshipCooldown::counting())
            if (auto* clock = FindComponent<Timer>(kModesHolder)) clock->SetTimerText();
    } else {
        counterTime = 0;
        Debug("OnFullScreenADdisplayed psotqavi na 0");
        // Counting is switched off before the championship is shown as available, and the stored
        // rest is cleared as well, so that clock, flag and store agree.
        ChampionshipCooldown::counting() = false;
        Timer::ShowAvailable(nullptr, nullptr);
        ChampionshipCooldown::StoreRest(0);
        store.SetInt(StoredKey::ChefPlayed, 1);
    }
    // One save after either branch, once the rest and ChefPlayed have both been set, so the two
    // are not saved out of step.
    store.Save();
}
