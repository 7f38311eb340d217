/*
 * Checks when the rating prompt appears and what an answer to it does. ShouldAsk decides from the
 * launch number, the stored answer and the launch on which the prompt was last shown. The fixture
 * puts the first two in the store, adds a scene holding a Rate component and runs one frame, after
 * which the prompt is either up or not. A tapped star or a refusal is recorded and closes the
 * pop-up, and five stars also open a page.
 */
#include "MenuFixture.hpp"

#include "channel/ClientIdeMessage.hpp"
#include "menus/Rate.hpp"

using namespace menutest;

namespace {

// Launch 3 asks if the prompt was not yet shown on it; launch 4 asks again after an unanswered
// prompt on launch 3. An answer ends the asking, even on launch 9.
TEST(RateRule, FromTheThirdLaunchOncePerLaunchUntilAnswered) {
    struct Row {
        int launch, answered, lastShown;
        bool ask;
    };
    const Row rows[] = {{0, 0, 0, false}, {1, 0, 0, false}, {2, 0, 0, false}, {3, 0, 0, true},
                        {3, 0, 3, false}, {4, 0, 3, true},  {9, 1, 3, false}, {3, 1, 0, false}};
    for (const auto& r : rows)
        EXPECT_EQ(Rate::ShouldAsk(r.launch, r.answered, r.lastShown), r.ask)
            << "launch " << r.launch << " answered " << r.answered << " last shown " << r.lastShown;
}

std::string RateScene() {
    std::string s = "object Canvas\n  + MenuManager\n  object PopUps\n" + PanelText("PopUpRate", 2, true) +
        "      + Rate\n"
        "      object AnimationHolder\n"
        "        object Body\n"
        "          object ContentHolder\n"
        "            object StarsHolder\n";
    // The star images start disabled, so an enabled one later means that RateClicked lit it. The
    // numbered names must match the paths that Stars() looks up.
    for (int k = 1; k <= 5; ++k)
        s += "              object StarBG" + std::to_string(k) + "\n                object Star" + std::to_string(k) +
            "\n                  + Image\n                    enabled = false\n";
    return s;
}

struct RatePrompt : ::testing::Test {
    MenuEngine t;
    // The store is filled before the scene is added, so the values are in place when Rate first
    // runs. An answered value of 0 leaves the key unwritten.
    void Open(int launch, int answered = 0) {
        t.store->SetInt("appStartedNumber", launch);
        if (answered) t.store->SetInt("alreadyRated", answered);
        t.Add(RateScene());
        t.engine->Frames(1);
    }
    Rate& rate() { return *t.engine->FindObjectOfType<Rate>(); }
    // Index 0 is star 1, so a tap on the third star gives three true values followed by two false.
    std::vector<bool> Stars() {
        std::vector<bool> v;
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            v.push_back(FindComponent<Image>("StarBG" + n + "/Star" + n)->enabled);
        }
        return v;
    }
};

TEST_F(RatePrompt, ThirdLaunchAsksAndSetsTheBackKeyState) {
    Open(3);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpRate"));
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpRate"));
    EXPECT_EQ(MenuManager::popupType, PopupType::RatePrompt);
    EXPECT_EQ(rate().rateURL, "market://details?id=com.mirelto.kitchen.app");
}

TEST_F(RatePrompt, EarlyLaunchOrAnsweredDoesNotAsk) {
    Open(2);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpRate"));
    EXPECT_EQ(MenuManager::popupType, PopupType::Home);
}

TEST_F(RatePrompt, AnsweredDoesNotAsk) {
    Open(5, 1);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpRate"));
}

