// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "Contrast.hpp"
#include "DrawnGame.hpp"
#include "InSight.hpp"
#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "channel/ClientIdeMessage.hpp"
#include "channel/HostActivity.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "channel/RecordingHost.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/InputFocus.hpp"
#include "engine/Layout.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Text.hpp"
#include "engine/TextUtil.hpp"
#include "engine/Translator.hpp"
#include "engine/backend/Pointer.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "kitchen/RushKitchen.hpp"
#include "menus/DailyRewards.hpp"
#include "menus/GoalBanner.hpp"
#include "state/Achievements.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/DailyOrders.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"
#include "state/Progress.hpp"
#include "state/ShiftState.hpp"

// The game's own screens drawn headless, as the screenshots in docs/ are:
// each is checked for what a player must see on it. BURGER_DOCS_DIR=docs
// keeps the pictures.
namespace {

GameObject* FindLabel(GameObject* o, const std::string& text) {
    if (!o->activeInHierarchy()) return nullptr;
    if (auto* t = o->GetComponent<Text>(); t && t->enabled && t->text == text) return o;
    for (auto& c : o->children())
        if (auto* f = FindLabel(c.get(), text)) return f;
    return nullptr;
}

GameObject* FindNamed(GameObject* o, const std::string& name) {
    if (o->name() == name) return o;
    for (auto& c : o->children())
        if (auto* f = FindNamed(c.get(), name)) return f;
    return nullptr;
}

struct ScreensTest : DrawnGame {
    // BURGER_DOCS_LANG=en draws the kept pictures in English, into docs/en/.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrawnGame::SetUp());
        if (DocsInEnglish()) E().translator().Use(Language::English);
    }
    static bool DocsInEnglish() {
        const char* lang = std::getenv("BURGER_DOCS_LANG");
        return lang && std::string(lang) == "en";
    }
    GameObject* Label(const std::string& text) {
        for (auto& r : E().roots())
            if (auto* f = FindLabel(r.get(), text)) return f;
        return nullptr;
    }
    GameObject* Named(const std::string& name) {
        for (auto& r : E().roots())
            if (auto* f = FindNamed(r.get(), name)) return f;
        return nullptr;
    }
    void Draw() { off->Draw(E()); }

