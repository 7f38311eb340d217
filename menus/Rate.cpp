/*
 * Decides at scene start whether to ask for a rating, then turns the chosen stars into a link and
 * a saved answer. Awake loads the launch count and the earlier answer that Start tests, and Ask
 * opens the prompt either at once or from a coroutine that waits for the daily reward to go. Both
 * NoThanks and RateClicked save the answer before the pop-up closes. The launch bookkeeping is
 * static, so it outlives the component when the scene is loaded again.
 */
#include "menus/Rate.hpp"

#include "channel/ClientIdeMessage.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "menus/DailyRewards.hpp"
#include "menus/MenuManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"

int Rate::appStartedNumber = 0;
int Rate::alreadyRated = 0;
int Rate::shownOnLaunch = 0;
std::string Rate::desktopPage;

namespace {
constexpr double kCloseDelay = 0.5;
constexpr int kStarsForStore = 4;

void EnableStar(int k) {
    const std::string n = std::to_string(k);
    if (auto* image =
            FindComponent<Image>("PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + n + "/Star" + n))
        image->enabled = true;
}
}  // namespace

bool Rate::ShouldAsk(int launch, int answered, int lastShownLaunch) {
    // With no answer yet, launch 2 is refused and launch 3 asks; once lastShownLaunch is 3 too, a
    // reload of the scene is refused, and launch 4 asks again.
    return answered != 1 && launch >= kFirstLaunchToAsk && lastShownLaunch != launch;
}

void Rate::Awake() {
    Store& store = Store::Current();
    appStartedNumber = store.HasKey(StoredKey::AppStartedNumber) ? store.GetInt(StoredKey::AppStartedNumber) : 0;
    alreadyRated = store.GetInt(StoredKey::AlreadyRated);
    // Replaces whatever rateURL held before, so rateUrlAndroid is the part to change for another
    // store prefix.
    rateURL = rateUrlAndroid + GlobalVariables::applicationID;
}

void Rate::Start() {
    // The prompt's object starts active (and closed) so that it can decide here.
    if (!ShouldAsk(appStartedNumber, alreadyRated, shownOnLaunch)) {
        gameObject()->SetActive(false);
        return;
    }
    // Recorded before the prompt opens, so the launch already counts as asked while AskOnceClear
    // is still waiting.
    shownOnLaunch = appStartedNumber;
    // One pop-up at a time: the daily reward (which decides first, above the
    // prompt in the scene) greets the player first, and the prompt comes once
    // it has gone.
    if (RewardInFront()) StartCoroutine(AskOnceClear(), "AskOnceClear");
    else Ask();
}

bool Rate::RewardInFront() {
    auto* reward = FindComponent<DailyRewards>("DailyReward");
    return reward && reward->Showing();
}

Routine Rate::AskOnceClear() {
    co_await Until([] { return !RewardInFront(); });
    Ask();
}

void Rate::Ask() {
    // Without a menu manager the prompt still plays its opening state; it is just not announced as
    // the current pop-up.
    if (auto* m = MenuManager::OnCanvas()) {
        m->ShowPopUpMenu(gameObject());
        m->ShowRatePopUp();
    }
    ShowRateMenu();
}

std::string Rate::StoreLink() const {
    const ClientIdeMessage* receiver = ClientIdeMessage::Instance;
    if (receiver && receiver->platform == Platform::Pc && !desktopPage.empty()) return desktopPage;
    return rateURL;
}

void Rate::ShowRateMenu() { PlayState(gameObject(), "Open"); }

void Rate::HideRateMenu(GameObject* menu) {
    if (auto* m = MenuManager::OnCanvas()) m->ClosePopUpMenu(menu);
}

void Rate::StoreAnswered() {
    // The static copy is what ShouldAsk sees in this run and the stored one what Awake reads
    // later, so both change together.
    alreadyRated = 1;
    Store::Current().SetInt(StoredKey::AlreadyRated, 1);
    Store::Current().Save();
}

void Rate::NoThanks() {
    StoreAnswered();
    HideRateMenu(Find("PopUpRate"));
}

void Rate::RateClicked(int number) {
    // Only the first tap counts: the flag is set below and not cleared here, so a second star
    // cannot start another coroutine or open the link twice.
    if (rateClicked) return;
    StoreAnswered();
    rateClicked = true;
    // The coroutine is started by name, which has to match its registration at the end.
    StartCoroutine("ActivateStars", Arg(number));
}

Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= 5) {
        // A tap on 4 lights stars 1 to 4, opens the link at once and closes the pop-up half a
        // second later; a tap on 3 lights three stars and closes without a link.
        for (int k = 1; k <= number; ++k) EnableStar(k);
        if (number >= kStarsForStore) Engine::Current().OpenURL(StoreLink());
        co_await Seconds(kCloseDelay);
        HideRateMenu(Find("PopUpRate"));
        if (number >= kStarsForStore) co_await Seconds(kCloseDelay);
    }
    co_await NextFrame();
    StoreAnswered();
}

BURGER_COMPONENT(Rate) {
    b.Field("rateURL", &Rate::rateURL);
    b.Field("rateUrlAndroid", &Rate::rateUrlAndroid);
    b.Shared("appStartedNumber", &Rate::appStartedNumber);
    b.Shared("alreadyRated", &Rate::alreadyRated);
    b.Shared("shownOnLaunch", &Rate::shownOnLaunch);
    b.Field("rateClicked", &Rate::rateClicked);
    b.Operation("ShowRateMenu", &Rate::ShowRateMenu);
    b.Operation("HideRateMenu", &Rate::HideRateMenu);
    b.Operation("NoThanks", &Rate::NoThanks);
    b.Operation("RateClicked", &Rate::RateClicked);
    b.Routine("ActivateStars", &Rate::ActivateStars);
}
