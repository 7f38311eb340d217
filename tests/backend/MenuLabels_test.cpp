// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Contrast.hpp"
#include "DrawnGame.hpp"
#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "channel/HostActivity.hpp"
#include "channel/NPrivacyPolicy.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "engine/Layout.hpp"
#include "engine/Text.hpp"
#include "engine/Translator.hpp"
#include "state/GlobalVariables.hpp"

// Labels of the menus measured where they are drawn: the selected mode tab
// reads by its own colour, and a locked level still shows its number.
namespace {

float Luminance(SDL_Color c) { return ::Luminance(c.r / 255.f, c.g / 255.f, c.b / 255.f); }

// In each language the game speaks.
struct MenuLabels : DrawnGame, ::testing::WithParamInterface<Language> {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DrawnGame::SetUp());
        E().translator().Use(GetParam());
        ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
        E().Advance(2);
    }
    void Call(const std::string& op, const Arg& arg = {}) {
        Component* menus = E().FindObject("Canvas")->GetComponent("MenuManager");
        ASSERT_NE(menus, nullptr);
        E().RunExternal([&] { menus->Call(op, arg); });
    }

    struct Glyphs {
        int pixels = 0;  // pixels that change when the text goes
        float fillContrast = 0;  // the text's own colour against what lies under its glyphs
    };
    // The label as drawn now: its glyph pixels and the contrast of its colour
    // with the median of what is drawn under them.
    Glyphs Measure(GameObject* label) {
        Glyphs g;
        auto* text = label ? label->GetComponent<Text>() : nullptr;
        if (!text || !label->activeInHierarchy()) return g;
        const Rect r = ScreenRect(label);
        auto pixels = [&] {
            std::vector<SDL_Color> out;
            off->Draw(E());
            for (int y = std::max(0, int(r.y)); y < std::min(kReferenceHeight, int(r.y + r.h)); ++y)
                for (int x = std::max(0, int(r.x)); x < std::min(kReferenceWidth, int(r.x + r.w)); ++x)
                    out.push_back(off->At(x, y));
            return out;
        };
        const auto with = pixels();
        const std::string kept = text->text;
        text->text.clear();
        const auto without = pixels();
        text->text = kept;
        std::vector<float> behind;
        for (size_t i = 0; i < with.size(); ++i) {
            const SDL_Color a = with[i], b = without[i];
            if (a.r != b.r || a.g != b.g || a.b != b.b) behind.push_back(Luminance(b));
        }
        g.pixels = int(behind.size());
        if (behind.empty()) return g;
        std::nth_element(behind.begin(), behind.begin() + long(behind.size() / 2), behind.end());
        const SDL_Color fill{Uint8(text->color.r * 255), Uint8(text->color.g * 255), Uint8(text->color.b * 255), 255};
        g.fillContrast = Contrast(Luminance(fill), behind[behind.size() / 2]);
        return g;
    }
    // Where the label's glyphs land on the whole screen (the bounds of every pixel that changes when its text
    // goes), however far they spill past the label's own rectangle.
    Rect DrawnBounds(GameObject* label) {
        auto* text = label->GetComponent<Text>();
        auto screen = [&] {
            std::vector<SDL_Color> out;
            off->Draw(E());
            for (int y = 0; y < kReferenceHeight; ++y)
                for (int x = 0; x < kReferenceWidth; ++x) out.push_back(off->At(x, y));
            return out;
        };
        const auto with = screen();
        const std::string kept = text->text;
        text->text.clear();
        const auto without = screen();
        text->text = kept;
        int x0 = kReferenceWidth, y0 = kReferenceHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kReferenceHeight; ++y)
            for (int x = 0; x < kReferenceWidth; ++x) {
                const SDL_Color a = with[size_t(y * kReferenceWidth + x)], b = without[size_t(y * kReferenceWidth + x)];
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        if (x1 < 0) return {};
        return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Languages, MenuLabels, ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) { return std::string(Languages::Code(info.param)); });

