// The Chef Championship: one burger built freely, items taken back, the
// burger submitted to the judges and placed against two rival chefs.

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Translator.hpp"
#include "kitchen/Judges.hpp"
#include "kitchen/KitchenScene.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GlobalVariables.hpp"
#include "state/Progress.hpp"
#include "state/Wallet.hpp"

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
// Side dishes share one history list with the ingredients: an ingredient is stored as its id from
// 1, a side dish as this mark plus its slot, so slot 2 is the mark plus 2.
constexpr int kSideFoodMark = Championship::kSideFoodMark;
// How long a removed item plays its departing state before its picture is cleared.
constexpr float kUndoSeconds = 0.15f;
constexpr double kJudgesArriveSeconds = 0.5;
constexpr double kJudgesThinkSeconds = 5;
// The rivals built their burgers in this many seconds (the green judge's time).
constexpr float kRivalSeconds = 30;
constexpr const char* kChampionshipMenu = "ChefChampionshipMenu";
constexpr const char* kWaitingPanel = "ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder";

// Paths given here start below Canvas/PopUps, not at the scene's root.
GameObject* PopUp(const std::string& path) { return FindIn(Find("Canvas/PopUps"), path); }

// Places count from 0, so the winner's holder is place 0, while the label names on the board count
// from 1.
GameObject* BurgerHolder(int place) {
    return PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" +
                 Championship::PlaceHolder(place) + "/FoodHolder/DeliveryHolderPlace");
}

GameObject* SideFoodHolder(int place) {
    return PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" +
                 Championship::PlaceHolder(place) + "/FoodHolder/DeliverySideFoodHolderPlace");
}

// Gives a reference, so the empty picture is static and outlives the call. A missing object or one
// without an Image yields that empty picture, which blanks the slot it is copied to.
const Sprite& SpriteOf(GameObject* object) {
    static const Sprite none;
    auto* image = object ? object->GetComponent<Image>() : nullptr;
    return image ? image->sprite : none;
}
}  // namespace

// Ids count from 1 and children from 0: ingredient 1 wiggles child 0.
void LevelGenerator::NudgeIngredientSlot(int id) {
    PlayState(ChildOf(hintHolder.get(), id - 1), "IngredientChampionshipWrongIdle");
}

// The championship object decides what a tap means; this method only turns the answer into
// pictures and sounds. Just a Placed answer reaches the code after the switch.
void LevelGenerator::ChampionshipIngredient(int k) {
    if (k < 1 || k > kIngredientCount) {
        Debug("LevelGenerator: no ingredient " + std::to_string(k));
        return;
    }
    // The undo waiting takes back the last item it saw: a tap meanwhile would
    // be taken back in its place.
    if (RunningCoroutines("UndoMealCoorutine") > 0) return;
    // Read before the tap is judged, since placing an item moves the index on.
    const bool first = championship.championshipMainOrderIndex == 0;
    const Championship::Tap tap = championship.TapIngredient(k);
    switch (tap.kind) {
        case Championship::Tap::Ignored: return;
        // A closed burger takes no more ingredients, so the submit button is pointed out instead.
        // Undoing an ingredient opens it again.
        case Championship::Tap::Closed: PlayState(Find("SubmitHolder"), "SubmitPulsing"); return;
        case Championship::Tap::WrongFrame:
            SoundManager::Do(&SoundManager::Play_WrongIngredient);
            NudgeIngredientSlot(tap.required);
            return;
        case Championship::Tap::Placed: break;
    }
    if (first) PlayState(FindIn(FoodDeliveryHolder.get(), "TrayHolder/Plate"), "IgredientArrival");
    // The index already counts the new item: after the first one it is 1, and the picture goes to
    // child 0.
    GameObject* item = ChildOf(DeliveryHolder.get(), championship.championshipMainOrderIndex - 1);
    if (k >= 1 && k <= int(IngredientsSprites.size())) SetSprite(item, IngredientsSprites[size_t(k - 1)]);
    PlayState(item, "IgredientArrival");
    SoundManager::Do(&SoundManager::Play_Ingredient);
}

