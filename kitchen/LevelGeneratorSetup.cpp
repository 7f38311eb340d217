// Dressing the kitchen for the world, setting the shift up, starting it, and
// leaving it through the loading curtain.

#include <algorithm>
#include <cctype>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "characters/AnimEvents.hpp"
#include "clocks/CustomerTimer.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"
#include "kitchen/WorldPictures.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"
#include "state/RushProgress.hpp"
#include "state/RushTable.hpp"
#include "state/StoredKeys.hpp"

namespace {
// Seconds between the tap that starts the shift and the moment it goes live. StartGameCoorutine
// waits this long in every mode, and longer if the clock is paused by then.
constexpr double kStartDelay = 1.5;
// Counted from the end of the start delay, not from the tap: without a pause the tray is called
// 1.5 + 0.5 = 2 seconds after StartGame.
constexpr float kTrayArrivalDelay = 0.5f;
constexpr double kHintsPanelDelay = 0.35;
// The championship's tray stands still where the tray waits on the table
// in the other modes (its x in "TrayIdle"; its height is the scene's), in
// the middle of the table with room above for the ten items.
constexpr float kTrayOnTableX = 0;
constexpr const char* kLoadingCurtain = "LoadingHolder/LoadingHolder/AnimationHolder";
constexpr const char* kUnlockPopUp = "Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/";

// Unlock thresholds: the level must be above the value.
constexpr int kHintBoostAbove = 7;
// "Above" means the first open level is the value plus one: 10 here keeps level 10 locked and
// opens level 11. Texts that name the opening level add that 1 themselves.
constexpr int kFreezeTimeAbove = 10;
constexpr int kAddTimeAbove = 20;
constexpr int kTipMasterAbove = 31;
constexpr int kHappyTimeAbove = 47;
constexpr Color kOpenBoostPriceInk = {0.22f, 0.14f, 0.08f, 1};

// Positions in a world's list of kitchen pictures, so the order here must match the order of that
// list. kWorldPictures stays last, as it doubles as the expected count, 10.
enum WorldPicture {
    kBg,
    kBgBlur,
    kRestaurant,
    kTray,
    kPlate,
    kTableLeg,
    kTable,
    kPoster,
    kSlot,
    kShelf,
    kWorldPictures
};

// True for the two modes where a customer's order is made and shown. The championship and the rush
// go without, and much of the set-up, start and leaving code branches on this.
bool HasOrders() { return GlobalVariables::IsCareer() || GlobalVariables::IsTimeAttack(); }

// Gives a blank sprite instead of reading past the end, so a short picture list leaves blanks
// rather than crashing. The result is a reference into the list (or to the one static blank), so
// the list must outlive its use.
const Sprite& Nth(const std::vector<Sprite>& pictures, size_t i) {
    static const Sprite none;
    return i < pictures.size() ? pictures[i] : none;
}

void NativeAdvert() { ClientIdeSystem::Control(ClientIde::Native, AdvertMoment::ScreenChange); }
}  // namespace

// ---- Difficulty by level number.

int LevelGenerator::IngredientsPerOrderForLevel(int level) {
    // The steps are read top down and the first match wins: level 9 gives 5, level 10 gives 6, and
    // from level 50 on it stays at 10.
    if (level <= 9) return 5;
    if (level <= 19) return 6;
    if (level <= 29) return 7;
    if (level <= 39) return 8;
    if (level <= 49) return 9;
    return 10;
}

// The steps fall at 5, 15, 25, 35 and 45, halfway between those for ingredients per order, so the
// two limits do not rise at the same level. Level 14 still gives 3, level 15 gives 4.
int LevelGenerator::CharactersForLevel(int level) {
    if (level <= 4) return 2;
    if (level <= 14) return 3;
    if (level <= 24) return 4;
    if (level <= 34) return 5;
    if (level <= 44) return 6;
    return 7;
}

int LevelGenerator::UnlockedIngredientsForLevel(int level) {
    // 5 up to level 9, then one more every four levels, all 14 from level 42.
    if (level <= 9) return 5;
    // Whole-number division makes the four-level steps: levels 10 to 13 give 6 + 0, level 14 gives
    // 6 + 1 and level 42 gives 6 + 8 = 14. The cap matters from level 46, where the sum would be
    // 15.
    return std::min(14, 6 + (level - 10) / 4);
}

// The result is also how many side food slots Start opens, counted from the first slot. Level 5
// has none, level 6 one, level 46 two and level 54 all four steps' worth.
int LevelGenerator::UnlockedSideFoodsForLevel(int level) {
    if (level <= 5) return 0;
    if (level <= 45) return 1;
    if (level <= 49) return 2;
    if (level <= 53) return 3;
    return 4;
}