    // Pixels of the label's rectangle that change when its text is taken away:
    // the glyphs themselves.
    int GlyphPixels(GameObject* label) {
        auto* text = label ? label->GetComponent<Text>() : nullptr;
        if (!text) return 0;
        Rect r = ScreenRect(label);
        Draw();
        std::vector<Uint32> with;
        for (int y = std::max(0, int(r.y)); y < std::min(kReferenceHeight, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(kReferenceWidth, int(r.x + r.w)); ++x)
                with.push_back(static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x]);
        std::string kept = text->text;
        text->text.clear();
        Draw();
        text->text = kept;
        int changed = 0;
        size_t i = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(kReferenceHeight, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(kReferenceWidth, int(r.x + r.w)); ++x)
                changed += static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x] != with[i++];
        Draw();
        return changed;
    }
    // The pixels of a screen rectangle once the frame is settled: a picture kept
    // on screen is drawn from a copy made at its size from the second frame on.
    std::vector<Uint32> SettledPixels(Rect area) {
        for (int i = 0; i < 3; ++i) Draw();
        std::vector<Uint32> px;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x)
                px.push_back(static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x]);
        return px;
    }
    static int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    }
    // Every label the screen shows in full (under front, on screen, opaque,
    // outside a scroll area's cut) has its glyphs drawn: a frame drawn in part
    // leaves some without.
    void ExpectEveryLabelDrawn(GameObject* front) {
        ASSERT_NE(front, nullptr);
        std::vector<VisualNode> nodes;
        WalkScene(E(), nodes);
        int checked = 0;
        for (const VisualNode& n : nodes) {
            GameObject* o = n.object;
            auto* text = o->GetComponent<Text>();
            if (!text || !text->enabled || Trim(text->text).empty() || n.alpha < 0.9f || text->color.a < 0.9f) continue;
            bool inFront = false;
            for (GameObject* p = o; p && !inFront; p = p->parent()) inFront = p == front;
            Rect r = ScreenRect(o);
            if (!inFront || n.clipped || r.x < 0 || r.y < 0 || r.x + r.w > kReferenceWidth ||
                r.y + r.h > kReferenceHeight)
                continue;
            ++checked;
            EXPECT_GT(GlyphPixels(o), 20) << o->Path() << " \"" << text->text << "\" is not drawn";
        }
        EXPECT_GT(checked, 0) << "no label shown in " << front->Path();
    }
    int Count(GameObject* o, const std::function<bool(SDL_Color)>& test) {
        return o ? off->Count(ScreenRect(o), test) : 0;
    }
    float Share(GameObject* o, const std::function<bool(SDL_Color)>& test) {
        if (!o) return 0;
        Rect r = ScreenRect(o);
        return Count(o, test) / std::max(1.f, r.w * r.h);
    }
    void Keep(const char* name) {
        const char* dir = std::getenv("BURGER_DOCS_DIR");
        if (!dir || !*dir) return;
        const std::filesystem::path folder = DocsInEnglish() ? std::filesystem::path(dir) / "en" : dir;
        std::filesystem::create_directories(folder);
        IMG_SavePNG(off->surface, (folder / name).string().c_str());
    }
    // A career shift at level 12 of the first world, after the tutorial.
    void StartShift() {
        GlobalVariables::tutorialPassed = true;
        GlobalVariables::currentLevel = 12;
        GlobalVariables::numberOfWorldSelected = 1;
        GlobalVariables::GameplayMode = GameMode::Career;
        ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
        E().Advance(2.5);
        GameObject* goal = Named("PopUpGoal");
        GameObject* start = goal ? FindNamed(goal, "ButtonStart") : nullptr;
        ASSERT_NE(start, nullptr);
        Draw();
        Keep("goal_popup.png");  // the dimmed kitchen, the boosts' levels, the close control
        auto* b = start->GetComponent<Button>();
        ASSERT_TRUE(b && b->Tappable());
        E().RunExternal([&] { b->Press(); });
        E().Advance(4);
    }
    // Every screen a player meets, in turn, each with the panel in front
    // (what the screen is): the consent screen, the menus and their pop-ups,
    // the kitchen and its pop-ups, the championship with a burger built and
    // its leaderboard, the time attack with the longest order, and pop-ups
    // with an advert over them.
    void VisitScreens(const std::function<void(const std::string&, GameObject*)>& visit) {
        auto menus = [&] { return E().FindObject("Canvas")->GetComponent("MenuManager"); };
        auto open = [&](const std::string& path) {
            GameObject* panel = E().FindObject(path);
            E().RunExternal([&] { menus()->Call("ShowPopUpMenu", panel); });
            E().Advance(1.5);
            return panel;
        };
        auto close = [&](GameObject* panel) {
            if (panel) panel->SetActive(false);
        };

        // The consent screen a first launch waits on.
        NPrivacyPolicy::agreedOnCommandLine = false;
        ASSERT_TRUE(E().LoadScene("Launch")) << E().lastLoadError();
        E().Advance(0.5);
        visit("privacy consent", E().FindObject("PrivacyView"));
        NPrivacyPolicy::agreedOnCommandLine = true;

        ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
        E().Advance(2);
        GameObject* popups = E().FindObject("Canvas/PopUps");
        ASSERT_NE(popups, nullptr);
        std::vector<GameObject*> panels;
        for (auto& c : popups->children())
            if (c->GetComponent("Menu") && c->name().rfind("Loading", 0) != 0) panels.push_back(c.get());
        // The daily reward over the home screen, on its first day.
        GameObject* reward = E().FindObject("Canvas/PopUps/DailyReward");
        ASSERT_NE(reward, nullptr);
        if (auto* rewards = reward->GetComponent<DailyRewards>()) E().RunExternal([&] { rewards->SetActiveDay(1); });
        if (auto* show = reward->GetComponent<Animator>()) show->Play("DailyRewardArrival");
        E().Advance(1);
        visit("daily reward", reward);
        close(reward);
        for (GameObject* p : panels) close(p);
        E().Advance(0.1);
        visit("home", E().FindObject("Canvas/Menus/MainMenu"));
        if (GameObject* policy = E().FindObject("PrivacyDetailsView")) {
            policy->SetActive(true);
            if (GameObject* body = E().FindObject("PrivacyDetailsText"))
                if (auto* text = body->GetComponent<Text>())  // the host's text, in the player's language
                    text->text =
                        E().translator().language() == Language::English ? "The privacy policy" : "隐私政策正文";
            E().Advance(0.1);
            visit("privacy policy text", policy);
            close(policy);
        }
        // The world chooser as the main menu's play button brings it in.
        auto openChooser = [&] {
            GameObject* chooser = open("Canvas/Menus/WorldChooserMenu");
            E().RunExternal([&] { menus()->Call("SetArrivingStateOfWorldChooser"); });
            E().Advance(1.5);
            return chooser;
        };
        GameObject* chooser = openChooser();
        visit("Canvas/Menus/WorldChooserMenu", chooser);
        close(chooser);
        GameObject* shop = open("Canvas/Menus/ShopHolder");
        KeepScreen("shop.png");
        visit("Canvas/Menus/ShopHolder", shop);
        close(shop);
        // A locked world's start says the stars it needs.
        GlobalVariables::GameplayMode = 1;
        GlobalVariables::numberOfWorldSelected = 3;
        E().RunExternal([&] { menus()->Call("StartModeOrLevelSelector"); });
        E().Advance(1.5);
        visit("a refused tap: a locked world", E().FindObject("Canvas/PopUps/PopUpMessage"));
        E().RunExternal([&] { menus()->Call("CloseMessage"); });
        E().Advance(1);
        GlobalVariables::GameplayMode = 1;
        GlobalVariables::numberOfWorldSelected = 1;
        E().RunExternal([&] { menus()->Call("StartModeOrLevelSelector"); });
        E().Advance(1.5);
        visit("level selector", E().FindObject("Canvas/Menus/LevelChooserMenu"));
        close(E().FindObject("Canvas/Menus/LevelChooserMenu"));
        close(E().FindObject("Canvas/Menus/WorldChooserMenu"));
        // A daily order done and an achievement earned: their panels offer
        // to collect, and the home screen marks both buttons.
        E().RunExternal([&] {
            const auto orders = DailyOrders::Today();
            if (!orders.empty()) DailyOrders::Count(orders.front().feat, orders.front().target);
            GlobalVariables::currentStars = 40;
            Achievements::Settle();
        });
        E().Advance(1.5);
        visit("home, coins waiting on the daily orders and achievements", E().FindObject("Canvas/Menus/MainMenu"));
        for (GameObject* p : panels) {
            GameObject* shown = open(p->Path());
            visit(p->name(), shown);
            close(shown);
        }

        StartShift();
        E().Advance(1);
        visit("kitchen", E().FindObject("Canvas/MainMenu"));
        // A goal earned mid-shift: its banner over the counter.
        E().RunExternal([] { Progress::Announce(N_("成就达成"), N_("收集 30 颗星"), 200); });
        E().Advance(0.6);
        visit("a goal's banner over the kitchen", E().FindObject("GoalBannerPlace"));
        E().Advance(GoalBanner::kShowSeconds);
        for (const char* popUp : {"Canvas/PopUps/PopUpPause", "Canvas/PopUps/PopUpGoal", "Canvas/PopUps/WinMenu",
                                  "Canvas/PopUps/LoseMenu"}) {
            GameObject* shown = open(popUp);
            visit(popUp, shown);
            close(shown);
        }
        // The unlock pop-up with the longest title and message of the table,
        // as shown; a refused tap's message; the time attack's end with a new best.
        if (auto* kitchen = E().FindObjectOfType<LevelGenerator>()) {
            using L = LevelsParser::LevelStruct;
            auto longest = [&](std::initializer_list<std::string L::*> fields) {
                std::string best;
                for (const auto& level : LevelsParser::ListOfLevels)
                    for (auto field : fields)
                        if (E().translator().Translate(level.*field).size() > E().translator().Translate(best).size())
                            best = level.*field;
                return best;
            };
            SetLabel(
                kitchen->titleUnlock.get(),
                longest({&L::levelUnlockedTitleWorld1, &L::levelUnlockedTitleWorld2, &L::levelUnlockedTitleWorld3}));
            SetLabel(kitchen->messageUnlock.get(),
                     longest({&L::levelUnlockedMessageWorld1, &L::levelUnlockedMessageWorld2,
                              &L::levelUnlockedMessageWorld3}));
        }
        GameObject* unlocked = open("Canvas/PopUps/PopUpUnlocked");
        visit("the unlock pop-up, its longest texts", unlocked);
        close(unlocked);
        for (const char* refusal : {"RefuseForCoins", "RefuseAddTimeTooEarly"}) {
            E().RunExternal([&] {
                if (std::string(refusal) == "RefuseForCoins") menus()->Call(refusal, Arg(1500));
                else menus()->Call(refusal);
            });
            E().Advance(1.5);
            visit(std::string("a refused tap: ") + refusal, E().FindObject("Canvas/PopUps/PopUpMessage"));
            E().RunExternal([&] { menus()->Call("CloseMessage"); });
            E().Advance(1);
        }
        GameObject* attackEnd = open("Canvas/PopUps/TimeAttackEndMenu");
        SetActive(E().FindObject("TimeAttackNewBest"), true);
        E().Advance(0.2);
        visit("the time attack's end, a new best", attackEnd);
        close(attackEnd);
        // The channel's advert over the pause pop-up.
        GameObject* pause = open("Canvas/PopUps/PopUpPause");
        ShowAdvert();
        visit("advert over the pause pop-up", E().FindObject("ADCanvas/NativeAd"));
        close(E().FindObject("ADCanvas/NativeAd"));
        close(pause);

        // The time attack: its opening pop-up, then the longest order there is.
        LeaveShift();
        GlobalVariables::GameplayMode = GameMode::TimeAttack;
        ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
        E().Advance(2.5);
        GameObject* message = E().FindObject("Canvas/PopUps/PopUpMessage");
        visit("time attack's opening pop-up", message);
        PressIn(message, "ButtonStart");
        E().Advance(3);
        auto* lg = E().FindObjectOfType<LevelGenerator>();
        ASSERT_NE(lg, nullptr);
        E().RunExternal([&] {
            lg->orders.ingredientsList = {1, 3, 5, 6, 7, 8, 9, 10, 12, 2};
            lg->ShowBurgerOrder();
            lg->orders.allPosiblleSideFoodOrders = {1, 2, 3, 4};
            lg->SideMealOrder(4);
        });
        E().Advance(0.5);
        KeepScreen("time_attack.png");
        visit("time attack, the longest order", E().FindObject("Canvas/MainMenu"));
        // Its end: the run against the world's best and the week's, a new best.
        if (auto* clock = E().FindObjectOfType<LevelTimer>()) {
            ShiftState::Current().mealEarningFinal = 150;
            clock->countdown.left = 0.5f;
        }
        E().Advance(3);
        visit("time attack's end screen, a new best", E().FindObject("Canvas/PopUps/TimeAttackEndMenu"));

        // The championship: a burger of ten items and four side dishes, then
        // the leaderboard.
        LeaveShift();
        GlobalVariables::GameplayMode = GameMode::Championship;
        ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
        E().Advance(2.5);
        PressIn(E().FindObject("Canvas/PopUps/PopUpMessage"), "ButtonStart");
        E().Advance(2);
        lg = E().FindObjectOfType<LevelGenerator>();
        ASSERT_NE(lg, nullptr);
        E().RunExternal([&] {
            for (int id : kChampionshipBurger) lg->ClickedIngredient(id);
            for (int dish = 0; dish < 4; ++dish) lg->ClickedSideFood(dish);
        });
        E().Advance(1);
        KeepScreen("championship_built.png");
        visit("championship, a burger built", E().FindObject("Canvas/MainMenu"));
        E().RunExternal([&] { lg->SubmitMeal(); });
        E().Advance(1.5);
        visit("the judges' scores",
              E().FindObject("Canvas/PopUps/ChefChampionshipMenu/AnimationHolder/WaitingForJudgesHolder"));
        E().Advance(5.5);
        visit("championship leaderboard", E().FindObject("Canvas/PopUps/ChefChampionshipMenu"));

        // The rush: its goal pop-up, the busy kitchen of three stools with the
        // grill and the tray, then its result.
        LeaveShift();
        ASSERT_NO_FATAL_FAILURE(StartRush(12, [&](GameObject* goal) { visit("rush's goal pop-up", goal); }));
        visit("rush kitchen, three customers and the grill", E().FindObject("Canvas/MainMenu"));
        E().Advance(130);
        visit("rush result", E().FindObject("Canvas/PopUps/RushResultMenu"));

        // Back in the menus with the championship resting, and the advert
        // over the settings.
        LeaveShift();
        GlobalVariables::GameplayMode = GameMode::Career;
        ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
        E().Advance(2);
        for (GameObject* p : PopUpPanels()) close(p);
        chooser = openChooser();
        PressIn(chooser, "Available");  // the resting tab says how long is left
        E().Advance(0.5);
        visit("world chooser, the championship resting", chooser);
        close(chooser);
        GameObject* settings = open("Canvas/PopUps/PopUpSettings");
        ShowAdvert();
        visit("advert over the settings", E().FindObject("ADCanvas/NativeAd"));
        close(settings);
    }
    // A rush level started from its goal pop-up (seen by atGoal first) and
    // played until three customers sit, a patty cooks, one is done and one
    // waits in the tray (from level 8), and the first stool's plate is begun.
    void StartRush(int level, const std::function<void(GameObject*)>& atGoal = {}) {
        GlobalVariables::tutorialPassed = true;
        GlobalVariables::GameplayMode = GameMode::Rush;
        GlobalVariables::rushLevel = level;
        ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
        E().Advance(2.5);
        GameObject* goal = E().FindObject("Canvas/PopUps/PopUpGoal");
        if (atGoal) atGoal(goal);
        PressIn(goal, "ButtonStart");
        E().Advance(2);
        auto* rush = RushKitchen::InScene();
        ASSERT_TRUE(rush && rush->shift());
        auto seated = [&] {
            int n = 0;
            for (const auto& c : rush->shift()->counters()) n += c.seated;
            return n;
        };
        for (int i = 0; i < 120 && seated() < 3; ++i) E().Advance(0.5);
        ASSERT_EQ(seated(), 3);
        E().RunExternal([&] { rush->TapIngredient(RushShift::kPatty); });
        E().Advance(4.2);
        E().RunExternal([&] {
            if (rush->shift()->hasTray()) {
                rush->Select(-1);  // none due: the done patty goes to the tray
                rush->TapGrillSlot(0);
            }
            rush->TapIngredient(RushShift::kPatty);
            rush->TapIngredient(RushShift::kPatty);
            const int first = rush->shift()->counters()[0].seated ? 0 : 1;
            rush->Select(first);
            rush->TapIngredient(rush->shift()->counters()[size_t(first)].customer.Due());
        });
        E().Advance(0.6);
    }
    // The ten items of the biggest championship burger, lower bun first.
    static constexpr int kChampionshipBurger[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 2};
    // The settled frame, kept for docs/ when BURGER_DOCS_DIR asks for it.
    void KeepScreen(const char* name) {
        const char* dir = std::getenv("BURGER_DOCS_DIR");
        if (!dir || !*dir) return;
        for (int i = 0; i < 3; ++i) Draw();
        Keep(name);
    }
    // What leaving a shift by its controls puts back, before the next loads.
    void LeaveShift() {
        auto* lg = E().FindObjectOfType<LevelGenerator>();
        ASSERT_NE(lg, nullptr);
        E().RunExternal([&] { lg->StartLoadingSceneFromGameplay("restart"); });
    }
    std::vector<GameObject*> PopUpPanels() {
        std::vector<GameObject*> panels;
        if (GameObject* popups = E().FindObject("Canvas/PopUps"))
            for (auto& c : popups->children())
                if (c->GetComponent("Menu") && c->name().rfind("Loading", 0) != 0) panels.push_back(c.get());
        return panels;
    }
    void PressIn(GameObject* panel, const std::string& name) {
        GameObject* o = panel ? FindNamed(panel, name) : nullptr;
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        ASSERT_TRUE(b && b->Tappable()) << name;
        E().RunExternal([&] { b->Press(); });
    }
    // The channel's native advert, as its host sends it (its picture refused:
    // no network here).
    void ShowAdvert() {
        ASSERT_NE(ClientIdeMessage::Instance, nullptr);
        // The channel's payload, in the player's language.
        const bool english = E().translator().language() == Language::English;
        E().RunExternal([english] {
            ClientIdeMessage::Instance->callNaviteData(
                std::string(R"({"code":200,"adList":[{"adId":"ad-1","title":")") +
                (english ? "Tasty Burger Bar" : "美味汉堡店") +
                R"(","source":"广告","clickBtnTxt":"立即下载","creativeType":2,)"
                R"("imgUrlList":["ftp://pictures/first.png"]}]})");
        });
        E().Advance(0.5);
    }
};

