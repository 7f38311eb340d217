// The edges of a shift, frame by frame on the real kitchen: the seconds
// around 00:00, the wait between the start control and the running shift,
// a customer walking off, the tips tutorial's hold and the app pausing.

#include "KitchenFixture.hpp"
#include "engine/Store.hpp"
#include "menus/Menu.hpp"
#include "menus/MenuManager.hpp"

namespace {

// Run opens a career shift and takes it past the start wait; tests about that wait call Open and
// Begin themselves. Both timers count whole seconds, so the tests place an event by counting from
// a tick.
class ShiftEdges : public KitchenTest {
protected:
    LevelTimer* clock = nullptr;
    CustomerTimer* patience = nullptr;

    // A career shift of `seconds`, started and running (the start routine's
    // 1.5 s are over); the start control also sets the back-key state.
    void Run(int seconds, Shift shift = {1, 12}) {
        // An ASSERT that fails inside a helper returns from that helper only. The
        // ASSERT_NO_FATAL_FAILURE wrapper, here and around Run and UntilTimeUp in the tests, is
        // what ends the caller too.
        ASSERT_NO_FATAL_FAILURE(Open(shift, 5, [&] {
            clock = Ensure<LevelTimer>("LevelTimer");
            patience = Ensure<CustomerTimer>("CustomerTimerBar");
            clock->countdown.left = float(seconds);
        }));
        ASSERT_TRUE(clock && patience);
        Begin();
        // 0.1 s past the wait, so the first tick is still 0.9 s away when Run returns. With
        // `seconds` = 4 the clock reads 00:00 at 1.5 + 4 = 5.5 s after the start control.
        t->engine->Advance(1.6);
        ASSERT_TRUE(ShiftState::Current().gameActive);
    }
    // What the goal pop-up's start control does.
    void Begin() {
        lg->StartGame();
        lg->StartGameChange();
        // On popupType 1 the back key opens the pause screen; the kitchen starts with a value on
        // which the key does nothing.
        MenuManager::popupType = 1;
    }
    void Back() {
        t->engine->backKeyDown = true;
        t->engine->Frames(1);
    }
    bool PauseOpen() {
        auto* menu = Get<Menu>(Obj("Canvas/PopUps/PopUpPause"));
        return menu && menu->IsOpen();
    }
    // Counts what could be tapped now: 0 means the kitchen is shut. Ids start at 1 and run up to
    // and including the constant, and a missing button adds nothing.
    int TappableKitchenButtons() {
        int n = 0;
        for (int id = 1; id <= LevelGenerator::kIngredientCount; ++id) {
            auto* b = Get<Button>(Obj("IngredientsHolder/Ingredient" + std::to_string(id) + "/Button"));
            n += b && b->interactable ? 1 : 0;
        }
        for (int s = 1; s <= LevelGenerator::kSideFoodCount; ++s) {
            auto* b = Get<Button>(Obj("SideFoodsHolder/SideFood" + std::to_string(s) + "/Button"));
            n += b && b->interactable ? 1 : 0;
        }
        return n;
    }
    // Advances frame by frame until the clock reads 00:00.
    void UntilTimeUp() {
        // Stops on the very frame the time runs out, so a test can read the state of that moment.
        // The limit, 200 s at 60 frames a second, turns a clock that stands still into a failure
        // instead of an endless loop.
        for (int i = 0; i < 60 * 200 && !clock->timeUp(); ++i) t->engine->Frames(1);
        ASSERT_TRUE(clock->timeUp());
    }
};

// ---- 00:00: the result is what the score was when the time ran out.

// A tip the player tapped (or Tip Master collected) before 00:00 is theirs:
// it is paid before the result is read, and the result screen shows it.
TEST_F(ShiftEdges, ATipCollectedBeforeTimeUpIsPaidAndTheResultShowsIt) {
    struct Case {
        const char* name;
        bool tipMaster;
    };
    for (const Case c : {Case{"tapped 0.2 s before 00:00", false}, Case{"Tip Master, served at 00:01", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Run(4));
        ShiftState::Current().tipsMasterPowerActive = c.tipMaster;
        const int coinsBefore = GlobalVariables::coins;
        // Ends on the tick from 2 to 1, a second before 00:00. The waits below count from that
        // tick: 0.8 s leaves 0.2 s, 0.5 s leaves half a second.
        for (int i = 0; i < 60 * 10 && clock->countdown.left > 1; ++i) t->engine->Frames(1);
        if (c.tipMaster) t->engine->Advance(0.5);  // 00:01 on the clock
        ServeOrder();
        // Read before the tip is paid in, so it holds the meal alone.
        const int meal = ShiftState::Current().score;
        ASSERT_GT(meal, 0);
        ASSERT_EQ(Tips().size(), 1u);
        const int tip = Get<TipsCollect>(Tips()[0])->tipsAmount;
        if (!c.tipMaster) {
            t->engine->Advance(0.8);  // 0.2 s before 00:00
            ASSERT_FALSE(clock->timeUp());
            EXPECT_TRUE(Press(std::string(kTips) + "/Tip1"));
        }
        ASSERT_NO_FATAL_FAILURE(UntilTimeUp());
        EXPECT_EQ(ShiftState::Current().score, meal + tip) << "paid at 00:00";
        // Gives a payment still under way time to land: a tip paid at 00:00 and again later would
        // show as meal + 2 * tip.
        t->engine->Advance(2);

        EXPECT_EQ(ShiftState::Current().score, meal + tip) << "and once only";
        EXPECT_EQ(ShiftState::Current().tipsEarningsFinal, tip);
        EXPECT_EQ(GlobalVariables::coins, coinsBefore + meal + tip);
        EXPECT_EQ(Store::Current().GetInt("coins"), coinsBefore + meal + tip);
        EXPECT_TRUE(Tips().empty());
        // Lost or won, the screen's figures are the score's.
        const std::string kind = ShiftState::Current().winGame ? "Win" : "Lose";
        EXPECT_EQ(TextOf("IngredientsScore" + kind + "Text"), std::to_string(meal));
        EXPECT_EQ(TextOf("TipsScore" + kind + "Text"), std::to_string(tip));
        // The characters on both sides pin the whole number: with a total of 45, a text showing
        // 145 does not match.
        EXPECT_NE(TextOf("GoalFinal" + kind + "Text").find(">" + std::to_string(meal + tip) + "</color>/"),
                  std::string::npos);
    }
}

TEST_F(ShiftEdges, TipsLyingOnTheCounterAtTimeUpCanNoLongerBeTapped) {
    ASSERT_NO_FATAL_FAILURE(Run(3));
    ServeOrder();
    ASSERT_EQ(Tips().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(UntilTimeUp());
    const int score = ShiftState::Current().score;
    EXPECT_FALSE(Press(std::string(kTips) + "/Tip1"));
    t->engine->Advance(3);
    EXPECT_EQ(ShiftState::Current().score, score);
}

TEST_F(ShiftEdges, AServeInTheLastSecondCallsNoNewOrderAfterTimeUp) {
    ASSERT_NO_FATAL_FAILURE(Run(3));
    for (int i = 0; i < 60 * 10 && clock->countdown.left > 1; ++i) t->engine->Frames(1);
    t->engine->Advance(0.6);  // 0.4 s before 00:00
    ASSERT_FALSE(clock->timeUp());
    ServeOrder();
    const auto served = lg->orders.ingredientsList;
    ASSERT_EQ(TappableKitchenButtons(), 0) << "serving shuts the kitchen until the next order";
    ASSERT_NO_FATAL_FAILURE(UntilTimeUp());
    // The last look comes 2.4 s after the serve, 0.4 s before 00:00 and 2 s past it, so a next
    // order that was merely late would be seen.
    t->engine->Advance(2);
    EXPECT_EQ(TappableKitchenButtons(), 0) << "nothing re-opens the kitchen under the result screen";
    EXPECT_EQ(lg->orders.ingredientsList, served) << "no next order";
}

TEST_F(ShiftEdges, NoPatienceTickAfterTimeUp) {
    ASSERT_NO_FATAL_FAILURE(Run(3));  // the clock runs out 4.5 s after the start control
    // A customer whose patience ticks half a second off the clock's and would
    // run out one tick after 00:00.
    patience->StopCustomerTimer();
    // Run ended 1.6 s after the start control, so the patience restarts at 2.1 s and ticks at 3.1,
    // 4.1 and 5.1 s. The clock ends at 4.5 s, when 3 has gone down to 1; the tick at 5.1 s would
    // bring it to 0.
    t->engine->Advance(0.5);
    patience->countdown.left = 3;
    patience->StartCustomerTimer();
    ASSERT_NO_FATAL_FAILURE(UntilTimeUp());
    const float left = patience->countdown.left;
    const int tappable = TappableKitchenButtons();
    EXPECT_EQ(tappable, 0);
    t->engine->Advance(3);
    EXPECT_EQ(patience->countdown.left, left) << "the customer's patience stops with the clock";
    EXPECT_NE(StateOf("CharacterHolder/AnimationHolder"), "CharacterMadDeparting");
    EXPECT_EQ(TappableKitchenButtons(), 0);
}

// ---- The 1.5 s between the start control and the running shift.

TEST_F(ShiftEdges, TheBackKeyBeforeTheShiftRunsHoldsItUntilResumed) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}, 5, [&] {
        clock = Ensure<LevelTimer>("LevelTimer");
        patience = Ensure<CustomerTimer>("CustomerTimerBar");
    }));
    Begin();
    t->engine->Advance(0.5);
    Back();
    ASSERT_TRUE(PauseOpen());
    const float shift = clock->countdown.left;
    // The 1.5 s wait runs out during these 5 s, so this covers a pause that outlasts it. The back
    // key's own 1.5 s lock ends as well; until then the next press would be ignored.
    t->engine->Advance(5);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_EQ(clock->countdown.left, shift) << "the clock has not started under the pause screen";
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 0);
    EXPECT_EQ(patience->RunningCoroutines("TimerDecrease"), 0);
    EXPECT_EQ(patience->countdown.left, CustomerTimer::patience);

    Back();  // resume
    EXPECT_FALSE(PauseOpen());
    t->engine->Advance(0.1);
    EXPECT_TRUE(ShiftState::Current().gameActive);
    t->engine->Advance(1.0);
    EXPECT_EQ(clock->countdown.left, shift - 1) << "one tick a second from the resume on";
    EXPECT_EQ(patience->countdown.left, CustomerTimer::patience - 1);
    // Exactly one loop per timer: a second one would take two off for every second that passes.
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 1);
    EXPECT_EQ(patience->RunningCoroutines("TimerDecrease"), 1);
}

