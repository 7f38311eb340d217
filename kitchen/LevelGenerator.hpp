#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"
#include "engine/Routine.hpp"
#include "kitchen/Championship.hpp"
#include "kitchen/OrderBook.hpp"
#include "state/GameModes.hpp"
#include "state/ShiftEvents.hpp"
#include "state/ShiftState.hpp"

class Animator;
class Image;
class Text;
class TipsCollect;

// The shift controller of the kitchen scene "GamePlay", on the scene object
// "LevelGenerator". It makes each customer's order, judges the taps on the
// ingredient and side-dish buttons, serves finished orders, keeps the score
// and the tips, and sets the kitchen up for the shift and takes it down again.
//
// Ingredient ids are 1..14 (1 lower bun, 2 upper bun), side-dish ids 1..4,
// customer types 0..6 and customer looks 0..20 (type t wears 3t..3t+2).
class LevelGenerator : public Component, public ShiftEvents {
public:
    // Ingredient ids run 1..kIngredientCount, side-dish ids 1..kSideFoodCount;
    // the panels hold one slot per id.
    static constexpr int kIngredientCount = OrderBook::kIngredientCount;
    static constexpr int kSideFoodCount = OrderBook::kSideFoodCount;
    // The order bubble's burger column and the plate hold this many items.
    static constexpr int kBurgerRows = OrderBook::kBurgerRows;

    LevelGenerator();

    // The shift-wide state lives in ShiftState::Current(); the binding table
    // gives its fields this class's name for the scene files and the driver.

    // This process's shift (ShiftState::Current()).
    static ShiftState& shift() { return ShiftState::Current(); }

    // The shift controller of the loaded scene ("LevelGenerator"), or null (logged).
    static LevelGenerator* InScene();

    // ---- The customer's order and how far it is built (its fields are bound
    // under this class's name).
    OrderBook orders;
    // ---- The customer's look per type, so that no look comes twice in a row.
    int character1RandomCurrent = -1, character2RandomCurrent = -1, character3RandomCurrent = -1,
        character4RandomCurrent = -1, character5RandomCurrent = -1, character6RandomCurrent = -1,
        character7RandomCurrent = -1;
    int character1RandomLast = 99, character2RandomLast = 99, character3RandomLast = 99, character4RandomLast = 99,
        character5RandomLast = 99, character6RandomLast = 99, character7RandomLast = 99;
    std::vector<std::string> girlNames;
    std::vector<std::string> boyNames;

    // ---- The Chef Championship's burger and verdict (its fields are bound
    // under this class's name).
    Championship championship;

    // ---- Start-of-shift boost prices (coins).
    int hintPowerPrice = 1000;
    int tipsMasterPowerPrice = 1500;
    int happyTimePowerPrice = 800;

    // ---- Pictures. The selected world's record (WorldPictures, set in the
    // scene) dresses the kitchen when the controller is created and fills
    // IngredientsSprites and SideFoodSprites.
    std::vector<Sprite> IngredientsSprites;  // 14, index id-1
    std::vector<Sprite> SideFoodSprites;  // 4, index id-1
    Sprite empty;
    Sprite CorrectSprite;
    Sprite IncorectSprite;

    // ---- Tips. The template is a scene template name; slots are local
    // positions inside "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips".
    std::string TipsTemplate = "Tip";
    std::vector<Vec3> tipsPositions;
    static constexpr int tipSlotCount = 4;

    // ---- Scene references, found on the first frame. Text and image
    // references are kept as their objects and resolved at use.
    ObjectRef hintHolder;  // "IngredientsHolder"
    ObjectRef sideFoodHintsHolder;  // "SideFoodsHolder"
    ObjectRef CoinsNumberText;  // "CoinsText"
    ObjectRef titleUnlock;
    ObjectRef messageUnlock;
    ObjectRef imageUnlock;
    ObjectRef Character;  // "CharacterHolder/AnimationHolder"
    ObjectRef DeliveryHolder;
    ObjectRef MainMealOrder;
    // The bubble holding MainMealOrder and SideFoodOrder: in a career shift
    // it is seen only as much as its customer is (walking in, at the counter).
    ObjectRef OrderBubble;
    ObjectRef SideFoodOrder;
    ObjectRef DeliverySideFoodHolder;
    ObjectRef FoodDeliveryHolder;
    ObjectRef CorrectHolder;
    ObjectRef CharacterChangerObject;  // "CharacterHolder"