// Mean brightness (0..1) of a screen rectangle, every fourth pixel.
float Brightness(const Offscreen& off, Rect r) {
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(kReferenceHeight, int(r.y + r.h)); y += 4)
        for (int x = std::max(0, int(r.x)); x < std::min(kReferenceWidth, int(r.x + r.w)); x += 4) {
            SDL_Color c = off.At(x, y);
            sum += (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255;
            ++n;
        }
    return n ? float(sum / n) : 0;
}

bool Greenish(SDL_Color c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; }
bool Orangeish(SDL_Color c) { return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90; }
bool Yellowish(SDL_Color c) { return c.r > 200 && c.g > 160 && c.b < 110; }
bool Whiteish(SDL_Color c) { return c.r > 235 && c.g > 235 && c.b > 235; }

// The walks over every screen, in each language the game speaks.
struct ScreensInEachLanguage : ScreensTest, ::testing::WithParamInterface<Language> {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ScreensTest::SetUp());
        E().translator().Use(GetParam());
        ASSERT_TRUE(GetParam() == Language::Chinese || E().translator().catalogRead()) << "the English catalog";
    }
};

bool HasChinese(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xe4 && c <= 0xe9) return true;  // U+4E00..U+9FFF
    }
    return false;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInEachLanguage, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return std::string(Languages::Code(info.param)); });

