/*
 * Buys the three boosts on the goal pop-up and follows the coins, the boost flags and the reports
 * to the host. A test sets a balance, taps the pop-up's buttons or calls the kitchen, then reads
 * ShiftState, GlobalVariables and the store, which have to agree. Some tests go on into the shift,
 * because starting it decides whether a purchase is final.
 */
#include "KitchenFixture.hpp"
#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Store.hpp"
#include "menus/MenuManager.hpp"

namespace {

constexpr const char* kBoostRow = "Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ContentHolder/PowerslHolder";

// `entry` is the boost's child index in the pop-up's row, and `flag` points at the live flag in
// the shift state.
struct Boost {
    const char* name;
    int entry;
    int price;
    bool* flag;
    const char* analytics;
};
// The flag addresses are taken once, at static initialisation, so they stay right only while
// ShiftState::Current() returns the same object for the whole run.
const Boost kBoosts[] = {
    {"Hint", 0, 1000, &ShiftState::Current().hintsPowerActive, "HintPower"},
    {"TipMaster", 1, 1500, &ShiftState::Current().tipsMasterPowerActive, "TipMasterPower"},
    {"HappyTime", 2, 800, &ShiftState::Current().happyTimePowerActive, "HappyTimePower"},
};

class Boosts : public KitchenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open({1, 50}));
        HostActivity::SetCurrent(&host);
    }
    void TearDown() override {
        // The host is a member of this fixture, so the registered pointer has to be cleared before
        // the fixture is destroyed.
        HostActivity::SetCurrent(nullptr);
        KitchenTest::TearDown();
    }
    // Taps the boost's button on the goal pop-up.
    void Buy(const Boost& b) {
        // The press itself must succeed even when the purchase is refused. A test that expects no
        // charge therefore sees the kitchen refuse, not a button that did nothing.
        SetActive(Obj("Canvas/PopUps/PopUpGoal"), true);
        EXPECT_TRUE(Press(std::string(kBoostRow) + "/" + ChildOf(Obj(kBoostRow), b.entry)->name() + "/BoostButton"));
    }
    // The mark is the fifth child of the boost's entry.
    bool BoughtMark(const Boost& b) {
        GameObject* mark = ChildOf(ChildOf(Obj(kBoostRow), b.entry), 4);
        return mark && mark->activeSelf();
    }
    // Keeps the balance in memory and the stored one equal, as the tests compare both after a
    // purchase.
    void SetCoins(int coins) {
        GlobalVariables::coins = coins;
        t->store->SetInt("coins", coins);
    }
    RecordingHost host;
};

TEST_F(Boosts, AnExactBalanceBuysAndOneCoinLessDoesNot) {
    for (const Boost& b : kBoosts) {
        SCOPED_TRACE(b.name);
        // A fresh kitchen for each boost, so an earlier purchase cannot affect the next one.
        ASSERT_NO_FATAL_FAILURE(Open({1, 50}));
        // For Hint this is 999 against a price of 1000: no flag, no charge, no report.
        SetCoins(b.price - 1);
        Buy(b);
        EXPECT_FALSE(*b.flag);
        EXPECT_EQ(GlobalVariables::coins, b.price - 1);
        EXPECT_EQ(StateOf("CoinsHolder"), "NotEnoughCoins");
        EXPECT_FALSE(BoughtMark(b));
        EXPECT_TRUE(host.TakeSent().empty());

        SetCoins(b.price);
        Buy(b);
        EXPECT_TRUE(*b.flag);
        EXPECT_EQ(GlobalVariables::coins, 0);
        EXPECT_EQ(t->store->GetInt("coins"), 0) << "the charge is stored at once";
        EXPECT_EQ(TextOf("CoinsText"), "0");
        EXPECT_TRUE(BoughtMark(b));
        EXPECT_EQ(RecordingHost::Format(host.TakeSent()), std::string("FlurryLevelStartBoostUsed ") + b.analytics);
        t->engine->Advance(1);
        EXPECT_EQ(TextOf("NumberOfCoinsGoal"), "0") << "the goal pop-up counts down to the balance";
    }
}

TEST_F(Boosts, EachIsBoughtOncePerShiftAndAllThreeCost3300) {
    SetCoins(5000);
    for (const Boost& b : kBoosts) {
        Buy(b);
        Buy(b);  // a second tap on a bought boost
    }
    // 1000 + 1500 + 800 is 3300, which leaves 1700; a charge for any second tap would show here.
    EXPECT_EQ(GlobalVariables::coins, 5000 - 3300);
    EXPECT_EQ(host.TakeSent().size(), 3u) << "each purchase is reported once";
    EXPECT_EQ(StateOf("CustomerTimer"), "CustomerTimerIdle");
}

