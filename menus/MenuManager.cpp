/*
 * Opens and closes the panels under the canvas, in the menus and in the kitchen, and decides what
 * the back key does. Start fills the menu's labels, starts the music, shows the first menu and
 * serves a static arrival flag if one is set. The static popupType records what is in front; the
 * methods that show or close a panel mostly leave it alone, so whoever opens one must set it as
 * well, or the back key acts on the wrong screen. canEscape shuts the back key out while a panel
 * is moving.
 */
#include "menus/MenuManager.hpp"

#include "channel/ADEvent.hpp"
#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "channel/CoveringScreen.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "menus/DailyRewards.hpp"
#include "menus/Menu.hpp"
#include "menus/RefusalTexts.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/Progress.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"

// Static, so the value outlives a scene. Start sets it again in MainScene and GamePlay and leaves
// it alone in other scenes.
int MenuManager::popupType = PopupType::Home;
// A one-shot request, set before MainScene starts: Start clears the flag as it serves it. With
// both flags set, the level selector is served first.
bool MenuManager::levelSelectorOnArrival = false;
bool MenuManager::worldChooserOnArrival = false;

namespace {
// Closing pop-ups play their animation before they go.
constexpr double kHidePopUpDelay = 1.2;
// The back key that closed a screen over the game waits this long before it
// reaches the pop-up beneath.
constexpr float kCoveringScreenLock = 1.0f;

// These paths begin below the canvas object, as Panel expects.
const std::string kMessageHeader = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
const std::string kMessageText = "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
const std::string kMessageStart = "PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart";
const std::string kMessageOk = "PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk";
}  // namespace

MenuManager* MenuManager::OnCanvas() { return FindComponent<MenuManager>("Canvas"); }

// Searches below this manager's own object, so a path starts with "Menus/" or "PopUps/", without
// "Canvas".
GameObject* MenuManager::Panel(const std::string& pathUnderCanvas) const {
    return FindIn(gameObject(), pathUnderCanvas);
}

void MenuManager::Awake() { canEscape = true; }