TEST_F(ScreensTest, MainMenu) {
    ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
    E().Advance(2);
    Draw();
    Keep("main_menu.png");
    ExpectEveryLabelDrawn(Named("MainMenu"));
    GameObject* play = Named("ButtonPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_GT(Share(play, Greenish), 0.4f) << "the play button is drawn green";
    GameObject* title = Label("汉堡大师");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(title, Yellowish), 2000) << "the title's glyphs are drawn in its yellow";
    EXPECT_GT(GlyphPixels(title), 4000);
    EXPECT_GT(GlyphPixels(Label("开始")), 1500);
}

TEST_F(ScreensTest, LevelSelector) {
    ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
    E().Advance(2);
    GlobalVariables::GameplayMode = GameMode::Career;
    GlobalVariables::numberOfWorldSelected = 1;
    GameObject* canvas = E().FindObject("Canvas");
    ASSERT_NE(canvas, nullptr);
    Component* menus = canvas->GetComponent("MenuManager");
    ASSERT_NE(menus, nullptr);
    E().RunExternal([&] { menus->Call("StartModeOrLevelSelector"); });
    E().Advance(2);
    Draw();
    Keep("level_selector.png");
    ExpectEveryLabelDrawn(Named("LevelChooserMenu"));
    EXPECT_GT(GlyphPixels(Label("第一章")), 2000) << "the chapter title is drawn";
    GameObject* holder = Named("LevelsHolder");
    ASSERT_NE(holder, nullptr);
    ASSERT_GE(holder->childCount(), 2);
    // Level 1 is open on a fresh save, level 2 locked: they must not look alike.
    EXPECT_GT(Share(holder->GetChild(0), Orangeish), 0.3f);
    EXPECT_LT(Share(holder->GetChild(1), Orangeish), 0.05f);
    EXPECT_GT(GlyphPixels(Label("1")), 200) << "the level number is drawn";
}

TEST_F(ScreensTest, KitchenMidShift) {
    StartShift();
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    // A third of the shift goes by; then one order is served (its tip lands on
    // the counter) and the next burger is half built.
    E().Advance(30);
    auto tapOrder = [&](size_t burgerItems, bool sides) {
        E().RunExternal([&] {
            auto burger = lg->orders.ingredientsList;
            auto dishes = lg->orders.sideFoodOrdersBackUp;
            for (size_t i = 0; i < burger.size() && i < burgerItems; ++i) lg->ClickedIngredient(burger[i]);
            if (sides)
                for (int dish : dishes) lg->ClickedSideFood(dish - 1);
        });
    };
    E().Advance(1.5);
    tapOrder(99, true);
    E().Advance(2.5);
    if (lg->orders.ingredientsList.empty()) {  // a side-dish order: the next one has a burger
        tapOrder(0, true);
        E().Advance(2.5);
    }
    tapOrder(2, false);
    E().Advance(0.6);
    ASSERT_GE(ShiftState::Current().numberOfTips, 1) << "a tip lies on the counter";
    ASSERT_GE(lg->orders.currentIndexOfIngredient, 1) << "the burger is half built";
    Draw();
    Keep("kitchen.png");
    ExpectEveryLabelDrawn(Named("Canvas"));
    // The level clock's label runs and is drawn.
    GameObject* clock = Named("TimeText");
    ASSERT_NE(clock, nullptr);
    EXPECT_GT(GlyphPixels(clock), 600);
    // A customer stands at the counter: the figure's head is drawn.
    GameObject* holder = Named("CharacterHolder");
    ASSERT_NE(holder, nullptr);
    GameObject* head = FindNamed(holder, "Head");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->activeInHierarchy());
    Rect hr = ScreenRect(head);
    SDL_Color skin = off->At(int(hr.x + hr.w / 2), int(hr.y + hr.h * 0.6f));
    EXPECT_GT(skin.r, skin.b + 30) << "skin colour at the middle of the head";
    // The order bubble shows the burger to make.
    GameObject* bubble = Named("OrderBubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_GT(Share(bubble, Whiteish), 0.3f);
    EXPECT_GT(Share(bubble, [](SDL_Color c) { return c.r > 180 && c.g > 100 && c.g < 190 && c.b < 100; }), 0.02f)
        << "bun colours in the bubble";
}

TEST_F(ScreensTest, RushKitchenThreeCustomersAndTheGrill) {
    ASSERT_NO_FATAL_FAILURE(StartRush(12));
    auto* rush = RushKitchen::InScene();
    const RushShift& shift = *rush->shift();
    Draw();
    KeepScreen("rush_kitchen.png");
    GameObject* counters = Named("Counters");
    ASSERT_NE(counters, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* stool = FindNamed(counters, "Counter" + std::to_string(i));
        ASSERT_NE(stool, nullptr);
        // Each stool's own customer is drawn: skin at the middle of the head.
        GameObject* head = FindNamed(stool, "Head");
        ASSERT_TRUE(head && head->activeInHierarchy());
        Rect hr = ScreenRect(head);
        SDL_Color skin = off->At(int(hr.x + hr.w / 2), int(hr.y + hr.h * 0.6f));
        EXPECT_GT(skin.r, skin.b + 30);
        // Their order: bun colours in the bubble; the patience bar shows.
        GameObject* bubble = FindNamed(stool, "Bubble");
        ASSERT_TRUE(bubble && bubble->activeInHierarchy());
        EXPECT_GT(Share(bubble, Orangeish), 0.02f);
        EXPECT_GT(Count(FindNamed(stool, "PatienceFill"), [](SDL_Color c) { return c.g > 150 || c.r > 200; }), 200);
    }
    // The selected customer is marked: their glow is drawn and their bubble is gold, the others' white.
    const int selected = shift.selected();
    ASSERT_GE(selected, 0);
    for (int i = 0; i < 3; ++i) {
        GameObject* stool = FindNamed(counters, "Counter" + std::to_string(i));
        GameObject* bubble = FindNamed(stool, "Bubble");
        Rect b = ScreenRect(bubble);
        SDL_Color middle = off->At(int(b.x + b.w * 0.15f), int(b.y + b.h * 0.5f));
        if (i == selected) {
            EXPECT_LT(middle.b, 200) << "the selected bubble is gold";
            EXPECT_GT(Share(FindNamed(stool, "SelectedGlow"), Yellowish), 0.05f);
        } else {
            EXPECT_GT(middle.b, 235) << "stool " << i << "'s bubble stays white";
            EXPECT_FALSE(FindNamed(stool, "SelectedGlow")->activeInHierarchy());
        }
    }
    // The grill: a patty in each slot, its state under it.
    GameObject* grill = Named("Grill");
    ASSERT_TRUE(grill && grill->activeInHierarchy());
    for (int s = 0; s < int(shift.grill().size()); ++s) {
        GameObject* slot = FindNamed(grill, "Slot" + std::to_string(s));
        EXPECT_GT(GlyphPixels(FindNamed(slot, "State")), 100);
        if (shift.grill()[size_t(s)].state != RushShift::Slot::Empty) {
            EXPECT_GT(Share(FindNamed(slot, "Patty"), [](SDL_Color c) { return c.r > 90 && c.r > c.b + 30; }), 0.1f);
        }
    }
    EXPECT_GT(GlyphPixels(Named("TimeText")), 600) << "the rush's clock is shown";
}