TEST_F(Boosts, AnUnreachableHostIsLoggedAndThePurchaseStands) {
    HostActivity::SetCurrent(nullptr);
    SetCoins(1000);
    t->Logs();
    lg->ActivateHintPowerUp();
    EXPECT_TRUE(ShiftState::Current().hintsPowerActive);
    EXPECT_EQ(GlobalVariables::coins, 0);
    EXPECT_TRUE(t->Logged("Error Contacting Android - HintPower! "));
}

TEST_F(Boosts, NothingIsBoughtOnceTheTimeIsUpAndNoFlagOutlivesTheShift) {
    SetCoins(5000);
    lg->StartGame();
    t->engine->Advance(2);
    auto* clock = FindComponent<LevelTimer>("LevelTimer");
    ASSERT_NE(clock, nullptr);
    // Shortens the clock to its last second instead of playing the whole shift; the 1.1 seconds
    // below let it run out.
    clock->countdown.left = 1;
    t->engine->Advance(1.1);
    ASSERT_TRUE(clock->timeUp());
    for (const Boost& b : kBoosts) Buy(b);
    EXPECT_EQ(GlobalVariables::coins, 5000);
    for (const Boost& b : kBoosts) EXPECT_FALSE(*b.flag) << b.name;
}

// Boosts bought for a shift the player then does not play come back at once.
TEST_F(Boosts, LeavingTheGoalPopUpGivesTheBoostsCoinsBack) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close control");
        ASSERT_NO_FATAL_FAILURE(Open({1, 50}));
        SetCoins(5000);
        auto* menus = FindComponent<MenuManager>("Canvas");
        ASSERT_NE(menus, nullptr);
        // Opened through MenuManager, unlike in Buy, so that the back key and the close button act
        // on a pop-up it has shown itself.
        menus->ShowPopUpMenu(Obj("Canvas/PopUps/PopUpGoal"));
        MenuManager::popupType = PopupType::NoBackAction;
        t->engine->Advance(1);
        Buy(kBoosts[0]);
        Buy(kBoosts[2]);
        // Hint and HappyTime cost 1000 + 800, so 3200 is left before the refund.
        ASSERT_EQ(GlobalVariables::coins, 5000 - 1800);
        if (backKey) {
            // The key is set as input first and takes effect in the frame that follows.
            t->engine->backKeyDown = true;
            t->engine->Frames(1);
        } else {
            EXPECT_TRUE(Press("Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonClose"));
        }
        EXPECT_EQ(GlobalVariables::coins, 5000);
        EXPECT_EQ(t->store->GetInt("coins"), 5000) << "stored at once";
        for (const Boost& b : kBoosts) EXPECT_FALSE(*b.flag) << b.name;
    }
}

TEST_F(Boosts, ABoughtBoostIsKeptOnceTheShiftStarts) {
    SetCoins(5000);
    Buy(kBoosts[0]);
    lg->StartGame();
    t->engine->Advance(2);
    // Leaves the kitchen after the start: the 1000 for Hint stays spent, in memory and in the
    // store.
    lg->StartLoadingSceneFromGameplay("levels");
    EXPECT_EQ(GlobalVariables::coins, 4000);
    EXPECT_EQ(t->store->GetInt("coins"), 4000);
}

TEST_F(Boosts, TheirEffectsShowInTheShift) {
    SetCoins(5000);
    for (const Boost& b : kBoosts) Buy(b);
    lg->StartGame();
    EXPECT_TRUE(IngredientHint(1)) << "the first order points at the lower bun at once";
    t->engine->Advance(2);
    auto* patience = FindComponent<CustomerTimer>("CustomerTimerBar");
    ASSERT_NE(patience, nullptr);
    patience->ResetCustomerTimer();
    EXPECT_EQ(patience->countdown.left, 13) << "Happy Time: customers wait 13 s";

    // Filled by hand so that character index 0, set on the next line, refers to an existing entry.
    CharacterParser::ListOfCharacters.assign(7, {"type", 10, 12});
    ShiftState::Current().counters[0].currentCharacter = 0;
    // Taken before the tip exists. The final check asks only for a higher score, so it does not
    // depend on the tip's amount.
    const int before = ShiftState::Current().score;
    lg->CreateTip();
    ASSERT_FALSE(Tips().empty());
    auto* tipButton = Get<Button>(Tips().front());
    ASSERT_NE(tipButton, nullptr);
    EXPECT_FALSE(tipButton->interactable) << "Tip Master: tips are not tapped";
    t->engine->Advance(3);
    EXPECT_GT(ShiftState::Current().score, before) << "Tip Master: the tip collected itself";
}

}  // namespace