// The order matters: the ledger is read before the star labels are written, and the first menu is
// shown before an arrival flag lays the world chooser over it.
void MenuManager::Start() {
    // Goes up each time a manager starts, so it counts scene arrivals rather than launches of the
    // game.
    GlobalVariables::numberOfStart += 1;
    const std::string& scene = Engine::Current().sceneName();

    if (scene == "MainScene") {
        popupType = PopupType::Home;
        SoundManager::Do(&SoundManager::Play_MenuMusic);

        Levels = ObjectRef(Find("LevelsHolder"));
        CoinsWorld = ObjectRef(Find("CoinlWorldChooserText"));
        CoinsLevel = ObjectRef(Find("CoinlLevelsChooserText"));
        CoinsShop = ObjectRef(Find("CoinShopText"));
        ShowBalance();

        // The menu reads the ledger again: stars won in the kitchen show at once.
        if (GlobalVariables::EnsureLoaded())
            if (auto* g = GlobalVariables::Instance()) g->ReadLevels();
        // A day played, and what the stars and worlds held have earned.
        Progress::DayPlayed();

        // Must come after ReadLevels: the labels take a copy of the counts as text and do not
        // follow later changes.
        const std::string total = std::to_string(GlobalVariables::currentStars);
        SetLabel(Find("TextStarsCurrentWorldChooser"), total);
        SetLabel(Find("TextStarsCurrentLevelChooser"), total);
        SetLabel(Find("WorldsHolder/World1/StarsHolder/NumberHolder/TextStarsCurrent"),
                 std::to_string(GlobalVariables::currentStarsWorld1));
        SetLabel(Find("WorldsHolder/World2/StarsHolder/NumberHolder/TextStarsCurrent"),
                 std::to_string(GlobalVariables::currentStarsWorld2));
        SetLabel(Find("WorldsHolder/World3/StarsHolder/NumberHolder/TextStarsCurrent"),
                 std::to_string(GlobalVariables::currentStarsWorld3));

        const std::string worlds = "Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/WorldsHolder/";
        // A locked world says the stars it needs and how many are still missing.
        const std::pair<const char*, int> gates[] = {{"World2/Locked/", GlobalVariables::kStarsForWorld2},
                                                     {"World3/Locked/", GlobalVariables::kStarsForWorld3}};
        // Both gates get their texts whatever the star count; the locks already earned are hidden
        // further down.
        for (auto [lock, need] : gates) {
            SetLabel(Panel(worlds + lock + "NeedStars"), Languages::Fill(N_("需要 {} 星"), {std::to_string(need)}));
            // If a world needs 30 stars and the player has 22, this says 8 are missing. std::max
            // keeps the number at 0 once the player has more than enough.
            SetLabel(
                Panel(worlds + lock + "StarsMissing"),
                Languages::Fill(N_("还差 {} 星"), {std::to_string(std::max(0, need - GlobalVariables::currentStars))}));
        }
        RefreshRushTab();
        // Tested from the higher gate down: stars enough for world 3 must take away both locks.
        // Locks are only hidden here, so one not yet earned keeps the state the scene gave it.
        if (GlobalVariables::currentStars >= GlobalVariables::kStarsForWorld3) {
            SetActive(Panel(worlds + "World3/Locked"), false);
            SetActive(Panel(worlds + "World2/Locked"), false);
        } else if (GlobalVariables::currentStars >= GlobalVariables::kStarsForWorld2) {
            SetActive(Panel(worlds + "World2/Locked"), false);
        }
    } else if (scene == "GamePlay") {
        // With this value the back key can at most leave through the opening pop-up; see
        // BackKeyGamePlay.
        popupType = PopupType::NoBackAction;
        SoundManager::Do(&SoundManager::Play_GameplayMusic);
    }

    // Hidden before ShowMenu runs, so a first menu that is also on this list still ends up active.
    if (!disabledObjects.empty()) {
        Debug("disabledObjects.Length " + std::to_string(disabledObjects.size()));
        for (auto& o : disabledObjects) SetActive(o.get(), false);
    }

    // Here the menu given is also the current one: ShowMenu sets its IsOpen to false and then to
    // true, so it ends open.
    if (scene != "MapScene") ShowMenu(currentMenu.get());

    if (scene == "MainScene" && levelSelectorOnArrival) {
        levelSelectorOnArrival = false;
        // The chooser is opened even though the player goes straight to the levels, because the
        // back key closes the level selector onto the chooser beneath it.
        ShowPopUpMenu(Panel("Menus/WorldChooserMenu"));
        SetArrivingStateOfWorldChooser();
        SelectGameMode(GameMode::Career);
        OpenLevelSelector();
    } else if (scene == "MainScene" && worldChooserOnArrival) {
        worldChooserOnArrival = false;
        ShowPopUpMenu(Panel("Menus/WorldChooserMenu"));
        SetArrivingStateOfWorldChooser();
        // The scene starts with the career tab selected.
        const int mode = GlobalVariables::GameplayMode;
        // The static mode may still hold the last one played. It is put back to Career to agree
        // with the tab on screen, and the saved copy is then selected as if the player had tapped
        // it.
        GlobalVariables::GameplayMode = GameMode::Career;
        SelectGameMode(mode);
        popupType = PopupType::WorldChooser;
    }
}

// Replaces the current full-screen menu. The old one only gets IsOpen set to false and stays
// active, so its closing animation can play. A null menu closes the current one and opens nothing.
void MenuManager::ShowMenu(GameObject* menu) {
    if (auto* current = Get<Menu>(currentMenu.get())) current->SetIsOpen(false);
    if (!menu) {
        Debug("ShowMenu: no menu given");
        return;
    }
    menu->SetActive(true);
    currentMenu = ObjectRef(menu);
    if (auto* m = Get<Menu>(menu)) m->SetIsOpen(true);
}

