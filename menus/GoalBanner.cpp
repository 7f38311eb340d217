#include "menus/GoalBanner.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"
#include "menus/SoundManager.hpp"

BURGER_COMPONENT(GoalBanner) { b.Field("showing", &GoalBanner::showing); }

void GoalBanner::Update() {
    for (auto& n : Progress::TakeNotices()) waiting_.push_back(std::move(n));
    GameObject* banner = FindIn(gameObject(), "Banner");
    if (!showing.empty()) {
        // Game time stands still under a pause; the banner's time does not.
        shownFor_ += Engine::Current().unscaledDeltaTime();
        if (shownFor_ < kShowSeconds) return;
        showing.clear();
        SetActive(banner, false);
    }
    if (waiting_.empty()) return;
    const Progress::Notice n = waiting_.front();
    waiting_.pop_front();
    showing = n.text;
    shownFor_ = 0;
    SetLabel(FindIn(banner, "Title"), n.title);
    SetLabel(FindIn(banner, "Text"), n.text);
    SetLabel(FindIn(banner, "Coins"), n.coins > 0 ? "+" + std::to_string(n.coins) : "");
    SetActive(banner, true);
    PlayState(banner, "BannerArriving");
    SoundManager::Do(&SoundManager::Play_UnlockNewItem);
}