// Slots count from 0 here, unlike ingredient ids, and the slot is both the child and the picture
// index.
void LevelGenerator::ChampionshipSideFood(int j) {
    if (j < 0 || j >= kSideFoodCount) {
        Debug("LevelGenerator: no side-dish slot " + std::to_string(j));
        return;
    }
    if (RunningCoroutines("UndoMealCoorutine") > 0) return;
    // A refused dish leaves picture and sound untouched.
    if (!championship.TapSideDish(j)) return;
    GameObject* dish = ChildOf(DeliverySideFoodHolder.get(), j);
    if (InRange(j, SideFoodSprites.size())) SetSprite(dish, SideFoodSprites[size_t(j)]);
    PlayState(dish, "IgredientArrival");
    SoundManager::Do(&SoundManager::Play_SideFood);
}

void LevelGenerator::UndoMeal() {
    if (championship.Empty() || championship.Submitted()) return;
    // One item per press: a press while the last undo still waits would see
    // the same last item and take it back twice.
    if (RunningCoroutines("UndoMealCoorutine") > 0) {
        Debug("LevelGenerator: an undo is still running, this press is ignored");
        return;
    }
    // Started by name, because the guards in the tap, undo and submit methods count running
    // routines under this same name.
    StartCoroutine("UndoMealCoorutine");
}

// Works in two halves around a wait: first it shows the last item leaving, then it clears the
// picture and takes the value out of the championship's record. The value is read once at the
// start, so nothing else may add to the history in between.
Routine LevelGenerator::UndoMealCoorutine() {
    if (championship.Empty()) co_return;
    const int v = championship.championshipallMealsOrder.back();
    GameObject* holder = nullptr;
    int child = 0;
    if (v >= 1 && v <= kIngredientCount) {
        // Taking an ingredient off reopens a closed burger; removing a side dish leaves it closed.
        championship.championshipEndOrder = false;
        holder = DeliveryHolder.get();
        // With three ingredients placed the index is 3, so the last one is child 2.
        child = championship.championshipMainOrderIndex - 1;
    } else if (v >= kSideFoodMark && v < kSideFoodMark + kSideFoodCount) {
        holder = DeliverySideFoodHolder.get();
        child = v - kSideFoodMark;
    } else {
        co_return;
    }
    PlayState(ChildOf(holder, child), "IgredientDeparting");
    co_await Seconds(kUndoSeconds);
    // The holder is fetched anew after the wait instead of using the pointer taken before it.
    SetSprite(ChildOf(v >= kSideFoodMark ? DeliverySideFoodHolder.get() : DeliveryHolder.get(), child), empty);
    championship.TakeBack(v);
}

// Settles the championship in one call: the burger is locked, then the board, prize and scores are
// filled in while the waiting panel covers the time the judges seem to need.
void LevelGenerator::SubmitMeal() {
    if (championship.Empty()) {
        // An empty tray has nothing to judge; the lower bun's slot is nudged to show where to
        // start.
        NudgeIngredientSlot(kLowerBun);
        return;
    }
    // One verdict and one prize per championship.
    if (championship.Submitted()) return;
    // An undo still waiting would change the burger after it was judged.
    if (RunningCoroutines("UndoMealCoorutine") > 0) return;
    // Comes before the prize is paid below, so another press stops at the check above.
    championship.Submit();
    SetActive(PopUp(kWaitingPanel), true);
    StartCoroutine("WaitForJudges");
    if (auto* menus = MenuManager::OnCanvas()) menus->ShowPopUpMenu(PopUp(kChampionshipMenu));
    GenerateLeaderBoardFood();
}

// Only moves the panel: it arrives after 0.5 seconds and departs 5 seconds later, at about 5.5.
// The results don't wait for it.
Routine LevelGenerator::WaitForJudges() {
    co_await Seconds(kJudgesArriveSeconds);
    PlayState(PopUp(kWaitingPanel), "WaitingForJudgesArriving");
    co_await Seconds(kJudgesThinkSeconds);
    PlayState(PopUp(kWaitingPanel), "WaitingForJudgesDeparting");
}

int LevelGenerator::PlaceForDraw(float r) { return Championship::PlaceForDraw(r); }