// Deactivates the panel in the same call, with no time for a closing animation; ClosePopUpMenu is
// the one that waits.
void MenuManager::CloseMenu(GameObject* menu) {
    if (!menu) return;
    if (auto* m = Get<Menu>(menu)) m->SetIsOpen(false);
    menu->SetActive(false);
}

// Lays a panel over the current menu. Neither currentMenu nor popupType changes, so the caller
// must set popupType for the back key to find this panel.
void MenuManager::ShowPopUpMenu(GameObject* menu) {
    if (!menu) {
        Debug("ShowPopUpMenu: no pop-up given");
        return;
    }
    // Activation comes first, because SetIsOpen needs the Animator that Menu::Awake looks up;
    // without it the call only logs.
    menu->SetActive(true);
    if (auto* m = Get<Menu>(menu)) m->SetIsOpen(true);
    // Recognised by its object name, so renaming the settings pop-up in the scene would silently
    // drop these two calls.
    if (menu->name() == "PopUpSettings") {
        ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::Pause);
        ClientIdeSystem::Control(ClientIde::TestNative, AdvertMoment::Pause);
    }
}

// Returns at once while HidePopUp does the rest over time. The panel is still active afterwards,
// so callers that need to know whether it is open must ask Menu::IsOpen, not whether the object is
// active.
void MenuManager::ClosePopUpMenu(GameObject* menu) {
    if (!menu) {
        Debug("ClosePopUpMenu: no pop-up given");
        return;
    }
    StartCoroutine("HidePopUp", Arg(menu));
}

Routine MenuManager::HidePopUp(GameObject* menu) {
    if (!menu) co_return;
    // The id, not the pointer, is kept across the wait: the object may be gone 1.2 seconds later,
    // and the pointer would then dangle.
    const uint64_t id = menu->id();
    if (auto* m = Get<Menu>(menu)) m->SetIsOpen(false);
    co_await Seconds(kHidePopUpDelay);
    GameObject* panel = Engine::Current().ObjectById(id);
    if (!panel) co_return;
    // A pop-up opened again while it was closing stays open.
    if (auto* m = panel->GetComponent<Menu>(); m && m->IsOpen()) co_return;
    panel->SetActive(false);
}

// Takes any number. In MainScene, one that matches no case and no row of the back-key table leaves
// the back key without effect.
void MenuManager::ChangePopUpType(int number) { popupType = number; }

// Shuts the back key out for time seconds, so a second press cannot act on the next screen while
// the last one is still sliding away.
Routine MenuManager::ChangeEscapeBool(float time) {
    canEscape = false;
    co_await Seconds(time);
    canEscape = true;
}

void MenuManager::EnableObject(GameObject* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(GameObject* object) {
    if (object && object->activeSelf()) object->SetActive(false);
}

// Only writes to the log; the player sees nothing. ShowPopUpMessage is the one that opens a
// pop-up.
void MenuManager::ShowMessage(std::string message) { Debug(message); }

// Opens no panel: it only records that the rate prompt is in front, so that the back key closes
// it.
void MenuManager::ShowRatePopUp() { popupType = PopupType::RatePrompt; }

// Fills both labels before opening, so old text does not show. popupType stays as it was;
// ShowRefusalMessage is the variant that also sets it.
void MenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
    SetLabel(Panel(kMessageHeader), messageTitleText);
    SetLabel(Panel(kMessageText), messageText);
    ShowPopUpMenu(Panel("PopUps/PopUpMessage"));
}

