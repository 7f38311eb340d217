// World chooser, mode tabs and level selector of MenuManager.
#include <algorithm>
#include <charconv>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/ScrollRect.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "menus/LevelGrid.hpp"
#include "menus/MenuManager.hpp"
#include "menus/RefusalTexts.hpp"
#include "menus/RushShop.hpp"
#include "menus/SoundManager.hpp"
#include "menus/StringLoggingExtensions.hpp"
#include "state/GlobalVariables.hpp"
#include "state/RushProgress.hpp"

namespace {

// These paths start below "Canvas", as Panel expects. They spell out the scene's hierarchy, so
// renaming or moving an object there means changing them here.
const std::string kWorldChooseHolder = "Menus/WorldChooserMenu/WorldChooseHolder";
const std::string kWorldCoinLabel =
    "Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/HeaderHolder/CoinHolderlHolder/CoinlWorldChooserText";
const std::string kRushTab =
    "Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/RushDeselected";
const std::string kRushShopButton =
    "Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/HeaderHolder/ButtonRushShop";
const std::string kLevelCoinLabel =
    "Menus/LevelChooserMenu/LevelsChooseHolder/AnimationHolder/HeaderHolder/CoinHolderlHolder/CoinlLevelsChooserText";

void AskForNativeAd() { ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::ScreenChange); }

// One carousel move: the world selected afterwards and the state that shows it.
struct CarouselMove {
    int from;
    int to;
    const char* state;
};
// Moving left runs through the worlds as 1, 2, 0 and back to 1; moving right runs the other way.
// Each right-hand row undoes one left-hand row and plays its reversed state: left 1 to 2 is
// "WorldsMove1", right 2 to 1 is "WorldsMove1Reverse". A change to one table needs its mirror in
// the other.
constexpr CarouselMove kMoveLeft[] = {{1, 2, "WorldsMove1"}, {2, 0, "WorldsMove2"}, {0, 1, "WorldsMove3"}};
constexpr CarouselMove kMoveRight[] = {
    {1, 0, "WorldsMove3Reverse"}, {2, 1, "WorldsMove1Reverse"}, {0, 2, "WorldsMove2Reverse"}};

// Finds the row that starts at the selected world, stores the new world and plays the matching
// animation. A selection outside 0 to 2 matches no row, stays as it is and is logged.
template <size_t N> bool Move(const CarouselMove (&table)[N]) {
    for (const auto& m : table) {
        if (m.from != GlobalVariables::numberOfWorldSelected) continue;
        GlobalVariables::numberOfWorldSelected = m.to;
        PlayState(Find("WorldsHolder"), m.state);
        // The search has to end here because the selection has just changed. Going on from world 1
        // in kMoveLeft would match 2 and then 0 as well, and end at world 1 again.
        return true;
    }
    Debug("greska u GlobalVariables.numberOfWorld " + std::to_string(GlobalVariables::numberOfWorldSelected));
    return false;
}

// The third chapter is world 0, not world 3, because the carousel counts 1, 2, 0.
const char* ChapterTitle(int world) { return world == 1 ? N_("第一章") : world == 2 ? N_("第二章") : N_("第三章"); }

// A ledger entry as a number; anything else reads as locked.
int EntryValue(const std::string& entry) {
    // The whole entry must be a number: "2" gives 2, while an empty entry, "x" or "2x" gives -1.
    // The caller can tell a real "-1" from an unreadable entry only by comparing the text.
    int v = -1;
    auto [p, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), v);
    if (ec != std::errc() || p != entry.data() + entry.size()) return -1;
    return v;
}
}  // namespace