    // ---- Life cycle: world dressing on creation, shift set-up on the first frame.
    void Awake() override;
    void Start() override;
    void Update() override;
    // The time attack has no customer to speak the order: the bubble becomes
    // an order ticket where the customer would stand.
    void ShowOrderOnTicket();
    // A boost still locked says at which level it opens (on its lock, and
    // when tapped); so does a tap on a locked power-up's lock (0 the freeze,
    // 1 add-time).
    void ShowBoostOpensAt(int entry, int firstLevel);
    void TellPowerUpOpensAt(int which);

    // ---- Orders.
    void GenerateNewOrder();
    void MainMealOrded();
    void SideMealOrder(int numberOfSideFoodOrders);
    // Side dishes alone fill the bubble (or ticket), large and centred; with
    // a burger they stand in their column beside it.
    void LayOutSideDishes();
    void NewCharacter();
    std::string GetRandomName();

    // ---- Assembling and serving.
    void ClickedIngredient(int indexOfIngredient);
    void ClickedSideFood(int indexOfSideFood);
    void ResetMainFood();
    void ResetSideFood();
    void EnableInteraction();
    void DisableInteraction();
    void FoodDeliveryStart();

    // ---- Score and tips.
    void AddPointsToScore(int amount);
    void CreateTip();
    // Shows ingredientsList in the bubble's burger column, bottom first, each
    // layer raised enough over the one below that thin layers stay readable.
    void ShowBurgerOrder();
    Routine CleanTips(GameObject* tips, float time);
    // Pays a tip once, when its collect animation pays out (or at 00:00).
    static void PayTip(TipsCollect* tip);
    // At 00:00, before the result is read: a tip being collected (tapped, or
    // under Tip Master) is paid at once; tips lying untouched leave the
    // counter unpaid, so that none lies under the result screen.
    void ClearTipsAtShiftEnd();
    void updata();
    // The goal of the level being played, from the level table.
    int CurrentGoal() const;
    // How many coin piles a tip of this amount shows (1..4).
    static int PilesForTip(int amount);

    // ---- What the clocks and the animation hooks tell the shift.
    void TimeUp() override;
    void CustomerLeftAngry() override;
    void NextOrder() override;
    void TipPaysOut(GameObject* tip) override;
    void Leave(const std::string& how) override { StartLoadingSceneFromGameplay(how); }
    void ShowStartPopUps() override;
    void ShowLeaderboard() override;
    bool ShiftStarted() const override { return shiftStarted_; }
    bool ShiftRunning() const override { return shiftRunning_; }

    // ---- The end of the shift, from 00:00 to its result: the customer's
    // patience stops, tips collected in time are paid, the boosts go, and the
    // mode's result is shown (the career's half a second later) and stored.
    Routine EndOfShift();
    // The career's win or lose screen (also at hand for the driver).
    void ShowWinLosePopUpWithDelay();

    // ---- Shift set-up and leaving.
    void SetGoalPopUp();
    // The rush's stools in place of the one customer, for GlobalVariables::rushLevel.
    void SetUpRush();
    void SetUnlockMessage(const std::string& title, const std::string& message, const Sprite& image);
    void StartGame();
    Routine StartGameCoorutine();
    void StartGameChange();
    void ActivatePauseButton();
    void HideHints();
    void ActivateHints();
    Routine HideHintsCoorutine();
    Routine ActivateHintsCoorutine();
    void StartLoadingSceneFromGameplay(std::string msg);

