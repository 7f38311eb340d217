/*
 * Publishes the shift controller's fields and methods under string names, and holds the parts of a
 * shift that open and close it. The clocks and animation hooks come in through the ShiftEvents
 * overrides: ShowStartPopUps picks the opening pop-up by game mode, and TimeUp starts the
 * EndOfShift routine, which stops play, settles the tips and then picks the result by the same
 * mode. State common to the whole shift sits in ShiftState::Current(), while the order and the
 * championship burger are members of the controller. The slot and look helpers turn ids and
 * customer types into scene children and fields.
 */
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"

#include <algorithm>

#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Translator.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/ShiftResult.hpp"
#include "kitchen/TipsCollect.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"

// Shared entries take the address of a field of the current ShiftState when this body runs, so
// they are right only as long as Current() keeps handing out the same object. Field entries name a
// member of the controller instead. The strings are lookup keys: a C++ member can be renamed
// freely, but its string has to stay as the scene files spell it, odd spellings included.
BURGER_COMPONENT(LevelGenerator) {
    b.Shared("gameActive", &ShiftState::Current().gameActive);
    b.Shared("gameStarted", &ShiftState::Current().gameStarted);
    // The customer fields are counter 0's, the one counter of the career, the time attack and the championship.
    b.Shared("customerActive", &ShiftState::Current().counters[0].customerActive);
    b.Shared("hintsPowerActive", &ShiftState::Current().hintsPowerActive);
    b.Shared("tipsMasterPowerActive", &ShiftState::Current().tipsMasterPowerActive);
    b.Shared("happyTimePowerActive", &ShiftState::Current().happyTimePowerActive);
    // The freeze is reached through a getter and a setter on ShiftState rather than a plain field,
    // so there is no address to share and both directions go through these two functions.
    b.SharedProperty<bool>(
        "timeFreezeActive", [] { return ShiftState::Current().timeFreezeActive(); },
        [](bool on) { ShiftState::Current().SetTimeFreezeActive(on); });
    b.Shared("winGame", &ShiftState::Current().winGame);
    b.Shared("currentCharacter", &ShiftState::Current().counters[0].currentCharacter);
    // Unlike currentCharacter above, this one belongs to the shift itself and not to a counter.
    b.Shared("lastCharacter", &ShiftState::Current().lastCharacter);
    b.Shared("score", &ShiftState::Current().score);
    b.Shared("tipsEarningsFinal", &ShiftState::Current().tipsEarningsFinal);
    b.Shared("mealEarningFinal", &ShiftState::Current().mealEarningFinal);
    b.Shared("numberOfTips", &ShiftState::Current().numberOfTips);
    b.Shared("isMadCustomer", &ShiftState::Current().counters[0].isMadCustomer);
    b.Shared("tutorial", &ShiftState::Current().tutorial);
    b.Shared("tipsTutorial", &ShiftState::Current().tipsTutorial);
    b.Shared("tipsTutorialHolding", &ShiftState::Current().tipsTutorialHolding);
    b.Shared("timeUp", &ShiftState::Current().timeUp);

    // The extra argument steps through a member object: the key "mealPrice" reaches
    // orders.mealPrice, with no sign of the OrderBook in the name. A field moved between the
    // controller and its parts therefore needs a change here but none in the scene files.
    b.Field("maxNumberOfCharachters", &LevelGenerator::orders, &OrderBook::maxNumberOfCharachters);
    b.Field("maxNumberOfIngredientsPerOrder", &LevelGenerator::orders, &OrderBook::maxNumberOfIngredientsPerOrder);
    b.Field("maxNumberOfSideFoodOrders", &LevelGenerator::orders, &OrderBook::maxNumberOfSideFoodOrders);
    b.Field("firstOrder", &LevelGenerator::orders, &OrderBook::firstOrder);
    b.Field("numberofMainMealOrders", &LevelGenerator::orders, &OrderBook::numberofMainMealOrders);
    b.Field("lastNumberofMainMealOrders", &LevelGenerator::orders, &OrderBook::lastNumberofMainMealOrders);
    b.Field("numberOfIngredientsForMainMeal", &LevelGenerator::orders, &OrderBook::numberOfIngredientsForMainMeal);
    b.Field("ingredientsList", &LevelGenerator::orders, &OrderBook::ingredientsList);
    b.Field("lastIngredient", &LevelGenerator::orders, &OrderBook::lastIngredient);
    b.Field("numberOfSideFoodOrders", &LevelGenerator::orders, &OrderBook::numberOfSideFoodOrders);
    b.Field("allPosiblleSideFoodOrders", &LevelGenerator::orders, &OrderBook::allPosiblleSideFoodOrders);
    b.Field("sideFoodOrders", &LevelGenerator::orders, &OrderBook::sideFoodOrders);
    b.Field("sideFoodOrdersBackUp", &LevelGenerator::orders, &OrderBook::sideFoodOrdersBackUp);
    b.Field("mainFoodFoodChecked", &LevelGenerator::orders, &OrderBook::mainFoodFoodChecked);
    b.Field("sideFoodChecked", &LevelGenerator::orders, &OrderBook::sideFoodChecked);
    b.Field("currentIndexOfIngredient", &LevelGenerator::orders, &OrderBook::currentIndexOfIngredient);
    b.Field("currentSideOrder", &LevelGenerator::orders, &OrderBook::currentSideOrder);
    b.Field("mealPrice", &LevelGenerator::orders, &OrderBook::mealPrice);
    // The numbers in these names are one higher than the customer type: character1 is type 0 and
    // character7 is type 6. LookCurrent and LookLast do that mapping in code.
    b.Field("character1RandomCurrent", &LevelGenerator::character1RandomCurrent);
    b.Field("character2RandomCurrent", &LevelGenerator::character2RandomCurrent);
    b.Field("character3RandomCurrent", &LevelGenerator::character3RandomCurrent);
    b.Field("character4RandomCurrent", &LevelGenerator::character4RandomCurrent);
    b.Field("character5RandomCurrent", &LevelGenerator::character5RandomCurrent);
    b.Field("character6RandomCurrent", &LevelGenerator::character6RandomCurrent);
    b.Field("character7RandomCurrent", &LevelGenerator::character7RandomCurrent);
    b.Field("character1RandomLast", &LevelGenerator::character1RandomLast);
    b.Field("character2RandomLast", &LevelGenerator::character2RandomLast);
    b.Field("character3RandomLast", &LevelGenerator::character3RandomLast);
    b.Field("character4RandomLast", &LevelGenerator::character4RandomLast);
    b.Field("character5RandomLast", &LevelGenerator::character5RandomLast);
    b.Field("character6RandomLast", &LevelGenerator::character6RandomLast);
    b.Field("character7RandomLast", &LevelGenerator::character7RandomLast);
    b.Field("girlNames", &LevelGenerator::girlNames);
    b.Field("boyNames", &LevelGenerator::boyNames);
    // Only the burger and its scores are published. The start time and the submitted flag have no
    // key here, so they are reached through the Championship object alone.
    b.Field("championshipallMealsOrder", &LevelGenerator::championship, &Championship::championshipallMealsOrder);
    b.Field("championshipScores", &LevelGenerator::championship, &Championship::championshipScores);
    b.Field("championshipMainOrderIndex", &LevelGenerator::championship, &Championship::championshipMainOrderIndex);
    b.Field("championshipSideOrderIndex", &LevelGenerator::championship, &Championship::championshipSideOrderIndex);
    b.Field("championshipEndOrder", &LevelGenerator::championship, &Championship::championshipEndOrder);
    b.Field("hintPowerPrice", &LevelGenerator::hintPowerPrice);
    b.Field("tipsMasterPowerPrice", &LevelGenerator::tipsMasterPowerPrice);
    b.Field("happyTimePowerPrice", &LevelGenerator::happyTimePowerPrice);

    b.Field("IngredientsSprites", &LevelGenerator::IngredientsSprites);
    b.Field("SideFoodSprites", &LevelGenerator::SideFoodSprites);
    b.Field("empty", &LevelGenerator::empty);
    b.Field("CorrectSprite", &LevelGenerator::CorrectSprite);
    b.Field("IncorectSprite", &LevelGenerator::IncorectSprite);
    b.Field("TipsTemplate", &LevelGenerator::TipsTemplate);
    b.Field("tipsPositions", &LevelGenerator::tipsPositions);

    b.Field("hintHolder", &LevelGenerator::hintHolder);
    b.Field("sideFoodHintsHolder", &LevelGenerator::sideFoodHintsHolder);
    b.Field("CoinsNumberText", &LevelGenerator::CoinsNumberText);
    b.Field("titleUnlock", &LevelGenerator::titleUnlock);
    b.Field("messageUnlock", &LevelGenerator::messageUnlock);
    b.Field("imageUnlock", &LevelGenerator::imageUnlock);
    b.Field("Character", &LevelGenerator::Character);
    b.Field("DeliveryHolder", &LevelGenerator::DeliveryHolder);
    b.Field("MainMealOrder", &LevelGenerator::MainMealOrder);
    b.Field("SideFoodOrder", &LevelGenerator::SideFoodOrder);
    b.Field("DeliverySideFoodHolder", &LevelGenerator::DeliverySideFoodHolder);
    b.Field("FoodDeliveryHolder", &LevelGenerator::FoodDeliveryHolder);
    b.Field("CorrectHolder", &LevelGenerator::CorrectHolder);
    b.Field("CharacterChangerObject", &LevelGenerator::CharacterChangerObject);

    b.Operation("GenerateNewOrder", &LevelGenerator::GenerateNewOrder);
    b.Operation("MainMealOrded", &LevelGenerator::MainMealOrded);
    b.Operation("SideMealOrder", &LevelGenerator::SideMealOrder);
    b.Operation("NewCharacter", &LevelGenerator::NewCharacter);
    b.Operation("GetRandomName", &LevelGenerator::GetRandomName);
    b.Operation("ClickedIngredient", &LevelGenerator::ClickedIngredient);
    b.Operation("ClickedSideFood", &LevelGenerator::ClickedSideFood);
    b.Operation("ResetMainFood", &LevelGenerator::ResetMainFood);
    b.Operation("ResetSideFood", &LevelGenerator::ResetSideFood);
    b.Operation("EnableInteraction", &LevelGenerator::EnableInteraction);
    b.Operation("DisableInteraction", &LevelGenerator::DisableInteraction);
    b.Operation("FoodDeliveryStart", &LevelGenerator::FoodDeliveryStart);
    b.Operation("AddPointsToScore", &LevelGenerator::AddPointsToScore);
    b.Operation("CreateTip", &LevelGenerator::CreateTip);
    b.Operation("updata", &LevelGenerator::updata);
    b.Operation("SetGoalPopUp", &LevelGenerator::SetGoalPopUp);
    b.Operation("StartGame", &LevelGenerator::StartGame);
    b.Operation("StartGameChange", &LevelGenerator::StartGameChange);
    b.Operation("ActivatePauseButton", &LevelGenerator::ActivatePauseButton);
    b.Operation("HideHints", &LevelGenerator::HideHints);
    b.Operation("ActivateHints", &LevelGenerator::ActivateHints);
    b.Operation("StartLoadingSceneFromGameplay", &LevelGenerator::StartLoadingSceneFromGameplay);
    b.Operation("ActivateHintPowerUp", &LevelGenerator::ActivateHintPowerUp);
    b.Operation("ActivateTipMasterPowerUp", &LevelGenerator::ActivateTipMasterPowerUp);
    b.Operation("ActivateHappyTimePowerUp", &LevelGenerator::ActivateHappyTimePowerUp);
    b.Operation("BuyStartPowerUp", &LevelGenerator::BuyStartPowerUp);
    b.Operation("UndoMeal", &LevelGenerator::UndoMeal);
    b.Operation("SubmitMeal", &LevelGenerator::SubmitMeal);
    b.Operation("GenerateLeaderBoardFood", &LevelGenerator::GenerateLeaderBoardFood);
    b.Operation("ShowWinLosePopUpWithDelay", &LevelGenerator::ShowWinLosePopUpWithDelay);
    b.Routine("StartGameCoorutine", &LevelGenerator::StartGameCoorutine);
    b.Operation("TellPowerUpOpensAt", &LevelGenerator::TellPowerUpOpensAt);
    // TimeUp starts this routine and counts its running copies by this very string, so the three
    // spellings must change together.
    b.Routine("EndOfShift", &LevelGenerator::EndOfShift);
    b.Routine("UndoMealCoorutine", &LevelGenerator::UndoMealCoorutine);
    b.Routine("WaitForJudges", &LevelGenerator::WaitForJudges);
    b.Routine("HideHintsCoorutine", &LevelGenerator::HideHintsCoorutine);
    b.Routine("ActivateHintsCoorutine", &LevelGenerator::ActivateHintsCoorutine);
}

