// The rush's upgrades through the real binary's driver: the levels and next
// prices as JSON, a buy and its refusal, and a kill at any moment of a run
// of purchases leaving the coins and the levels agreeing after a relaunch.

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "DriverSession.hpp"

namespace {

nlohmann::json Upgrades(Session& game) { return nlohmann::json::parse(game("upgrades")); }

// The coins spent on the levels bought, at each level's price.
int Spent(const nlohmann::json& now, const std::map<std::string, std::vector<int>>& prices) {
    int spent = 0;
    for (const auto& u : now["upgrades"])
        for (int l = 0; l < u["level"].get<int>(); ++l) spent += prices.at(u["name"])[size_t(l)];
    return spent;
}

}  // namespace

TEST(RushUpgradesDriver, ListsBuysAndRefusesAsTheShopDoes) {
    Session game("rush-upgrades");
    ASSERT_TRUE(game.running());
    game("wait 3");
    auto before = Upgrades(game);
    ASSERT_EQ(before["upgrades"].size(), 5u);
    for (const auto& u : before["upgrades"]) {
        EXPECT_EQ(u["level"], 0);
        EXPECT_GT(u["nextPrice"].get<int>(), 0);
    }
    const int coins = before["coins"];
    const int price = before["upgrades"][0]["nextPrice"];
    const std::string name = before["upgrades"][0]["name"];
    if (coins < price) {
        const std::string refused = game("upgrades buy " + name);
        EXPECT_EQ(refused,
                  "error: 金币不足: 需要 " + std::to_string(price) + " 金币，你现在有 " + std::to_string(coins) +
                      " 金币。");
        EXPECT_EQ(Upgrades(game), before) << "a refusal changes nothing";
    }
    game("call Canvas MenuManager AddCoinsTest 1000");
    game("wait 2");
    const int rich = Upgrades(game)["coins"];
    EXPECT_EQ(game("upgrades buy " + name), "ok");
    const auto after = Upgrades(game);
    EXPECT_EQ(after["coins"], rich - price);
    EXPECT_EQ(after["upgrades"][0]["level"], 1);
    EXPECT_EQ(game("pref coins"), std::to_string(rich - price));
    EXPECT_EQ(game("upgrades buy stove").rfind("error: no upgrade", 0), 0u);
    EXPECT_EQ(game("upgrades sell grill").rfind("error: ", 0), 0u);
}

TEST(RushUpgradesDriver, AKillDuringPurchasesNeverKeepsCoinsWithoutTheirLevelOrTheOtherWay) {
    std::map<std::string, std::vector<int>> prices;
    // The kill comes after this many purchases were answered; the next ones
    // are already on their way to the game.
    for (int answered : {0, 1, 3, 6}) {
        SCOPED_TRACE(std::to_string(answered) + " purchases answered");
        const auto dir = FreshDataDir("rush-kill");
        int start = 0;
        {
            Session setUp(dir, true);
            setUp("wait 3");
            setUp("call Canvas MenuManager AddCoinsTest 5000");
            setUp("wait 2");
            if (prices.empty()) {
                // Every level's price, read by buying them all once on a rich player.
                Session rich(FreshDataDir("rush-prices"), true);
                rich("wait 3");
                rich("call Canvas MenuManager AddCoinsTest 100000");
                rich("wait 2");
                const auto listed = Upgrades(rich);
                for (const auto& u : listed["upgrades"]) {
                    const std::string n = u["name"];
                    for (int l = 0; l < u["levels"].get<int>(); ++l) {
                        const auto now = Upgrades(rich);
                        for (const auto& v : now["upgrades"])
                            if (v["name"] == n) prices[n].push_back(v["nextPrice"]);
                        ASSERT_EQ(rich("upgrades buy " + n), "ok");
                    }
                }
                rich("quit");
            }
            start = Upgrades(setUp)["coins"];
            setUp("quit");
        }
        Session game(dir, true);
        ASSERT_TRUE(game.running());
        for (int i = 0; i < answered; ++i) ASSERT_EQ(game(i % 2 ? "upgrades buy stools" : "upgrades buy grill"), "ok");
        game.Send("upgrades buy sauce");
        game.Send("upgrades buy tray");
        game.Kill();

        Session relaunched(dir, true);
        const auto now = Upgrades(relaunched);
        EXPECT_EQ(now["coins"].get<int>() + Spent(now, prices), start) << now.dump();
        int levels = 0;
        for (const auto& u : now["upgrades"]) levels += u["level"].get<int>();
        EXPECT_GE(levels, answered) << "what was answered is kept";
    }
}