// Shows a notice over whatever is in front and keeps in refusalReturnsTo_ the popupType that
// CloseMessage must give back.
void MenuManager::ShowRefusalMessage(const std::string& title, const std::string& text) {
    const bool kitchen = Engine::Current().sceneName() == "GamePlay";
    // A negative value means no refusal is open, so PopupType values must not be negative. A
    // second refusal over the first changes only the text: opened from the shop, the first stores
    // Shop, and the second must not overwrite that with Message, or closing would lead back to the
    // message itself.
    if (refusalReturnsTo_ < 0) {
        refusalReturnsTo_ = popupType;
        // The clock is held only when a shift was running. CloseMessage releases it under the same
        // conditions (kitchen, ShiftRunning, no championship), so the two tests must change
        // together.
        if (kitchen && popupType == PopupType::ShiftRunning && !GlobalVariables::IsChampionship())
            if (auto* t = FindComponent<LevelTimer>("LevelTimer")) t->HoldShift();
        // These two types send the back key to CloseMessage, which knows where to return to.
        popupType = kitchen ? PopupType::KitchenMessage : PopupType::Message;
    }
    if (kitchen) {
        // The kitchen's message pop-up opens the time attack and the
        // championship with 开始; a refusal's is only read and closed.
        SetActive(Panel(kMessageStart), false);
        SetActive(Panel(kMessageOk), true);
    }
    ShowPopUpMessage(title, text);
}

// The price goes first and the balance second: with a price of 500 and 320 coins held, the text is
// filled with "500" and "320".
void MenuManager::RefuseForCoins(int price) {
    ShowRefusalMessage(kRefusalTexts.notEnoughCoinsTitle,
                       RefusalTexts::Fill(kRefusalTexts.notEnoughCoins,
                                          {std::to_string(price), std::to_string(GlobalVariables::coins)}));
}

void MenuManager::RefuseAddTimeTooEarly() {
    ShowRefusalMessage(kRefusalTexts.lastMinuteTitle, kRefusalTexts.lastMinute);
}

// Does nothing on a canvas that has no world chooser.
void MenuManager::OpenWorldChooser() {
    GameObject* chooser = Panel("Menus/WorldChooserMenu");
    if (!chooser) return;
    ShowPopUpMenu(chooser);
    SetArrivingStateOfWorldChooser();
}

// Serves plain messages and refusals alike. For a plain one refusalReturnsTo_ is negative, and the
// pop-up just closes; for a refusal, what was in front before becomes current again.
void MenuManager::CloseMessage() {
    ClosePopUpMenu(Panel("PopUps/PopUpMessage"));
    if (refusalReturnsTo_ < 0) return;
    popupType = refusalReturnsTo_;
    // Cleared so that the next refusal stores its own return type.
    refusalReturnsTo_ = -1;
    // Must follow the restoring of popupType: while the refusal was open it read KitchenMessage,
    // and this test would have failed, leaving the clock held.
    if (Engine::Current().sceneName() == "GamePlay" && popupType == PopupType::ShiftRunning &&
        !GlobalVariables::IsChampionship())
        if (auto* t = FindComponent<LevelTimer>("LevelTimer")) t->SetGameActive();
}

// Sets the header without opening anything. ShowPopUpMessageCustomMessageText sets the body and
// opens the pop-up, so the title has to be set first or the previous one shows.
void MenuManager::ShowPopUpMessageTitleText(std::string messageTitleText) {
    SetLabel(Panel(kMessageHeader), messageTitleText);
}

void MenuManager::ShowPopUpMessageCustomMessageText(std::string messageText) {
    SetLabel(Panel(kMessageText), messageText);
    ShowPopUpMenu(Panel("PopUps/PopUpMessage"));
}

// The three Dialog methods forward to their Message counterparts and use the same pop-up.
void MenuManager::ShowPopUpDialog(const std::string& messageTitleText, const std::string& messageText) {
    ShowPopUpMessage(messageTitleText, messageText);
}

void MenuManager::ShowPopUpDialogTitleText(std::string messageTitleText) {
    ShowPopUpMessageTitleText(std::move(messageTitleText));
}

void MenuManager::ShowPopUpDialogCustomMessageText(std::string messageText) {
    ShowPopUpMessageCustomMessageText(std::move(messageText));
}

// Back key -------------------------------------------------------------------

void MenuManager::Update() {
    // A press during a lock is dropped here, not kept for later.
    if (!Engine::Current().backKeyDown || !canEscape) return;
    const std::string& scene = Engine::Current().sceneName();
    if (scene != "MainScene" && scene != "GamePlay") return;
    // The back key acts on what is in front: a screen over the game (an
    // advert, the policy text) closes first, and the pop-up under it stays.
    if (CoveringScreen::CloseFront()) {
        StartCoroutine(ChangeEscapeBool(kCoveringScreenLock), "ChangeEscapeBool");
        return;
    }
    if (scene == "MainScene") BackKeyMainScene();
    else if (scene == "GamePlay") BackKeyGamePlay();
}