// ---- Creation: the world's pictures.

void LevelGenerator::ApplyWorldPictures(const std::vector<Sprite>& world) {
    // A short list is only reported. The set-up goes on, and Nth fills the pictures that are not
    // there with blanks.
    if (world.size() < size_t(kWorldPictures))
        Debug("LevelGenerator: " + std::to_string(world.size()) + " kitchen pictures for the world, 10 expected");
    SetSprite(Find("MainMenu/AnimationHolder/BG"), Nth(world, kBg));
    SetSprite(Find("MainMenu/AnimationHolder/BG/BGBlur"), Nth(world, kBgBlur));
    SetSprite(Find("RestorantHolder"), Nth(world, kRestaurant));
    SetSprite(Find("Tray"), Nth(world, kTray));
    SetSprite(Find("Plate"), Nth(world, kPlate));
    SetSprite(Find("LeftLegImage"), Nth(world, kTableLeg));
    SetSprite(Find("RightLegImage"), Nth(world, kTableLeg));
    SetSprite(Find("TableHolderImage"), Nth(world, kTable));
    SetSprite(Find("BurgerPosterImage"), Nth(world, kPoster));
    GameObject* ingredients = Find("IngredientsHolder");
    // Each ingredient slot gets the same background here. The ingredient's own picture goes on the
    // slot's button, which Awake sets afterwards.
    for (int i = 0; i < kIngredientCount; ++i) SetSprite(ChildOf(ingredients, i), Nth(world, kSlot));
    GameObject* sides = Find("SideFoodsHolder");
    for (int i = 0; i < kSideFoodCount; ++i) SetSprite(ChildOf(sides, i), Nth(world, kSlot));
    GameObject* table = Find("TableHolder");
    // World 1 has one shelf fewer, so there the table's child at index 8 is left as it is. The
    // shelves must stay the table's first children, since they are reached by index.
    const int shelves = GlobalVariables::numberOfWorldSelected == 1 ? 8 : 9;
    for (int i = 0; i < shelves; ++i) SetSprite(ChildOf(table, i), Nth(world, kShelf));
}

void LevelGenerator::Awake() {
    // Every shift starts from a fresh state (the tutorial's flags carry over).
    shift().Reset();

    const int world = GlobalVariables::numberOfWorldSelected;
    const WorldPictures* pictures = WorldPictures::For(world);
    // For a world without pictures the state has been reset by now, but the tutorial flags, the
    // sprite lists and the scene's pictures stay untouched.
    if (!pictures) return;

    if (world == 1) {
        // Only world 1 writes these flags; in other worlds they keep the values they had before.
        // The tutorial runs on level 1 until it has been passed.
        shift().tutorial = GlobalVariables::currentLevel == 1 && !GlobalVariables::tutorialPassed;
        // True here means the tips lesson is not due: CreateTip halts the shift and shows the
        // lesson while the flag is false. So level 1 with its tutorial pending gets both, and
        // other shifts in world 1 get neither.
        shift().tipsTutorial = !shift().tutorial;
    }

    ApplyWorldPictures(pictures->kitchen);

    GameObject* sideSlots = Find("SideFoodsHolder");
    // The list gets its full size first, so writing by index below is valid even when the world
    // brings fewer pictures. The same goes for the ingredients.
    SideFoodSprites.assign(kSideFoodCount, Sprite{});
    for (int i = 0; i < kSideFoodCount; ++i) {
        SideFoodSprites[size_t(i)] = Nth(pictures->sideFoods, size_t(i));
        SetSprite(kitchen::SlotButton(sideSlots, i), SideFoodSprites[size_t(i)]);
    }
    GameObject* ingredientSlots = Find("IngredientsHolder");
    IngredientsSprites.assign(kIngredientCount, Sprite{});
    for (int i = 0; i < kIngredientCount; ++i) {
        // Ingredients have two pictures each: this one is kept in the list, while the slot's
        // button shows the one from ingredientsOnTable. Side foods use a single picture for both.
        IngredientsSprites[size_t(i)] = Nth(pictures->ingredients, size_t(i));
        SetSprite(kitchen::SlotButton(ingredientSlots, i), Nth(pictures->ingredientsOnTable, size_t(i)));
    }
}

// ---- First frame: the shift's set-up.

