#include "tools/simplayer/SimPlayer.hpp"

#include <functional>
#include <memory>
#include <random>
#include <unordered_set>

#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/TipsCollect.hpp"
#include "state/CharacterParser.hpp"
#include "state/GameModes.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"

namespace sim {

const std::vector<Profile>& Profiles() {
    static const std::vector<Profile> profiles = {
        {"new", 1.5, 1.0, 0.08, 0.5},
        {"average", 0.8, 0.6, 0.04, 0.8},
        {"skilled", 0.4, 0.35, 0.01, 1.0},
    };
    return profiles;
}

const Profile* FindProfile(const std::string& name) {
    for (const auto& p : Profiles())
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

constexpr const char* kTips = "Canvas/MainMenu/AnimationHolder/RestorantHolder/Tips";
// Frames of 1/10 s: every wait that decides a shift (1 s ticks, the 1.5 s
// start, the 0.3 / 0.5 / 0.7 / 1 s delays) falls on a frame, so the clocks
// run exactly as at 60 frames a second, in a sixth of the frames.
constexpr double kFrame = 1.0 / 10;
// Longest a shift may take before the player gives up on it (a broken rule
// that never ends the shift must not hang the tool).
constexpr double kGiveUpSeconds = 600;

Button* ButtonAt(const std::string& path) { return Get<Button>(Engine::Current().FindObject(path)); }

// A tappable control under the pop-ups that starts the shift (or leads to
// the goal pop-up that does).
Button* StartControl(GameObject* o) {
    if (auto* b = o->GetComponent<Button>(); b && b->Tappable())
        for (const auto& bind : b->onClick)
            if (bind.operation == "StartGame" || bind.operation == "CloseUnlockedPopUpAndStartGoalPopUp") return b;
    for (auto& child : o->children())
        if (auto* found = StartControl(child.get())) return found;
    return nullptr;
}

// One tap: pick a button in the list, element of an ordered plan.
struct Tap {
    bool side = false;
    int id = 0;
};

class Player {
public:
    Player(Engine& engine, const Profile& profile, uint64_t seed) : e_(engine), p_(profile), rng_(seed) {
        // The slot buttons stay for the whole shift; found once.
        for (int id = 1; id <= LevelGenerator::kIngredientCount; ++id)
            ingredients_.push_back(ButtonAt("IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"));
        for (int id = 1; id <= LevelGenerator::kSideFoodCount; ++id)
            sides_.push_back(ButtonAt("SideFoodsHolder/SideFood" + std::to_string(id) + "/Button"));
        tips_ = e_.FindObject(kTips);
    }

    // Reads the order bubble: the burger bottom-up, then the side dishes.
    std::vector<Tap> ReadBubble(LevelGenerator& lg) const {
        std::vector<Tap> plan;
        if (GameObject* burger = lg.MainMealOrder.get())
            for (int row = 0; row < burger->childCount(); ++row) {
                auto* image = Get<Image>(burger->GetChild(row));
                if (!image || image->sprite.name.empty() || image->sprite.name == lg.empty.name) break;
                for (size_t k = 0; k < lg.IngredientsSprites.size(); ++k)
                    if (lg.IngredientsSprites[k].name == image->sprite.name) {
                        plan.push_back({false, int(k) + 1});
                        break;
                    }
            }
        if (GameObject* sides = lg.SideFoodOrder.get())
            for (int s = 0; s < sides->childCount(); ++s) {
                auto* image = Get<Image>(sides->GetChild(s));
                if (image && !image->sprite.name.empty() && image->sprite.name != lg.empty.name)
                    plan.push_back({true, s + 1});
            }
        return plan;
    }

    // One look at the kitchen, at most one tap.
    void Step(LevelGenerator& lg, ShiftResult& out) {
        const double now = e_.time();
        Button* firstSlot = IngredientButton(1);
        const bool open = firstSlot && firstSlot->Tappable();
        if (open && !wasOpen_) {
            // A new order: read it, then start tapping.
            plan_ = ReadBubble(lg);
            next_ = 0;
            busyUntil_ = std::max(busyUntil_, now) + Jitter(p_.readSeconds);
        }
        wasOpen_ = open;
        if (now < busyUntil_) return;

        if (open && next_ < plan_.size()) {
            TapOrder(lg, out);
            busyUntil_ = now + Jitter(p_.tapSeconds);
            return;
        }
        // Between orders: collect the tips on the counter the player cares for.
        if (tips_)
            for (auto& tip : tips_->children()) {
                auto* b = tip->GetComponent<Button>();
                if (!b || !b->Tappable() || !tip->GetComponent<TipsCollect>()) continue;
                if (!decided_.insert(tip->id()).second) continue;
                if (Chance(p_.tipHabit)) {
                    e_.RunExternal([b] { b->Press(); });
                    busyUntil_ = now + Jitter(p_.tapSeconds);
                    return;
                }
            }
    }

private:
    void TapOrder(LevelGenerator& lg, ShiftResult& out) {
        const Tap want = plan_[next_];
        Button* button = want.side ? SideButton(want.id) : IngredientButton(want.id);
        if (Chance(p_.wrongRate)) {
            // A slip onto a neighbouring ingredient: the order starts again.
            const int unlocked =
                std::clamp(GlobalVariables::numberOfUnlockedIngredients, 2, LevelGenerator::kIngredientCount);
            int id = std::uniform_int_distribution<int>(1, unlocked - 1)(rng_);
            if (!want.side && id >= want.id) ++id;
            if (Button* wrong = IngredientButton(id); wrong && wrong->Tappable()) {
                e_.RunExternal([wrong] { wrong->Press(); });
                ++out.wrongTaps;
                next_ = 0;
                return;
            }
        }
        const int before = ShiftState::Current().score;
        if (button) e_.RunExternal([button] { button->Press(); });
        ++next_;
        if (next_ == plan_.size() && ShiftState::Current().score > before) ++out.served;
        (void)lg;
    }

    // A person's time for one action, +-20 %. Actions happen on the first
    // frame after it: half a frame is taken off so that the mean stays true.
    double Jitter(double seconds) {
        return seconds * std::uniform_real_distribution<double>(0.8, 1.2)(rng_) - kFrame / 2;
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    Button* IngredientButton(int id) const { return ingredients_[size_t(id - 1)]; }
    Button* SideButton(int id) const { return sides_[size_t(id - 1)]; }

    Engine& e_;
    const Profile& p_;
    std::vector<Button*> ingredients_, sides_;
    GameObject* tips_ = nullptr;
    std::mt19937_64 rng_;
    std::vector<Tap> plan_;
    size_t next_ = 0;
    double busyUntil_ = 0;
    bool wasOpen_ = false;
    std::unordered_set<uint64_t> decided_;
};

}  // namespace

ShiftResult PlayShift(const ShiftSetup& setup, const Profile& profile, uint64_t seed, const std::string& assetsDir) {
    ShiftResult out;
    out.setup = setup;

    // A fresh engine per shift: the shift-wide fields and tables start clean.
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
    EngineOptions options;
    options.seed = seed * 1000003u + uint64_t(setup.world) * 101u + uint64_t(setup.level) * 7u + uint64_t(setup.mode);
    options.assetsDir = assetsDir;
    options.openStore = false;
    options.logToFile = false;
    auto engine = std::make_unique<Engine>(options);
    Store store;
    Store::SetCurrent(&store);
    GlobalVariables::GameplayMode = setup.mode;
    GlobalVariables::currentLevel = setup.level;
    GlobalVariables::numberOfWorldSelected = setup.world;
    GlobalVariables::tutorialPassed = true;
    // The sound manager lives through every load in the game; the kitchen's
    // sounds play on it (silently without a sound device).
    if (!engine->LoadScene("parts/PersistentSound"))
        Log::Line("simplayer: no sound manager: " + engine->lastLoadError());
    if (!engine->LoadScene("GamePlay")) {
        out.error = "the kitchen does not load: " + engine->lastLoadError();
        Store::SetCurrent(nullptr);
        return out;
    }
    LevelGenerator* lg = LevelGenerator::InScene();
    LevelTimer* clock = Get<LevelTimer>(engine->FindObject("LevelTimer"));
    Animator* figure = Get<Animator>(engine->FindObject("CharacterHolder/AnimationHolder"));
    if (!lg || !clock) {
        out.error = "the kitchen has no shift controller or clock";
        Store::SetCurrent(nullptr);
        return out;
    }
    if (setup.mode == GameMode::Career) out.goal = LevelsParser::Level(setup.level - 1).levelGoal;

    Player player(*engine, profile, options.seed ^ 0x9e3779b97f4a7c15ull);
    // The start pop-ups: the player presses start once it can be tapped.
    double startedAt = -1;
    while (engine->time() < 30) {
        engine->Frame(kFrame);
        if (GameObject* popUps = engine->FindObject("Canvas/PopUps"))
            if (Button* start = StartControl(popUps)) {
                const bool starts = std::any_of(start->onClick.begin(), start->onClick.end(),
                                                [](const auto& b) { return b.operation == "StartGame"; });
                engine->RunExternal([start] { start->Press(); });
                if (starts) {
                    startedAt = engine->time();
                    break;
                }
            }
    }
    if (startedAt < 0) {
        out.error = "no start control in level " + std::to_string(setup.level);
        Store::SetCurrent(nullptr);
        return out;
    }

    std::string lastFigureState;
    double runningAt = -1;
    while (!clock->timeUp() && engine->time() - startedAt < kGiveUpSeconds) {
        player.Step(*lg, out);
        engine->Frame(kFrame);
        if (runningAt < 0 && ShiftState::Current().gameActive) runningAt = engine->time();
        if (figure && figure->currentState() != lastFigureState) {
            lastFigureState = figure->currentState();
            if (lastFigureState == "CharacterMadDeparting") ++out.lost;
        }
    }
    out.seconds = runningAt < 0 ? 0 : engine->time() - runningAt;
    // The result screen comes half a second after 00:00.
    for (int i = 0; i < 6; ++i) engine->Frame(kFrame);

    out.score = ShiftState::Current().score;
    out.tipPoints = ShiftState::Current().tipsEarningsFinal;
    out.mealPoints = out.score - out.tipPoints;
    if (setup.mode == GameMode::Career) {
        out.won = ShiftState::Current().winGame;
        out.stars = out.won ? LevelTimer::StarsFor(out.score, out.goal) : 0;
    }
    engine.reset();
    Store::SetCurrent(nullptr);
    return out;
}

}  // namespace sim