TEST_F(ScreensTest, EveryRushOrderLayerShowsInItsBubbleAtTheSmallestWindow) {
    ASSERT_NO_FATAL_FAILURE(StartRush(25));
    auto* rush = RushKitchen::InScene();
    rush->enabled = false;  // the layers below are laid by hand
    GameObject* stool = FindNamed(Named("Counters"), "Counter1");
    GameObject* column = FindNamed(stool, "Burger");
    GameObject* bubble = FindNamed(stool, "Bubble");
    ASSERT_TRUE(column && bubble);
    const float k = float(kSmallestWindowWidth) / kReferenceWidth;
    off->draw->SetView(Renderer::Fit(kSmallestWindowWidth, kSmallestWindowHeight));
    Rect b = ScreenRect(bubble);
    Rect area{b.x * k, b.y * k, b.w * k, b.h * k};
    auto snapshot = [&] { return SettledPixels(area); };
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    // The rush's tallest burgers (eight items, patties three deep) and thin layers under the bun.
    const std::vector<std::vector<int>> orders = {{1, 3, 3, 3, 5, 6, 7, 2}, {1, 4, 3, 3, 11, 12, 13, 2}, {1, 3, 4, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE("order of " + std::to_string(order.size()));
        const int n = int(order.size());
        for (int p = 0; p < RushKitchen::kBurgerRows; ++p)
            if (auto* img = ChildOf(column, p)->GetComponent<Image>()) {
                img->sprite = p < n ? lg->IngredientsSprites[size_t(order[size_t(p)] - 1)] : Sprite{"ui/empty"};
                img->color = Color::White();
            }
        auto show = [&](int upTo, int without) {
            for (int p = 0; p < n; ++p)
                if (auto* img = ChildOf(column, p)->GetComponent<Image>()) img->enabled = p <= upTo && p != without;
        };
        for (int p = 0; p < n; ++p) {
            SCOPED_TRACE("layer " + std::to_string(p));
            show(p, -1);
            auto alone = snapshot();
            show(p, p);
            const int own = Differing(alone, snapshot());
            show(n, -1);
            auto all = snapshot();
            show(n, p);
            const int seen = Differing(all, snapshot());
            show(n, -1);
            EXPECT_GE(own, 25) << "the layer itself is drawn";
            EXPECT_GE(float(seen), 0.4f * float(own)) << "seen " << seen << " of its " << own << " pixels";
        }
    }
}

TEST_F(ScreensTest, WinScreen) {
    StartShift();
    ShiftState::Current().score = 2 * LevelsParser::Level(11).levelGoal;  // three stars
    E().Advance(125);
    Draw();
    Keep("win_screen.png");
    GameObject* win = Named("WinMenu");
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->activeInHierarchy());
    ExpectEveryLabelDrawn(win);
    EXPECT_GT(GlyphPixels(Label("完成！")), 1500) << "the win header is drawn";
    GameObject* next = Label("下一关");
    ASSERT_NE(next, nullptr);
    EXPECT_GT(GlyphPixels(next), 800);
    // Three stars won, drawn full: yellow over a good part of each star's square.
    int yellow = 0;
    for (const char* star : {"Star1Holder", "Star2Holder", "Star3Holder"})
        if (GameObject* s = FindNamed(win, star)) yellow += Share(s, Yellowish) > 0.1f;
    EXPECT_EQ(yellow, 3);
}

// Every pop-up lays a shade over the screen behind it: the edges of the
// screen, outside any pop-up's body, are clearly darker with it open.
TEST_F(ScreensTest, PopUpsDimTheScreenBehindThem) {
    GlobalVariables::tutorialPassed = true;
    for (const char* scene : {"MainScene", "GamePlay"}) {
        ASSERT_TRUE(E().LoadScene(scene)) << E().lastLoadError();
        E().Advance(3);
        GameObject* popups = E().FindObject("Canvas/PopUps");
        Component* menus = E().FindObject("Canvas")->GetComponent("MenuManager");
        ASSERT_TRUE(popups && menus) << scene << E().lastLoadError();
        std::vector<GameObject*> panels;
        for (auto& c : popups->children())
            if (c->GetComponent("Menu") && c->name().rfind("Loading", 0) != 0) panels.push_back(c.get());
        ASSERT_GE(panels.size(), 4u) << scene;
        for (GameObject* p : panels) p->SetActive(false);
        const Rect edges[] = {{0, 300, 120, 500}, {1800, 300, 120, 500}};
        Draw();
        float before[2] = {Brightness(*off, edges[0]), Brightness(*off, edges[1])};
        for (GameObject* p : panels) {
            SCOPED_TRACE(std::string(scene) + " " + p->name());
            E().RunExternal([&] { menus->Call("ShowPopUpMenu", p); });
            E().Advance(1);
            Draw();
            for (int i = 0; i < 2; ++i) EXPECT_LT(Brightness(*off, edges[i]), before[i] * 0.6f) << "edge " << i;
            p->SetActive(false);
        }
    }
}

// From launch through the splash to the main menu, and from a level button
// into the kitchen, no frame goes (nearly) black: each scene and panel
// crosses into the next.
TEST_F(ScreensTest, NoBlackFrameFromLaunchToTheKitchen) {
    GlobalVariables::tutorialPassed = true;
    ASSERT_TRUE(E().LoadScene(0)) << E().lastLoadError();
    off->draw->SetView(Renderer::Fit(480, 270));  // a quarter of the size: the whole picture, cheaply
    const Rect picture{0, 0, 480, 270};
    float darkest = 1;
    std::string where;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            E().Advance(1.0 / 60);
            Draw();
            float b = Brightness(*off, picture);
            if (b < darkest) darkest = b, where = E().sceneName() + " frame " + std::to_string(i);
        }
    };
    for (int i = 0; i < 400 && E().sceneName() != "MainScene"; ++i) watch(1);
    ASSERT_EQ(E().sceneName(), "MainScene");
    watch(90);
    GlobalVariables::numberOfWorldSelected = 1;
    GlobalVariables::GameplayMode = 1;
    Component* menus = E().FindObject("Canvas")->GetComponent("MenuManager");
    ASSERT_NE(menus, nullptr);
    E().RunExternal([&] { menus->Call("LoadLevel", 3); });
    for (int i = 0; i < 600 && E().sceneName() != "GamePlay"; ++i) watch(1);
    ASSERT_EQ(E().sceneName(), "GamePlay") << E().lastLoadError();
    watch(120);
    EXPECT_GT(darkest, 0.2f) << "darkest frame: " << where;
}

namespace {
// Clicks the middle of the object as the window's pointer does.
void Click(Engine& engine, Pointer& pointer, GameObject* object) {
    ASSERT_NE(object, nullptr);
    Rect r = ScreenRect(object);
    pointer.Down(engine, r.x + r.w / 2, r.y + r.h / 2);
    pointer.Up(engine, r.x + r.w / 2, r.y + r.h / 2);
}
bool Icy(SDL_Color c) { return c.b > 200 && c.g > 170 && c.r < c.b - 10; }
}  // namespace