void LevelGenerator::Start() {
    const int mode = GlobalVariables::GameplayMode;
    const int level = GlobalVariables::currentLevel;
    // An unknown mode has no rules. Nothing is hidden for it then, and the last branch of the mode
    // chain below logs it.
    const ModeRules* rules = GameModes::Find(mode);
    if (rules) {
        // The kitchen's parts each mode has no use for.
        if (!rules->customers) SetActive(Find("CustomerTimer"), false);
        // The rush may lose its clock here as well, but SetUpRush switches the holder on again, so
        // it has to run after this block.
        if (!rules->clock) SetActive(Find("LevelTimerHolder"), false);
        if (!rules->powerUps) SetActive(Find("PowerUpsHolder"), false);
        if (!rules->freeBuild) SetActive(Find("ChampionshipHolder"), false);
    }
    if (mode == GameMode::Championship) {
        if (GameObject* tray = Find("FoodDeliveryHolder")) {
            // The animator is switched off before the scale and position are set by hand, so that
            // it does not move the tray away from them.
            if (auto* anim = Get<Animator>(tray)) anim->enabled = false;
            tray->rect.localScale = {1, 1, 1};
            tray->rect.anchoredPosition.x = kTrayOnTableX;
        }
        // No customer comes: no order bubble. The opening pop-up leads back to
        // the world chooser until the building starts.
        SetActive(Find("OrderBubble"), false);
        SetActive(FindIn(Find("Canvas/PopUps"), "PopUpMessage/AnimationHolder/Body/ButtonClose"), true);
        SetActive(Find("HeaderHolder/GoalHolder"), false);
        SetActive(Find("MainMenu/AnimationHolder/HeaderHolder/CoinHolderlHolder"), false);
        // With the full counts, the slot loops at the end of Start open every ingredient and side
        // food whatever the level.
        GlobalVariables::numberOfUnlockedIngredients = kIngredientCount;
        GlobalVariables::numberOfUnlockedSideFoods = kSideFoodCount;
    } else if (mode == GameMode::Career) {
        // The career takes its four limits from the level ladders above. The two global counts
        // must be set before the slot loops further down, which open that many slots.
        orders.maxNumberOfIngredientsPerOrder = IngredientsPerOrderForLevel(level);
        orders.maxNumberOfCharachters = CharactersForLevel(level);
        GlobalVariables::numberOfUnlockedIngredients = UnlockedIngredientsForLevel(level);
        GlobalVariables::numberOfUnlockedSideFoods = UnlockedSideFoodsForLevel(level);
    } else if (mode == GameMode::TimeAttack) {
        // Time attack counts as started from its first frame. Play itself still waits for
        // gameActive, which StartGameCoorutine sets after the delay.
        shift().gameStarted = true;
        // The opening pop-up leads back to the world chooser until the shift starts.
        SetActive(FindIn(Find("Canvas/PopUps"), "PopUpMessage/AnimationHolder/Body/ButtonClose"), true);
        GlobalVariables::numberOfUnlockedIngredients = kIngredientCount;
        GlobalVariables::numberOfUnlockedSideFoods = kSideFoodCount;
        orders.maxNumberOfIngredientsPerOrder = 10;
    } else if (mode == GameMode::Rush) {
        // This has to come before SetGoalPopUp, which reads the star goals and the equipment from
        // the rush kitchen's shift.
        SetUpRush();
    } else {
        Debug("LevelGenerator: " + GameModes::Name(mode) + " is no way to play; the kitchen stays closed");
    }

    shift().counters[0].currentCharacter = -1;
    hintHolder = ObjectRef(Find("IngredientsHolder"));
    sideFoodHintsHolder = ObjectRef(Find("SideFoodsHolder"));

    // Lifts the loading curtain over the finished kitchen. StartLoadingSceneFromGameplay plays the
    // matching "LoadingGameplayArriving" on the same object when the shift is left.
    PlayState(FindIn(Find("Canvas/PopUps"), kLoadingCurtain), "LoadingGameplayDeparting");

    // The rush takes no orders of this kind but still shows the player's coins, hence the extra
    // test. The championship shows none.
    if (HasOrders() || mode == GameMode::Rush) {
        CoinsNumberText = ObjectRef(Find("CoinsText"));
        SetLabel(Find("NumberOfCoinsGoal"), std::to_string(GlobalVariables::coins));
        SetLabel(CoinsNumberText.get(), std::to_string(GlobalVariables::coins));
    }

    const std::string unlockPopUp = kUnlockPopUp;
    titleUnlock = ObjectRef(Find(unlockPopUp + "HeaderHolder/TextHeader"));
    messageUnlock = ObjectRef(Find(unlockPopUp + "ContentHolder/TextBG/TextMessage"));
    imageUnlock = ObjectRef(Find(unlockPopUp + "ContentHolder/ItemBG/Item"));
    // Writes the unlock text and picture through the three references set just above, so it cannot
    // move before them.
    SetGoalPopUp();

    Character = ObjectRef(Find("CharacterHolder/AnimationHolder"));
    DeliveryHolder = ObjectRef(Find("DeliveryHolder"));
    if (HasOrders()) {
        MainMealOrder = ObjectRef(Find("MainMealOrder"));
        SideFoodOrder = ObjectRef(Find("SideFoodOrder"));
        OrderBubble = ObjectRef(Find("OrderBubble"));
        if (GlobalVariables::IsTimeAttack()) ShowOrderOnTicket();
    }
    DeliverySideFoodHolder = ObjectRef(Find("DeliverySideFoodHolder"));
    FoodDeliveryHolder = ObjectRef(Find("FoodDeliveryHolder"));
    CorrectHolder = ObjectRef(Find("CorrectHolder"));
    // The sprites for right and wrong are read from two reference images in the scene. If one is
    // not there, the member keeps the value it had.
    if (auto* correct = Get<Image>(Find("ReferenceImage/CorrectImage"))) CorrectSprite = correct->sprite;
    if (auto* incorrect = Get<Image>(Find("ReferenceImage/IncorrectImage"))) IncorectSprite = incorrect->sprite;
    CharacterChangerObject = ObjectRef(Find("CharacterHolder"));

    orders.maxNumberOfSideFoodOrders = GlobalVariables::numberOfUnlockedSideFoods;
    // The clamp keeps the loop within the slots that exist, whatever the global holds. On career
    // level 46 the count is 2, so slots 0 and 1 open and the later ones stay as the scene has
    // them.
    const int sideSlots = std::clamp(GlobalVariables::numberOfUnlockedSideFoods, 0, kSideFoodCount);
    for (int i = 0; i < sideSlots; ++i) {
        GameObject* button = kitchen::SlotButton(sideFoodHintsHolder.get(), i);
        SetActive(button, true);
        Tint(button, Color::White());
        SetActive(kitchen::SlotLock(sideFoodHintsHolder.get(), i), false);
    }
    const int ingredientSlots = std::clamp(GlobalVariables::numberOfUnlockedIngredients, 0, kIngredientCount);
    for (int i = 0; i < ingredientSlots; ++i) {
        GameObject* button = kitchen::SlotButton(hintHolder.get(), i);
        SetActive(button, true);
        SetActive(kitchen::SlotLock(hintHolder.get(), i), false);
        Tint(button, Color::White());
    }

    // The rush unlocks nothing of the career.
    if (mode != GameMode::Rush) ApplyUnlocks(level);

    // Tips do not outlive their scene, so the counter starts from what lies there.
    const int lying = TipsLyingOnCounter();
    // The children on the counter decide; a different stored count is logged and then overwritten.
    if (shift().numberOfTips != lying)
        Debug("LevelGenerator: numberOfTips " + std::to_string(shift().numberOfTips) + " set to the " +
              std::to_string(lying) + " tips on the counter");
    shift().numberOfTips = lying;
}

