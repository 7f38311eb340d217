#include "menus/GoalBanner.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"
#include "menus/DailyRewards.hpp"
#include "menus/Menu.hpp"
#include "menus/SoundManager.hpp"

BURGER_COMPONENT(GoalBanner) { b.Field("showing", &GoalBanner::showing); }

namespace {
// In the menus a notice waits while a pop-up is in front (the daily reward,
// the rate prompt...), so that it never lies over their controls; in the
// kitchen it shows at once, over the counter, result screens included.
bool MenuPopUpInFront() {
    if (Engine::Current().sceneName() != "MainScene") return false;
    if (auto* reward = FindComponent<DailyRewards>("DailyReward"); reward && reward->Showing()) return true;
    GameObject* popUps = Find("Canvas/PopUps");
    if (!popUps) return false;
    for (auto& child : popUps->children())
        if (auto* menu = child->GetComponent<Menu>(); menu && child->activeInHierarchy() && menu->IsOpen()) return true;
    return false;
}
}  // namespace

void GoalBanner::Update() {
    for (auto& n : Progress::TakeNotices()) waiting_.push_back(std::move(n));
    GameObject* banner = FindIn(gameObject(), "Banner");
    const bool popUp = MenuPopUpInFront();
    if (!showing.empty()) {
        // Game time stands still under a pause; the banner's time does not.
        // In the menus a pop-up opened meanwhile sends it away at once.
        shownFor_ += Engine::Current().unscaledDeltaTime();
        if (shownFor_ < kShowSeconds && !popUp) return;
        showing.clear();
        SetActive(banner, false);
    }
    // A pop-up that follows another (the rate prompt after the daily reward)
    // comes within a moment: the screen must have been clear for a while.
    clearFor_ = popUp ? 0 : clearFor_ + Engine::Current().unscaledDeltaTime();
    if (waiting_.empty()) return;
    if (Engine::Current().sceneName() == "MainScene" && clearFor_ < kClearSeconds) return;
    const Progress::Notice n = waiting_.front();
    waiting_.pop_front();
    showing = n.text;
    shownFor_ = 0;
    SetLabel(FindIn(banner, "Title"), n.title);
    SetLabel(FindIn(banner, "Text"), n.text);
    // The coins are paid when the player collects them in the panel, not here.
    SetLabel(FindIn(banner, "Coins"),
             n.coins > 0 ? Languages::Fill(N_("+{} 金币待领取"), {std::to_string(n.coins)}) : "");
    SetActive(banner, true);
    PlayState(banner, "BannerArriving");
    SoundManager::Do(&SoundManager::Play_UnlockNewItem);
}