// The selected tab says which mode is on: its label reads by its own colour
// (3:1 against the tab under it), not by an outline round a colour close to
// the tab's.
TEST_P(MenuLabels, TheSelectedModeTabReadsByItsOwnColour) {
    GlobalVariables::tutorialPassed = true;  // else the chooser leads straight into the first level
    Call("StartWorldChooser");
    E().Advance(2);
    const std::string tabs =
        "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/SelectedHolder/";
    for (auto [mode, tab] :
         {std::pair{1, "CareerSelected"}, std::pair{2, "TimeAttackSelected"}, std::pair{0, "ChefSelected"}}) {
        SCOPED_TRACE(tab);
        Call("SelectGameMode", Arg(mode));
        E().Advance(0.5);
        GameObject* label = E().FindObject(tabs + tab + "/Label");
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->activeInHierarchy());
        const Glyphs g = Measure(label);
        EXPECT_GT(g.pixels, 300) << "the label is drawn";
        EXPECT_GE(g.fillContrast, 3.0f);
        // The name stays inside the tab, clear of its dark rim (the longest is the English "Championship").
        const Rect tabRect = ScreenRect(label->parent()), drawn = DrawnBounds(label);
        constexpr float kRim = 8;
        EXPECT_GE(drawn.x, tabRect.x + kRim);
        EXPECT_LE(drawn.x + drawn.w, tabRect.x + tabRect.w - kRim);
    }
}

// A locked level still says which level it is.
TEST_P(MenuLabels, LockedLevelButtonsShowTheirNumber) {
    GlobalVariables::GameplayMode = GameMode::Career;
    GlobalVariables::numberOfWorldSelected = 1;
    Call("StartModeOrLevelSelector");
    E().Advance(2);
    int locked = 0;
    for (int level = 2; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", level);
        GameObject* button = E().FindObject(std::string("LevelsHolder/") + name);
        ASSERT_NE(button, nullptr);
        GameObject* lock = button->TryFind("Locked");
        if (!lock || !lock->activeInHierarchy()) continue;
        ++locked;
        GameObject* number = lock->TryFind("LockedNumber");
        ASSERT_NE(number, nullptr) << "the lock has a number";
        EXPECT_EQ(number->GetComponent<Text>()->text, std::to_string(level));
        const Glyphs g = Measure(number);
        EXPECT_GT(g.pixels, 150) << "and it is drawn, over the lock";
        EXPECT_GE(g.fillContrast, 3.0f);
    }
    EXPECT_GE(locked, 5) << "a new player's levels beyond the first are locked";
}

// The daily orders' and the achievements' panels: every order's and card's
// text, count and coins are drawn and read by their own colour.
TEST_P(MenuLabels, TheGoalsPanelsReadByTheirOwnColour) {
    struct Panel {
        const char* button;
        const char* holder;
        const char* first;
        std::vector<const char*> labels;
    } const panels[] = {
        {"Canvas/Menus/MainMenu/AnimationHolder/ButtonDaily",
         "Canvas/PopUps/PopUpDailyOrders/AnimationHolder/Body/OrdersHolder",
         "Order",
         {"Tier", "Goal", "Count", "Reward/Amount"}},
        {"Canvas/Menus/MainMenu/AnimationHolder/ButtonAchievements",
         "Canvas/PopUps/PopUpAchievements/AnimationHolder/Body/CardsHolder",
         "Achievement",
         {"Goal", "Count", "Reward"}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.button);
        auto* button = E().FindObject(p.button)->GetComponent<Button>();
        ASSERT_TRUE(button && button->Tappable());
        E().RunExternal([&] { button->Press(); });
        E().Advance(1.5);
        GameObject* holder = E().FindObject(p.holder);
        ASSERT_NE(holder, nullptr);
        ASSERT_GE(holder->childCount(), 3) << "its rows are made";
        for (int i = 0; i < 3; ++i) {
            GameObject* row = holder->GetChild(i);
            for (const char* name : p.labels) {
                SCOPED_TRACE(row->name() + "/" + name);
                const Glyphs g = Measure(row->TryFind(name));
                EXPECT_GT(g.pixels, 150) << "drawn";
                EXPECT_GE(g.fillContrast, 3.0f);
            }
        }
        Call("ClosePopUpMenu", holder->parent()->parent()->parent());
        E().Advance(1.5);
    }
}

#endif