// Works by child order: in a boost's row entry, child 0 is the picture, child 2 the price and
// child 3 the lock. Rearranging the scene's children breaks this method and ShowBoostOpensAt
// together.
void LevelGenerator::UnlockBoost(int entry) {
    GameObject* row = Find(kitchen::kBoostRowPath);
    GameObject* boost = ChildOf(row, entry);
    if (!boost) return;
    // Zero marks the boost as open. ShowBoostOpensAt stores the opening level in the same place
    // for a locked one.
    boostOpensAt_[size_t(entry)] = 0;
    GameObject* picture = ChildOf(boost, 0);
    Tint(picture, Color::White());
    SetTappable(picture, true);
    // The price turns from the locked grey to the pop-up's ink (white would
    // not show on its light panel).
    if (auto* price = Get<Text>(ChildOf(boost, 2))) price->color = kOpenBoostPriceInk;
    SetActive(ChildOf(boost, 3), false);
}

// Unlike the boosts, a power-up's picture and lock are found by name, so their place in the
// scene's tree does not matter here.
void LevelGenerator::UnlockPowerUp(const char* imageName, const char* lockName) {
    GameObject* image = Find(imageName);
    Tint(image, Color::White());
    SetTappable(image, true);
    SetActive(Find(lockName), false);
}

void LevelGenerator::ShowBoostOpensAt(int entry, int firstLevel) {
    GameObject* boost = ChildOf(Find(kitchen::kBoostRowPath), entry);
    if (!boost) return;
    // The lock carries the level it opens at, in the price's place; a tap on
    // the boost says so too.
    boostOpensAt_[size_t(entry)] = firstLevel;
    SetTappable(ChildOf(boost, 0), true);
    SetActive(ChildOf(boost, 2), false);
    // The number replaces the braces in the translated text, so the hint boost's lock shows 8.
    SetLabel(FindIn(ChildOf(boost, 3), "OpensAt"), Languages::Fill(N_("第{}关开放"), {std::to_string(firstLevel)}));
}

