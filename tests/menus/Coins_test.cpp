/*
 * Checks that the coin balance agrees in three places: GlobalVariables::coins, the stored "coins"
 * value and the labels of the main menu. A rewarded video takes two steps: GetCoins sends a
 * request to the recording host, and DeliverHostCallback then plays the host's answer, callMsg for
 * watched and callFail for not watched. The variable and the store change at once, while a label
 * counts up over the following frames, so tests run the engine before they read its final text.
 * The last test covers the championship's rest time, which a test call shortens.
 */
#include "MenuFixture.hpp"

#include "state/ChampionshipCooldown.hpp"

using namespace menutest;

namespace {

struct Coins : ::testing::Test {
    MenuEngine t;
    // The balance is stored before the game state object and the scene exist, so both start from
    // 250.
    void SetUp() override {
        t.store->SetInt("coins", 250);
        t.AddGameState();
        t.AddReceiver();
        t.Load("MainScene");
        // Empties the host's record, so a later Sent() holds only what the test itself caused.
        t.Sent();
    }
    MenuManager& m() { return *Manager(); }
    // The label's texts, frame by frame, until it has not changed for a while.
    std::vector<std::string> Watch(const std::string& label, double seconds) {
        std::vector<std::string> seen{TextOf(label)};
        // Frames run at 60 per second, so 1.5 seconds are 90 looks at the label. Only changes are
        // kept, and the first entry is the text shown before any frame ran.
        for (int i = 0; i < int(seconds * 60); ++i) {
            t.engine->Frames(1);
            if (TextOf(label) != seen.back()) seen.push_back(TextOf(label));
        }
        return seen;
    }
    static std::vector<std::string> Steps(int from, int to, int step) {
        std::vector<std::string> v;
        // The loop ends by equality, so the distance must be a whole multiple of the step: 270 to
        // 350 by 10 gives nine texts, both ends included.
        for (int x = from; x != to + step; x += step) v.push_back(std::to_string(x));
        return v;
    }
};

TEST_F(Coins, EveryMenuLabelShowsTheStoredBalance) {
    for (const char* label : {"CoinHomeText", "CoinShopText", "CoinlWorldChooserText", "CoinlLevelsChooserText"})
        EXPECT_EQ(TextOf(label), "250") << label;
    EXPECT_EQ(Manager()->CoinsShop.get(), Obj("CoinShopText"));
    EXPECT_EQ(Manager()->Levels.get(), Obj("LevelsHolder"));
}

TEST_F(Coins, WatchedVideoPaysAHundredAtOnceAndCountsTheShopLabel) {
    m().GetCoins();
    EXPECT_EQ(t.Sent(), "ADShowVideo 100");
    std::string why;
    ASSERT_TRUE(DeliverHostCallback("callMsg", "ok", why)) << why;
    // No frame has run since the callback: payment does not wait for the counting label.
    EXPECT_EQ(GlobalVariables::coins, 350);
    EXPECT_EQ(t.store->GetInt("coins"), 350);
    EXPECT_EQ(TextOf("CoinShopText"), "350");
    auto seen = Watch("CoinShopText", 1.5);
    auto expected = Steps(270, 350, 10);
    // The label first shows the new balance, 350, then drops to 270 and counts back up to it.
    expected.insert(expected.begin(), "350");
    EXPECT_EQ(seen, expected);
}

TEST_F(Coins, VideoNotWatchedPaysNothing) {
    m().GetCoins();
    std::string why;
    ASSERT_TRUE(DeliverHostCallback("callFail", "closed early", why)) << why;
    // A second of frames gives a wrongly started count time to show.
    t.engine->Advance(1);
    EXPECT_EQ(GlobalVariables::coins, 250);
    EXPECT_EQ(t.store->GetInt("coins"), 250);
    EXPECT_EQ(TextOf("CoinShopText"), "250");
}

TEST_F(Coins, VideoWatchedAfterTheMenuWentStillPays) {
    m().GetCoins();
    // The menu that asked is gone by the time the answer comes, so the store is the place to look.
    t.Load("LoadingGamePlayScene");
    std::string why;
    ASSERT_TRUE(DeliverHostCallback("callMsg", "ok", why)) << why;
    EXPECT_EQ(t.store->GetInt("coins"), 350);
}

TEST_F(Coins, VideoWatchedAfterTheMenuCameBackShowsTheStoredBalance) {
    m().GetCoins();
    t.Load("LoadingGamePlayScene");
    t.Load("MainScene");
    // The new menu must start at 250, or the 350 below would not prove that the late callback
    // reached its labels.
    ASSERT_EQ(TextOf("CoinHomeText"), "250");
    std::string why;
    ASSERT_TRUE(DeliverHostCallback("callMsg", "ok", why)) << why;
    t.engine->Advance(1.5);
    EXPECT_EQ(t.store->GetInt("coins"), 350);
    for (const char* label : {"CoinHomeText", "CoinShopText", "CoinlWorldChooserText", "CoinlLevelsChooserText"})
        EXPECT_EQ(TextOf(label), "350") << label;
}

TEST_F(Coins, TestGrantsAndTheHomeVideoReward) {
    // Without an argument the grant is 1000, so 250 becomes 1250; the next call adds 30.
    m().AddCoinsTest();
    EXPECT_EQ(t.store->GetInt("coins"), 1250);
    EXPECT_EQ(Watch("CoinShopText", 1).back(), "1250");
    m().AddCoinsTest(30);
    EXPECT_EQ(Watch("CoinShopText", 1).back(), "1280");

    m().TestVideoReward();
    EXPECT_EQ(StateOf("CoinHomeHolder"), "HomeCoinsWatchVideo");
    // The earlier grants counted on the shop label only, so this one still reads 250. It counts
    // the reward of 100 up to 350, then jumps to the real balance, 1280 + 100 = 1380.
    auto home = Steps(260, 350, 10);  // counts from what it showed, then shows the balance
    home.push_back("1380");
    EXPECT_EQ(Watch("CoinHomeText", 1), home);
    EXPECT_EQ(GlobalVariables::coins, 1380);
    EXPECT_EQ(t.Sent(), "") << "none of these shows an advert";
}

TEST_F(Coins, RefreshesRewriteTheirLabels) {
    // Changes the variable alone, so a label still at 250 has not been rewritten by the call
    // before the check.
    GlobalVariables::coins = 999;
    m().RefreshShopCoins();
    EXPECT_EQ(TextOf("CoinShopText"), "999");
    EXPECT_EQ(TextOf("CoinHomeText"), "250");
    m().RefreshShopCoins1();
    EXPECT_EQ(TextOf("CoinHomeText"), "999");
    EXPECT_EQ(TextOf("CoinlWorldChooserText"), "999");
    EXPECT_EQ(TextOf("CoinlLevelsChooserText"), "250");
    m().RefreshCoins();
    EXPECT_EQ(TextOf("CoinlLevelsChooserText"), "999");
}

TEST(CoinsInTheKitchen, RefreshCoinsSetsOnlyTheKitchenLabel) {
    OwnAssets assets;
    assets.Scene("GamePlay",
                 "object Canvas\n"
                 "  + MenuManager\n"
                 "  object CoinsText\n"
                 "    + Text\n"
                 "  object CoinlWorldChooserText\n"
                 "    + Text\n"
                 "      text = 5\n");
    MenuEngine t(assets.dir());
    t.Load("GamePlay");
    GlobalVariables::coins = 640;
    Manager()->RefreshCoins();
    EXPECT_EQ(TextOf("CoinsText"), "640");
    EXPECT_EQ(TextOf("CoinlWorldChooserText"), "5");
}

TEST_F(Coins, AdvertShortensTheChampionshipRest) {
    const std::string chef =
        "Canvas/Menus/WorldChooserMenu/WorldChooseHolder/AnimationHolder/ModesHolder/DeselectedHolder/ChefDeselected";
    // One call takes 1800 seconds off: 7200 leaves 5400, and the championship stays closed. From
    // 1800 it reaches 0, which ends the rest and opens the mode again.
    ChampionshipCooldown::counterTime() = 7200;
    ChampionshipCooldown::counting() = true;
    m().testTimer();
    EXPECT_FLOAT_EQ(ChampionshipCooldown::counterTime(), 5400);
    EXPECT_FLOAT_EQ(t.store->GetFloat("ChefTimer"), 5400);
    EXPECT_EQ(t.store->GetInt("ChefPlayed"), 0);

    ChampionshipCooldown::counterTime() = 1800;
    // the resting look
    FindComponent<Button>(chef)->interactable = false;
    // Button, child object and colour are each set to the opposite of what is expected afterwards,
    // so the checks cannot pass on the scene's own values.
    SetActive(Obj(chef + "/Available"), true);
    FindComponent<Image>(chef + "/ChefBlue")->color = {0.5f, 0.5f, 0.5f, 1};
    m().testTimer();
    EXPECT_FLOAT_EQ(ChampionshipCooldown::counterTime(), 0);
    EXPECT_FLOAT_EQ(t.store->GetFloat("ChefTimer"), 0);
    EXPECT_EQ(t.store->GetInt("ChefPlayed"), 1);
    EXPECT_FALSE(Obj(chef + "/Available")->activeSelf());
    EXPECT_TRUE(FindComponent<Button>(chef)->interactable);
    EXPECT_EQ(FindComponent<Image>(chef + "/ChefBlue")->color, Color::White());
    EXPECT_FALSE(ChampionshipCooldown::counting());
}

}  // namespace