// These are the defaults for fields that are also bound by name above. The tip positions must stay
// at four entries, one for each of the tipSlotCount slots that tipInSlot_ keeps track of.
LevelGenerator::LevelGenerator()
    : girlNames{"Emma",   "Sophia",    "Madison", "Zoey",  "Aubrey", "Arianna", "Hailey", "Peyton",
                "Alexis", "Mackenzie", "Kylie",   "Elena", "Rachel", "Vanessa", "Jessica"},
      boyNames{"Dylan", "James",  "David",  "Liam",    "Daniel", "Carter",  "Kevin", "Brandon",
               "Tyler", "Justin", "Steven", "Patrick", "Alan",   "Bradley", "Derek"},
      tipsPositions{{-39, 38, 0}, {42, 38, 0}, {52, -1, 0}, {-47, 6, 0}} {}

LevelGenerator* LevelGenerator::InScene() { return FindComponent<LevelGenerator>("LevelGenerator"); }

// Ids count from 1 and slots from 0, so id 14 lights the arrow of slot 13. An id outside the range
// does nothing, which keeps 0 from asking for slot -1.
void LevelGenerator::ShowIngredientHint(int id, bool show) {
    if (id < 1 || id > 14) return;
    SetActive(kitchen::SlotHint(hintHolder.get(), id - 1), show);
}