void LevelGenerator::TellPowerUpOpensAt(int which) {
    // 0 the freeze, 1 add-time; only a tap on a lock that is still shown comes here.
    const bool freeze = which == 0;
    // Adds 1 to the threshold to name the first open level: 11 for the freeze, 21 for add-time.
    // Without a menu manager on the canvas nothing is said.
    if (auto* menus = MenuManager::OnCanvas())
        menus->RefuseBoostLocked(freeze ? N_("冻结时间") : N_("加时"), (freeze ? kFreezeTimeAbove : kAddTimeAbove) + 1);
}

// Runs from Start for every mode but the rush and compares the level with each threshold. On level
// 8 the hint boost opens, while the other two show locks with 32 and 48.
void LevelGenerator::ApplyUnlocks(int level) {
    // Records an unlock in the store and saves at once. It runs again on each later shift above
    // the threshold, which is harmless because it writes the same 1.
    auto mark = [](const char* key) {
        Store::Current().SetInt(key, 1);
        Store::Current().Save();
    };
    const std::pair<int, int> boostsAbove[] = {{0, kHintBoostAbove}, {1, kTipMasterAbove}, {2, kHappyTimeAbove}};
    // Takes exactly the levels the UnlockBoost calls below do not, so each boost is either locked
    // with its level shown or opened, never both.
    for (auto [entry, above] : boostsAbove)
        if (level <= above) ShowBoostOpensAt(entry, above + 1);
    if (level > kHintBoostAbove) {
        UnlockBoost(0);
        mark(StoredKey::BoostHints);
    }
    // The power-ups also need a mode with orders. In the championship they keep their scene state
    // and no unlock is stored.
    if (level > kFreezeTimeAbove && HasOrders()) {
        UnlockPowerUp("StopTimeImage", "LockedStopTime");
        mark(StoredKey::PowerUpFreezeTime);
    }
    if (level > kAddTimeAbove && HasOrders()) {
        UnlockPowerUp("AddTimeImage", "LockedAddTime");
        mark(StoredKey::PowerUpAddTime);
    }
    if (level > kTipMasterAbove) {
        UnlockBoost(1);
        mark(StoredKey::BoostMagnet);
    }
    if (level > kHappyTimeAbove) {
        UnlockBoost(2);
        mark(StoredKey::BoostHappines);
    }
}

// ---- Start pop-ups.

namespace {
// RushBrings gives at most four lines: grill, tray, one of the two stool lines and double patties.
// A fifth kind would need another line object in the pop-up and a higher number here.
constexpr size_t kRushPlanLines = 4;  // the goal pop-up's lines for what a rush level brings

// The three stars' goals, the third with its walkout limit.
std::string RushStarGoals(const RushShift& shift) {
    const int walkouts = RushTable::Get().threeStarWalkouts;
    const std::vector<std::string> goals{std::to_string(shift.goal(1)), std::to_string(shift.goal(2)),
                                         std::to_string(shift.goal(3))};
    // A limit of one has its own sentence without a number, so three values fill its three gaps.
    // The other sentence has a fourth gap and needs the walkouts added last.
    if (walkouts == 1) return Languages::Fill(N_("一星 {}　二星 {}\n三星 {}，最多走掉一位客人"), goals);
    auto all = goals;
    all.push_back(std::to_string(walkouts));
    return Languages::Fill(N_("一星 {}　二星 {}\n三星 {}，最多走掉 {} 位客人"), all);
}

// What this level's kitchen has, from the rush's table, a line each.
std::vector<const char*> RushBrings(const RushShift& shift) {
    const RushTable& table = RushTable::Get();
    const int level = shift.level();
    std::vector<const char*> lines;
    if (shift.hasGrill()) lines.push_back(N_("烤架：肉饼要先烤熟"));
    if (shift.hasTray()) lines.push_back(N_("保温盘：烤好的肉饼可以先放着"));
    // The stricter level is tested first, so a kitchen whose third stool is open all shift does
    // not also get the peak-hours line.
    if (level >= table.thirdStoolAlways) lines.push_back(N_("第三个座位：整个班次都开放"));
    else if (level >= table.thirdStoolFrom) lines.push_back(N_("第三个座位：高峰时开放"));
    if (table.Level(level).mostPatties > 1) lines.push_back(N_("双层肉饼"));
    // Keeps the list from being empty, so the goal pop-up shows at least one line for the plainest
    // kitchens.
    if (lines.empty()) lines.push_back(N_("两个座位，只做汉堡"));
    return lines;
}
}  // namespace