TEST_F(RatePrompt, ThreeStarsCloseWithoutTheStore) {
    Open(3);
    rate().RateClicked(3);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, false, false}));
    // The answer is stored at the tap itself, while the pop-up is still open.
    EXPECT_EQ(t.store->GetInt("alreadyRated"), 1);
    EXPECT_TRUE(t.engine->openedUrls.empty());
    // The pop-up stays open for about half a second so the lit stars can be seen: open at 0.45,
    // closed at 0.55. The 1.3 seconds after that cover the 1.2 second closing.
    t.engine->Advance(0.45);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpRate"));
    t.engine->Advance(0.1);
    EXPECT_FALSE(IsOpen("Canvas/PopUps/PopUpRate"));
    t.engine->Advance(1.3);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpRate"));
    EXPECT_TRUE(t.engine->openedUrls.empty());
}

TEST_F(RatePrompt, FiveStarsOpenTheStorePageAtOnce) {
    Open(4);
    rate().RateClicked(5);
    EXPECT_EQ(Stars(), std::vector<bool>(5, true));
    // No time has passed since the tap, so the page opens at once and does not wait for the pop-up
    // to close.
    ASSERT_EQ(t.engine->openedUrls.size(), 1u);
    EXPECT_EQ(t.engine->openedUrls[0], "market://details?id=com.mirelto.kitchen.app");
    t.engine->Advance(0.45);
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpRate"));
    t.engine->Advance(0.1);
    EXPECT_FALSE(IsOpen("Canvas/PopUps/PopUpRate"));
}

// A desktop has no app store: the stars that would open it open the game's
// own page in the browser; every other platform keeps the store's link.
TEST_F(RatePrompt, OnTheDesktopFiveStarsOpenTheGamesPage) {
    // desktopPage is static and shared with other tests, so its value is kept here and put back at
    // the end.
    const std::string page = Rate::desktopPage;
    Rate::desktopPage = "https://burger.test/page";
    // The receiver sits outside Canvas, so it survives when a case destroys its Canvas.
    t.Add("object Receiver\n  + ClientIdeMessage\n");
    struct Case {
        Platform platform;
        std::string opened;
    } cases[] = {{Platform::Pc, "https://burger.test/page"},
                 {Platform::Android, "market://details?id=com.mirelto.kitchen.app"},
                 {Platform::Null, "market://details?id=com.mirelto.kitchen.app"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.platform));
        ASSERT_NE(ClientIdeMessage::Instance, nullptr);
        ClientIdeMessage::Instance->platform = c.platform;
        // The list grows with every opened page; clearing it makes the size check count this case
        // alone.
        t.engine->openedUrls.clear();
        Rate::shownOnLaunch = 0;
        Open(4);
        rate().RateClicked(5);
        ASSERT_EQ(t.engine->openedUrls.size(), 1u);
        EXPECT_EQ(t.engine->openedUrls[0], c.opened);
        Destroy(Obj("Canvas"));
        // Lets the destroyed Canvas go before the next case adds another under the same name.
        t.engine->Frames(1);
    }
    Rate::desktopPage = page;
}

// The first tap is final. The later five neither lights more stars nor opens the store, even after
// a second, well past the half-second wait.
TEST_F(RatePrompt, ASecondStarChangesNothing) {
    Open(3);
    rate().RateClicked(2);
    rate().RateClicked(5);
    t.engine->Advance(1);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(t.engine->openedUrls.empty());
}

TEST_F(RatePrompt, NoThanksClosesAndRecordsTheAnswer) {
    Open(3);
    // Unlike a tapped star, a refusal closes the pop-up at once, without the half-second wait.
    rate().NoThanks();
    EXPECT_EQ(t.store->GetInt("alreadyRated"), 1);
    EXPECT_FALSE(IsOpen("Canvas/PopUps/PopUpRate"));
    t.engine->Advance(1.3);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpRate"));
    EXPECT_TRUE(t.engine->openedUrls.empty());
}

TEST_F(RatePrompt, OnlyOncePerLaunch) {
    Open(3);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpRate"));
    // The prompt was left unanswered and the stored launch number is still 3, so what holds it
    // back in the new scene is the remembered launch, which outlives the destroyed Rate object.
    Destroy(Obj("Canvas"));
    t.engine->Frames(1);
    t.Add(RateScene());  // back to the main menu in the same launch
    t.engine->Frames(1);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpRate"));
}

}  // namespace