// Here a side dish is an id from 1 to 4, while Championship::TapSideDish takes a slot from 0 to 3.
// Id 4 is slot 3.
void LevelGenerator::ShowSideFoodHint(int id, bool show) {
    if (id < 1 || id > 4) return;
    SetActive(kitchen::SlotHint(sideFoodHintsHolder.get(), id - 1), show);
}

void LevelGenerator::SetSlotButtonsTappable(GameObject* holder, int count, bool tappable) {
    if (!holder) return;
    // A count above the number of slots in the scene is cut down: 14 asked of a holder with 10
    // children touches slots 0 to 9.
    count = std::min(count, holder->childCount());
    // Only child 0 of the slot changes. The lock beside it, child 1, keeps its own state.
    for (int i = 0; i < count; ++i) SetTappable(kitchen::SlotButton(holder, i), tappable);
}

void LevelGenerator::SetChildrenSprite(GameObject* holder, int count, const Sprite& sprite, bool idle) {
    if (!holder) return;
    for (int i = 0; i < count; ++i) {
        GameObject* child = ChildOf(holder, i);
        // The children are taken as one unbroken run from 0, so the first missing one ends the
        // loop and a count larger than the holder does no harm.
        if (!child) return;
        SetSprite(child, sprite);
        if (idle) PlayState(child, "New State");
    }
}

