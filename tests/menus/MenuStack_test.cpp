/*
 * Drives a MenuManager over a small scene written as text and checks which menus and pop-ups are
 * active, which are open, and when that changes. Open and active are separate states: a replaced
 * menu is closed yet still active, while a pop-up closes first and becomes inactive later. The
 * fixture writes the scene, builds an engine on that asset folder and loads it, so its tests begin
 * with Home already open. Delays are tested by advancing engine time to just before and just after
 * the moment a change is due.
 */
#include "MenuFixture.hpp"

using namespace menutest;

namespace {

// A canvas with two full-screen menus and the message and settings pop-ups,
// loaded under a neutral scene name so that only the generic first frame runs.
std::string StackScene() {
    // Indentation sets the nesting. PopUpMessage has to be the last panel, because the
    // AnimationHolder lines after it become children of the panel written just before them.
    return "object Canvas\n"
           "  rect stretch\n"
           "  + MenuManager\n"
           "    currentMenu = Canvas/Menus/Home\n"
           "    disabledObjects = Canvas/Extra1 Canvas/Extra2\n"
           "  object Extra1\n"
           "  object Extra2\n"
           "  object Menus\n"
           "    rect stretch\n" +
        PanelText("Home", 2) + PanelText("Shop", 2) +
        "  object PopUps\n"
        "    rect stretch\n" +
        PanelText("PopUpSettings", 2) + PanelText("PopUpPause", 2) + PanelText("PopUpMessage", 2) +
        "      object AnimationHolder\n"
        "        object Body\n"
        "          object HeaderHolder\n"
        "            object TextHeader\n"
        "              + Text\n"
        "                text = old title\n"
        "          object ContentHolder\n"
        "            object TextBG\n"
        "              object TextMessage\n"
        "                + Text\n"
        "                  text = old message\n";
}

// The engine is created in SetUp, once the scene has been written to the folder it reads. Members
// are destroyed in reverse order, so the engine goes before the assets it was built on.
struct MenuStack : ::testing::Test {
    OwnAssets assets;
    std::unique_ptr<MenuEngine> t;
    void SetUp() override {
        assets.Scene("Menus", StackScene());
        t = std::make_unique<MenuEngine>(assets.dir());
        t->Load("Menus");
    }
    MenuManager& m() { return *Manager(); }
};

// The test steps no frame itself: Load has already run the first one by the time SetUp returns.
TEST_F(MenuStack, FirstFrameOpensTheCurrentMenuCountsTheStartAndDisablesObjects) {
    EXPECT_EQ(GlobalVariables::numberOfStart, 1);
    EXPECT_TRUE(IsOpen("Canvas/Menus/Home"));
    EXPECT_FALSE(Active("Canvas/Extra1"));
    EXPECT_FALSE(Active("Canvas/Extra2"));
}

// Uses no fixture because the scene name is what matters here: the same text loaded as MapScene
// leaves Home inactive and closed, while the disabled objects are still switched off.
TEST(MenuFirstFrame, LogsTheDisabledObjectsAndSkipsTheCurrentMenuInMapScene) {
    OwnAssets assets;
    assets.Scene("MapScene", StackScene());
    MenuEngine t(assets.dir());
    t.Load("MapScene");
    EXPECT_TRUE(t.Logged("disabledObjects.Length 2"));
    EXPECT_FALSE(Active("Canvas/Menus/Home"));
    EXPECT_FALSE(IsOpen("Canvas/Menus/Home"));
    EXPECT_FALSE(Active("Canvas/Extra1"));
    // The start count outlives the scene, so a second load in the same engine takes it from 1 to
    // 2.
    t.Load("MapScene");
    EXPECT_EQ(GlobalVariables::numberOfStart, 2);
}

TEST_F(MenuStack, ShowMenuClosesTheCurrentMenuButLeavesItActive) {
    m().ShowMenu(Obj("Canvas/Menus/Shop"));
    EXPECT_TRUE(IsOpen("Canvas/Menus/Shop"));
    EXPECT_TRUE(Active("Canvas/Menus/Shop"));
    EXPECT_FALSE(IsOpen("Canvas/Menus/Home"));
    EXPECT_TRUE(Active("Canvas/Menus/Home"));
    EXPECT_EQ(m().currentMenu.get(), Obj("Canvas/Menus/Shop"));
    // Two seconds is longer than the 1.2 second pop-up delay, so a deactivation scheduled by
    // ShowMenu would show up here.
    t->engine->Advance(2);
    EXPECT_TRUE(Active("Canvas/Menus/Home"));
}

// ShowMenu closes what currentMenu refers to, not whatever happens to be open. With the reference
// cleared, Home stays open beside Shop.
TEST_F(MenuStack, ShowMenuWithoutACurrentMenuOnlyOpensTheNewOne) {
    m().currentMenu = ObjectRef();
    m().ShowMenu(Obj("Canvas/Menus/Shop"));
    EXPECT_TRUE(IsOpen("Canvas/Menus/Shop"));
    EXPECT_TRUE(IsOpen("Canvas/Menus/Home"));
}

TEST_F(MenuStack, CloseMenuDeactivatesAtOnceAndAbsentObjectsAreIgnored) {
    m().CloseMenu(Obj("Canvas/Menus/Home"));
    EXPECT_FALSE(Active("Canvas/Menus/Home"));
    EXPECT_FALSE(IsOpen("Canvas/Menus/Home"));
    // Null arguments must be accepted quietly; these three calls pass simply by returning.
    m().CloseMenu(nullptr);
    m().EnableObject(nullptr);
    m().DisableObject(nullptr);
    m().EnableObject(Obj("Canvas/Menus/Home"));
    EXPECT_TRUE(Active("Canvas/Menus/Home"));
    m().DisableObject(Obj("Canvas/Menus/Home"));
    EXPECT_FALSE(Active("Canvas/Menus/Home"));
}

// The two checks bracket the delay: at 1.15 seconds the pop-up is still active, at 1.25 it is
// gone.
TEST_F(MenuStack, ClosedPopUpPlaysItsClosingAndGoesAfterOnePointTwoSeconds) {
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    t->engine->Frames(1);
    m().ClosePopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    EXPECT_FALSE(IsOpen("Canvas/PopUps/PopUpPause"));
    EXPECT_EQ(StateOf("Canvas/PopUps/PopUpPause"), "Closing");
    t->engine->Advance(1.15);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpPause"));
    t->engine->Advance(0.1);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpPause"));
}

// The close at 0 would deactivate the pop-up at 1.2. It is shown again at 0.5 and checked at 1.5,
// so the earlier close must no longer take effect.
TEST_F(MenuStack, PopUpOpenedAgainWhileClosingStaysOpen) {
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    m().ClosePopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    t->engine->Advance(0.5);
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    t->engine->Advance(1.0);
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpPause"));
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpPause"));
}

TEST_F(MenuStack, SeveralPopUpsCloseEachOnItsOwnClock) {
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpMessage"));
    m().ClosePopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    t->engine->Advance(0.5);
    m().ClosePopUpMenu(Obj("Canvas/PopUps/PopUpMessage"));
    t->engine->Advance(0.8);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpPause"));
    EXPECT_TRUE(Active("Canvas/PopUps/PopUpMessage"));
    t->engine->Advance(0.5);
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpMessage"));
}

TEST_F(MenuStack, OnlyTheSettingsPopUpAsksForTheNativeAdvert) {
    // Discards what was sent during loading, so the comparisons below see just what the pop-ups
    // send.
    t->Sent();
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpPause"));
    EXPECT_EQ(t->Sent(), "");
    m().ShowPopUpMenu(Obj("Canvas/PopUps/PopUpSettings"));
    EXPECT_EQ(t->Sent(), "ADShowNative 101 | TestADShowNative 101");
}

TEST_F(MenuStack, MessagePopUpTexts) {
    const std::string header = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
    const std::string message = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

    // Setting the title neither touches the message nor opens the pop-up; setting the message
    // below does open it and keeps the title.
    m().ShowPopUpMessageTitleText("x");
    EXPECT_EQ(TextOf(header), "x");
    EXPECT_EQ(TextOf(message), "old message");
    EXPECT_FALSE(Active("Canvas/PopUps/PopUpMessage"));

    m().ShowPopUpMessageCustomMessageText("only the message");
    EXPECT_EQ(TextOf(header), "x");
    EXPECT_EQ(TextOf(message), "only the message");
    EXPECT_TRUE(IsOpen("Canvas/PopUps/PopUpMessage"));

    m().ShowPopUpDialog("计时赛", "遵循食谱");
    EXPECT_EQ(TextOf(header), "计时赛");
    EXPECT_EQ(TextOf(message), "遵循食谱");
}

TEST_F(MenuStack, PanelsFillTheirParent) {
    GameObject* shop = Obj("Canvas/Menus/Shop");
    EXPECT_EQ(shop->rect.offsetMin(), (Vec2{0, 0}));
    EXPECT_EQ(shop->rect.offsetMax(), (Vec2{0, 0}));
}

TEST_F(MenuStack, MenuDisableObjectByName) {
    auto* menu = Obj("Canvas/Menus/Home")->GetComponent<Menu>();
    menu->DisableObject("Extra9");
    // The first frame switched Extra1 off, so it must be on again for the next call to have
    // something to prove.
    m().EnableObject(Obj("Canvas/Extra1"));
    menu->DisableObject("Extra1");
    EXPECT_FALSE(Active("Canvas/Extra1"));
    menu->ResetObject();
    EXPECT_FALSE(Active("Canvas/Menus/Home"));
}

// The lock is in place as soon as the coroutine starts, before a frame passes. It still holds at
// 0.98 seconds and is released by 1.01.
TEST_F(MenuStack, EscapeLockLastsItsTimeFrameByFrame) {
    m().StartCoroutine(m().ChangeEscapeBool(1.0f), "ChangeEscapeBool");
    EXPECT_FALSE(m().canEscape);
    t->engine->Advance(0.98);
    EXPECT_FALSE(m().canEscape);
    t->engine->Advance(0.03);
    EXPECT_TRUE(m().canEscape);
}

}  // namespace