// Once the tutorial is passed, this only sends the main menu away and fills in the coin label; the
// chooser itself is not opened here. Before that, the chooser is skipped and the tutorial level's
// loading screen opens.
void MenuManager::StartWorldChooser() {
    AskForNativeAd();
    if (GlobalVariables::tutorialPassed) {
        PlayState(Panel("Menus/MainMenu"), "Departing");
        SetLabel(Panel(kWorldCoinLabel), std::to_string(GlobalVariables::coins));
        return;
    }
    // The first play goes straight into the tutorial level.
    GlobalVariables::SceneToLoad = SceneTarget::CareerLevel;
    // The target and level are set before the loading menu is shown, so they are in place for
    // whatever it starts.
    GlobalVariables::currentLevel = 1;
    ShowMenu(Panel("PopUps/LoadingMenu"));
    SoundManager::Do(&SoundManager::Stop_MenuMusic);
    SoundManager::Do(&SoundManager::Play_LoadingArrival);
}

void MenuManager::MoveLeftWorld() {
    AskForNativeAd();
    Move(kMoveLeft);
    Debug("SVET JE " + std::to_string(GlobalVariables::numberOfWorldSelected));
}

void MenuManager::MoveRightWorld() {
    AskForNativeAd();
    Move(kMoveRight);
}

// A mode's number is also its child index under both holders, so the tabs' order in the scene must
// match the mode numbers. The deselected copy of the chosen tab is hidden and its selected copy
// shown, and the previous tab gets the opposite.
void MenuManager::SelectGameMode(int numberOfGameMode) {
    if (!GameModes::Find(numberOfGameMode)) {
        Debug("SelectGameMode: no mode " + std::to_string(numberOfGameMode));
        return;
    }
    // Refused before any tab or GameplayMode changes, so the mode chosen earlier stays selected
    // behind the message.
    if (numberOfGameMode == GameMode::Rush && !RushProgress::Open()) {
        TellRushLocked();
        return;
    }
    GameObject* deselected = Find("DeselectedHolder");
    GameObject* selected = Find("SelectedHolder");
    if (!deselected || !selected) return;
    const int current = GlobalVariables::GameplayMode;
    // The old tab is put back first. When the tapped mode is already the current one, the two
    // steps below then leave it selected; in the other order it would end up deselected. A stored
    // mode that is not known has no tab to put back.
    if (GameModes::Find(current)) {
        SetActive(ChildOf(deselected, current), true);
        SetActive(ChildOf(selected, current), false);
    }
    SetActive(ChildOf(deselected, numberOfGameMode), false);
    SetActive(ChildOf(selected, numberOfGameMode), true);
    GlobalVariables::GameplayMode = numberOfGameMode;
}

void MenuManager::SetEmptyStateOfWorldChooser() { PlayState(Panel(kWorldChooseHolder), "Empty"); }

void MenuManager::SetArrivingStateOfWorldChooser() { PlayState(Panel(kWorldChooseHolder), "LevelChooseArriving"); }

// World 1 is open from the start, world 2 needs an unlocked count of at least 2, and the third
// world, numbered 0, needs exactly 3. With a count of 2, worlds 1 and 2 may start while world 0
// plays its lock animation and explains itself in the refusal message.
bool MenuManager::WorldGate() {
    const int world = GlobalVariables::numberOfWorldSelected;
    const int unlocked = GlobalVariables::numberOfWorldUnlocked;
    if (world == 1) return true;
    const bool second = world == 2;
    if (second ? unlocked >= 2 : unlocked == 3) return true;
    PlayState(Find(second ? "World2/Locked" : "World3/Locked"), "LockedWorldClick");
    // The lock over the world shows the stars it needs; the message says
    // why the start did nothing.
    const int needed = second ? GlobalVariables::kStarsForWorld2 : GlobalVariables::kStarsForWorld3;
    // The gate goes by the unlocked count and not by the stars, so the stars held could already
    // reach the number needed; the floor at 0 keeps the message from showing a negative number. If
    // 40 were needed and 33 held, it would say 7.
    const int missing = std::max(0, needed - GlobalVariables::currentStars);
    ShowRefusalMessage(
        RefusalTexts::Fill(kRefusalTexts.worldLockedTitle, {ChapterTitle(second ? 2 : 0)}),
        RefusalTexts::Fill(kRefusalTexts.worldLocked, {std::to_string(needed), std::to_string(missing)}));
    return false;
}