namespace {
// One rule of the back key: when popupType matches, lock the key, close a panel and move popupType
// to next. From the level selector, one press closes Menus/LevelChooserMenu and sets WorldChooser;
// after the 1 second lock, another closes the chooser and sets Home.
struct BackStep {
    int popupType;
    float lock;  // 0: no lock
    const char* close;  // path under "Canvas" closed with ClosePopUpMenu, or null
    int next;
};

// "MainScene": every screen closes back to the one beneath it.
constexpr BackStep kMainSceneBack[] = {
    {PopupType::Shop, 1.0f, "Menus/ShopHolder", PopupType::Home},
    {PopupType::OfferWall, 1.0f, "PopUps/PopUpCrossPromotionOfferWall", PopupType::Home},
    {PopupType::Settings, 1.0f, "PopUps/PopUpSettings", PopupType::Home},
    {PopupType::Interstitial, 1.0f, "PopUps/PopUpInterstitial", PopupType::Home},
    {PopupType::WorldChooser, 1.5f, "Menus/WorldChooserMenu", PopupType::Home},
    {PopupType::LevelSelector, 1.0f, "Menus/LevelChooserMenu", PopupType::WorldChooser},
    // The rate prompt closes unanswered (it asks again on a later launch).
    {PopupType::RatePrompt, 1.0f, "PopUps/PopUpRate", PopupType::Home},
    {PopupType::ShopMessage, 1.0f, "PopUps/PopUpMessage", PopupType::Shop},
    {PopupType::DailyOrders, 1.0f, "PopUps/PopUpDailyOrders", PopupType::Home},
    {PopupType::Achievements, 1.0f, "PopUps/PopUpAchievements", PopupType::Home},
    {PopupType::RushShop, 1.0f, "PopUps/PopUpRushShop", PopupType::LevelSelector},
};
}  // namespace

// The daily reward is recognised by Showing, not by popupType, so it has to be tested before
// popupType is looked at.
void MenuManager::BackKeyMainScene() {
    // The daily reward greets the player before anything else: the back key
    // collects it, as its only control does, so the day's coins are never lost.
    if (auto* reward = FindComponent<DailyRewards>("DailyReward"); reward && reward->Showing()) {
        StartCoroutine(ChangeEscapeBool(1.0f), "ChangeEscapeBool");
        if (auto* collect = Get<Button>(FindIn(reward->gameObject(), "AnimationHolder/Body/ButtonCollect")))
            collect->Press();
        return;
    }
    // The home screen never quits on the back key; where the channel shows a
    // quit button (the desktop), the key asks whether to.
    if (popupType == PopupType::Home) {
        if (ADEvent::AskQuitFromBackKey()) StartCoroutine(ChangeEscapeBool(kCoveringScreenLock), "ChangeEscapeBool");
        return;
    }
    // Kept out of the table because its next screen is not fixed: CloseMessage takes it from
    // refusalReturnsTo_.
    if (popupType == PopupType::Message) {
        StartCoroutine(ChangeEscapeBool(1.0f), "ChangeEscapeBool");
        CloseMessage();
        return;
    }
    // The first matching row ends the search; a type without a row does nothing.
    for (const auto& step : kMainSceneBack) {
        if (step.popupType != popupType) continue;
        if (step.lock > 0) StartCoroutine(ChangeEscapeBool(step.lock), "ChangeEscapeBool");
        if (step.close) ClosePopUpMenu(Panel(step.close));
        popupType = step.next;
        return;
    }
}

