/*
 * Follows notices from Progress::Announce to the banner in the real main menu. Announced notices
 * queue up, and the banner shows them one by one, each for kShowSeconds, once no pop-up has been
 * in front for kClearSeconds. Tests move time by hand and read what is showing just before and
 * just after each limit.
 */
#include "MenuFixture.hpp"
#include "engine/Translator.hpp"

#include "menus/DailyRewards.hpp"
#include "menus/GoalBanner.hpp"
#include "state/Progress.hpp"

using namespace menutest;

namespace {

// The game's main menu: the banner waits for the pop-ups in front, one notice
// at a time.
struct GoalBannerInMenu : ::testing::Test {
    MenuEngine t;
    void SetUp() override {
        // The queue does not belong to the fixture, so notices left by an earlier test are taken
        // out first.
        Progress::TakeNotices();
        t.AddGameState();
        t.Load("MainScene");
        t.engine->Advance(2);
        // These two may open by themselves after the start and would hold the banner back.
        for (const char* p : {"Canvas/PopUps/DailyReward", "Canvas/PopUps/PopUpRate"})
            if (GameObject* o = Obj(p)) o->SetActive(false);
        t.engine->Advance(1);
    }
    GoalBanner& banner() { return *t.engine->FindObjectOfType<GoalBanner>(); }
    bool Shown() { return Active("GoalBannerPlace/GoalBanner/Banner"); }
};

TEST_F(GoalBannerInMenu, OneNoticeAtATimeEachForItsTimeWithItsCoins) {
    Progress::Announce("成就达成", "收集 30 颗星", 200);
    Progress::Announce("每日订单完成", "完成 10 份订单", 40);
    t.engine->Advance(0.1);  // the screen has been clear since the set-up
    ASSERT_TRUE(Shown());
    EXPECT_EQ(banner().showing, "收集 30 颗星");
    // The coins wait in the panel: the banner says so rather than read as paid.
    auto* coins = FindComponent<Text>("GoalBannerPlace/GoalBanner/Banner/Coins");
    EXPECT_EQ(coins->text, "+200 金币待领取");
    // Switching the language changes what shown() gives; the checks on text still read the Chinese
    // source.
    t.engine->translator().Use(Language::English);
    EXPECT_EQ(coins->shown(), "+200 to collect");
    t.engine->translator().Use(Language::Chinese);
    // Together with the first 0.1 this stops 0.1 seconds before the notice's time is up; the next
    // 0.4 carries it past the change to the second.
    t.engine->Advance(GoalBanner::kShowSeconds - 0.2);
    EXPECT_EQ(banner().showing, "收集 30 颗星") << "still its time";
    t.engine->Advance(0.4);
    EXPECT_EQ(banner().showing, "完成 10 份订单");
    EXPECT_EQ(FindComponent<Text>("GoalBannerPlace/GoalBanner/Banner/Title")->text, "每日订单完成");
    t.engine->Advance(GoalBanner::kShowSeconds + 0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(banner().showing, "");
}

TEST_F(GoalBannerInMenu, ANoticeWaitsWhileAPopUpIsInFrontAndGoesWhenOneOpens) {
    Manager()->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpSettings"));
    Progress::Announce("成就达成", "开启第二章", 300);
    t.engine->Advance(2);
    EXPECT_FALSE(Shown()) << "not over the settings";
    Manager()->ClosePopUpMenu(Obj("Canvas/PopUps/PopUpSettings"));
    // Closing is not enough: the screen must stay clear for kClearSeconds, and the extra second
    // leaves room for the pop-up's own closing.
    t.engine->Advance(GoalBanner::kClearSeconds + 1);
    ASSERT_TRUE(Shown());
    Manager()->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpSettings"));
    t.engine->Advance(0.1);
    EXPECT_FALSE(Shown()) << "a pop-up opened over it sends it away";
}

}  // namespace