// Time attack and championship go straight to loading, with the scene target taken from their
// GameModes entry. Career and rush have levels to choose from, so they open the level selector and
// leave the scene target to LoadLevel.
void MenuManager::StartModeOrLevelSelector() {
    const int mode = GlobalVariables::GameplayMode;
    if (!GameModes::Find(mode)) {
        // Never another mode in its place: the tap does nothing.
        Debug("StartModeOrLevelSelector: " + GameModes::Name(mode) + " is no way to play; nothing is started");
        return;
    }
    AskForNativeAd();
    switch (mode) {
        case GameMode::TimeAttack:
            Debug("Pusti TIME-ATTACK mode");
            SoundManager::Do(&SoundManager::Stop_MenuMusic);
            if (!WorldGate()) return;
            GlobalVariables::SceneToLoad = GameModes::Find(mode)->sceneTarget;
            ShowMenu(Panel("PopUps/LoadingMenu"));
            return;
        case GameMode::Career: {
            SetLabel(Panel(kLevelCoinLabel), std::to_string(GlobalVariables::coins));
            if (!WorldGate()) return;
            OpenLevelSelector();
            return;
        }
        case GameMode::Rush:
            // The rush has its own condition in place of WorldGate, so a locked world does not
            // hold it back. It is tested here as well as in SelectGameMode, because GameplayMode
            // may already be the rush without a tap on its tab.
            if (!RushProgress::Open()) {
                TellRushLocked();
                return;
            }
            OpenLevelSelector();
            return;
        case GameMode::Championship:
            Debug("Pusti SAMPIONAT mode");
            SoundManager::Do(&SoundManager::Stop_MenuMusic);
            if (!WorldGate()) return;
            GlobalVariables::SceneToLoad = GameModes::Find(mode)->sceneTarget;
            ShowPopUpMenu(Panel("PopUps/LoadingMenu"));
            return;
        default: return;
    }
}

// Career and rush share this one panel, so the title, the shop button and the grid are set again
// at each opening. Otherwise the rush's shop button would still be there when the career opens
// after it.
void MenuManager::OpenLevelSelector() {
    SetLabel(Panel(kLevelCoinLabel), std::to_string(GlobalVariables::coins));
    const int world = GlobalVariables::numberOfWorldSelected;
    const bool rush = GlobalVariables::GameplayMode == GameMode::Rush;
    // The rush's grid is titled with the mode and the chapter it is dressed in.
    SetLabel(FindIn(Find("Menus"), "LevelChooserMenu/LevelsChooseHolder/AnimationHolder/LevelChooseText"),
             rush ? Languages::Fill(N_("急速 · {}"), {ChapterTitle(world)}) : std::string(ChapterTitle(world)));
    SetActive(Panel(kRushShopButton), rush);
    ShowPopUpMenu(Panel("Menus/LevelChooserMenu"));
    // The back key must close the level selector now that it is in front.
    popupType = PopupType::LevelSelector;
    PrepareLevels();
}