// The answer depends on mode and popupType together. A kitchen message is closed first in any
// mode, then come the opening pop-ups, then the running shift. A mode other than Career,
// TimeAttack or Championship gets only the message step.
void MenuManager::BackKeyGamePlay() {
    const int mode = GlobalVariables::GameplayMode;
    auto lock = [this](float seconds) { StartCoroutine(ChangeEscapeBool(seconds), "ChangeEscapeBool"); };
    // Looked up at each use and tested for null, so the panels still respond in a scene without a
    // LevelTimer.
    auto levelTimer = [] { return FindComponent<LevelTimer>("LevelTimer"); };

    if (popupType == PopupType::KitchenMessage) {
        lock(1.0f);
        CloseMessage();
        return;
    }

    if (mode == GameMode::Career && popupType == PopupType::NoBackAction) {
        // Before the shift starts, the goal pop-up's close control leads back
        // to the level selector; the back key does the same.
        GameObject* goal = Panel("PopUps/PopUpGoal");
        auto* panel = Get<Menu>(goal);
        // IsOpen is needed besides activeInHierarchy: a goal pop-up being closed stays active for
        // another 1.2 seconds, and a press in that time would otherwise leave the shift that is
        // about to begin.
        if (goal && goal->activeInHierarchy() && panel && panel->IsOpen()) {
            lock(1.5f);
            if (auto* shift = ShiftEvents::InScene()) shift->Leave("levels");
        }
        return;
    }
    if ((mode == GameMode::TimeAttack || mode == GameMode::Championship) && popupType == PopupType::NoBackAction) {
        // The time attack's and the championship's opening pop-up: back to the
        // world chooser, as its cross.
        GameObject* message = Panel("PopUps/PopUpMessage");
        GameObject* cross = FindIn(message, "AnimationHolder/Body/ButtonClose");
        auto* panel = Get<Menu>(message);
        // The cross must be showing too, so that the key leaves only where the pop-up itself
        // offers a way out.
        if (message && message->activeInHierarchy() && panel && panel->IsOpen() && cross &&
            cross->activeInHierarchy()) {
            lock(1.5f);
            if (auto* shift = ShiftEvents::InScene()) shift->Leave("modes");
        }
        return;
    }
    if (mode == GameMode::Career || mode == GameMode::TimeAttack) {
        switch (popupType) {
            case PopupType::ShiftRunning: PauseShift(); break;
            case PopupType::Paused:
                lock(1.5f);
                ClosePopUpMenu(Panel("PopUps/PopUpPause"));
                // Called at once, while the pause panel is still sliding away.
                if (auto* t = levelTimer()) t->SetGameActive();
                popupType = PopupType::ShiftRunning;
                break;
            // Here the key opens a panel instead of closing one.
            case PopupType::OpensShop:
                lock(1.5f);
                RefreshShopCoins();  // the kitchen's shop shows the balance it sells against
                ShowPopUpMenu(Panel("PopUps/ShopHolder"));
                if (auto* t = levelTimer()) t->PauseGame();
                popupType = PopupType::ShiftRunning;
                break;
            default: break;
        }
    } else if (mode == GameMode::Championship) {
        // This branch makes no call to LevelTimer: pausing and resuming the championship only open
        // and close the panel.
        switch (popupType) {
            case PopupType::ShiftRunning:
                lock(2.0f);
                ShowPopUpMenu(Panel("PopUps/PopUpPause"));
                popupType = PopupType::Paused;
                break;
            case PopupType::Paused:
                lock(1.5f);
                ClosePopUpMenu(Panel("PopUps/PopUpPause"));
                popupType = PopupType::ShiftRunning;
                break;
            case PopupType::OpensShop:
                lock(1.5f);
                RefreshShopCoins();
                ShowPopUpMenu(Panel("PopUps/ShopHolder"));
                popupType = PopupType::ShiftRunning;
                break;
            case PopupType::Leaderboard:
                lock(2.0f);
                if (auto* shift = ShiftEvents::InScene()) shift->Leave("home");
                break;
            // Backing out takes two steps: this press closes the message and sets OpensShop, and
            // the next one, after the 2 second lock, opens the shop.
            case PopupType::ChampionshipMessage:
                lock(2.0f);
                ClosePopUpMenu(Panel("PopUps/PopUpMessage"));
                popupType = PopupType::OpensShop;
                break;
            default: break;
        }
    }
}