void LevelGenerator::SetUpRush() {
    // The one customer's counter gives way to the rush's stools; the clock
    // shows the rush's own time.
    SetActive(Find("RestorantHolder/CustomerPlace"), false);
    SetActive(Find("RestorantHolder/PatiencePlace"), false);
    SetActive(Find("OrderBubble"), false);
    SetActive(Find("FoodDeliveryHolder"), false);
    SetActive(Find("BurgerPosterImage"), false);
    // Shown again on purpose, as Start may have hidden it under the mode's rules a moment earlier.
    SetActive(Find("LevelTimerHolder"), true);
    auto* rush = RushKitchen::InScene();
    // Without a rush kitchen the set-up ends here. SetGoalPopUp allows for that by showing a goal
    // of 0 and hiding the rush plan.
    if (!rush) {
        Debug("LevelGenerator: the rush has no kitchen in this scene");
        return;
    }
    rush->SetUp(GlobalVariables::rushLevel);
}

void LevelGenerator::SetGoalPopUp() {
    const int mode = GlobalVariables::GameplayMode;
    if (mode == GameMode::Rush) {
        const auto* rush = RushKitchen::InScene();
        // Null when there is no rush kitchen or it holds no shift; each use below checks for that.
        const RushShift* shift = rush ? rush->shift() : nullptr;
        SetLabel(Find("TextHeaderGoalLevel"),
                 Languages::Fill(N_("急速 第{}关"), {std::to_string(GlobalVariables::rushLevel)}));
        // The pop-up's main goal is the one-star goal. The goals for two and three stars appear
        // only in the plan's text.
        const int goal = shift ? shift->goal(1) : 0;
        SetLabel(Find("StartGoalText"), std::to_string(goal));
        SetLabel(Find("MainGoalText"), "0/" + std::to_string(goal));
        // No boosts before a rush: its equipment is bought in the shop.
        GameObject* content = Find("PopUpGoal/AnimationHolder/Body/ContentHolder");
        SetActive(FindIn(content, "BoostsCaption"), false);
        SetActive(FindIn(content, "PowerslHolder"), false);
        SetActive(FindIn(content, "RushPlan"), shift != nullptr);
        if (shift) {
            SetLabel(FindIn(content, "RushPlan/StarGoals"), RushStarGoals(*shift));
            const auto lines = RushBrings(*shift);
            for (size_t i = 0; i < kRushPlanLines; ++i) {
                GameObject* line = FindIn(content, "RushPlan/Brings/Line" + std::to_string(i));
                // Lines without a text are hidden, so no old wording shows: with two texts, Line0
                // and Line1 appear while Line2 and Line3 go.
                SetActive(line, i < lines.size());
                if (i < lines.size()) SetLabel(line, lines[i]);
            }
        }
        const bool easier = shift && shift->easier();
        // The offer and the note that it was taken exclude each other: once the shift is the
        // easier one, the offer is hidden.
        SetActive(FindIn(content, "EasierShift"), !easier && RushProgress::OffersEasier(GlobalVariables::rushLevel));
        SetActive(FindIn(content, "EasierTaken"), easier);
        return;
    }
    if (mode == GameMode::Career) {
        const int level = GlobalVariables::currentLevel;
        // Levels count from 1 and records from 0, so level 1 reads record 0.
        const auto& record = LevelsParser::Level(level - 1);
        SetLabel(Find("TextHeaderGoalLevel"), Languages::Fill(N_("关卡 {}"), {std::to_string(level)}));
        SetLabel(Find("StartGoalText"), std::to_string(record.levelGoal));
        SetLabel(Find("MainGoalText"), "0/" + std::to_string(record.levelGoal));
        // Zero means the level unlocks nothing, and the unlock pop-up is left as it is.
        if (record.levelUnlockedItem != 0) {
            // Item numbers start at 1, pictures at 0: item 3 takes picture 2. The max keeps a
            // negative number from turning into a huge index.
            const size_t picture = size_t(std::max(0, record.levelUnlockedItem - 1));
            const int world = GlobalVariables::numberOfWorldSelected;
            const WorldPictures* pictures = WorldPictures::For(world);
            const Sprite& image = pictures ? Nth(pictures->unlocked, picture) : Nth({}, 0);
            // The world's number picks which of the record's texts is used. World 0 takes the ones
            // named World3, so the numbers and the field names do not line up.
            if (world == 1) SetUnlockMessage(record.levelUnlockedTitleWorld1, record.levelUnlockedMessageWorld1, image);
            else if (world == 2)
                SetUnlockMessage(record.levelUnlockedTitleWorld2, record.levelUnlockedMessageWorld2, image);
            else if (world == 0)
                SetUnlockMessage(record.levelUnlockedTitleWorld3, record.levelUnlockedMessageWorld3, image);
        }
    } else if (mode == GameMode::TimeAttack) {
        // Time attack has no goal to reach, so the label holds the bare score, without the
        // "0/goal" form of the career. AddPointsToScore keeps to the same two forms.
        SetLabel(Find("TextHeaderGoalLevel"), N_("计时赛"));
        SetLabel(Find("MainGoalText"), "0");
    }
}