// Gives a reference, so the caller can store a new look through it as well as read the old one.
// The table is in type order: type 2 gives character3RandomCurrent.
int& LevelGenerator::LookCurrent(int type) {
    int* fields[] = {&character1RandomCurrent, &character2RandomCurrent, &character3RandomCurrent,
                     &character4RandomCurrent, &character5RandomCurrent, &character6RandomCurrent,
                     &character7RandomCurrent};
    // A type outside 0..6 lands on the nearest end, so -1 uses the first field and 9 the seventh,
    // and the index never leaves the table.
    return *fields[std::clamp(type, 0, 6)];
}

// The counterpart of LookCurrent, with the same order and clamping. These fields start at 99,
// outside the looks 0..20, so a type that has not been seen yet matches no real look and nothing
// is ruled out for its first customer.
int& LevelGenerator::LookLast(int type) {
    int* fields[] = {&character1RandomLast, &character2RandomLast, &character3RandomLast, &character4RandomLast,
                     &character5RandomLast, &character6RandomLast, &character7RandomLast};
    return *fields[std::clamp(type, 0, 6)];
}

// ---- The end of the shift.

namespace {
// Seconds between 00:00 and the result screen in the career and the rush. The time attack shows
// its result without this pause.
constexpr float kResultDelay = 0.5f;
}  // namespace

// Two checks are needed because timeUp is set only partway through EndOfShift. The running count
// covers a routine that has started but not reached that point, and the flag covers calls made
// after the routine has finished.
void LevelGenerator::TimeUp() {
    // The shift ends once; the clock may show 00:00 again.
    if (shift().timeUp || RunningCoroutines("EndOfShift") > 0) return;
    StartCoroutine("EndOfShift");
}

