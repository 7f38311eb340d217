/*
 * Checks how PrepareLevels draws sixty level buttons from the selected world's list of star
 * entries. A test fills a list in GlobalVariables, selects a world where needed, calls
 * PrepareLevels and then reads the buttons and the scroll position back from the scene. Entries
 * are strings: "1" to "3" are stars won, "0" is a level that is open but has no stars, and "-1" is
 * a locked one. The place of the "0" also decides how far the grid scrolls.
 */
#include "MenuFixture.hpp"

#include "engine/Layout.hpp"
#include "engine/ScrollRect.hpp"

using namespace menutest;

namespace {

// The tests write their ledgers through g, so a null instance stops SetUp with a fatal failure and
// the test body does not run.
struct PrepareLevels : ::testing::Test {
    MenuEngine t;
    GlobalVariables* g = nullptr;
    void SetUp() override {
        t.AddGameState();
        t.Load("MainScene");
        g = GlobalVariables::Instance();
        ASSERT_TRUE(g);
    }
    // Pads the given entries with "-1" to sixty, so {"3", "0"} becomes one won level, one open
    // level and 58 locked ones.
    static std::vector<std::string> Ledger(std::vector<std::string> head) {
        head.resize(60, "-1");
        return head;
    }
    GameObject* Button(int i) { return Obj("LevelsHolder")->GetChild(i); }
    // Reads the star's own flag, not its parents', so a star left on under a hidden Unlocked
    // object still counts.
    bool StarShown(int i, int s) { return Button(i)->Find("Unlocked/StarsHolder")->GetChild(s)->activeSelf(); }
    int StarsShown(int i) {
        int n = 0;
        for (int s = 0; s < 3; ++s) n += StarShown(i, s);
        return n;
    }
    // The helpers rely on child order: child 1 is the unlocked look and carries the Animator,
    // child 2 is the lock.
    std::string Look(int i) { return Button(i)->GetChild(1)->GetComponent<Animator>()->currentState(); }
    // The leading :: is needed because the fixture's own Button function hides the component type
    // of that name.
    bool Tappable(int i) { return Button(i)->GetComponent<::Button>()->interactable; }
    bool Unlocked(int i) { return Button(i)->GetChild(1)->activeSelf(); }
    bool Locked(int i) { return Button(i)->GetChild(2)->activeSelf(); }
    float ScrollY() { return Obj("Content")->rect.anchoredPosition.y; }
};

TEST_F(PrepareLevels, StarsSparkleAndLocksFollowTheLedger) {
    g->world1Stars = Ledger({"3", "3", "0"});
    GlobalVariables::numberOfWorldSelected = 1;
    Manager()->PrepareLevels();
    for (int i : {0, 1}) {
        EXPECT_EQ(StarsShown(i), 3);
        EXPECT_TRUE(Tappable(i));
        EXPECT_TRUE(Unlocked(i));
        EXPECT_FALSE(Locked(i));
        EXPECT_EQ(Look(i), "New State");
    }
    EXPECT_EQ(StarsShown(2), 0);
    EXPECT_EQ(Look(2), "LevelSelectSparkleIdle");
    EXPECT_TRUE(Tappable(2));
    for (int i = 3; i < 60; ++i) {
        EXPECT_FALSE(Tappable(i)) << i;
        EXPECT_FALSE(Unlocked(i)) << i;
        EXPECT_TRUE(Locked(i)) << i;
    }
    EXPECT_FLOAT_EQ(ScrollY(), -1745);
}

TEST_F(PrepareLevels, StarCountsAndARedrawClearsOldStars) {
    g->world1Stars = Ledger({"1", "2", "3", "2", "0"});
    Manager()->PrepareLevels();
    // Stars fill from the first one up, so an entry of "1" shows star 0 and not star 1.
    EXPECT_TRUE(StarShown(0, 0));
    EXPECT_FALSE(StarShown(0, 1));
    EXPECT_EQ(StarsShown(1), 2);
    EXPECT_EQ(StarsShown(3), 2);
    EXPECT_FALSE(StarShown(3, 2));

    // Another world drawn on the same buttons keeps none of these stars.
    GlobalVariables::numberOfWorldSelected = 2;
    g->world2Stars = Ledger({"0"});
    Manager()->PrepareLevels();
    EXPECT_EQ(StarsShown(0) + StarsShown(1) + StarsShown(3), 0);
    EXPECT_EQ(Look(0), "LevelSelectSparkleIdle");
    EXPECT_TRUE(Locked(1));
}

TEST_F(PrepareLevels, ScrollsToTheNewestLevelsRow) {
    // y = -1745 + 294 x row puts the newest row at the top of the grid's view;
    // from row 9 on, that would leave the view's lower part empty, so the grid
    // stops where its last row meets the bottom of the view.
    const std::pair<int, float> rows[] = {{0, -1745}, {4, -1745}, {5, -1451}, {14, -1157}, {37, 313}, {44, 607}};
    auto* scroll = Obj("Scroll")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Puts the "0" at index newest, with won levels before it and locked ones after. For 59 the
    // list is already sixty long and needs no padding.
    auto show = [&](int newest) {
        std::vector<std::string> ledger(size_t(newest), "2");
        ledger.push_back("0");
        g->world1Stars = Ledger(ledger);
        Manager()->PrepareLevels();
    };
    // Rows hold five buttons, so level 14 is in row 14 / 5 = 2 and y is -1745 + 294 x 2 = -1157.
    for (auto [newest, y] : rows) {
        SCOPED_TRACE("newest " + std::to_string(newest));
        show(newest);
        EXPECT_FLOAT_EQ(ScrollY(), y);
    }
    Rect view = ScreenRect(Obj("Scroll"));
    // Level 45 is in row 9, where the formula would give 901. The expected stop depends on the
    // layout, so it is measured on screen instead.
    for (int newest : {45, 50, 59}) {
        SCOPED_TRACE("newest " + std::to_string(newest));
        show(newest);
        Rect extent = scroll->ContentExtent(), button = ScreenRect(Button(newest));
        EXPECT_NEAR(extent.y + extent.h, view.y + view.h, 0.5f) << "the last row rests on the view's bottom";
        EXPECT_GE(button.y, view.y);
        EXPECT_LE(button.y + button.h, view.y + view.h) << "the newest level shows";
    }
    g->world1Stars = std::vector<std::string>(60, "3");  // every level won: no "0" entry
    Manager()->PrepareLevels();
    EXPECT_FLOAT_EQ(ScrollY(), -1745);
    Rect first = ScreenRect(Button(0));
    EXPECT_GT(first.y, view.y) << "the first row shows whole at the top";
    EXPECT_LT(first.y - view.y, 40);
}

TEST_F(PrepareLevels, ThirdWorldIsWorldZero) {
    // World 1 gets a different ledger so that reading the wrong list would show no stars on the
    // first button.
    g->world1Stars = Ledger({"0"});
    g->world3Stars = Ledger({"3", "1", "0"});
    GlobalVariables::numberOfWorldSelected = 0;
    Manager()->PrepareLevels();
    EXPECT_EQ(StarsShown(0), 3);
    EXPECT_EQ(StarsShown(1), 1);
    EXPECT_EQ(Look(2), "LevelSelectSparkleIdle");
}

TEST_F(PrepareLevels, UnknownWorldFillsNothingAndScrollsToTheTop) {
    g->world1Stars = Ledger({"3"});
    Manager()->PrepareLevels();
    // Moves the grid away from the top first; otherwise the scroll check could pass without
    // PrepareLevels having moved anything.
    Obj("Content")->rect.anchoredPosition = {0, 900};
    GlobalVariables::numberOfWorldSelected = 4;
    Manager()->PrepareLevels();
    EXPECT_EQ(StarsShown(0), 3) << "the buttons keep what they showed";
    EXPECT_FLOAT_EQ(ScrollY(), -1745);
}

TEST_F(PrepareLevels, UnreadableEntryShowsLocked) {
    g->world1Stars = Ledger({"2", "two", "0"});
    // Empties the recent log so that the message found below comes from this call.
    Log::TakeRecent();
    Manager()->PrepareLevels();
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(Tappable(1));
    EXPECT_TRUE(t.Logged("unreadable ledger entry \"two\""));
    // Button 30 now has no entry behind it, so PrepareLevels must check the list's length before
    // reading.
    g->world1Stars.resize(10);  // a short array: the rest read as locked
    Manager()->PrepareLevels();
    EXPECT_TRUE(Locked(30));
}

TEST_F(PrepareLevels, LogsEachLevelInFuchsia) {
    g->world1Stars = Ledger({"0"});
    Log::TakeRecent();
    Manager()->PrepareLevels();
    EXPECT_TRUE(t.Logged("<color=fuchsia>"));
}

}  // namespace
