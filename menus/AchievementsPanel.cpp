/*
 * Shows the achievements as a grid of cards and pays out the finished ones. The first Refresh
 * makes the cards; later ones find them again by name and refill them from the current table. A
 * collect button carries its card's number back to Collect, which turns it into an achievement id,
 * then refreshes the cards and the coin labels.
 */
#include "menus/AchievementsPanel.hpp"

#include <algorithm>

#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/SceneHelpers.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/Achievements.hpp"

BURGER_COMPONENT(AchievementsPanel) {
    b.Operation("Refresh", &AchievementsPanel::Refresh);
    b.Operation("Collect", &AchievementsPanel::Collect);
}

namespace {
// The main menu's coin labels show the balance a collect has just raised.
void RefreshBalance() {
    if (auto* menus = MenuManager::OnCanvas()) menus->ShowBalance();
}
constexpr const char* kCardsHolder = "AnimationHolder/Body/CardsHolder";
constexpr const char* kCardTemplate = "AchievementCard";
constexpr float kGap = 12;
}  // namespace

void AchievementsPanel::MakeCards(int count) {
    // Set before anything can fail, so the cards are made once at most, even if the holder or
    // template is missing. A count of 0 also counts as made; only -1 means not yet.
    made_ = count;
    GameObject* holder = FindIn(gameObject(), kCardsHolder);
    if (!holder) return;
    // Rounds up to whole rows: 12 cards in fives give (12 + 4) / 5 = 3.
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        GameObject* card = Engine::Current().Instantiate(kCardTemplate, holder);
        if (!card) return;
        card->Rename("Achievement" + std::to_string(i + 1));
        if (auto* button = Get<Button>(FindIn(card, "Collect")))
            button->onClick.push_back({gameObject()->Path(), "AchievementsPanel", "Collect", std::to_string(i + 1)});
        // The card's size is the template's own: the grid is laid out from it.
        const Vec2 size = card->rect.sizeDelta;
        // Centres the grid on the holder's origin. With cards of 100 by 100 and three rows, top is
        // (3 * 112 - 12) / 2 - 50 = 112, so the rows stand at 112, 0 and -112; left is -224 and
        // the columns run to 224.
        const float top = (float(rows) * (size.y + kGap) - kGap) / 2 - size.y / 2;
        const float left = -(float(kColumns) * (size.x + kGap) - kGap) / 2 + size.x / 2;
        card->rect.anchoredPosition = {left + float(i % kColumns) * (size.x + kGap),
                                       top - float(i / kColumns) * (size.y + kGap)};
    }
}

void AchievementsPanel::Refresh() {
    const std::vector<Achievements::Achievement> all = Achievements::All();
    if (made_ < 0) MakeCards(int(all.size()));
    GameObject* holder = FindIn(gameObject(), kCardsHolder);
    for (size_t i = 0; i < all.size(); ++i) {
        GameObject* card = FindIn(holder, "Achievement" + std::to_string(i + 1));
        if (!card) continue;
        const Achievements::Achievement& a = all[i];
        SetLabel(FindIn(card, "Goal"), a.text);
        if (auto* fill = Get<Image>(FindIn(card, "Bar/Fill")))
            fill->SetFillAmount(float(a.progress) / float(std::max(1, a.target)));
        SetLabel(FindIn(card, "Count"), std::to_string(a.progress) + "/" + std::to_string(a.target));
        SetLabel(FindIn(card, "Reward"), "+" + std::to_string(a.reward));
        // The collect button stands where the coins are written.
        SetActive(FindIn(card, "Reward"), !a.done || a.collected);
        // Exactly one of Reward and Collect shows: the coins while unfinished, the button once
        // done, and the coins again, with the collected mark, afterwards.
        SetActive(FindIn(card, "Collect"), a.done && !a.collected);
        SetActive(FindIn(card, "Collected"), a.collected);
        // A card not earned yet is drawn a little greyer.
        Tint(card, a.done ? Color::White() : Color{0.82f, 0.82f, 0.82f, 1});
    }
}

void AchievementsPanel::Collect(int card) {
    const std::vector<Achievements::Achievement> all = Achievements::All();
    // The range is checked before the table is indexed, and cards count from 1. The sound plays
    // just when coins were paid; the refresh below runs in either case.
    if (card >= 1 && card <= int(all.size()) && Achievements::Collect(all[size_t(card - 1)].id) > 0)
        SoundManager::Do(&SoundManager::Play_Coins);
    Refresh();
    RefreshBalance();
}