void LevelGenerator::GenerateLeaderBoardFood() {
    // The place is settled without handing over the burger. ShowJudges later passes this place to
    // the standings together with the judges' totals.
    const Championship::Verdict verdict = Championship::Judge();

    GameObject* burger = BurgerHolder(verdict.place);
    // Copies every row, the empty ones too, so that whatever the board's holder showed before is
    // overwritten.
    for (int i = 0; i < kBurgerRows; ++i) SetSprite(ChildOf(burger, i), SpriteOf(ChildOf(DeliveryHolder.get(), i)));
    GameObject* sides = SideFoodHolder(verdict.place);
    for (int i = 0; i < kSideFoodCount; ++i)
        SetSprite(ChildOf(sides, i), SpriteOf(ChildOf(DeliverySideFoodHolder.get(), i)));

    Wallet::Change(verdict.prize, "championship prize");
    for (int n = 0; n < Championship::kPlaces; ++n)
        SetLabel(PopUp(std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/" +
                       Championship::PlaceHolder(n) + "/Name" + std::to_string(n + 1)),
                 verdict.names[size_t(n)]);

    for (const Championship::Rival& rival : verdict.rivals) {
        GameObject* holder = BurgerHolder(rival.place);
        static const Sprite none;
        for (size_t i = 0; i < rival.burger.size(); ++i) {
            // Rival burgers list picture entries from 0. An entry beyond the loaded pictures shows
            // as an empty layer.
            const size_t entry = size_t(rival.burger[i]);
            SetSprite(ChildOf(holder, int(i)), entry < IngredientsSprites.size() ? IngredientsSprites[entry] : none);
        }
        GameObject* dishes = SideFoodHolder(rival.place);
        // Rivals carry only a count of side dishes, so 2 fills slots 0 and 1; the count is also
        // held to the pictures loaded.
        for (int i = 0; i < rival.sideDishes && i < int(SideFoodSprites.size()); ++i)
            SetSprite(ChildOf(dishes, i), SideFoodSprites[size_t(i)]);
    }

    Championship::StoreRest();
    ShowJudges(verdict);
    Progress::ChampionshipJudged(verdict.place);
}

// Scores the player and both rivals by the same Judges::Judge, lets Standings fit the totals to
// the places already given, and writes the board and the judges' lines. It needs the history list
// and startedAt as they were at submission.
void LevelGenerator::ShowJudges(const Championship::Verdict& verdict) {
    std::vector<int> items;
    // Keeps ingredient ids in the order they were placed and leaves out marked side dishes, which
    // go to the judges as a count instead.
    for (int v : championship.championshipallMealsOrder)
        if (v >= 1 && v <= kIngredientCount) items.push_back(v);
    // Building time runs from the championship's start to this call, in the engine's clock.
    const float seconds = float(Engine::Current().time() - championship.startedAt);
    const Judges::Verdict mine = Judges::Judge(items, championship.championshipSideOrderIndex, seconds);
    std::array<int, 2> rivals{};
    for (size_t r = 0; r < rivals.size(); ++r) {
        std::vector<int> ids;
        // Rivals' burgers are picture entries; the ids are one more.
        for (int entry : verdict.rivals[r].burger) ids.push_back(entry + 1);
        rivals[r] = Judges::Judge(ids, verdict.rivals[r].sideDishes, kRivalSeconds).total;
    }
    // The result is indexed by place, not by chef: entry 0 is the score shown for first place.
    const std::array<int, 3> standing = Judges::Standings(mine.total, verdict.place, rivals);
    championship.championshipScores.assign(standing.begin(), standing.end());

    const std::string board = std::string(kChampionshipMenu) + "/AnimationHolder/ChampionshipLeaderBoard/";
    for (int n = 0; n < Championship::kPlaces; ++n)
        SetLabel(PopUp(board + Championship::PlaceHolder(n) + "/Score" + std::to_string(n + 1)),
                 Languages::Fill(N_("{} 分"), {std::to_string(standing[size_t(n)])}));
    const std::string panel = std::string(kWaitingPanel) + "/";
    for (int j = 0; j < Judges::kJudges; ++j) {
        const Judges::Score& s = mine.scores[size_t(j)];
        SetLabel(PopUp(panel + "Judges/JudgeScore" + std::to_string(j + 1)), std::to_string(s.score));
        SetLabel(
            PopUp(panel + "JudgeLine" + std::to_string(j + 1)),
            Languages::Fill(N_("{} · {} {}/{}：{}"),
                            {s.judge, s.aspect, std::to_string(s.score), std::to_string(Judges::kMaxScore), s.reason}));
    }
    // The highest possible total is the number of judges times the top score of one judge.
    SetLabel(PopUp(panel + "JudgesTotal"),
             Languages::Fill(N_("总分 {}/{}"),
                             {std::to_string(mine.total), std::to_string(Judges::kJudges * Judges::kMaxScore)}));
    Debug("Championship: the judges give " + std::to_string(mine.scores[0].score) + ", " +
          std::to_string(mine.scores[1].score) + ", " + std::to_string(mine.scores[2].score));
}