// The order of the steps matters: play and patience stop first so that nothing can change the
// shift, then tips are settled while the score may still grow, then timeUp is set, and only after
// that does a mode read the score for its result. Moving the tips below the switch would leave
// them out of the result.
Routine LevelGenerator::EndOfShift() {
    ShiftState& s = shift();
    // Nothing more is tapped, and the customer at the counter waits no more: a
    // patience tick after 00:00 would send them away and call for a next order
    // under the result screen.
    s.gameActive = false;
    LevelTimer::DisableKitchenButtons();
    if (auto* patience = Get<CustomerTimer>(Engine::Current().FindObject("CustomerTimerBar")))
        patience->StopAtShiftEnd();
    // Tips collected in time are paid; from here on the result is final.
    ClearTipsAtShiftEnd();
    // Stays set after this routine ends, which is what turns away a later TimeUp.
    s.timeUp = true;
    SoundManager::Do(&SoundManager::Stop_TimeCountDown);
    // With this flag down, HintsOn() is true only during the tutorial.
    s.hintsPowerActive = false;
    s.tipsMasterPowerActive = false;
    s.happyTimePowerActive = false;

    switch (GlobalVariables::GameplayMode) {
        // No result screen follows from the clock in this mode; the verdict belongs to the
        // submitted burger.
        case GameMode::Championship: Debug("Chef Championship MODE"); co_return;
        case GameMode::TimeAttack: ShiftResult::ShowTimeAttack(s); co_return;
        case GameMode::Career:
            co_await Seconds(kResultDelay);
            ShiftResult::ShowCareer(shift());
            co_return;
        case GameMode::Rush:
            co_await Seconds(kResultDelay);
            // The rush keeps its own result, so this controller only passes the moment on. If no
            // RushKitchen is found, nothing is shown.
            if (auto* rush = RushKitchen::InScene()) rush->ShowResult();
            co_return;
        // By now play is stopped and timeUp is set, so an unknown mode ends the shift with a log
        // line and no result screen.
        default:
            Debug("LevelGenerator: unknown GameplayMode " + std::to_string(GlobalVariables::GameplayMode));
            co_return;
    }
}

// Shows the result at once, since the career's wait is spent in EndOfShift. None of that routine's
// closing steps run on this path, so the screen reads whatever ShiftState holds at the time of the
// call.
void LevelGenerator::ShowWinLosePopUpWithDelay() { ShiftResult::ShowCareer(shift()); }

// A customer's leaving only turns the taps off here. The following order arrives as a separate
// NextOrder call.
void LevelGenerator::CustomerLeftAngry() { DisableInteraction(); }

void LevelGenerator::NextOrder() { GenerateNewOrder(); }

// A tip may already have been paid at 00:00 by the time its animation gets here. PayTip pays each
// tip once, so this late call adds nothing.
void LevelGenerator::TipPaysOut(GameObject* tip) { PayTip(Get<TipsCollect>(tip)); }

void LevelGenerator::ShowStartPopUps() {
    // The menu manager and each pop-up are checked at every use below, so a scene without one of
    // them simply opens nothing.
    auto* menus = MenuManager::OnCanvas();
    GameObject* popUps = Find("Canvas/PopUps");
    switch (GlobalVariables::GameplayMode) {
        case GameMode::Career:
            Debug("PROVERA GameplayMode==1");
            // Levels count from 1 and the table from 0, so level 5 reads entry 4. A nonzero
            // levelUnlockedItem means the level brings something new, and the unlock pop-up then
            // opens in place of the goal pop-up; the two are not opened together here.
            if (LevelsParser::Level(GlobalVariables::currentLevel - 1).levelUnlockedItem != 0) {
                SoundManager::Do(&SoundManager::Play_UnlockNewItem);
                if (auto* unlocked = FindIn(popUps, "PopUpUnlocked"); unlocked && menus) menus->ShowPopUpMenu(unlocked);
            } else {
                Debug("PROVERA pozivanje popup goal-a");
                if (auto* goal = FindIn(popUps, "PopUpGoal"); goal && menus) menus->ShowPopUpMenu(goal);
                Debug("POZOVI START ZA POZIVANJE NATIVE_A");
            }
            break;
        case GameMode::Championship:
            if (menus) menus->ShowPopUpMessage(N_("厨师锦标赛"), N_("制作一个独特的汉堡，与其他厨师竞争！"));
            break;
        case GameMode::Rush:
            // The rush goes straight to its goal, with no look at the level table for unlocks.
            if (auto* goal = FindIn(popUps, "PopUpGoal"); goal && menus) menus->ShowPopUpMenu(goal);
            break;
        case GameMode::TimeAttack:
            if (auto* message = FindIn(popUps, "PopUpMessage"); message && menus) menus->ShowPopUpMenu(message);
            // Checked apart from the line above, so the text is still sent when PopUpMessage
            // itself was not found.
            if (menus) menus->ShowPopUpMessage(N_("计时赛"), N_("遵循食谱，快速并赢得丰厚奖金！"));
            break;
        default: Debug("AnimEvents: unknown GameplayMode " + std::to_string(GlobalVariables::GameplayMode)); break;
    }
}

void LevelGenerator::ShowLeaderboard() {
    // The leaderboard arrives by playing its animation state directly instead of through
    // ShowPopUpMenu, so this method records the pop-up type itself, before the animation starts.
    MenuManager::popupType = PopupType::Leaderboard;
    PlayState(FindIn(Find("Canvas/PopUps"), "ChefChampionshipMenu/AnimationHolder/ChampionshipLeaderBoard"),
              "ChampionshipLeaderBoardArriving");
}
