/*
 * Checks how the saved game state is loaded, held to one copy, paid into and stored on quit. Tests
 * fill the store, add an object with the state component and run a frame, which triggers the load;
 * some ask for the state before that frame. Coins and progress are static and outlive an engine,
 * while the star lists belong to the component. Coin counts run as coroutines on that component:
 * the balance is stored first, then the label catches up in timed steps. The quit tests fix the
 * wall clock and read back the championship rest and the moment stored beside it.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include <string>
#include <vector>

#include "TestScene.hpp"
#include "engine/Text.hpp"
#include "engine/WallClock.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/GlobalVariables.hpp"

namespace {

// Gives a test its own engine and store. No state object is added in advance, because some tests
// fill the store first or run without any state.
class GameState : public ::testing::Test {
protected:
    // Runs no frame, so the component has not loaded yet when this returns. The result is null if
    // the scene text yields no object.
    GlobalVariables* AddState(const std::string& name = "StateHolder") {
        auto objs = t.Add("object " + name + "\n  + GlobalVariables\n");
        return objs.empty() ? nullptr : objs[0]->GetComponent<GlobalVariables>();
    }
    Text* AddLabel(const std::string& shows) {
        auto objs = t.Add("object CoinsLabel\n  + Text\n    text = " + shows + "\n");
        return objs.empty() ? nullptr : objs[0]->GetComponent<Text>();
    }
    Store& store() { return *t.store; }

    TestEngine t;
};

TEST_F(GameState, FirstLaunchStoresExactlyTheDefaults) {
    GlobalVariables* gv = AddState();
    ASSERT_NE(gv, nullptr);
    t.engine->Frames(1);

    // The three maxLevelWorld keys end in a space that is part of the key; a lookup without it
    // would miss the value.
    const std::vector<std::pair<std::string, int>> ints = {
        {"tutorialPassed", 0},
        {"coins", 0},
        {"numberOfWorldUnlocked", 1},
        {"numberOfLvl", 1},
        {"numberOfUnlockedIngredients", 5},
        {"numberOfUnlockedSideFoods", 0},
        {"maxLevelWorld1 ", 0},
        {"maxLevelWorld2 ", 0},
        {"maxLevelWorld3 ", 0},
    };
    for (auto& [key, value] : ints) {
        EXPECT_TRUE(store().HasKey(key)) << key;
        EXPECT_EQ(store().GetInt(key, -99), value) << key;
    }
    const std::string ledger = store().GetString("AllLevels");
    EXPECT_EQ(ledger, GlobalVariables::InitialLedger());
    EXPECT_EQ(ledger.size(), 536u);
    // Nine numbers and the ledger make ten keys, so a new default has to be added to the list
    // above too.
    EXPECT_EQ(store().values().size(), ints.size() + 1) << "nothing but the defaults and the ledger";

    EXPECT_EQ(GlobalVariables::numberOfWorldSelected, 1);
    EXPECT_TRUE(GlobalVariables::IsCareer());
    EXPECT_EQ(GlobalVariables::coins, 0);
    EXPECT_FALSE(GlobalVariables::tutorialPassed);
    EXPECT_EQ(GlobalVariables::Instance(), gv);
    EXPECT_EQ(gv->gameObject()->name(), "GlobalVariables");
    EXPECT_TRUE(gv->gameObject()->surviveLoads);
    EXPECT_EQ(t.engine->sleepTimeout, -1);
}

TEST(GameStateLoad, ReturningLaunchLoadsTheStoredProgress) {
    struct Case {
        int tutorialPassed;
        bool loadsAsPassed;
    };
    // A stored 1 is the one value here that loads as passed; 2 and -1 load as false, like 0. A
    // fresh engine for each case keeps their stores apart.
    for (Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
        TestEngine fresh;
        fresh.store->SetInt("coins", 1234);
        fresh.store->SetInt("tutorialPassed", c.tutorialPassed);
        fresh.store->SetInt("numberOfWorldUnlocked", 2);
        fresh.store->SetInt("numberOfLvl", 7);
        fresh.store->SetInt("numberOfUnlockedIngredients", 9);
        fresh.store->SetInt("numberOfUnlockedSideFoods", 3);
        fresh.Add("object S\n  + GlobalVariables\n");
        fresh.engine->Frames(1);
        EXPECT_EQ(GlobalVariables::tutorialPassed, c.loadsAsPassed) << "stored " << c.tutorialPassed;
        EXPECT_EQ(GlobalVariables::coins, 1234);
        EXPECT_EQ(GlobalVariables::numberOfWorldUnlocked, 2);
        EXPECT_EQ(GlobalVariables::numberOfLvl, 7);
        EXPECT_EQ(GlobalVariables::numberOfUnlockedIngredients, 9);
        EXPECT_EQ(GlobalVariables::numberOfUnlockedSideFoods, 3);
        EXPECT_EQ(fresh.store->GetInt("tutorialPassed"), c.tutorialPassed) << "loading does not rewrite it";
        EXPECT_EQ(fresh.store->GetString("AllLevels"), GlobalVariables::InitialLedger())
            << "a missing ledger is created";
    }
}

TEST_F(GameState, StoredWorldCountOutsideOneToThreeIsCorrected) {
    store().SetInt("coins", 5);  // numberOfWorldUnlocked missing: reads 0
    AddState();
    t.Logs();
    t.engine->Frames(1);
    // The missing count reads as 0, is raised to 1 and is written back, unlike an odd
    // tutorialPassed, which the load leaves as stored.
    EXPECT_EQ(GlobalVariables::numberOfWorldUnlocked, 1);
    EXPECT_EQ(store().GetInt("numberOfWorldUnlocked"), 1);
}

TEST_F(GameState, LoadCanRunBeforeItsOwnFirstFrameAndRunsOnce) {
    GlobalVariables* gv = AddState();
    // Stored before any frame has run, so 700 can reach the static balance below through
    // EnsureLoaded alone.
    store().SetInt("coins", 700);
    // A menu whose first frame comes first asks for the state.
    ASSERT_TRUE(GlobalVariables::EnsureLoaded());
    EXPECT_TRUE(gv->loaded());
    EXPECT_EQ(GlobalVariables::coins, 700);
    EXPECT_EQ(gv->world1Stars.size(), 60u);

    store().SetInt("coins", 1);
    t.engine->Frames(2);  // its own Start does not load again
    EXPECT_EQ(GlobalVariables::coins, 700);
}

TEST_F(GameState, LedgerReadBeforeTheFirstFrameRunsTheStartUpLoad) {
    GlobalVariables* gv = AddState();
    t.Logs();
    // ReadLevels has to run the load first, because on a first launch there is no ledger to read
    // until the load has created it.
    GlobalVariables::Instance()->ReadLevels();  // what the main menu's first frame does
    EXPECT_TRUE(gv->loaded());
    EXPECT_FALSE(t.Logged("damaged")) << "a first launch is not a damaged ledger";
    EXPECT_EQ(store().GetInt("numberOfUnlockedIngredients", -1), 5);
    EXPECT_EQ(store().GetString("AllLevels"), GlobalVariables::InitialLedger());
    EXPECT_EQ(gv->world2Stars.size(), 60u);
}

TEST_F(GameState, EnsureLoadedWithoutAnyStateSaysSo) {
    t.Logs();
    EXPECT_EQ(GlobalVariables::Instance(), nullptr);
    EXPECT_FALSE(GlobalVariables::EnsureLoaded());
    EXPECT_TRUE(t.Logged("no game state"));
}

TEST_F(GameState, SecondCopyRemovesItself) {
    GlobalVariables* first = AddState("First");
    t.engine->Frames(1);
    store().SetInt("coins", 999);  // a second load would pick this up
    t.Logs();
    AddState("Second");
    EXPECT_TRUE(t.Logged("second copy"));
    t.engine->Frames(1);
    EXPECT_EQ(t.engine->FindObject("Second"), nullptr);
    EXPECT_EQ(GlobalVariables::Instance(), first);
    EXPECT_EQ(GlobalVariables::coins, 0);
    int copies = 0;
    // Counts components over the whole engine, since a copy living on under a changed name would
    // escape the search for Second.
    t.engine->ForEachComponent([&](Component* c) { copies += dynamic_cast<GlobalVariables*>(c) != nullptr; });
    EXPECT_EQ(copies, 1);
}

TEST_F(GameState, InstanceFindsAnUnregisteredComponent) {
    GlobalVariables* gv = AddState();
    // Clears the registered pointer while the component lives on, so Instance has to search for it
    // and then keeps what it found.
    GlobalVariables::instance = nullptr;
    EXPECT_EQ(GlobalVariables::Instance(), gv);
    EXPECT_EQ(GlobalVariables::instance, gv);
}

// One coin count, with kolicina as the amount added, negative for a payment. The label may
// disagree with the balance, as 250 does with 1000, because counting starts from the label. The
// name ends up in the test's name, so it must be unique.
struct CountCase {
    const char* name;
    int coinsBefore;
    const char* labelShows;
    int kolicina;
    std::vector<std::string> steps;  // the label after the start and after each 0.07 s
};

// A step is a tenth of the amount, rounded towards zero but at least 1 in size: 100 gives 10, 25
// gives 2, 5 gives 1. The last step is shortened to land on the amount, so 25 goes from 24 to 25.
// A final write shows the real balance, which is why Hundred jumps from 350 to 1100. A label that
// is no number counts from 0.
const std::vector<CountCase> kCounts = {
    {"Hundred", 1000, "250", 100, {"260", "270", "280", "290", "300", "310", "320", "330", "340", "350", "1100"}},
    {"Five", 250, "250", 5, {"251", "252", "253", "254", "255", "255"}},
    {"Zero", 300, "250", 0, {"300"}},
    {"PayThousand",
     2000,
     "2000",
     -1000,
     {"1900", "1800", "1700", "1600", "1500", "1400", "1300", "1200", "1100", "1000", "1000"}},
    {"LabelNotANumber", 40, "金币", 100, {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "140"}},
    {"AmountTheStepDoesNotDivide",
     0,
     "0",
     25,
     {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24", "25", "25"}},
    {"SmallPayment", 10, "10", -5, {"9", "8", "7", "6", "5", "5"}},
};

// GameState already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in Test a second time.
class CoinCounter : public GameState, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinCounter, StoresTheBalanceAtOnceThenCountsTheLabel) {
    const CountCase& c = GetParam();
    GlobalVariables* gv = AddState();
    t.engine->Frames(1);
    Text* label = AddLabel(c.labelShows);
    ASSERT_NE(label, nullptr);
    // Set after the first frame, because the load would overwrite it.
    GlobalVariables::coins = c.coinsBefore;
    t.Logs();

    // The coroutine runs to its first wait inside this call, so the balance, the store and the
    // first label text can be checked with no frame between.
    gv->StartCoroutine(GlobalVariables::moneyCounter(c.kolicina, label), "moneyCounter");
    EXPECT_TRUE(t.Logged("MoneyCounter " + std::to_string(c.kolicina)));
    EXPECT_EQ(GlobalVariables::coins, c.coinsBefore + c.kolicina);
    EXPECT_EQ(store().GetInt("coins"), c.coinsBefore + c.kolicina) << "stored before the first step";

    for (size_t i = 0; i < c.steps.size(); ++i) {
        if (i > 0) t.engine->Frame(GlobalVariables::kCoinStepSeconds);
        EXPECT_EQ(label->text, c.steps[i]) << "step " << i;
    }
    t.engine->Frame(GlobalVariables::kCoinStepSeconds);
    EXPECT_EQ(gv->RunningCoroutines("moneyCounter"), 0);
    EXPECT_EQ(label->text, std::to_string(c.coinsBefore + c.kolicina));
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinCounter, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameState, CoinCounterWaitsBetweenSteps) {
    GlobalVariables* gv = AddState();
    t.engine->Frames(1);
    Text* label = AddLabel("250");
    gv->StartCoroutine(GlobalVariables::moneyCounter(100, label), "moneyCounter");
    EXPECT_EQ(label->text, "260");
    // The two short frames add up to one wait of 0.07 seconds, so steps follow the time passed and
    // not the number of frames.
    t.engine->Frame(0.069);
    EXPECT_EQ(label->text, "260") << "no step before 0.07 s";
    t.engine->Frame(0.001);
    EXPECT_EQ(label->text, "270");
}

TEST_F(GameState, CoinCounterOutlivesItsLabel) {
    GlobalVariables* gv = AddState();
    t.engine->Frames(1);
    Text* label = AddLabel("250");
    gv->StartCoroutine(GlobalVariables::moneyCounter(100, label), "moneyCounter");
    t.engine->Frame(0.07);
    // The coroutine runs on the state component and so outlives the label; it must notice the loss
    // and end. The 100 coins were stored before the first step.
    Destroy(label->gameObject());
    t.engine->Frames(60);
    EXPECT_EQ(gv->RunningCoroutines("moneyCounter"), 0);
    EXPECT_EQ(store().GetInt("coins"), 100);

    gv->StartCoroutine(GlobalVariables::moneyCounter(50, nullptr), "moneyCounter");
    EXPECT_EQ(store().GetInt("coins"), 150) << "the balance changes without a label";
}

TEST_F(GameState, TwoCountersBothAddAtOnce) {
    GlobalVariables* gv = AddState();
    t.engine->Frames(1);
    Text* label = AddLabel("0");
    gv->StartCoroutine(GlobalVariables::moneyCounter(100, label), "moneyCounter");
    gv->StartCoroutine(GlobalVariables::moneyCounter(200, label), "moneyCounter");
    EXPECT_EQ(store().GetInt("coins"), 300);
    // A count of eleven texts takes about 0.7 seconds, so both are over by now. The shared label
    // must end on the balance with both amounts.
    t.engine->Advance(2);
    EXPECT_EQ(label->text, "300");
}

TEST_F(GameState, QuitWithoutAChampionshipStoresNoRest) {
    const std::string culture = WallClock::Culture();
    WallClock::SetCulture("en-US");
    WallClock::Set({2026, 12, 29, 22, 14, 46});
    AddState();
    t.engine->Frames(1);
    // Loading must not write this key; it first appears on quit.
    EXPECT_FALSE(store().HasKey("ChefTimer"));

    // Never played: no rest is running, so the next launch finds the
    // championship open.
    ChampionshipCooldown::counterTime() = 0;
    t.engine->Quit();
    EXPECT_TRUE(store().HasKey("ChefTimer"));
    EXPECT_EQ(store().GetFloat("ChefTimer", -1), 0.0f);
    EXPECT_EQ(store().GetString("VremeQuit"), WallClock::Format(WallClock::Now()));
    WallClock::UseSystem();
    WallClock::SetCulture(culture);
}

TEST_F(GameState, QuitStoresTheRestStillToRun) {
    WallClock::Set({2026, 12, 29, 22, 14, 46});
    AddState();
    t.engine->Frames(1);
    // The menu's clock counts this rest down.
    ChampionshipCooldown::counterTime() = 3599.5f;
    ChampionshipCooldown::counting() = true;
    // Moves the wall clock on by one second. Nothing in this scene counts the rest down, so it
    // stays at 3599.5 while the stored moment is a second later.
    t.engine->Advance(1);
    t.engine->Quit();
    ChampionshipCooldown::counting() = false;
    EXPECT_EQ(store().GetFloat("ChefTimer"), 3599.5f);
    auto stored = WallClock::Parse(store().GetString("VremeQuit"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->ToSeconds(), (DateTime{2026, 12, 29, 22, 14, 46}).ToSeconds() + 1);
    ChampionshipCooldown::counterTime() = 0;
    WallClock::UseSystem();
}

TEST(GameStateQuit, CarriesOverAStoredRestThisRunHasNotCounted) {
    struct Case {
        const char* name;
        float storedRest;
        const char* storedAt;  // en-US, or unreadable
        float stored;  // at 2026-12-29 22:14:46
    };
    // The time since the stored moment is taken off the rest: 9:44:46 to 10:14:46 is 1800 seconds,
    // so 7200 leaves 5400. Three hours are more than 600 seconds, and the result stops at 0. With
    // an unreadable moment nothing can be taken off and 7200 stays whole. A rest that is not a
    // number or is infinite becomes 0.
    const Case cases[] = {
        {"ChampionshipEndedHalfAnHourAgo", 7200, "12/29/2026 9:44:46 PM", 5400},
        {"RestOverLongAgo", 600, "12/29/2026 7:14:46 PM", 0},
        {"MomentUnreadable", 7200, "29.12.2026 21:44:46", 7200},
        {"RestNotANumber", std::nanf(""), "12/29/2026 9:44:46 PM", 0},
        {"RestInfinite", std::numeric_limits<float>::infinity(), "12/29/2026 9:44:46 PM", 0},
    };
    const std::string culture = WallClock::Culture();
    WallClock::SetCulture("en-US");
    WallClock::Set({2026, 12, 29, 22, 14, 46});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine run;
        run.store->SetFloat("ChefTimer", c.storedRest);
        run.store->SetString("VremeQuit", c.storedAt);
        run.Add("object S\n  + GlobalVariables\n");
        run.engine->Frames(1);
        // Set again after the frame, so that the time gone by is exactly what the cases reckon
        // with.
        WallClock::Set({2026, 12, 29, 22, 14, 46});
        ChampionshipCooldown::counterTime() = 0;  // no clock has read the rest in this run
        run.engine->Quit();
        EXPECT_EQ(run.store->GetFloat("ChefTimer", -1), c.stored);
        // The moment is renewed with the rest; beside the old moment, the same half hour would be
        // taken off again next time.
        EXPECT_EQ(run.store->GetString("VremeQuit"), "12/29/2026 10:14:46 PM");
    }
    WallClock::UseSystem();
    WallClock::SetCulture(culture);
}

}  // namespace