// Fills the career grid from the selected world's ledger, where a negative entry is a locked
// level, 0 an open level without stars, and 1 to 3 the stars won. The grid is then scrolled to the
// row of the newest open level.
void MenuManager::PrepareLevels() {
    if (GlobalVariables::GameplayMode == GameMode::Rush) {
        PrepareRushLevels();
        return;
    }
    SetLabel(Find("TextStarsCurrentLevelChooser"), std::to_string(GlobalVariables::currentStars));
    const int world = GlobalVariables::numberOfWorldSelected;
    GlobalVariables* g = GlobalVariables::Instance();
    // Stays null when there is no game state or the world is outside 0 to 2. The buttons are then
    // left as they were and the grid scrolls to its first row.
    const std::vector<std::string>* entries = nullptr;
    if (g) {
        if (world == 1) entries = &g->world1Stars;
        else if (world == 2) entries = &g->world2Stars;
        else if (world == 0) entries = &g->world3Stars;
    }

    int newest = 0;
    GameObject* holder = Levels.get();
    if (!holder) holder = Find("LevelsHolder");
    if (entries && holder) {
        for (int i = 0; i < GlobalVariables::kLevelsPerWorld; ++i) {
            // A ledger shorter than the grid is allowed: the levels it does not reach count as
            // locked.
            const std::string e = i < int(entries->size()) ? (*entries)[size_t(i)] : std::string("-1");
            Debug(StringLoggingExtensions::Colored(
                "svet " + std::to_string(world) + " nivo " + std::to_string(i) + " zvezdice " + e, Colors::fuchsia));
            GameObject* button = holder->GetChild(i);
            if (!button) continue;
            SetActive(button, true);  // the rush's grid hides the levels past its own
            // The button's children are taken by position, 1 for the open look and 2 for the lock,
            // so their order in the scene matters.
            GameObject* unlocked = button->GetChild(1);
            GameObject* locked = button->GetChild(2);
            GameObject* stars = unlocked ? unlocked->TryFind("StarsHolder") : nullptr;
            // The same buttons serve each world and the rush, so old stars are cleared first.
            // Without this, a level with one star could still show three from the world seen
            // before.
            for (int s = 0; s < 3; ++s) SetActive(stars ? stars->GetChild(s) : nullptr, false);

            const int value = EntryValue(e);
            // A plain "-1" is the ordinary lock and stays quiet. Any other text that reads below 0
            // is locked too, but logged, so a damaged ledger can be noticed.
            if (value < 0 && e != "-1")
                Debug("level " + std::to_string(i + 1) + ": unreadable ledger entry \"" + e + "\"");
            auto* b = button->GetComponent<Button>();
            if (value >= 0) {
                if (b) b->interactable = true;
                SetActive(unlocked, true);
                SetActive(locked, false);
                if (value == 0) {
                    Debug(StringLoggingExtensions::Colored("novi nivo u svetu " + std::to_string(world),
                                                           Colors::fuchsia));
                    PlayState(unlocked, "LevelSelectSparkleIdle");
                    // Later levels overwrite earlier ones, so this ends as the last open level
                    // without stars. If there is none, it stays 0 and the grid starts at the top.
                    newest = i;
                } else {
                    PlayState(unlocked, "New State");
                    // The button has three stars, so an entry of 5 lights three and does not reach
                    // for a fourth.
                    for (int s = 0; s < std::min(value, 3); ++s) SetActive(stars ? stars->GetChild(s) : nullptr, true);
                }
            } else {
                // The level button goes dead while the lock has a button of its own to take the
                // tap. The lock's click list is assigned whole, so filling the grid again does not
                // add the same calls twice.
                if (b) b->interactable = false;
                SetActive(unlocked, false);
                SetActive(locked, true);
                PlayState(unlocked, "New State");
                // A tap on the lock says which level opens it.
                if (auto* lock = Get<Button>(locked))
                    lock->onClick = {{"Canvas", "MenuManager", "PlayButtonSound", ""},
                                     {"Canvas", "MenuManager", "TellLevelLocked", std::to_string(i + 1)}};
            }
        }
    }

    // Integer division turns the level's index into its row: with four columns, index 9 would be
    // in row 2, counting from 0.
    const int row = newest / LevelGrid::kColumns;
    if (GameObject* content = Find("Content")) {
        content->rect.anchoredPosition = {0, float(LevelGrid::kFirstRowY + LevelGrid::kRowHeight * row)};
        // The last rows cannot come up to the top: the grid stops where its
        // last row meets the bottom of the scroll area, as a drag would.
        if (auto* scroll = content->parent() ? content->parent()->GetComponent<ScrollRect>() : nullptr)
            scroll->KeepContentInView();
    }
}