TEST_F(ShiftEdges, AResumeInsideTheStartWaitStartsTheShiftOnTime) {
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}, 5, [&] {
        clock = Ensure<LevelTimer>("LevelTimer");
        patience = Ensure<CustomerTimer>("CustomerTimerBar");
    }));
    Begin();
    const float shift = clock->countdown.left;
    // Pauses through the clock itself and resumes at 0.5 s, with the wait still on. The shift must
    // then be inactive at 0.5 + 0.9 = 1.4 s and active at 1.6 s.
    clock->PauseGame();
    t->engine->Advance(0.5);
    clock->SetGameActive();
    EXPECT_FALSE(ShiftState::Current().gameActive) << "still the start's wait";
    t->engine->Advance(0.9);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    t->engine->Advance(0.2);
    EXPECT_TRUE(ShiftState::Current().gameActive);
    // Brings the time to 4.6 s; the ticks at 2.5, 3.5 and 4.5 s make the three. A further loop
    // started by the resume would have taken off more.
    t->engine->Advance(3);
    EXPECT_EQ(clock->countdown.left, shift - 3) << "one clock from 1.5 s on";
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 1);
}

// ---- A customer who has left takes the order along.

TEST_F(ShiftEdges, ACustomerWhoLeftAngryCannotBeServedAndOneOrderFollows) {
    ASSERT_NO_FATAL_FAILURE(Run(90));
    const auto unserved = lg->orders.ingredientsList;
    // Stops on the frame the angry departure begins, before the next order comes. The limit of 14
    // s lies far inside the 90 s shift, so 00:00 plays no part here.
    for (int i = 0; i < 60 * 14 && StateOf("CharacterHolder/AnimationHolder") != "CharacterMadDeparting"; ++i)
        t->engine->Frames(1);
    ASSERT_EQ(StateOf("CharacterHolder/AnimationHolder"), "CharacterMadDeparting");
    EXPECT_EQ(TappableKitchenButtons(), 0);
    EXPECT_FALSE(TapIngredient(unserved.front()));
    EXPECT_EQ(ShiftState::Current().score, 0);
    EXPECT_TRUE(Tips().empty());

    t->engine->Advance(0.35);
    EXPECT_GT(TappableKitchenButtons(), 0) << "the next customer's order";
    // Starts the new burger, so that a second order arriving later would show in a changed list or
    // in an index no longer at 1.
    TapIngredient(1);
    const auto next = lg->orders.ingredientsList;
    t->engine->Advance(1.5);
    EXPECT_EQ(lg->orders.ingredientsList, next) << "no second order replaces it";
    EXPECT_EQ(lg->orders.currentIndexOfIngredient, 1) << "the burger being built is kept";
}

