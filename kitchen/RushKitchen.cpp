/*
 * Puts a RushShift on screen: the shift holds the rules and state, and this component passes taps
 * to it, plays its events and redraws the scene from it. SetUp finds the views and builds the
 * shift, Begin lets its clock run, and Update ticks it. Both Update and Answer play events before
 * refreshing, because the events set the times and looks that the drawing reads. Finish stops the
 * run and records the outcome, and ShowResult fills the result pop-up from the same shift.
 */
#include "kitchen/RushKitchen.hpp"

#include <algorithm>
#include <cmath>

#include "characters/CharacterChanger.hpp"
#include "clocks/ClockFill.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SoundManager.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/RushProgress.hpp"
#include "state/RushUpgrades.hpp"
#include "state/ShiftState.hpp"
#include "state/Wallet.hpp"

namespace {
using Verdict = RushShift::Verdict;
using Slot = RushShift::Slot;
using EventType = RushShift::Event::Type;

constexpr const char* kClockLabel = "LevelTimer/TimeText";
constexpr const char* kClockFill = "LevelTimer";
constexpr const char* kGoalLabel = "MainGoalText";
// A customer's departure plays this long before the stool shows empty.
constexpr float kDepartSeconds = 1.35f;
constexpr Color kCooking{1, 0.62f, 0.62f, 1};
constexpr Color kBurnt{0.22f, 0.18f, 0.16f, 1};
constexpr Color kHurried{0.9f, 0.2f, 0.15f, 1};
constexpr Color kEasygoing{0.2f, 0.7f, 0.3f, 1};
constexpr Color kPatienceGreen{0.01961f, 0.97255f, 0.4549f, 1};

// Finds a child and returns its component. A missing child is logged, but a null root is passed
// over silently, so one missing parent gives one message instead of one for each part below it.
// Callers must expect null.
template <class T> T* Part(GameObject* root, const char* path) {
    GameObject* o = root ? root->TryFind(path) : nullptr;
    if (!o && root) Debug("RushKitchen: " + root->Path() + " has no " + path);
    return o ? o->GetComponent<T>() : nullptr;
}

GameObject* Child(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->TryFind(path) : nullptr;
    if (!o && root) Debug("RushKitchen: " + root->Path() + " has no " + path);
    return o;
}

// Refresh runs on every update, so this and the two setters below write only when the value
// differs and leave unchanged objects alone.
void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void SetText(Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

void SetPicture(Image* i, const Sprite& s) {
    if (i && !(i->sprite == s)) i->sprite = s;
}

// Rounds up and stops at zero: 2.1 gives "3s", and "0s" appears only once no time is left.
std::string SecondsText(float s) { return std::to_string(int(std::ceil(std::max(0.0f, s)))) + "s"; }

// A label of the kitchen with its figures filled in (translated where it is drawn).
std::string Filled(const char* text, std::vector<std::string> figures) { return Languages::Fill(text, figures); }

const char* KindName(RushShift::Kind k) {
    switch (k) {
        case RushShift::Kind::Hurried: return "hurried";
        case RushShift::Kind::Easygoing: return "easygoing";
        default: return "regular";
    }
}
}  // namespace

RushKitchen* RushKitchen::InScene() {
    GameObject* o = Engine::Current().FindObject("RushKitchen");
    return o ? o->GetComponent<RushKitchen>() : nullptr;
}

// Ids count from 1 and the list from 0, so id 3 reads entry 2. Id 0 or one past the list gives the
// empty picture, which the refresh methods use to blank a row. It is static because a reference to
// it is returned.
const Sprite& RushKitchen::IngredientPicture(int id) const {
    static const Sprite none{"ui/empty"};
    return id >= 1 && id <= int(ingredients_.size()) ? ingredients_[size_t(id - 1)] : none;
}

const Sprite& RushKitchen::SidePicture(int id) const {
    static const Sprite none{"ui/empty"};
    return id >= 1 && id <= int(sides_.size()) ? sides_[size_t(id - 1)] : none;
}

// Looks up the scene objects by path once per SetUp, so the refresh methods need not search for
// them. A path that isn't found leaves a null in the view, and the code that draws it checks for
// that.
void RushKitchen::FindViews() {
    GameObject* self = gameObject();
    for (int i = 0; i < kStools; ++i) {
        StoolView& v = stools_[size_t(i)];
        v.root = Child(self, "Counters/Counter" + std::to_string(i));
        v.select = Child(v.root, "Select");
        v.glow = Child(v.root, "SelectedGlow");
        v.arrow = Child(v.root, "SelectedArrow");
        v.figure = Child(v.root, "CustomerPlace/CharacterHolder");
        v.look = v.figure ? v.figure->GetComponent<CharacterChanger>() : nullptr;
        v.face = Part<Animator>(v.figure, "AnimationHolder");
        v.patience = Child(v.root, "Patience");
        v.patienceFill = Part<Image>(v.patience, "PatienceFill");
        v.kind = Child(v.root, "Kind");
        v.kindBadge = v.kind ? v.kind->GetComponent<Image>() : nullptr;
        v.kindText = Part<Text>(v.kind, "KindText");
        v.bubble = Child(v.root, "Bubble");
        v.bubbleImage = v.bubble ? v.bubble->GetComponent<Image>() : nullptr;
        v.plate = Child(v.root, "Plate");
        for (int r = 0; r < kBurgerRows; ++r) {
            // Scene names count from 1 and the arrays from 0, so Item1 is row 0, the bottom of the
            // burger.
            v.orderRows[size_t(r)] = Part<Image>(v.bubble, ("Burger/Item" + std::to_string(r + 1)).c_str());
            v.plateRows[size_t(r)] = Part<Image>(v.plate, ("Stack/Item" + std::to_string(r + 1)).c_str());
        }
        for (int s = 0; s < kSideRows; ++s) {
            v.orderSides[size_t(s)] = Part<Image>(v.bubble, ("Sides/Side" + std::to_string(s + 1)).c_str());
            v.plateSides[size_t(s)] = Part<Image>(v.plate, ("PlateSide" + std::to_string(s + 1)).c_str());
        }
        v.tip = Child(v.root, "Tip");
        v.tipValue = Part<Text>(v.tip, "TipValue");
        v.closed = Child(v.root, "Closed");
    }
    grillHolder_ = Child(self, "Grill");
    trayHolder_ = Child(self, "Tray");
    // Grill slots and tray places share this view. The bar is looked up with TryFind, so a root
    // without one is not logged, and the label is the child State where there is one, otherwise
    // Seconds.
    auto slot = [](GameObject* root) {
        SlotView v;
        v.root = root;
        v.patty = Child(root, "Patty");
        v.pattyImage = v.patty ? v.patty->GetComponent<Image>() : nullptr;
        v.bar = root ? root->TryFind("Bar") : nullptr;
        v.barImage = v.bar ? v.bar->GetComponent<Image>() : nullptr;
        v.label = Part<Text>(root, root && root->TryFind("State") ? "State" : "Seconds");
        return v;
    };
    for (int s = 0; s < kGrillSlots; ++s) grill_[size_t(s)] = slot(Child(grillHolder_, "Slot" + std::to_string(s)));
    for (int p = 0; p < kTrayPlaces; ++p) tray_[size_t(p)] = slot(Child(trayHolder_, "Place" + std::to_string(p)));
    GameObject* queue = Child(self, "Queue");
    combo_ = Part<Text>(queue, "Combo");
    queueText_ = Part<Text>(queue, "QueueText");
    for (int q = 0; q < kQueuePlaces; ++q) {
        WaitingView& w = waiting_[size_t(q)];
        w.root = Child(queue, "Waiting" + std::to_string(q));
        w.head = w.root ? w.root->GetComponent<Image>() : nullptr;
        w.bar = Part<Image>(w.root, "WaitBar");
    }
}

// Builds a new shift and lays out the kitchen for it. The order matters: the views must be found
// before their plates and looks are read, and the shift must exist before Stools, the grill and
// the tray are asked about. It can be called again to replace the shift, as TakeEasierShift does.
void RushKitchen::SetUp(int level, bool easier) {
    if (!(level >= 1)) level = 1;
    SetActive(gameObject(), true);
    FindViews();
    if (auto* kitchen = LevelGenerator::InScene()) {
        ingredients_ = kitchen->IngredientsSprites;
        sides_ = kitchen->SideFoodSprites;
        // The stools' plates are the world's own.
        if (auto* plate = Get<Image>(Engine::Current().FindObject("TrayHolder/Plate")))
            for (auto& v : stools_)
                if (auto* mine = v.plate ? v.plate->GetComponent<Image>() : nullptr) mine->sprite = plate->sprite;
    }
    // The longest character list among the stools becomes the exclusive upper bound for the looks
    // that LookFor draws.
    for (auto& v : stools_)
        if (v.look) looks_ = std::max(looks_, int(v.look->ListOfCharacters.size()));

    RushShift::Setup setup;
    setup.level = level;
    setup.easier = easier;
    setup.equipment = RushUpgrades::Equipment();
    setup.seed = uint64_t(Random::Range(1, 1 << 30));
    shift_ = std::make_unique<RushShift>(RushTable::Get(), setup);
    // The new shift stands still until Begin, so its kitchen can be shown before the clock runs.
    running_ = finished_ = false;
    // These looks run parallel to the shift's queue, so those of an earlier shift must not carry
    // over.
    queueLooks_.clear();
    // Two stools stand apart in the middle; three fill the counter.
    const bool three = Stools() == kStools;
    // With two stools the third is hidden, so its 0 here has no visible effect.
    const float xs2[kStools] = {-330, 330, 0};
    const float xs3[kStools] = {-610, 0, 610};
    for (int i = 0; i < kStools; ++i)
        if (GameObject* root = stools_[size_t(i)].root) {
            root->rect.anchoredPosition.x = three ? xs3[i] : xs2[i];
            Show(root, three || i < 2);
        }
    Show(grillHolder_, shift_->hasGrill());
    Show(trayHolder_, shift_->hasTray());
    // The ingredient and side-dish buttons the level's orders use.
    GlobalVariables::numberOfUnlockedIngredients = std::clamp(shift_->rules().ingredients, 4, KitchenIds::Ingredients);
    // A level with any side dishes unlocks all of them, and one without unlocks none; there is no
    // partial set.
    GlobalVariables::numberOfUnlockedSideFoods = shift_->rules().mostSides > 0 ? KitchenIds::SideDishes : 0;
    // Plays whatever the new shift has already reported, then draws it, so the kitchen is up to
    // date before the first Update.
    PlayEvents();
    Refresh();
}

void RushKitchen::Begin() {
    if (!shift_) {
        Debug("RushKitchen: no shift set up to begin");
        return;
    }
    running_ = true;
}

// Only the tick depends on the shift running and counting. Events and drawing go on regardless, so
// the result of a tap or the end of a departure still shows while the shift's clock stands.
void RushKitchen::Update() {
    if (!shift_) return;
    if (running_ && !finished_ && ShiftState::Current().Counting()) shift_->Tick(Time::deltaTime());
    PlayEvents();
    Refresh();
}

// Each tap ends here with the shift's verdict. The tap has been judged by the time this runs, so
// the events it raised are played and drawn at once instead of at the next Update. Verdicts
// without a case make no sound of their own; a served meal, for one, is heard through its Served
// event.
void RushKitchen::Answer(Verdict verdict) {
    switch (verdict) {
        case Verdict::Wrong: SoundManager::Do(&SoundManager::Play_WrongIngredient); break;
        case Verdict::Placed:
        case Verdict::Cooking:
        case Verdict::Kept: SoundManager::Do(&SoundManager::Play_Ingredient); break;
        case Verdict::Refused: SoundManager::Do(&SoundManager::Play_LockedItem); break;
        default: break;
    }
    PlayEvents();
    Refresh();
}

namespace {
// The shift's own flag is checked as well as running_, because the shift can be over before its
// Finished event has been played and Finish has lowered running_.
bool Tappable(const RushShift* s, bool running) { return s && running && !s->finished(); }
}  // namespace

void RushKitchen::Select(int counter) {
    if (!Tappable(shift_.get(), running_)) return;
    Answer(shift_->Select(counter));
}

void RushKitchen::TapIngredient(int id) {
    if (!Tappable(shift_.get(), running_)) return;
    // The patty button puts a patty on the grill once the grill is on.
    if (id == RushShift::kPatty && shift_->hasGrill()) Answer(shift_->TapPatty());
    else Answer(shift_->TapIngredient(id));
}

void RushKitchen::TapSide(int id) {
    if (!Tappable(shift_.get(), running_)) return;
    Answer(shift_->TapSide(id));
}

void RushKitchen::TapGrillSlot(int slot) {
    if (!Tappable(shift_.get(), running_)) return;
    Answer(shift_->TapGrillSlot(slot));
}

void RushKitchen::TapTrayPlace(int place) {
    if (!Tappable(shift_.get(), running_)) return;
    Answer(shift_->TapTrayPlace(place));
}

void RushKitchen::CollectTip(int counter) {
    if (!Tappable(shift_.get(), running_)) return;
    Answer(shift_->CollectTip(counter));
}

// Before a shift is set up this counts two stools. The third opens from the level named in the
// rush table, and both the layout and Report go by this number.
int RushKitchen::Stools() const {
    return shift_ && shift_->rules().level >= shift_->table().thirdStoolFrom ? kStools : kStools - 1;
}

// Picks a look for the stool given, or for a customer in the queue when counter is -1, which
// compares against every seated stool. The stool's own previous look is not compared, as its
// wearer is being replaced.
int RushKitchen::LookFor(int counter) {
    if (looks_ <= 0) return 0;
    // Customers side by side never wear the same look.
    for (int tries = 0; tries < 8; ++tries) {
        const int look = Random::Range(0, looks_);
        bool worn = false;
        for (int i = 0; i < kStools; ++i)
            if (i != counter && stools_[size_t(i)].seated && stools_[size_t(i)].lookWorn == look) worn = true;
        for (int waiting : queueLooks_) worn = worn || waiting == look;
        if (!worn) return look;
    }
    // After eight worn looks in a row a random one is taken even if somebody wears it, so a cast
    // smaller than the crowd cannot keep the search going.
    return Random::Range(0, looks_);
}

// Takes the events gathered since the last call and turns them into sounds, animations, wallet
// changes and view state. The shift decides what happened; nothing is judged here.
void RushKitchen::PlayEvents() {
    if (!shift_) return;
    const float now = float(Time::time());
    for (const RushShift::Event& e : shift_->TakeEvents()) {
        // A counter outside the stools means that the event has no stool, such as a customer at
        // the door, so v is null and each case checks it.
        StoolView* v = e.counter >= 0 && e.counter < kStools ? &stools_[size_t(e.counter)] : nullptr;
        switch (e.type) {
            case EventType::Queued: queueLooks_.push_back(LookFor(-1)); break;
            case EventType::Arrived:
            case EventType::SteppedUp:
                if (v) {
                    v->lookWorn = LookFor(e.counter);
                    // Someone from the queue keeps the look their head had there, so the front
                    // entry is taken and removed. The look drawn just above stands only for a
                    // direct arrival or when no queued look is left.
                    if (e.type == EventType::SteppedUp && !queueLooks_.empty()) {
                        v->lookWorn = queueLooks_.front();
                        queueLooks_.erase(queueLooks_.begin());
                    }
                    if (v->look) v->look->ChangeCharacter(v->lookWorn);
                    Show(v->figure, true);
                    if (v->face) v->face->Play("CharacterIArriving");
                    // Remembers the animation last asked for, so RefreshStool can tell when the
                    // mood calls for another one.
                    v->face_ = "CharacterIArriving";
                    v->seated = true;
                }
                break;
            case EventType::Served:
                SoundManager::Do(&SoundManager::Play_CustomerHappyDeparting);
                if (v && v->face) v->face->Play("CharacterHappyDeparting");
                // The time starts the departure window: someone leaving at 10.0 stays drawn until
                // 11.35, though the shift already counts the stool as empty. Clearing seated frees
                // the look for the next customer at once.
                if (v) v->leftAt = now, v->seated = false;
                Wallet::Change(e.coins, "rush meal", {"CoinsText"});
                SoundManager::Do(&SoundManager::Play_Coins);
                break;
            case EventType::Walkout:
                // One waiting at the door gave up: the longest waiting, as a rule.
                if (!v && !queueLooks_.empty()) queueLooks_.erase(queueLooks_.begin());
                SoundManager::Do(&SoundManager::Play_CustomerMadDeparting);
                if (v && v->face) v->face->Play("CharacterMadDeparting");
                if (v) v->leftAt = now, v->seated = false;
                break;
            case EventType::WrongTap:
                // Only the time is kept; RefreshStool tints the bubble until wrongSeconds have
                // passed.
                if (v) v->wrongAt = now;
                break;
            // The sign is turned here, so an event carrying 2 coins takes 2 from the wallet.
            case EventType::Binned: Wallet::Change(-e.coins, "rush burnt patty", {"CoinsText"}); break;
            case EventType::TipCollected:
                SoundManager::Do(&SoundManager::Play_TipsCollect);
                Wallet::Change(e.coins, "rush tip", {"CoinsText"});
                break;
            case EventType::Finished: Finish(); break;
            default: break;
        }
    }
}

// Runs once per shift: a second call returns at once, so the outcome is recorded a single time.
// Play is stopped and the kitchen buttons are disabled before the scene is told that time is up.
void RushKitchen::Finish() {
    if (finished_) return;
    finished_ = true;
    running_ = false;
    ShiftState::Current().gameActive = false;
    LevelTimer::DisableKitchenButtons();
    const RushShift::Result& r = shift_->result();
    RushProgress::Record(shift_->Outcome());
    Debug("RushKitchen: level " + std::to_string(r.level) + " over, " + std::to_string(r.score) + " coins, " +
          std::to_string(r.stars) + " stars");
    if (auto* shift = ShiftEvents::InScene()) shift->TimeUp();
}

// Fills the pop-up from the shift's result, so it needs the shift still in place and is meant for
// after Finish.
void RushKitchen::ShowResult() {
    if (!shift_) return;
    const RushShift::Result& r = shift_->result();
    auto& e = Engine::Current();
    GameObject* menu = e.FindObject("Canvas/PopUps/RushResultMenu");
    if (!menu) {
        Debug("RushKitchen: no result pop-up");
        return;
    }
    SetLabel(FindIn(menu, "AnimationHolder/HeaderHolder/RushResultTitle"),
             Filled(N_("急速 第{}关"), {std::to_string(r.level)}));
    // The bins are paid out of the meals, tips and combos: shown taken off, so the lines add up to the total.
    const std::pair<const char*, int> lines[] = {{"RushMeals", r.meals},       {"RushTips", r.tips},
                                                 {"RushCombos", r.combos},     {"RushBinned", -r.binned},
                                                 {"RushWalkouts", r.walkouts}, {"RushBestCombo", r.bestCombo},
                                                 {"RushTotal", r.score}};
    // Walkouts and the best combo are plain counts that stand among the coin lines and are not
    // part of the total.
    for (auto [name, value] : lines)
        SetLabel(FindIn(menu, std::string("AnimationHolder/Lines/") + name), std::to_string(value));
    // Stars are switched both ways, so an earlier result leaves none lit: with 2 stars, Star1 and
    // Star2 show and Star3 is hidden.
    for (int s = 1; s <= 3; ++s)
        SetActive(FindIn(menu, "AnimationHolder/StarsHolder/Star" + std::to_string(s)), r.stars >= s);
    // The next level opens with a star.
    SetActive(FindIn(menu, "AnimationHolder/ButtonsHolder/ButtonNext"),
              r.stars >= 1 && r.level < GlobalVariables::kRushLevels);
    // One star is the line between winning and losing here, the same one that offers the next
    // level.
    SoundManager::Do(r.stars >= 1 ? &SoundManager::Play_Win : &SoundManager::Play_Lose);
    if (auto* menus = MenuManager::OnCanvas()) menus->ShowPopUpMenu(menu);
}

// Redraws everything from the shift's current state instead of tracking changes, so calling it
// twice in a row does no harm. It keeps no record of what a tap or event altered.
void RushKitchen::Refresh() {
    if (!shift_) return;
    for (int i = 0; i < kStools; ++i) RefreshStool(i);
    RefreshGrill();
    RefreshTray();
    RefreshQueue();
    RefreshHeader();
}

void RushKitchen::RefreshStool(int i) {
    StoolView& v = stools_[size_t(i)];
    // The shift may have fewer counters than the scene has stools, so a stool without a counter is
    // left as it is.
    if (!v.root || i >= int(shift_->counters().size())) return;
    const RushShift::Counter& c = shift_->counters()[size_t(i)];
    const bool selected = shift_->selected() == i && c.seated;
    const float now = float(Time::time());
    // The shift empties the seat as soon as the customer leaves; this keeps the figure on screen
    // while the departure animation plays.
    const bool departing = !c.seated && now - v.leftAt < kDepartSeconds;

    Show(v.glow, selected);
    Show(v.arrow, selected);
    Show(v.figure, c.seated || departing);
    Show(v.patience, c.seated);
    Show(v.bubble, c.seated);
    Show(v.tip, c.tipWaiting);
    // The sign waits until the stool is quite done with: closed to newcomers, nobody seated or
    // still leaving, and no tip left to collect.
    Show(v.closed, !c.open && !c.seated && !c.tipWaiting && !departing);
    if (c.tipWaiting) SetText(v.tipValue, "+" + std::to_string(c.TipNow(shift_->table())));
    // The wrong-tap tint comes before the selection tint, because the stool tapped wrongly may be
    // the selected one and its warning would otherwise not show.
    if (v.bubbleImage)
        v.bubbleImage->color = now - v.wrongAt < wrongSeconds ? wrongBubble
            : selected                                        ? selectedBubble
                                                              : Color::White();

    const RushShift::Customer& customer = c.customer;
    Show(v.kind, c.seated && customer.kind != RushShift::Kind::Regular);
    if (c.seated && customer.kind != RushShift::Kind::Regular) {
        const bool hurried = customer.kind == RushShift::Kind::Hurried;
        if (v.kindBadge) v.kindBadge->color = hurried ? kHurried : kEasygoing;
        SetText(v.kindText, hurried ? N_("急") : N_("闲"));
    }

    // The order: built layers stay in the bubble, faded, so the next one due stands out.
    for (int r = 0; r < kBurgerRows; ++r) {
        // Every row is visited, also those past the end of this order, so that layers left from a
        // longer burger are blanked.
        const bool has = c.seated && r < int(customer.burger.size());
        const Sprite& pic = has ? IngredientPicture(customer.burger[size_t(r)]) : IngredientPicture(0);
        SetPicture(v.orderRows[size_t(r)], pic);
        // Rows below burgerBuilt are done. With 2 of 4 built, rows 0 and 1 are faded in the bubble
        // and shown on the plate, while rows 2 and 3 stay white and off the plate.
        if (Image* row = v.orderRows[size_t(r)]) row->color = r < customer.burgerBuilt ? builtLayer : Color::White();
        const bool onPlate = c.seated && r < customer.burgerBuilt;
        SetPicture(v.plateRows[size_t(r)], onPlate ? pic : IngredientPicture(0));
    }
    for (int s = 0; s < kSideRows; ++s) {
        const bool has = c.seated && s < int(customer.sides.size());
        const int id = has ? customer.sides[size_t(s)] : 0;
        // Served sides are matched by id, not by position, so they can be handed over in any order
        // and still fade in the right row.
        const bool served = has &&
            std::find(customer.sidesServed.begin(), customer.sidesServed.end(), id) != customer.sidesServed.end();
        SetPicture(v.orderSides[size_t(s)], SidePicture(id));
        if (Image* side = v.orderSides[size_t(s)]) side->color = served ? builtLayer : Color::White();
        SetPicture(v.plateSides[size_t(s)], served ? SidePicture(id) : SidePicture(0));
    }

    if (c.seated) {
        const float fill = customer.patience.Fill();
        if (v.patienceFill) {
            v.patienceFill->SetFillAmount(fill);
            v.patienceFill->color = ClockFillColour(fill, kPatienceGreen);
        }
        // The face follows the patience left, once the arrival has played.
        const char* face = fill < 0.33f ? "CharacterMad" : fill < 0.66f ? "CharacterNervous" : "CharacterIdle";
        // The bounds are strict: a fill of 0.66 is still idle, 0.5 is nervous and 0.2 is mad. An
        // animation is started only when the mood changes, since starting it on each refresh would
        // hold it at its beginning, and the arrival is left to play out.
        if (v.face && v.face_ != face && v.face->currentState() != "CharacterIArriving") {
            v.face->Play(face);
            v.face_ = face;
        }
    }
}

void RushKitchen::RefreshGrill() {
    if (!shift_->hasGrill()) return;
    const auto& slots = shift_->grill();
    const float cook = shift_->table().cookSeconds, good = shift_->goodSeconds();
    const Sprite& patty = IngredientPicture(RushShift::kPatty);
    for (int s = 0; s < kGrillSlots; ++s) {
        SlotView& v = grill_[size_t(s)];
        // Slots the shift does not have are hidden, and the rest of the loop is skipped so their
        // index is never read.
        Show(v.root, s < int(slots.size()));
        if (s >= int(slots.size())) continue;
        const RushShift::GrillSlot& g = slots[size_t(s)];
        Show(v.patty, g.state != Slot::Empty);
        Show(v.bar, g.state == Slot::Cooking || g.state == Slot::Done);
        SetPicture(v.pattyImage, patty);
        if (v.pattyImage)
            v.pattyImage->color = g.state == Slot::Cooking ? kCooking
                : g.state == Slot::Burnt                   ? kBurnt
                                                           : Color::White();
        switch (g.state) {
            case Slot::Empty: SetText(v.label, N_("空")); break;
            case Slot::Cooking:
                // The label counts down while the bar fills up: with 8 seconds to cook and 3.2
                // gone, it reads "5s" and the bar stands at 0.4.
                SetText(v.label, Filled(N_("烤 {}"), {SecondsText(cook - g.seconds)}));
                if (v.barImage) {
                    // A cooking time of zero shows a full bar instead of dividing by it.
                    v.barImage->SetFillAmount(cook > 0 ? std::clamp(g.seconds / cook, 0.0f, 1.0f) : 1);
                    v.barImage->color = kCooking;
                }
                break;
            case Slot::Done:
                SetText(v.label, Filled(N_("好 {}"), {SecondsText(good - g.seconds)}));
                if (v.barImage) {
                    // Once the patty is done, the bar runs the other way and shows the time left
                    // before it burns. With 10 good seconds and 4 gone it stands at 0.6 and the
                    // label says "6s".
                    const float left = good > 0 ? std::clamp(1 - g.seconds / good, 0.0f, 1.0f) : 0;
                    v.barImage->SetFillAmount(left);
                    v.barImage->color = ClockFillColour(left, kPatienceGreen);
                }
                break;
            case Slot::Burnt: SetText(v.label, N_("焦了")); break;
        }
    }
}

// The tray list holds one number of seconds per kept patty, filled from place 0 without gaps, so
// its size alone tells which places are taken. Places beyond trayPlaces are hidden.
void RushKitchen::RefreshTray() {
    if (!shift_->hasTray()) return;
    const auto& kept = shift_->tray();
    const Sprite& patty = IngredientPicture(RushShift::kPatty);
    for (int p = 0; p < kTrayPlaces; ++p) {
        SlotView& v = tray_[size_t(p)];
        Show(v.root, p < shift_->trayPlaces());
        const bool has = p < int(kept.size());
        Show(v.patty, has);
        SetPicture(v.pattyImage, patty);
        SetText(v.label, has ? SecondsText(kept[size_t(p)]) : "");
    }
}

// Draws the customers at the door, with queueLooks_ read at the same index as the shift's queue.
// That pairing holds because PlayEvents adds a look at the back for each Queued event and takes
// from the front.
void RushKitchen::RefreshQueue() {
    const auto& queue = shift_->queue();
    for (int q = 0; q < kQueuePlaces; ++q) {
        WaitingView& w = waiting_[size_t(q)];
        const bool has = q < int(queue.size());
        Show(w.root, has);
        // Their head, in the look they will wear at a stool.
        if (has && q < int(queueLooks_.size()) && stools_[0].look) {
            // The heads come from the first stool's character list. The look is checked against it
            // because looks_ is the longest list of all stools and this one may be shorter.
            const auto& looks = stools_[0].look->ListOfCharacters;
            const int look = queueLooks_[size_t(q)];
            if (look >= 0 && look < int(looks.size())) SetPicture(w.head, looks[size_t(look)].head);
        }
        if (has && w.bar) {
            const float fill = queue[size_t(q)].patience.Fill();
            w.bar->SetFillAmount(fill);
            w.bar->color = ClockFillColour(fill, kPatienceGreen);
        }
    }
    SetText(queueText_,
            Filled(N_("门口 {}/{}"), {std::to_string(queue.size()), std::to_string(shift_->table().queuePlaces)}));
    // Without a combo the label is emptied rather than showing a zero.
    const int combo = shift_->combo();
    SetText(combo_,
            combo > 0 ? Filled(N_("连击 ×{}  +{}"), {std::to_string(combo), std::to_string(shift_->comboBonus())})
                      : "");
}

void RushKitchen::RefreshHeader() {
    const Countdown& clock = shift_->clock();
    // Rounding up keeps the last second on the clock: with 0.2 left it still counts 1, and "00:00"
    // shows only when the time is gone.
    const int t = int(std::ceil(std::max(0.0f, clock.left)));
    auto& e = Engine::Current();
    SetText(Get<Text>(e.FindObject(kClockLabel)), t >= 1 ? LevelTimer::FormatClock(t) : "00:00");
    if (auto* fill = Get<Image>(e.FindObject(kClockFill))) {
        fill->SetFillAmount(clock.Fill());
        fill->color = ClockFillColour(clock.Fill(), kPatienceGreen);
    }
    // Shows the score against goal(1), so 35 coins towards 60 read "35/60".
    SetText(Get<Text>(e.FindObject(kGoalLabel)),
            std::to_string(shift_->score()) + "/" + std::to_string(shift_->goal(1)));
}

// Describes the shift as plain data, with the scene paths of the things to tap, and gives nothing
// before SetUp. It reads the shift itself rather than the pictures, so it does not depend on a
// refresh.
std::optional<ShiftReport> RushKitchen::Report() const {
    if (!shift_) return std::nullopt;
    ShiftReport r;
    r.mode = GameMode::Rush;
    r.level = shift_->level();
    r.timeLeft = std::max(0.0f, shift_->clock().left);
    r.score = shift_->score();
    r.combo = shift_->combo();
    r.selected = shift_->selected();
    r.queue = int(shift_->queue().size());
    // Stops at the stools in use, so a counter whose stool is hidden is not reported.
    for (int i = 0; i < int(shift_->counters().size()) && i < Stools(); ++i) {
        const RushShift::Counter& c = shift_->counters()[size_t(i)];
        ShiftReport::Counter o;
        o.customer = c.seated;
        o.kind = c.seated ? KindName(c.customer.kind) : "none";
        if (c.seated) {
            o.order = c.customer.burger;
            o.sides = c.customer.sides;
            o.built = c.customer.Built();
            o.patience = c.customer.patience.Fill();
        }
        const StoolView& v = stools_[size_t(i)];
        o.path = v.select ? v.select->Path() : "";
        r.counters.push_back(std::move(o));
    }
    // Indexed by the numeric value of the slot state, so the words must keep the order of that
    // enum; a state added there needs a word here.
    static const char* const kStates[] = {"empty", "cooking", "done", "burnt"};
    for (int s = 0; s < int(shift_->grill().size()); ++s) {
        const RushShift::GrillSlot& g = shift_->grill()[size_t(s)];
        ShiftReport::GrillSlot o;
        o.state = kStates[int(g.state)];
        o.seconds = g.seconds;
        // A slot without a view is still reported, with an empty path.
        o.path = s < kGrillSlots && grill_[size_t(s)].root ? grill_[size_t(s)].root->Path() : "";
        r.grill.push_back(std::move(o));
    }
    r.tray = shift_->tray();
    return r;
}

// Binds fields and operations under these strings, which are separate from the C++ names: renaming
// a member leaves the bound name as it is, and changing a string breaks whatever looks it up.
BURGER_COMPONENT(RushKitchen) {
    b.Field("selectedBubble", &RushKitchen::selectedBubble);
    b.Field("builtLayer", &RushKitchen::builtLayer);
    b.Field("wrongBubble", &RushKitchen::wrongBubble);
    b.Field("wrongSeconds", &RushKitchen::wrongSeconds);
    b.Operation("Select", &RushKitchen::Select);
    b.Operation("TapIngredient", &RushKitchen::TapIngredient);
    b.Operation("TapSide", &RushKitchen::TapSide);
    b.Operation("TapGrillSlot", &RushKitchen::TapGrillSlot);
    b.Operation("TapTrayPlace", &RushKitchen::TapTrayPlace);
    b.Operation("CollectTip", &RushKitchen::CollectTip);
    b.Operation("TakeEasierShift", &RushKitchen::TakeEasierShift);
}

// Swaps the shift for an easier one of the same level. It is refused while the shift runs, when
// the shift is already the easier one, or when RushProgress does not offer it for this level.
void RushKitchen::TakeEasierShift() {
    if (!shift_ || running_ || shift_->easier()) return;
    const int level = shift_->level();
    if (!RushProgress::OffersEasier(level)) {
        Debug("RushKitchen: rush level " + std::to_string(level) + " offers no easier shift yet");
        return;
    }
    SetUp(level, true);
    // The goal pop-up is set again after SetUp, so that it is filled with the new shift in place.
    if (auto* kitchen = LevelGenerator::InScene()) kitchen->SetGoalPopUp();
}