TEST_F(ScreensTest, FrozenKitchen) {
    GlobalVariables::tutorialPassed = true;
    GlobalVariables::numberOfWorldSelected = 1;
    GlobalVariables::GameplayMode = GameMode::Career;
    GlobalVariables::coins = 2000;
    GlobalVariables::currentLevel = 30;  // both power-ups open
    ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
    E().Advance(2.5);
    Pointer pointer;
    if (Named("PopUpUnlocked")->activeInHierarchy()) {
        Click(E(), pointer, FindNamed(Named("PopUpUnlocked"), "ButtonContinue"));
        E().Advance(1.5);
    }
    Click(E(), pointer, FindNamed(Named("BoostHint"), "BoostButton"));
    EXPECT_TRUE(ShiftState::Current().hintsPowerActive) << "the Hint boost takes a click";
    Click(E(), pointer, FindNamed(Named("PopUpGoal"), "ButtonStart"));
    E().Advance(4);
    ASSERT_TRUE(ShiftState::Current().gameActive) << "the shift runs";
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_FALSE(lg->orders.ingredientsList.empty());
    GameObject* arrow = FindNamed(
        FindNamed(Named("Ingredient" + std::to_string(lg->orders.ingredientsList.front())), "Button"), "HintArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->activeInHierarchy()) << "the hint arrow points at the first item";
    GameObject* clockIce = Named("IceHolderMainTimer");
    ASSERT_NE(clockIce, nullptr);
    Draw();
    const int icyBefore = Count(clockIce, Icy);
    Click(E(), pointer, Named("StopTimeImage"));
    EXPECT_TRUE(ShiftState::Current().timeFreezeActive()) << "the freeze button takes a click";
    E().Advance(1);
    Draw();
    Keep("frozen_kitchen.png");
    EXPECT_GT(Count(clockIce, Icy), icyBefore + 4000) << "ice over the clock";
    EXPECT_GT(Share(Named("IceHolderCustomerTimer"), Icy), 0.4f) << "ice over the patience bar";
    Rect frame = ScreenRect(Named("IceHolderBg"));
    EXPECT_GT(off->Count({frame.x, frame.y, 40, frame.h}, Icy), 10000) << "frost at the kitchen's edge";

    E().Advance(0.5);
    Click(E(), pointer, Named("AddTimeImage"));
    EXPECT_EQ(GlobalVariables::coins, 500) << "add-time waits for the last minute";
    E().FindObjectOfType<LevelTimer>()->countdown.left = 40;
    Click(E(), pointer, Named("AddTimeImage"));
    EXPECT_EQ(GlobalVariables::coins, 0) << "the add-time button takes a click";
}

TEST_F(ScreensTest, ChampionshipLeaderboard) {
    GlobalVariables::tutorialPassed = true;
    GlobalVariables::numberOfWorldSelected = 1;
    GlobalVariables::GameplayMode = GameMode::Championship;
    ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
    E().Advance(2.5);
    Pointer pointer;
    Click(E(), pointer, FindNamed(Named("PopUpMessage"), "ButtonStart"));
    E().Advance(2);
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    for (int id : {1, 3, 5, 4, 7, 2})
        Click(E(), pointer, FindNamed(Named("Ingredient" + std::to_string(id)), "Button"));
    Click(E(), pointer, FindNamed(Named("SideFood1"), "Button"));
    Click(E(), pointer, FindNamed(Named("SideFood2"), "Button"));
    EXPECT_EQ(lg->championship.championshipallMealsOrder.size(), 8u) << "ingredient and side-dish slots take clicks";
    Click(E(), pointer, Named("UndoHolder"));
    E().Advance(0.3);
    EXPECT_EQ(lg->championship.championshipallMealsOrder.size(), 7u) << "the undo control takes a click";
    Click(E(), pointer, Named("SubmitHolder"));
    E().Advance(1);
    Draw();
    EXPECT_GT(GlyphPixels(Label("评委正在品尝你的汉堡……")), 3000) << "the judges' panel is drawn";
    E().Advance(6);
    Draw();
    Keep("championship_leaderboard.png");
    ExpectEveryLabelDrawn(Named("ChampionshipLeaderBoard"));
    GameObject* you = Label("你");
    ASSERT_NE(you, nullptr) << "the player's name is shown";
    EXPECT_GT(GlyphPixels(you), 300);
    for (const char* place : {"FirstPlaceHolder", "SecondPlaceHolder", "ThirdPlaceHolder"}) {
        GameObject* holder = Named(place);
        ASSERT_NE(holder, nullptr);
        EXPECT_GT(Share(FindNamed(holder, "DeliveryHolderPlace"),
                        [](SDL_Color c) { return c.r > 150 && c.g > 80 && c.b < 120; }),
                  0.08f)
            << place << ": a burger stands on its plate";
    }
    EXPECT_GT(Share(FindNamed(Named("FirstPlaceHolder"), "PlaceBadge"), Yellowish), 0.2f) << "the gold badge";
    // The medals rank as the places do: the winner's carries the most stars.
    float stars[3] = {};
    const char* places[3] = {"FirstPlaceHolder", "SecondPlaceHolder", "ThirdPlaceHolder"};
    for (int i = 0; i < 3; ++i) stars[i] = Share(FindNamed(Named(places[i]), "PlaceBadge"), Whiteish);
    EXPECT_GT(stars[0], stars[1] * 1.2f) << "first place's medal over second's";
    EXPECT_GT(stars[1], stars[2] * 1.2f) << "second place's medal over third's";
    Click(E(), pointer, FindNamed(Named("ChefChampionshipMenu"), "ButtonHome"));
    E().Advance(3);
    EXPECT_EQ(E().sceneName(), "MainScene") << "the leaderboard's home control takes a click";
}

// At the smallest window the game allows, every layer of the ordered burger
// shows in the bubble: most of what the layer shows on its own (its own
// colours, found as the pixels that change when it is taken away) is still
// seen with the layers above it in place. Thin layers under the upper bun
// (cheese, ketchup) are the test.
TEST_F(ScreensTest, EveryOrderedLayerShowsInTheBubbleAtTheSmallestWindow) {
    StartShift();
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    GameObject* column = Named("MainMealOrder");
    GameObject* bubble = Named("OrderBubble");
    ASSERT_TRUE(column && bubble);
    const float k = float(kSmallestWindowWidth) / kReferenceWidth;
    off->draw->SetView(Renderer::Fit(kSmallestWindowWidth, kSmallestWindowHeight));
    Rect b = ScreenRect(bubble);
    Rect area{b.x * k, b.y * k, b.w * k, b.h * k};
    auto snapshot = [&] { return SettledPixels(area); };
    // Ids: 1 lower bun, 2 upper bun, 3 patty, 4 cheese, 5 lettuce, 11 ketchup.
    const std::vector<std::vector<int>> orders = {
        {1, 4, 2}, {1, 11, 2}, {1, 3, 5, 6, 7, 8, 9, 10, 4, 2}, {1, 3, 5, 6, 7, 8, 9, 10, 11, 2}, {1, 3, 4, 5, 11, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE("order of " + std::to_string(order.size()));
        E().RunExternal([&] {
            lg->orders.ingredientsList = order;
            lg->ShowBurgerOrder();
        });
        const int n = int(order.size());
        auto show = [&](int upTo, int without) {
            for (int p = 0; p < n; ++p)
                if (auto* img = ChildOf(column, p)->GetComponent<Image>()) img->enabled = p <= upTo && p != without;
        };
        for (int p = 0; p < n; ++p) {
            SCOPED_TRACE("layer " + std::to_string(p) + " (id " + std::to_string(order[size_t(p)]) + ")");
            show(p, -1);
            auto alone = snapshot();
            show(p, p);
            int own = Differing(alone, snapshot());
            show(n, -1);
            auto all = snapshot();
            show(n, p);
            int seen = Differing(all, snapshot());
            show(n, -1);
            EXPECT_GE(own, 40) << "the layer itself is drawn";
            EXPECT_GE(float(seen), 0.5f * float(own)) << "seen " << seen << " of its " << own << " pixels";
        }
    }
}

// The upper bun stands clear of the layer under it in the order bubble:
// white shows between them across the whole width, so a thin layer (cheese,
// ketchup) is never read as the bun's edge. Every filling is tried under the
// bun in the shortest order and in the tallest (ten items), where the column
// packs its layers closest.
TEST_F(ScreensTest, TheUpperBunStandsClearOfTheLayerUnderItInTheBubble) {
    StartShift();
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    GameObject* column = Named("MainMealOrder");
    GameObject* bubble = Named("OrderBubble");
    ASSERT_TRUE(column && bubble);
    const Rect area = ScreenRect(bubble);
    const int x0 = std::max(0, int(area.x)), x1 = std::min(kReferenceWidth, int(area.x + area.w));
    const int y0 = std::max(0, int(area.y)), y1 = std::min(kReferenceHeight, int(area.y + area.h));
    auto frame = [&] {
        for (int i = 0; i < 3; ++i) Draw();  // settled, as a player sees it
        std::vector<Uint32> px;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                px.push_back(static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x]);
        return px;
    };
    // Per column of the bubble, the rows where the one layer shown is drawn.
    auto drawn = [&](int onlyLayer, int layers) {
        for (int p = 0; p < LevelGenerator::kBurgerRows; ++p)
            if (auto* img = ChildOf(column, p)->GetComponent<Image>()) img->enabled = p == onlyLayer && p < layers;
        return frame();
    };
    constexpr int kClear = 10;  // reference pixels: 3 at the smallest window
    for (int length : {3, LevelGenerator::kBurgerRows}) {
        for (int filling = 3; filling <= 14; ++filling) {
            // Only the bun and the layer under it are drawn: the rest only
            // take their places in the column.
            std::vector<int> order(size_t(length), 6);
            order.front() = 1;
            order[size_t(length - 2)] = filling;
            order.back() = 2;
            SCOPED_TRACE("filling " + std::to_string(filling) + " under the bun in an order of " +
                         std::to_string(length));
            E().RunExternal([&] {
                lg->orders.ingredientsList = order;
                lg->ShowBurgerOrder();
            });
            const auto empty = drawn(-1, length), bun = drawn(length - 1, length), under = drawn(length - 2, length);
            const int w = x1 - x0;
            int closest = 1 << 20, columns = 0;
            for (int x = 0; x < w; ++x) {
                int bunLowest = -1, underHighest = -1;
                for (int y = 0; y < y1 - y0; ++y) {
                    const size_t i = size_t(y * w + x);
                    if (bun[i] != empty[i]) bunLowest = y;
                    if (under[i] != empty[i] && underHighest < 0) underHighest = y;
                }
                if (bunLowest < 0 || underHighest < 0) continue;
                ++columns;
                closest = std::min(closest, underHighest - bunLowest - 1);
            }
            ASSERT_GT(columns, 50) << "both layers are drawn across the bubble";
            EXPECT_GE(closest, kClear) << "white rows between the bun and the layer under it";
        }
    }
    drawn(LevelGenerator::kBurgerRows, LevelGenerator::kBurgerRows);
}

// Every label a player meets, on every screen of the menus and the kitchen,
// is drawn in a colour that stands out from what is drawn behind it: at
// least 3:1 (the contrast asked of large text), measured against the
// pixels under its glyphs; or 2:1 with an outline that stands out from both
// (a large title may rely on its outline alone).
TEST_P(ScreensInEachLanguage, EveryLabelStandsOutFromWhatIsBehindIt) {
    GlobalVariables::tutorialPassed = true;
    std::vector<std::string> faults;
    int measured = 0;
    auto measureUnder = [&](const std::string& screen, GameObject* front) {
        ASSERT_NE(front, nullptr) << screen;
        std::vector<VisualNode> nodes;
        WalkScene(E(), nodes);
        for (int i = 0; i < 3; ++i) Draw();  // settled, as a still screen is
        for (const VisualNode& n : nodes) {
            GameObject* o = n.object;
            auto* text = o->GetComponent<Text>();
            if (!text || !text->enabled || text->text.empty() || text->text.find('<') != std::string::npos) continue;
            if (n.alpha < 0.9f || text->color.a < 0.9f) continue;
            bool inFront = false;
            for (GameObject* p = o; p && !inFront; p = p->parent()) inFront = p == front;
            if (!inFront) continue;
            Rect r = ScreenRect(o);
            if (r.x < 0 || r.y < 0 || r.x + r.w > kReferenceWidth || r.y + r.h > kReferenceHeight) continue;
            if (n.clipped && (r.y < n.clip.y || r.y + r.h > n.clip.y + n.clip.h)) continue;
            std::vector<SDL_Color> with;
            for (int y = int(r.y); y < int(r.y + r.h); ++y)
                for (int x = int(r.x); x < int(r.x + r.w); ++x) with.push_back(off->At(x, y));
            std::string kept = text->text;
            text->text.clear();
            Draw();
            text->text = kept;
            std::vector<float> behind;
            size_t i = 0;
            for (int y = int(r.y); y < int(r.y + r.h); ++y)
                for (int x = int(r.x); x < int(r.x + r.w); ++x, ++i) {
                    SDL_Color a = with[i], b = off->At(x, y);
                    if (a.r != b.r || a.g != b.g || a.b != b.b)
                        behind.push_back(Luminance(b.r / 255.f, b.g / 255.f, b.b / 255.f));
                }
            Draw();
            if (behind.size() < 30) continue;  // nothing of it drawn here
            ++measured;
            std::nth_element(behind.begin(), behind.begin() + long(behind.size() / 2), behind.end());
            const float bg = behind[behind.size() / 2];
            const float fill = Luminance(text->color.r, text->color.g, text->color.b);
            const float outline = Luminance(text->outlineColor.r, text->outlineColor.g, text->outlineColor.b);
            const bool byFill = Contrast(fill, bg) >= 3;
            // An outline lends a label weight, not all of it: it must stand
            // out from both the fill and the background, and the fill still
            // needs 2:1 (a large title may do with the outline alone).
            const bool outlined = text->outline && Contrast(fill, outline) >= 3 && Contrast(outline, bg) >= 3;
            const bool byOutline = outlined && (Contrast(fill, bg) >= 2 || text->fontSize >= 56);
            if (!byFill && !byOutline) {
                char ratio[32];
                std::snprintf(ratio, sizeof ratio, "%.2f", Contrast(fill, bg));
                faults.push_back(screen + ": " + o->Path() + " \"" + kept + "\" " + ratio + ":1");
            }
        }
    };
    VisitScreens(measureUnder);
    EXPECT_GT(measured, 60) << "labels measured";  // a screen gone blank would measure few
    std::string all;
    for (auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels do not stand out:" << all;
}

// The tips hint breaks where its sentence does, after "小费！", not inside a
// word: its first drawn line is as wide as those eight characters.
TEST_F(ScreensTest, TheTipsHintBreaksBetweenItsSentences) {
    StartShift();
    GameObject* hint = Named("TipsTutorialHolder");
    GameObject* label = hint ? FindNamed(hint, "TipsTutorialText") : nullptr;
    ASSERT_TRUE(hint && label);
    if (auto* a = hint->GetComponent<Animator>()) a->Play("TipsTutorialArriving");
    E().Advance(1);
    auto* text = label->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    Rect r = ScreenRect(label);
    for (int i = 0; i < 3; ++i) Draw();
    std::vector<Uint32> with;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x)
            with.push_back(static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x]);
    std::string kept = text->text;
    text->text.clear();
    Draw();
    text->text = kept;
    // The rows and columns of glyph pixels on the first drawn line.
    const int w = int(r.w);
    std::vector<int> rowHits;
    size_t i = 0;
    std::vector<std::vector<bool>> glyph;
    for (int y = int(r.y); y < int(r.y + r.h); ++y) {
        glyph.emplace_back(size_t(w), false);
        int hits = 0;
        for (int x = 0; x < w; ++x, ++i) {
            bool g =
                static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + int(r.x) + x] != with[i];
            glyph.back()[size_t(x)] = g;
            hits += g;
        }
        rowHits.push_back(hits);
    }
    size_t top = 0;
    while (top < rowHits.size() && rowHits[top] == 0) ++top;
    size_t bottom = top;
    while (bottom < rowHits.size() && rowHits[bottom] > 0) ++bottom;
    ASSERT_LT(top, rowHits.size()) << "the hint is drawn";
    int left = w, right = -1;
    for (size_t y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x)
            if (glyph[y][size_t(x)]) left = std::min(left, x), right = std::max(right, x);
    const float firstLine = float(right - left + 1), perCharacter = float(text->fontSize);
    EXPECT_NEAR(firstLine / perCharacter, 8, 1.2) << "first line " << firstLine << " px wide";
}