// ---- The tips tutorial holds the shift until it is continued.

TEST_F(ShiftEdges, PauseAndResumeDuringTheTipsTutorialKeepTheHold) {
    ASSERT_NO_FATAL_FAILURE(Run(90, {1, 1, 1, false}));
    ServeOrder();
    ASSERT_TRUE(ShiftState::Current().tipsTutorialHolding);
    const float clockLeft = clock->countdown.left, patienceLeft = patience->countdown.left;
    Back();
    ASSERT_TRUE(PauseOpen());
    // The back key is locked for 1.5 s after it opens the pause screen; a press sooner than that
    // would not resume.
    t->engine->Advance(1.6);
    Back();
    ASSERT_FALSE(PauseOpen());
    t->engine->Advance(5);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    EXPECT_EQ(clock->countdown.left, clockLeft);
    EXPECT_EQ(patience->countdown.left, patienceLeft);
    EXPECT_EQ(Tips().size(), 1u) << "the tutorial's tip stays";

    EXPECT_TRUE(Press(std::string(kTips) + "/Tip1"));  // continues the tutorial
    EXPECT_FALSE(ShiftState::Current().tipsTutorialHolding);
    t->engine->Advance(2.05);
    EXPECT_LT(clock->countdown.left, clockLeft);
    EXPECT_EQ(clock->RunningCoroutines("TimerDecrease"), 1);
}