// The rush checks the level against its progress, but the career checks only that the number is on
// the grid. There it is PrepareLevels that holds locked levels back, by making their buttons not
// interactable, so other callers must pass an open level.
void MenuManager::LoadLevel(int lvl) {
    if (GlobalVariables::GameplayMode == GameMode::Rush) {
        if (lvl < 1 || lvl > RushProgress::MaxLevel()) {
            Debug("LoadLevel: rush level " + std::to_string(lvl) + " is not open (1.." +
                  std::to_string(RushProgress::MaxLevel()) + ")");
            return;
        }
        AskForNativeAd();
        // The rush keeps its level apart, so starting one leaves the career's currentLevel
        // untouched.
        GlobalVariables::rushLevel = lvl;
        GlobalVariables::SceneToLoad = SceneTarget::Rush;
        ShowMenu(Panel("PopUps/LoadingMenu"));
        SoundManager::Do(&SoundManager::Stop_MenuMusic);
        SoundManager::Do(&SoundManager::Play_LoadingArrival);
        return;
    }
    if (lvl < 1 || lvl > GlobalVariables::kLevelsPerWorld) {
        Debug("LoadLevel: no level " + std::to_string(lvl) + " (1.." +
              std::to_string(GlobalVariables::kLevelsPerWorld) + ")");
        return;
    }
    AskForNativeAd();
    GlobalVariables::SceneToLoad = SceneTarget::CareerLevel;
    GlobalVariables::currentLevel = lvl;
    ShowMenu(Panel("PopUps/LoadingMenu"));
    SoundManager::Do(&SoundManager::Stop_MenuMusic);
    SoundManager::Do(&SoundManager::Play_LoadingArrival);
}

void MenuManager::RefreshRushTab() {
    GameObject* tab = Panel(kRushTab);
    const bool open = RushProgress::Open();
    SetActive(FindIn(tab, "Locked"), !open);
    SetActive(FindIn(tab, "Label"), open);
}

void MenuManager::TellRushLocked() {
    SoundManager::Do(&SoundManager::Play_LockedItem);
    ShowRefusalMessage(
        kRefusalTexts.rushLockedTitle,
        RefusalTexts::Fill(kRefusalTexts.rushLocked, {std::to_string(RushProgress::kOpensAfterCareerLevel)}));
}

void MenuManager::OpenRushShop() {
    GameObject* shop = Panel("PopUps/PopUpRushShop");
    // Refreshed before it is shown, so the shop does not appear with old contents.
    if (auto* panel = FindComponent<RushShop>("PopUpRushShop")) panel->Refresh();
    ShowPopUpMenu(shop);
    // Set after ShowPopUpMenu so that this value is the one that stays, and the back key deals
    // with the shop and not the level selector below it.
    popupType = PopupType::RushShop;
}