    // ---- Start-of-shift boosts (goal pop-up buttons).
    void ActivateHintPowerUp();
    void ActivateTipMasterPowerUp();
    void ActivateHappyTimePowerUp();
    // Changes the balance by numberOfCoins (negative to charge), counting the
    // goal pop-up's label.
    void BuyStartPowerUp(int numberOfCoins);
    // Boosts bought for a shift that is left before it starts (the goal
    // pop-up's close control or the back key) are given back, stored at once.
    void GiveBackUnplayedBoosts();
    // The shift has started: its boosts are played, and no start gives them back.
    void KeepPlayedBoosts();

    // ---- Chef Championship (undo and submit controls; taps arrive through
    // ClickedIngredient and ClickedSideFood).
    void UndoMeal();
    void SubmitMeal();
    // Fills the leaderboard, pays the prize and starts the cool-down.
    void GenerateLeaderBoardFood();
    // The judges' scores on their panel and each chef's total on the leaderboard.
    void ShowJudges(const Championship::Verdict& verdict);
    Routine UndoMealCoorutine();
    Routine WaitForJudges();
    // The player's place (0 first, 1 second, 2 third) for a draw r in [0, 1].
    static int PlaceForDraw(float r);

    // Career difficulty and unlock thresholds by level number (any level is accepted).
    static int IngredientsPerOrderForLevel(int level);
    static int CharactersForLevel(int level);
    static int UnlockedIngredientsForLevel(int level);
    static int UnlockedSideFoodsForLevel(int level);

    // Whether a shift has been started in this scene (one clock, one order
    // stream and one patience countdown per shift).
    bool shiftStarted() const { return shiftStarted_; }
    // Whether the start routine has set the shift running (the clock and the
    // first patience started); a pause before that holds the start.
    bool shiftRunning() const { return shiftRunning_; }

    // Hint arrows: child 0 of the button (child 0) of slot id-1.
    void ShowIngredientHint(int id, bool show);
    void ShowSideFoodHint(int id, bool show);
    bool HintsOn() const { return shift().hintsPowerActive || shift().tutorial; }

private:
    void BuyBoost(int entry, bool& flag, int price, const char* analyticsName);
    // Time is up or the shift is being left: nothing more may be bought.
    bool ShiftOver() const;
    void WrongTap();
    void Serve();
    void ChampionshipIngredient(int k);
    void ChampionshipSideFood(int j);
    void NudgeIngredientSlot(int id);
    void SetSlotButtonsTappable(GameObject* holder, int count, bool tappable);
    // Shows the sprite in the first count children; idle also plays their "New State".
    void SetChildrenSprite(GameObject* holder, int count, const Sprite& sprite, bool idle);
    void ApplyWorldPictures(const std::vector<Sprite>& kitchen);
    void ApplyUnlocks(int level);
    void UnlockBoost(int entry);
    void UnlockPowerUp(const char* imageName, const char* lockName);
    int FreeTipSlot() const;
    int TipsLyingOnCounter() const;
    int& LookCurrent(int type);
    int& LookLast(int type);

    bool shiftStarted_ = false;
    bool shiftRunning_ = false;
    bool leaving_ = false;
    // Coins paid for this shift's boosts.
    int boostsPaid_ = 0;
    // The side dishes' column as the scene lays it out, and where it goes for
    // side dishes alone: the bubble's whole content (both columns).
    struct SideLayout {
        bool taken = false;
        Vec2 position, size;
        std::array<Vec2, 4> dishes{};
        Vec2 dishSize;
        Vec2 alonePosition, aloneSize;
    } sideLayout_;
    static constexpr float kAloneDish = 170;
    // The level each boost opens at while it is locked (0 once open).
    std::array<int, 3> boostOpensAt_{};
    // The tip lying in each slot, so that a new tip never covers another.
    std::array<ObjectRef, tipSlotCount> tipInSlot_;
};