// Shared by the back key and OnApplicationPause, for the modes whose clock is the LevelTimer.
void MenuManager::PauseShift() {
    StartCoroutine(ChangeEscapeBool(1.5f), "ChangeEscapeBool");
    ShowPopUpMenu(Panel("PopUps/PopUpPause"));
    if (auto* t = FindComponent<LevelTimer>("LevelTimer")) t->PauseGame();
    // From here on another OnApplicationPause returns early, and the next back press resumes the
    // shift.
    popupType = PopupType::Paused;
}

// Pauses a running shift when the app loses the screen. Coming back (paused is false) does
// nothing, so the pause panel stays until the player closes it.
void MenuManager::OnApplicationPause(bool paused) {
    if (!paused || Engine::Current().sceneName() != "GamePlay") return;
    // Only a shift in play with nothing in front of the kitchen: the goal
    // pop-up, a pause screen or a result screen already hold it.
    if (GlobalVariables::IsChampionship() || popupType != PopupType::ShiftRunning) return;
    // ShiftEvents is asked for only when the LevelGenerator object exists; either one lacking
    // gives null and ends the method below.
    auto* kitchen = Engine::Current().FindObject("LevelGenerator") ? ShiftEvents::InScene() : nullptr;
    // popupType alone does not prove that a shift is in play, so one not yet started or already
    // out of time is ruled out here.
    if (!kitchen || !kitchen->ShiftStarted() || ShiftState::Current().timeUp) return;
    PauseShift();
}

// Sound wrappers -------------------------------------------------------------

void MenuManager::PlayButtonSound() { SoundManager::Do(&SoundManager::Play_ButtonClick); }
// Each wrapper plays one sound and is bound as a ClickSound below.
void MenuManager::PlayWorldChooseSound() { SoundManager::Do(&SoundManager::Play_WorldChosse); }
void MenuManager::PlayIngredientSound() { SoundManager::Do(&SoundManager::Play_Ingredient); }
void MenuManager::PlayWrongIngredientSound() { SoundManager::Do(&SoundManager::Play_WrongIngredient); }
void MenuManager::PlaySideFoodSound() { SoundManager::Do(&SoundManager::Play_SideFood); }
void MenuManager::PlayPowerUpSound() { SoundManager::Do(&SoundManager::Play_PowerUp); }

