// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawnGame.hpp"
#include "Offscreen.hpp"
#include "TestScene.hpp"
#include "channel/ClientIdeMessage.hpp"
#include "clocks/LevelTimer.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Layout.hpp"
#include "engine/Text.hpp"
#include "engine/backend/Renderer.hpp"
#include "engine/backend/SceneWalk.hpp"
#include "kitchen/LevelGenerator.hpp"
#include "state/GlobalVariables.hpp"

// Small things a play-test met, measured where they are drawn: the added time
// at the clock, side dishes alone in the order bubble, the logout question's
// lines and the channel's labels at the smallest window.
namespace {

struct RoughEdges : DrawnGame {
    // Each drawn line of a label: the box of the pixels its glyphs change, in
    // the pixels of the view drawn (scale k of the reference screen), the
    // glyphs themselves (without the outline round them).
    std::vector<Rect> InkLines(GameObject* label, float k = 1) {
        std::vector<Rect> lines;
        auto* text = label ? label->GetComponent<Text>() : nullptr;
        if (!text || !label->activeInHierarchy()) return lines;
        const bool outlined = text->outline;
        text->outline = false;
        const Rect s = ScreenRect(label);
        const Rect r{s.x * k, s.y * k, s.w * k, s.h * k};
        const int x0 = std::max(0, int(r.x)), x1 = std::min(off->surface->w, int(r.x + r.w));
        const int y0 = std::max(0, int(r.y)), y1 = std::min(off->surface->h, int(r.y + r.h));
        auto grab = [&] {
            for (int i = 0; i < 3; ++i) off->Draw(E());
            std::vector<Uint32> px;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    px.push_back(static_cast<Uint32*>(off->surface->pixels)[y * (off->surface->pitch / 4) + x]);
            return px;
        };
        const auto with = grab();
        const std::string kept = text->text;
        text->text.clear();
        const auto without = grab();
        text->text = kept;
        text->outline = outlined;
        const int w = x1 - x0;
        Rect line{0, 0, 0, 0};
        bool in = false;
        int left = w, right = -1, top = 0;
        for (int y = y0; y <= y1; ++y) {
            int l = w, rr = -1;
            if (y < y1)
                for (int x = 0; x < w; ++x)
                    if (with[size_t((y - y0) * w + x)] != without[size_t((y - y0) * w + x)]) {
                        l = std::min(l, x);
                        rr = std::max(rr, x);
                    }
            if (rr >= 0) {
                if (!in) top = y, left = w, right = -1;
                in = true;
                left = std::min(left, l);
                right = std::max(right, rr);
            } else if (in) {
                in = false;
                lines.push_back(Rect{float(x0 + left), float(top), float(right - left + 1), float(y - top)});
            }
        }
        (void)line;
        return lines;
    }
    GameObject* Obj(const std::string& path) { return E().FindObject(path); }
    // A career shift of the level, started.
    void StartShift(int level) {
        GlobalVariables::tutorialPassed = true;
        GlobalVariables::currentLevel = level;
        GlobalVariables::numberOfWorldSelected = 1;
        GlobalVariables::GameplayMode = GameMode::Career;
        ASSERT_TRUE(E().LoadScene("GamePlay")) << E().lastLoadError();
        E().Advance(2.5);
        if (GameObject* unlocked = Obj("Canvas/PopUps/PopUpUnlocked"); unlocked && unlocked->activeInHierarchy())
            if (auto* b =
                    Obj("Canvas/PopUps/PopUpUnlocked/AnimationHolder/Body/ButtonContinue")->GetComponent<Button>())
                E().RunExternal([&] { b->Press(); });
        E().Advance(1.5);
        auto* start = Obj("Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart")->GetComponent<Button>();
        ASSERT_TRUE(start && start->Tappable());
        E().RunExternal([&] { start->Press(); });
        E().Advance(3);
    }
};

bool Inside(const Rect& inner, const Rect& outer) {
    const float cx = inner.x + inner.w / 2, cy = inner.y + inner.h / 2;
    return cx >= outer.x && cx <= outer.x + outer.w && cy >= outer.y && cy <= outer.y + outer.h;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// The add-time power-up's "+10" shows on the clock, in the clock's green, and
// never over the customer's face.
TEST_F(RoughEdges, TheAddedTimeShowsAtTheClockInItsColour) {
    ASSERT_NO_FATAL_FAILURE(StartShift(25));
    auto* clock = E().FindObjectOfType<LevelTimer>();
    ASSERT_NE(clock, nullptr);
    GlobalVariables::coins = 600;
    clock->countdown.left = 40;
    auto* add = Obj("AddTimeImage")->GetComponent<Button>();
    ASSERT_TRUE(add && add->Tappable());
    GameObject* label = Obj("AddTimeSecHolder/+10");
    ASSERT_NE(label, nullptr);
    const Rect clockRect = ScreenRect(Obj("ClockHolder"));
    const Rect face = ScreenRect(Obj("HeadBG"));
    E().RunExternal([&] { add->Press(); });
    for (double t : {0.2, 0.4, 0.4}) {
        E().Advance(t);
        SCOPED_TRACE("after " + std::to_string(t) + " s more");
        const Rect r = ScreenRect(label);
        EXPECT_TRUE(Inside(r, clockRect)) << "at the clock";
        EXPECT_FALSE(Overlap(r, face)) << "clear of the customer's face";
    }
    auto* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text, "+10");
    EXPECT_EQ(text->color, clock->MyGreen) << "the clock's own green, not a coin's yellow";
}

// Side dishes alone in an order fill the bubble: large, about its middle.
TEST_F(RoughEdges, SideDishesAloneStandLargeInTheMiddleOfTheBubble) {
    ASSERT_NO_FATAL_FAILURE(StartShift(50));
    auto* lg = E().FindObjectOfType<LevelGenerator>();
    ASSERT_NE(lg, nullptr);
    GameObject* column = Obj("SideFoodOrder");
    GameObject* bubble = Obj("OrderBubble");
    ASSERT_TRUE(column && bubble);
    const Rect beside = ScreenRect(column->GetChild(0));
    const Rect content = ScreenRect(Obj("MainMealOrder"));
    const Rect sides = ScreenRect(column);
    const Rect area{content.x, std::min(content.y, sides.y), sides.x + sides.w - content.x,
                    std::max(content.h, sides.h)};
    for (const std::vector<int>& dishes : std::vector<std::vector<int>>{{2}, {1, 3}, {1, 2, 4}}) {
        SCOPED_TRACE(std::to_string(dishes.size()) + " side dishes");
        E().RunExternal([&] {
            lg->orders.ingredientsList.clear();
            lg->orders.sideFoodOrders.clear();
            lg->orders.allPosiblleSideFoodOrders = dishes;
            lg->SideMealOrder(int(dishes.size()));
        });
        E().Advance(0.1);
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (int id : dishes) {
            const Rect r = ScreenRect(column->GetChild(id - 1));
            EXPECT_GE(r.w, beside.w * 1.6f) << "larger than beside a burger";
            left = std::min(left, r.x), right = std::max(right, r.x + r.w);
            top = std::min(top, r.y), bottom = std::max(bottom, r.y + r.h);
        }
        const float midX = (left + right) / 2, midY = (top + bottom) / 2;
        EXPECT_NEAR(midX, area.x + area.w / 2, area.w * 0.08f) << "centred across";
        EXPECT_NEAR(midY, area.y + area.h / 2, area.h * 0.08f) << "and up and down";
    }
    // With a burger again, the side dishes go back to their column.
    E().RunExternal([&] {
        lg->orders.ingredientsList = {1, 3, 2};
        lg->orders.sideFoodOrders.clear();
        lg->orders.allPosiblleSideFoodOrders = {1};
        lg->ShowBurgerOrder();
        lg->SideMealOrder(1);
    });
    const Rect back = ScreenRect(column->GetChild(0));
    EXPECT_FLOAT_EQ(back.w, beside.w);
    EXPECT_FLOAT_EQ(back.x, beside.x);
}

// At the smallest window the channel's labels and the support line stay at
// least 12 px tall, and the logout question ends on a line of its own words,
// not a lone question mark.
TEST_F(RoughEdges, TheChannelsLabelsReadAtTheSmallestWindowAndTheLogoutQuestionBreaksWhole) {
    ASSERT_TRUE(E().LoadScene("MainScene")) << E().lastLoadError();
    E().Advance(2);
    ASSERT_NE(ClientIdeMessage::Instance, nullptr);
    E().RunExternal([] {
        ClientIdeMessage::Instance->callChannel(
            R"({"moreGames":true,"ysclBtn":true,"showLogout":true,"showMail":true,"mail":"help@burger.cn"})");
    });
    E().Advance(0.5);
    const float k = float(kSmallestWindowWidth) / kReferenceWidth;
    off->draw->SetView(Renderer::Fit(kSmallestWindowWidth, kSmallestWindowHeight));
    for (const char* path : {"ButtonMoreGames/Label", "ButtonPrivacy/Label", "ButtonLogout/Label", "ChannelMail"}) {
        SCOPED_TRACE(path);
        const auto lines = InkLines(Obj(path), k);
        ASSERT_FALSE(lines.empty()) << "drawn";
        EXPECT_GE(lines.front().h, 12.0f) << "glyphs at least 12 px tall";
    }
    GameObject* question = Obj("LogoutQuestion");
    ASSERT_NE(question, nullptr);
    question->SetActive(true);
    E().Advance(0.3);
    GameObject* message = Obj("LogoutQuestion/LogoutPanel/LogoutMessage");
    const float perCharacter = float(message->GetComponent<Text>()->fontSize);
    // Drawn full size and at the smallest window, where the glyphs' sizes
    // round differently and a line may break elsewhere.
    for (const float scale : {1.0f, k}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        off->draw->SetView(Renderer::Fit(int(kReferenceWidth * scale), int(kReferenceHeight * scale)));
        const auto lines = InkLines(message, scale);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_GE(lines.back().w, perCharacter * scale * 4) << "the last line holds more than the question mark";
    }
}

#endif