// ---- The app leaving the foreground.

TEST_F(ShiftEdges, TheAppPausingHoldsARunningShiftOnItsPauseScreen) {
    ASSERT_NO_FATAL_FAILURE(Run(90));
    t->engine->Pause(true);
    EXPECT_TRUE(PauseOpen());
    // 2 marks the pause screen as the one in front, so the back key below closes it and resumes
    // the shift.
    EXPECT_EQ(MenuManager::popupType, 2);
    EXPECT_FALSE(ShiftState::Current().gameActive);
    const float clockLeft = clock->countdown.left, patienceLeft = patience->countdown.left;
    t->engine->Pause(false);
    t->engine->Advance(5);
    EXPECT_EQ(clock->countdown.left, clockLeft) << "held until the player resumes";
    EXPECT_GE(patience->countdown.left, patienceLeft - 1) << "at most the tick already under way";
    t->engine->Pause(true);
    EXPECT_TRUE(PauseOpen()) << "a second app pause leaves the pause screen as it is";

    Back();
    EXPECT_FALSE(PauseOpen());
    EXPECT_TRUE(ShiftState::Current().gameActive);
    t->engine->Advance(1.05);
    EXPECT_EQ(clock->countdown.left, clockLeft - 1);
}

TEST_F(ShiftEdges, TheAppPausingOutsideARunningShiftOpensNothing) {
    // No Begin yet, so the shift has not been started. Only the clock is fetched; `patience` stays
    // null in this test.
    ASSERT_NO_FATAL_FAILURE(Open({1, 12}, 5, [&] { clock = Ensure<LevelTimer>("LevelTimer"); }));
    // The goal pop-up is in front.
    t->engine->Pause(true);
    EXPECT_FALSE(PauseOpen());
    t->engine->Pause(false);

    // Started but not yet running: held as by the back key.
    Begin();
    t->engine->Pause(true);
    EXPECT_TRUE(PauseOpen());
    // Twice the 1.5 s wait, so a shift that was not held would be active by now.
    t->engine->Advance(3);
    EXPECT_FALSE(ShiftState::Current().gameActive);
}

TEST_F(ShiftEdges, TheAppPausingAfterTimeUpOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(Run(2));
    ASSERT_NO_FATAL_FAILURE(UntilTimeUp());
    t->engine->Pause(true);
    EXPECT_FALSE(PauseOpen());
}

}  // namespace