// Puts the rush's levels on the buttons the career uses. Levels up to MaxLevel are open and the
// rest show their lock, so with MaxLevel at 5, levels 1 to 5 can be tapped and level 6 says that 5
// must be won first.
void MenuManager::PrepareRushLevels() {
    GameObject* holder = Levels.get();
    if (!holder) holder = Find("LevelsHolder");
    if (!holder) return;
    // The loop below reads one entry for each of the kLevels levels, so AllStars has to return at
    // least that many.
    const std::vector<int> stars = RushProgress::AllStars();
    const int open = RushProgress::MaxLevel();
    int total = 0;
    for (int s : stars) total += s;
    // The header counts the rush's own stars over its grid.
    SetLabel(Find("TextStarsCurrentLevelChooser"), std::to_string(total));
    for (int i = 0; i < GlobalVariables::kLevelsPerWorld; ++i) {
        GameObject* button = holder->GetChild(i);
        if (!button) continue;
        // The grid has a button for each career level, and those past the rush's last level are
        // hidden. PrepareLevels shows them again.
        const bool shown = i < RushProgress::kLevels;
        SetActive(button, shown);
        if (!shown) continue;
        GameObject* unlocked = button->GetChild(1);
        GameObject* locked = button->GetChild(2);
        GameObject* starsHolder = unlocked ? unlocked->TryFind("StarsHolder") : nullptr;
        const int level = i + 1;
        const int got = stars[size_t(i)];
        // Each star is set on or off in one pass, so nothing needs clearing first: with 2 stars
        // won, the first two are on and the third is off.
        for (int s = 0; s < 3; ++s) SetActive(starsHolder ? starsHolder->GetChild(s) : nullptr, s < got);
        auto* b = button->GetComponent<Button>();
        if (b) b->interactable = level <= open;
        SetActive(unlocked, level <= open);
        SetActive(locked, level > open);
        // Only the furthest open level sparkles, and only until it has a star. The other buttons
        // are put back to the plain state, since the career grid may have left them sparkling.
        PlayState(unlocked, level == open && got == 0 ? "LevelSelectSparkleIdle" : "New State");
        if (auto* lock = Get<Button>(locked))
            lock->onClick = {{"Canvas", "MenuManager", "PlayButtonSound", ""},
                             {"Canvas", "MenuManager", "TellLevelLocked", std::to_string(level)}};
    }
    // MaxLevel counts from 1 and rows from 0, hence the subtraction. With four columns, level 8 is
    // the last of row 1; without it, the grid would scroll to row 2.
    const int row = (open - 1) / LevelGrid::kColumns;
    if (GameObject* content = Find("Content")) {
        content->rect.anchoredPosition = {0, float(LevelGrid::kFirstRowY + LevelGrid::kRowHeight * row)};
        if (auto* scroll = content->parent() ? content->parent()->GetComponent<ScrollRect>() : nullptr)
            scroll->KeepContentInView();
    }
}

// The level to win first is the one before: a tap on level 12 names level 11. The floor of 1 keeps
// the message from naming a level 0.
void MenuManager::TellLevelLocked(int lvl) {
    SoundManager::Do(&SoundManager::Play_LockedItem);
    ShowRefusalMessage(RefusalTexts::Fill(kRefusalTexts.levelLockedTitle, {std::to_string(lvl)}),
                       RefusalTexts::Fill(kRefusalTexts.levelLocked, {std::to_string(std::max(1, lvl - 1))}));
}

void MenuManager::RefuseBoostLocked(const std::string& name, int opensAt) {
    SoundManager::Do(&SoundManager::Play_LockedItem);
    ShowRefusalMessage(RefusalTexts::Fill(kRefusalTexts.boostLockedTitle, {name}),
                       RefusalTexts::Fill(kRefusalTexts.boostLocked, {std::to_string(opensAt)}));
}

void MenuManager::LoadNextLevel() {
    AskForNativeAd();
    GlobalVariables::SceneToLoad = SceneTarget::CareerLevel;
    GlobalVariables::currentLevel += 1;
    // The holder is switched on before its animation is set and before ShowMenu gets it. The
    // animated part lies under a child that is also called "LoadingHolder", so the name in the
    // next path is not a repeat by mistake.
    GameObject* loading = Panel("PopUps/LoadingHolder");
    SetActive(loading, true);
    PlayState(FindIn(loading, "LoadingHolder/AnimationHolder"), "LoadingGameplayDeparting");
    ShowMenu(loading);
}

// The coroutine is started by its name, so this text has to change along with the method's.
void MenuManager::CloseUnlockedPopUpAndStartGoalPopUp() { StartCoroutine("CloseUnlockedPopUp"); }

Routine MenuManager::CloseUnlockedPopUp() {
    ClosePopUpMenu(Panel("PopUps/PopUpUnlocked"));
    // Leaves the closing pop-up three quarters of a second before the goal pop-up opens, so the
    // two do not overlap at once.
    co_await Seconds(0.75);
    ShowPopUpMenu(Panel("PopUps/PopUpGoal"));
}