#endif

// Everything a screen shows as its own (the panel in front and what is on
// it) is where the player can see it: inside the screen, unless the scene
// says a picture is meant to stand past its edge ("offscreen"); not under an
// opaque picture drawn later over most of it; and no label's glyphs under
// another label's, nor a label cut short with an ellipsis, nor one that
// shows Chinese in English. What one parent holds may be layered at will (a figure's
// parts, a full star over an empty one); a picture marked "backdrop" in its
// scene (shelves behind the ingredient slots) is meant to be drawn over.
TEST_P(ScreensInEachLanguage, EverythingAScreenShowsIsInSight) {
    GlobalVariables::tutorialPassed = true;
    InSight sight(E(), off->draw->text());
    std::vector<std::string> faults;
    int parts = 0;
    auto marked = [](const GameObject* o, bool GameObject::*flag) {
        for (; o; o = o->parent())
            if (o->*flag) return true;
        return false;
    };
    auto percent = [](int part, size_t whole) {
        return std::to_string(int(100.f * float(part) / float(std::max<size_t>(1, whole)))) + " %";
    };
    int ringsSeen = 0;
    VisitScreens([&](const std::string& screen, GameObject* front) {
        ASSERT_NE(front, nullptr) << screen;
        // The focus ring as a key puts it on the screen's buttons: wholly
        // inside the screen and over everything.
        InputFocus* input = InputFocus::InScene();
        ASSERT_NE(input, nullptr);
        E().RunExternal([&] { input->Key(KeyChord{"Tab"}); });
        E().Frames(1);
        sight.Map();
        if (input->RingShown()) {
            ++ringsSeen;
            const int ring = sight.NodeOf(input->gameObject()->Find("Ring"));
            for (const InSight::Part& p : sight.parts()) {
                if (p.node < ring || p.node > sight.End(ring)) continue;
                if (p.offScreen > 0 || p.cells.empty())
                    faults.push_back(screen + ": the focus ring stands past the screen's edge at " + p.object->Path());
                InSight::Part whole = p;  // its dark edges lie under its bright band by design
                whole.group = sight.End(ring);
                if (sight.Covered(whole, nullptr) > 0)
                    faults.push_back(screen + ": the focus ring is drawn under something");
            }
        }
        const int first = sight.NodeOf(front);
        ASSERT_GE(first, 0) << screen << ": its panel is not drawn";
        const int last = sight.End(first);
        for (const InSight::Part& p : sight.parts()) {
            if (p.node < first || p.node > last) continue;
            ++parts;
            const std::string what = screen + ": " + p.object->Path() + (p.label ? " (label)" : "");
            const size_t shown = p.cells.size() + size_t(p.offScreen);
            if (p.offScreen >= 6 && size_t(p.offScreen) * 10 > shown && !marked(p.object, &GameObject::offScreen))
                faults.push_back(what + " stands " + percent(p.offScreen, shown) + " past the screen's edge");
            const GameObject* by = nullptr;
            const int covered = sight.Covered(p, &by);
            if (p.cells.size() >= 25 && size_t(covered) * 2 >= p.cells.size() &&
                !marked(p.object, &GameObject::backdrop))
                faults.push_back(what + " is " + percent(covered, p.cells.size()) + " under " +
                                 (by ? by->Path() : "?"));
            if (p.cut) faults.push_back(what + " does not fit: \"" + p.object->GetComponent<Text>()->shown() + "\"");
            if (p.label && GetParam() == Language::English && p.object->GetComponent<Text>()->translate &&
                HasChinese(p.object->GetComponent<Text>()->shown()))
                faults.push_back(what + " has no English: \"" + p.object->GetComponent<Text>()->shown() + "\"");
            const int underLabel = sight.UnderLabels(p, &by);
            if (underLabel >= 4 && size_t(underLabel) * 10 >= p.cells.size())
                faults.push_back(what + " has " + percent(underLabel, p.cells.size()) + " of its glyphs under " +
                                 (by ? by->Path() : "?"));
        }
    });
    EXPECT_GT(parts, 400) << "pictures and labels looked at";  // a screen gone blank would show few
    EXPECT_GT(ringsSeen, 20) << "screens with the focus ring on a button";
    std::string all;
    for (auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " things shown out of sight:" << all;
}

// The achievements panel: every card inside the cards' area, which lies under
// the panel's title and inside its border; on each card the goal (two lines
// in English), its count, its coins and its collect button or collected mark
// each keep a place of their own, whole.
TEST_P(ScreensInEachLanguage, EveryAchievementCardLiesInsideThePanelWithItsLabelsApart) {
    ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
    E().Advance(2);
    E().RunExternal([] {
        GlobalVariables::currentStars = 200;  // the three star goals earned: one collected, two waiting
        Achievements::Settle();
        Achievements::Collect(Achievements::All().front().id);
    });
    GameObject* panel = E().FindObject("Canvas/PopUps/PopUpAchievements");
    ASSERT_NE(panel, nullptr);
    E().RunExternal([&] {
        panel->GetComponent("AchievementsPanel")->Call("Refresh");
        E().FindObject("Canvas")->GetComponent("MenuManager")->Call("ShowPopUpMenu", panel);
    });
    E().Advance(1.5);
    const std::string body = "Canvas/PopUps/PopUpAchievements/AnimationHolder/Body/";
    const Rect outer = ScreenRect(E().FindObject(body + "BodyBG")),
               header = ScreenRect(E().FindObject(body + "HeaderHolder"));
    GameObject* holder = E().FindObject(body + "CardsHolder");
    ASSERT_NE(holder, nullptr);
    const Rect cards = ScreenRect(holder);
    auto inside = [](const Rect& in, const Rect& out, float margin) {
        return in.x >= out.x + margin && in.y >= out.y + margin && in.x + in.w <= out.x + out.w - margin &&
            in.y + in.h <= out.y + out.h - margin;
    };
    EXPECT_GE(cards.y, header.y + header.h) << "the cards' area reaches into the title";
    EXPECT_TRUE(inside(cards, outer, 30)) << "the cards' area crosses the panel's border";
    InSight sight(E(), off->draw->text());
    sight.Map();
    int collected = 0, waiting = 0;
    ASSERT_EQ(holder->children().size(), Achievements::All().size());
    for (auto& card : holder->children()) {
        EXPECT_TRUE(inside(ScreenRect(card.get()), cards, 0)) << card->Path() << " lies outside the cards' area";
        collected += card->Find("Collected")->activeInHierarchy();
        waiting += card->Find("Collect")->activeInHierarchy();
        std::vector<const InSight::Part*> labels;
        for (const InSight::Part& p : sight.parts())
            if (p.label && p.node > sight.NodeOf(card.get()) && p.node <= sight.End(sight.NodeOf(card.get()))) {
                EXPECT_FALSE(p.cut) << p.object->Path() << " does not fit: " << p.object->GetComponent<Text>()->shown();
                labels.push_back(&p);
            }
        EXPECT_GE(labels.size(), 3u) << card->Path();
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                std::set<int> a(labels[i]->cells.begin(), labels[i]->cells.end());
                int shared = 0;
                for (int c : labels[j]->cells) shared += a.count(c) > 0;
                EXPECT_EQ(shared, 0) << labels[i]->object->Path() << " meets " << labels[j]->object->Path();
            }
    }
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(waiting, 2);
}