void LevelGenerator::SetUnlockMessage(const std::string& title, const std::string& message, const Sprite& image) {
    SetLabel(titleUnlock.get(), title);
    SetLabel(messageUnlock.get(), message);
    SetSprite(imageUnlock.get(), image);
}

// ---- Starting the shift.

void LevelGenerator::StartGame() {
    // One start per shift: a second call would run the start routine twice and, in modes with
    // orders, make a second order.
    if (shiftStarted_) {
        Debug("LevelGenerator: StartGame again in the same shift ignored");
        return;
    }
    shiftStarted_ = true;
    KeepPlayedBoosts();
    NativeAdvert();
    StartCoroutine("StartGameCoorutine");
}

Routine LevelGenerator::StartGameCoorutine() {
    if (GlobalVariables::GameplayMode == GameMode::Rush) {
        co_await Seconds(kStartDelay);
        // The clock is looked up anew on each check, so no pointer is held across the wait.
        // Without a clock the wait ends at once.
        co_await Until([] {
            auto* clock = Get<LevelTimer>(Engine::Current().FindObject("LevelTimer"));
            return !clock || !clock->isPause;
        });
        shift().gameStarted = true;
        shift().gameActive = true;
        shiftRunning_ = true;
        EnableInteraction();
        if (auto* rush = RushKitchen::InScene()) rush->Begin();
        // The rush leaves here: the order, the tray, the customer's patience and the slot buttons
        // below belong to the other modes.
        co_return;
    }
    // The order is made before the delay, so it is ready when the customer arrives.
    if (HasOrders()) GenerateNewOrder();

    co_await Seconds(kStartDelay);
    // Paused before the shift was running (the back key, the app sent to the
    // background): the shift starts only once the player resumes.
    if (HasOrders())
        co_await Until([] {
            auto* clock = Get<LevelTimer>(Engine::Current().FindObject("LevelTimer"));
            return !clock || !clock->isPause;
        });

    if (HasOrders()) PlayState(Find("ClockHolder"), "ClockIdle");
    shift().gameActive = true;
    shiftRunning_ = true;
    // Taken after the delay and any pause, so neither counts towards the building time.
    championship.startedAt = Engine::Current().time();
    Invoke("FoodDeliveryStart", kTrayArrivalDelay);

    // Only the career has a customer who walks in and runs out of patience. Time attack goes on
    // with its order and clock alone.
    if (GlobalVariables::IsCareer()) {
        PlayState(Character.get(), "CharacterIArriving");
        shift().counters[0].customerActive = true;
        if (auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar")) patience->StartCustomerTimer();
    }

    // The slots take taps only now, after the delay, so nothing can be served before the shift is
    // running. Only the unlocked ones are switched on.
    SetSlotButtonsTappable(sideFoodHintsHolder.get(), std::clamp(orders.maxNumberOfSideFoodOrders, 0, kSideFoodCount),
                           true);
    SetSlotButtonsTappable(hintHolder.get(),
                           std::clamp(GlobalVariables::numberOfUnlockedIngredients, 0, kIngredientCount), true);

    if (HasOrders())
        if (auto* clock = FindComponent<LevelTimer>("LevelTimer")) clock->StartLevelTimer();

    ActivatePauseButton();
}

// Serves the modes whose flag is not set elsewhere: time attack sets it in Start, the rush in
// StartGameCoorutine.
void LevelGenerator::StartGameChange() { shift().gameStarted = true; }

void LevelGenerator::ActivatePauseButton() { SetTappable(Find("ButtonPause"), true); }

// Hides the whole ingredients holder, not single hints. Hiding and showing wait equally long, so
// after two quick calls the later one decides.
void LevelGenerator::HideHints() { StartCoroutine("HideHintsCoorutine"); }

void LevelGenerator::ActivateHints() { StartCoroutine("ActivateHintsCoorutine"); }

Routine LevelGenerator::HideHintsCoorutine() {
    co_await Seconds(kHintsPanelDelay);
    SetActive(hintHolder.get(), false);
}

Routine LevelGenerator::ActivateHintsCoorutine() {
    co_await Seconds(kHintsPanelDelay);
    SetActive(hintHolder.get(), true);
}

// ---- Leaving the shift.

void LevelGenerator::StartLoadingSceneFromGameplay(std::string msg) {
    // The first choice wins. The flag is set before anything else happens and is not cleared here,
    // so later taps change nothing.
    if (leaving_) {
        // A second tap on the same control would, for "next", skip a level.
        Debug("LevelGenerator: already leaving the shift, \"" + msg + "\" ignored");
        return;
    }
    leaving_ = true;
    GiveBackUnplayedBoosts();

    // Must be read before winGame is cleared two lines below, or the sparkles would stay on.
    if (shift().winGame) SetActive(FindIn(Find("WinHolder"), "AnimationHolder/SparklesMain"), false);
    shift().score = 0;
    shift().winGame = false;
    // A static flag outside the shift's state, so it would keep its value into the next scene if
    // it were not cleared here.
    AnimEvents::startShowned = false;
    shift().hintsPowerActive = false;
    shift().tipsMasterPowerActive = false;
    shift().happyTimePowerActive = false;

    GameObject* head = Find("HeadBG");
    SetActive(FindIn(head, "ParticlesHolder/SmokeParticleRight"), false);
    SetActive(FindIn(head, "ParticlesHolder/SmokeParticleLeft"), false);
    if (HasOrders()) SetActive(FindIn(Find("ClockHolder"), "AnimationHolder/SmokeHolder/SmokeParticleMidle"), false);

    // Hint ids count from 1, while slot indexes in Start count from 0, so this loop runs up to and
    // including the count.
    for (int id = 1; id <= kIngredientCount; ++id) ShowIngredientHint(id, false);
    for (int id = 1; id <= kSideFoodCount; ++id) ShowSideFoodHint(id, false);

    SoundManager::Do(&SoundManager::Play_LoadingArrival);

    std::string choice = msg;
    // Lower case makes "Next" and "next" the same choice. The lambda takes an unsigned char
    // because tolower is undefined for negative values.
    std::transform(choice.begin(), choice.end(), choice.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The rush's goal pop-up closes back to the world chooser, on the rush's tab.
    if (GlobalVariables::GameplayMode == GameMode::Rush && choice == "levels") choice = "modes";
    // A restart changes no level, world or mode, so the same shift comes back. A word that matches
    // no branch also changes nothing, yet the curtain still comes down.
    if (choice == "restart") {
        NativeAdvert();
    } else if (choice == "home") {
        NativeAdvert();
        GlobalVariables::numberOfWorldSelected = 1;
        SoundManager::Do(&SoundManager::Stop_GameplayMusic);
        GlobalVariables::SceneToLoad = SceneTarget::MainMenu;
        // Home and the level selector both return to the career. The "modes" branch leaves the
        // mode alone, so the chooser can open on its tab.
        GlobalVariables::GameplayMode = GameMode::Career;
    } else if (choice == "levels") {
        // Back to the level selector of the same world (the goal pop-up's close).
        NativeAdvert();
        SoundManager::Do(&SoundManager::Stop_GameplayMusic);
        GlobalVariables::SceneToLoad = SceneTarget::MainMenu;
        GlobalVariables::GameplayMode = GameMode::Career;
        // Tells the main menu what to open on arrival. It is static, as this scene's objects do
        // not carry over to the menu.
        MenuManager::levelSelectorOnArrival = true;
    } else if (choice == "modes") {
        // Back to the world chooser with the same mode's tab (the time
        // attack's opening pop-up); the chooser shows the first world.
        NativeAdvert();
        SoundManager::Do(&SoundManager::Stop_GameplayMusic);
        GlobalVariables::SceneToLoad = SceneTarget::MainMenu;
        GlobalVariables::numberOfWorldSelected = 1;
        MenuManager::worldChooserOnArrival = true;
    } else if (choice == "next" && GlobalVariables::GameplayMode == GameMode::Rush) {
        NativeAdvert();
        // Stops at the last rush level, which is then played again. The career branch below does
        // the same with its own limit.
        GlobalVariables::rushLevel = std::min(GlobalVariables::rushLevel + 1, GlobalVariables::kRushLevels);
    } else if (choice == "next") {
        NativeAdvert();
        if (GlobalVariables::currentLevel < GlobalVariables::kLevelsPerWorld) GlobalVariables::currentLevel += 1;
        else
            Debug("LevelGenerator: level " + std::to_string(GlobalVariables::currentLevel) +
                  " is the world's last, it is played again");
    }

    // Play stops before the curtain starts, so the kitchen is no longer active while it closes.
    shift().gameActive = false;
    shift().counters[0].isMadCustomer = false;

    GameObject* popUps = Find("Canvas/PopUps");
    if (auto* menus = FindComponent<MenuManager>("Canvas")) menus->ShowPopUpMenu(FindIn(popUps, "LoadingHolder"));
    // Comes after every global has been set, so whatever follows the curtain finds the scene,
    // world, mode and level already chosen.
    PlayState(FindIn(popUps, kLoadingCurtain), "LoadingGameplayArriving");
}
