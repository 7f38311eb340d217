/*
 * Fills the daily orders and the weekly card, and passes their buttons on to DailyOrders. The
 * first Refresh makes the rows; each Refresh reads the orders and the card anew, so the panel
 * keeps no copy that could go stale. Update repeats it on a timer while the buttons call it at
 * once. After a collect the main menu's balance is refreshed as well.
 */
#include "menus/DailyOrdersPanel.hpp"

#include <algorithm>

#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Refs.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Translator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/DailyOrders.hpp"

BURGER_COMPONENT(DailyOrdersPanel) {
    b.Operation("Refresh", &DailyOrdersPanel::Refresh);
    b.Operation("Reroll", &DailyOrdersPanel::Reroll);
    b.Operation("Collect", &DailyOrdersPanel::Collect);
    b.Operation("CollectWeekly", &DailyOrdersPanel::CollectWeekly);
}

namespace {
// The main menu's coin labels show the balance a collect has just raised.
void RefreshBalance() {
    if (auto* menus = MenuManager::OnCanvas()) menus->ShowBalance();
}
constexpr const char* kRowsHolder = "AnimationHolder/Body/OrdersHolder";
constexpr const char* kCard = "AnimationHolder/Body/WeeklyCard";
constexpr const char* kRowTemplate = "DailyOrderRow";
constexpr int kRows = 3;
constexpr float kRowStep = 175;
// Indexed by the tier's number, so the order here must match the enum's, and a new tier needs a
// name.
constexpr const char* kTierNames[] = {N_("简单"), N_("中等"), N_("困难")};

void SetFill(GameObject* o, float amount) {
    if (auto* image = Get<Image>(o)) image->SetFillAmount(amount);
}
}  // namespace

void DailyOrdersPanel::MakeRows() {
    // Set first, so a missing holder or template isn't tried again at every refresh.
    madeRows_ = true;
    GameObject* holder = FindIn(gameObject(), kRowsHolder);
    if (!holder) return;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = Engine::Current().Instantiate(kRowTemplate, holder);
        if (!row) return;
        row->Rename("Order" + std::to_string(i));
        // Puts the middle row at the origin: rows 0, 1 and 2 stand at 175, 0 and -175. The 1 is
        // the middle index of three rows and must change along with kRows.
        row->rect.anchoredPosition = {0, kRowStep * float(1 - i)};
        // One word names both the button's object in the row and the operation it calls, so the
        // scene, this list and the binder must agree on it.
        for (const char* control : {"Reroll", "Collect"})
            if (auto* button = Get<Button>(FindIn(row, control)))
                button->onClick.push_back({gameObject()->Path(), "DailyOrdersPanel", control, std::to_string(i)});
    }
}

void DailyOrdersPanel::Refresh() {
    // Reset here and not in Update, so a refresh after a tap also starts a full new interval.
    sinceRefresh_ = 0;
    if (!madeRows_) MakeRows();
    const std::vector<DailyOrders::Order> orders = DailyOrders::Today();
    GameObject* holder = FindIn(gameObject(), kRowsHolder);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = FindIn(holder, "Order" + std::to_string(i));
        if (!row) continue;
        const bool shown = i < int(orders.size());
        // With fewer orders than rows, the rows left over are hidden instead of keeping old
        // contents.
        SetActive(row, shown);
        if (!shown) continue;
        const DailyOrders::Order& o = orders[size_t(i)];
        SetLabel(FindIn(row, "Tier"), kTierNames[int(o.tier)]);
        SetLabel(FindIn(row, "Goal"), o.text);
        // The floor of 1 keeps a target of 0 from dividing by zero.
        SetFill(FindIn(row, "Bar/Fill"), float(o.progress) / float(std::max(1, o.target)));
        SetLabel(FindIn(row, "Count"), std::to_string(o.progress) + "/" + std::to_string(o.target));
        SetLabel(FindIn(row, "Reward/Amount"), "+" + std::to_string(o.reward));
        SetActive(FindIn(row, "Collect"), o.done && !o.collected);
        SetActive(FindIn(row, "Collected"), o.collected);
        // An unfinished order shows either the reroll button or the mark that it was used; a
        // finished one shows neither, so it can't be swapped away from the panel.
        SetActive(FindIn(row, "Reroll"), !o.done && !o.rerolled);
        SetActive(FindIn(row, "Rerolled"), !o.done && o.rerolled);
    }

    const DailyOrders::Card card = DailyOrders::Weekly();
    GameObject* cardObject = FindIn(gameObject(), kCard);
    static const Sprite marked{"ui/star_full"}, open{"ui/star_empty"};
    for (int d = 0; d < 7; ++d) {
        // A marked day shows a full star; the days still to come are dimmed.
        GameObject* day = FindIn(cardObject, "Days/CardDay" + std::to_string(d + 1));
        // Bit d of marks stands for day d + 1: marks of 5, binary 101, fill the stars of CardDay1
        // and CardDay3.
        SetSprite(day, (card.marks >> d) & 1 ? marked : open);
        // The current day counts from 0, so a value of 2 leaves CardDay1 to CardDay3 bright and
        // dims the other four.
        Tint(day, d <= card.today ? Color::White() : Color{0.6f, 0.6f, 0.6f, 1});
    }
    SetLabel(FindIn(cardObject, "Count"),
             Languages::Fill(N_("{}/{} 天"), {std::to_string(card.daysDone), std::to_string(card.daysNeeded)}));
    // True between completing the card and being paid. The collect button then takes the place of
    // the reward label, which later returns with the text for a paid card.
    const bool waiting = card.complete() && !card.paid;
    SetLabel(FindIn(cardObject, "Reward"), card.paid ? std::string(N_("已领取")) : "+" + std::to_string(card.reward));
    SetActive(FindIn(cardObject, "Reward"), !waiting);
    SetActive(FindIn(cardObject, "Collect"), waiting);
    SetLabel(FindIn(cardObject, "Collect/Label"), Languages::Fill(N_("领取 {}"), {std::to_string(card.reward)}));
}

void DailyOrdersPanel::Collect(int slot) {
    // A result above 0 means coins were paid. The panel is refilled even when nothing was, so the
    // row shows the stored state again.
    if (DailyOrders::Collect(slot) > 0) SoundManager::Do(&SoundManager::Play_Coins);
    Refresh();
    RefreshBalance();
}

void DailyOrdersPanel::CollectWeekly() {
    if (DailyOrders::CollectWeekly() > 0) SoundManager::Do(&SoundManager::Play_Coins);
    Refresh();
    RefreshBalance();
}

void DailyOrdersPanel::Reroll(int slot) {
    // A refused reroll just plays the locked sound and leaves the rows as they are.
    if (!DailyOrders::Reroll(slot)) {
        SoundManager::Do(&SoundManager::Play_LockedItem);
        return;
    }
    Refresh();
}

void DailyOrdersPanel::Update() {
    // Unscaled time keeps the refresh going while game time is slowed or stopped.
    sinceRefresh_ += Engine::Current().unscaledDeltaTime();
    if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}