// The strings are the names used for lookup: a C++ method can be renamed freely, but changing its
// string breaks whatever calls it by that name.
BURGER_COMPONENT(MenuManager) {
    b.Field("currentMenu", &MenuManager::currentMenu);
    b.Field("canEscape", &MenuManager::canEscape);
    // Shared binds static members, one value for every manager, while Field binds members of the
    // single object.
    b.Shared("popupType", &MenuManager::popupType);
    b.Shared("levelSelectorOnArrival", &MenuManager::levelSelectorOnArrival);
    b.Shared("worldChooserOnArrival", &MenuManager::worldChooserOnArrival);
    b.Field("disabledObjects", &MenuManager::disabledObjects);
    b.Field("Levels", &MenuManager::Levels);
    b.Field("CoinsWorld", &MenuManager::CoinsWorld);
    b.Field("CoinsLevel", &MenuManager::CoinsLevel);
    b.Field("CoinsShop", &MenuManager::CoinsShop);

    b.Operation("ShowMenu", &MenuManager::ShowMenu);
    b.Operation("CloseMenu", &MenuManager::CloseMenu);
    b.Operation("ShowPopUpMenu", &MenuManager::ShowPopUpMenu);
    b.Operation("ClosePopUpMenu", &MenuManager::ClosePopUpMenu);
    b.Operation("ChangePopUpType", &MenuManager::ChangePopUpType);
    b.Operation("EnableObject", &MenuManager::EnableObject);
    b.Operation("DisableObject", &MenuManager::DisableObject);
    b.Operation("ShowMessage", &MenuManager::ShowMessage);
    b.Operation("ShowRatePopUp", &MenuManager::ShowRatePopUp);
    b.Operation("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText);
    b.Operation("ShowPopUpMessageCustomMessageText", &MenuManager::ShowPopUpMessageCustomMessageText);
    b.Operation("ShowPopUpDialogTitleText", &MenuManager::ShowPopUpDialogTitleText);
    b.Operation("ShowPopUpDialogCustomMessageText", &MenuManager::ShowPopUpDialogCustomMessageText);
    b.Operation("RefuseForCoins", &MenuManager::RefuseForCoins);
    b.Operation("RefuseAddTimeTooEarly", &MenuManager::RefuseAddTimeTooEarly);
    b.Operation("TellLevelLocked", &MenuManager::TellLevelLocked);
    b.Operation("TellRushLocked", &MenuManager::TellRushLocked);
    b.Operation("OpenRushShop", &MenuManager::OpenRushShop);
    b.Operation("CloseMessage", &MenuManager::CloseMessage);
    // This name must match the string that ClosePopUpMenu gives to StartCoroutine, with the panel
    // as its argument.
    b.Routine("HidePopUp", &MenuManager::HidePopUp);
    b.Routine("ChangeEscapeBool", &MenuManager::ChangeEscapeBool);

    b.Operation("StartWorldChooser", &MenuManager::StartWorldChooser);
    b.Operation("MoveLeftWorld", &MenuManager::MoveLeftWorld);
    b.Operation("MoveRightWorld", &MenuManager::MoveRightWorld);
    b.Operation("SelectGameMode", &MenuManager::SelectGameMode);
    b.Operation("SetEmptyStateOfWorldChooser", &MenuManager::SetEmptyStateOfWorldChooser);
    b.Operation("SetArrivingStateOfWorldChooser", &MenuManager::SetArrivingStateOfWorldChooser);
    b.Operation("StartModeOrLevelSelector", &MenuManager::StartModeOrLevelSelector);
    b.Operation("PrepareLevels", &MenuManager::PrepareLevels);
    b.Operation("LoadLevel", &MenuManager::LoadLevel);
    b.Operation("LoadNextLevel", &MenuManager::LoadNextLevel);
    b.Operation("CloseUnlockedPopUpAndStartGoalPopUp", &MenuManager::CloseUnlockedPopUpAndStartGoalPopUp);
    b.Routine("CloseUnlockedPopUp", &MenuManager::CloseUnlockedPopUp);

    b.Operation("LoadScene", &MenuManager::LoadScene);
    b.Operation("LoadSceneAsync", &MenuManager::LoadSceneAsync);

    b.Operation("GetCoins", &MenuManager::GetCoins);
    b.Operation("CallBack", &MenuManager::CallBack);
    b.Operation("RefreshShopCoins", &MenuManager::RefreshShopCoins);
    b.Operation("RefreshShopCoins1", &MenuManager::RefreshShopCoins1);
    b.Operation("RefreshCoins", &MenuManager::RefreshCoins);
    // The cast picks the version that takes a std::string; the bare name of an overloaded method
    // would be ambiguous.
    b.Operation("AddCoinsTest", static_cast<void (MenuManager::*)(std::string)>(&MenuManager::AddCoinsTest));
    b.Operation("TestVideoReward", &MenuManager::TestVideoReward);
    b.Operation("testTimer", &MenuManager::testTimer);

    b.ClickSound("PlayButtonSound", &MenuManager::PlayButtonSound);
    b.ClickSound("PlayWorldChooseSound", &MenuManager::PlayWorldChooseSound);
    b.ClickSound("PlayIngredientSound", &MenuManager::PlayIngredientSound);
    b.ClickSound("PlayWrongIngredientSound", &MenuManager::PlayWrongIngredientSound);
    b.ClickSound("PlaySideFoodSound", &MenuManager::PlaySideFoodSound);
    b.ClickSound("PlayPowerUpSound", &MenuManager::PlayPowerUpSound);
}
