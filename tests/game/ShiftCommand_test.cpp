// The driver's "shift" line: the running shift as one JSON object, with the
// same keys in every mode, its values those the kitchen shows.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "DriverSession.hpp"

namespace {

using json = nlohmann::ordered_json;

// Keys are compared as an ordered list, so a key that is missing, extra or out of place fails the
// check. This works because json is ordered_json here, which keeps the keys in the order they were
// written; plain nlohmann::json would sort them and put "combo" first.
const std::vector<std::string> kShiftKeys = {"mode",     "level", "timeLeft", "score", "combo",
                                             "selected", "queue", "counters", "grill", "tray"};
const std::vector<std::string> kCounterKeys = {"customer", "kind", "order", "sides", "built", "patience", "path"};

// Takes the keys in the object's own order, so the result can be held directly against the two
// lists above.
std::vector<std::string> Keys(const json& o) {
    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The shift line, read as JSON with its keys checked.
json Shift(Session& s) {
    const std::string line = s("shift");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The false turns exceptions off: a line such as an "error: ..." reply comes back as a
    // discarded value, which is reported with its text. The caller then gets an empty object.
    json j = json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    if (j.is_discarded()) return json::object();
    EXPECT_EQ(Keys(j), kShiftKeys) << line;
    // The counters are walked one by one, so a stool without a customer must carry the same keys
    // as one with a customer.
    for (const auto& c : j["counters"]) EXPECT_EQ(Keys(c), kCounterKeys) << line;
    return j;
}

// Gives a JSON array the same type as Session::Ints, so an order in the shift line compares
// directly with a list read from the game.
std::vector<int> Ids(const json& a) { return a.get<std::vector<int>>(); }

TEST(ShiftCommand, ACareerShiftShowsItsOneCustomerAsTheKitchenHasThem) {
    Session s("shift-career");
    ASSERT_TRUE(s.running());
    EXPECT_EQ(s("shift"), "error: no kitchen is loaded") << "the main menu has no shift";
    ASSERT_EQ(s("set GlobalVariables.currentLevel 12"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("frames 2"), "ok");
    ASSERT_EQ(s("call LevelGenerator LevelGenerator StartGame"), "ok");
    ASSERT_EQ(s("wait 1.6"), "ok");

    json j = Shift(s);
    EXPECT_EQ(j["mode"], 1);
    EXPECT_EQ(j["level"], 12);
    EXPECT_EQ(j["combo"], 0);
    EXPECT_EQ(j["selected"], 0);
    EXPECT_EQ(j["queue"], 0);
    EXPECT_TRUE(j["grill"].empty());
    EXPECT_TRUE(j["tray"].empty());
    ASSERT_EQ(j["counters"].size(), 1u);
    const json& c = j["counters"][0];
    EXPECT_EQ(c["customer"], true);
    EXPECT_EQ(c["kind"], "regular");
    // The expected burger is read from the running game, so the test doesn't depend on which order
    // the level drew. Its ids also name the buttons tapped below.
    const std::vector<int> burger = s.Ints("get LevelGenerator.ingredientsList");
    ASSERT_FALSE(burger.empty());
    EXPECT_EQ(Ids(c["order"]), burger);
    EXPECT_EQ(Ids(c["sides"]), s.Ints("get LevelGenerator.sideFoodOrdersBackUp"));
    EXPECT_EQ(c["built"], 0);
    EXPECT_EQ(s("active " + c["path"].get<std::string>()), "1") << "the path names the customer on screen";

    // Two items on the plate and some seconds later: built, patience and clock follow.
    ASSERT_EQ(s("tap IngredientsHolder/Ingredient" + std::to_string(burger[0]) + "/Button"), "ok");
    ASSERT_EQ(s("tap IngredientsHolder/Ingredient" + std::to_string(burger[1]) + "/Button"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    j = Shift(s);
    EXPECT_EQ(j["counters"][0]["built"], 2);
    const double left = std::stod(s("get CustomerTimer.counterTime"));
    const double length = std::stod(s("get CustomerTimer.counterTimeStart"));
    // Patience is the share of the waiting time still left: 15 seconds left of 20 would read 0.75.
    // The check below 1.0 makes sure that the customer's clock has really run, since a stopped one
    // would also match its own ratio.
    EXPECT_NEAR(j["counters"][0]["patience"].get<double>(), left / length, 1e-3);
    EXPECT_LT(j["counters"][0]["patience"].get<double>(), 1.0);
    EXPECT_NEAR(j["timeLeft"].get<double>(), std::stod(s("get LevelTimer.counterTime")), 0.05);
    EXPECT_EQ(j["score"], s.Int("get LevelGenerator.score"));
}

TEST(ShiftCommand, TheTimeAttackAndTheChampionshipHaveOneCounterWithoutACustomer) {
    struct Case {
        int mode;
        bool clock;
        bool order;
    };
    // Mode 2 has a running clock and a set order, mode 0 has neither. Each gets its own session,
    // with the mode set before the scene is loaded.
    for (const Case c : {Case{2, true, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.mode);
        Session s("shift-mode-" + std::to_string(c.mode));
        ASSERT_TRUE(s.running());
        ASSERT_EQ(s("set GlobalVariables.GameplayMode " + std::to_string(c.mode)), "ok");
        ASSERT_EQ(s("load GamePlay"), "ok");
        ASSERT_EQ(s("wait 3"), "ok");
        ASSERT_EQ(s("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonStart"), "ok");
        ASSERT_EQ(s("wait 1.6"), "ok");
        const json j = Shift(s);
        EXPECT_EQ(j["mode"], c.mode);
        EXPECT_EQ(j["level"], 0) << "no level is played";
        ASSERT_EQ(j["counters"].size(), 1u);
        EXPECT_EQ(j["counters"][0]["customer"], false);
        EXPECT_EQ(j["counters"][0]["kind"], "none");
        EXPECT_EQ(j["counters"][0]["patience"], 1.0) << "nobody waits";
        EXPECT_TRUE(j["grill"].empty());
        // Without a clock the key stays and reads exactly 0, so a reader of the line needs no
        // special case for the mode.
        if (c.clock) EXPECT_GT(j["timeLeft"].get<double>(), 100);
        else EXPECT_EQ(j["timeLeft"], 0.0);
        if (c.order) EXPECT_EQ(Ids(j["counters"][0]["order"]), s.Ints("get LevelGenerator.ingredientsList"));
        else EXPECT_TRUE(j["counters"][0]["order"].empty()) << "the championship's burger is built freely";
    }
}

// Level 12 is chosen to have all three stools. The test first checks the kitchen at rest, then
// follows one stool and one grill slot through a tap and the cooking.
TEST(ShiftCommand, ARushShiftShowsEveryStoolTheGrillAndTheTray) {
    Session s("shift-rush");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.GameplayMode 3"), "ok");
    ASSERT_EQ(s("set GlobalVariables.rushLevel 12"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    ASSERT_EQ(s("wait 3"), "ok");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart"), "ok");
    ASSERT_EQ(s("wait 1.6"), "ok");
    json j = Shift(s);
    EXPECT_EQ(j["mode"], 3);
    EXPECT_EQ(j["level"], 12);
    EXPECT_GT(j["timeLeft"].get<double>(), 100);
    ASSERT_EQ(j["counters"].size(), 3u) << "three stools from level 10";
    ASSERT_EQ(j["grill"].size(), 2u);
    for (const auto& slot : j["grill"]) {
        EXPECT_EQ(slot["state"], "empty");
        // The path in each slot must name an object that is active on screen, even while the slot
        // is empty.
        EXPECT_EQ(s("active " + slot["path"].get<std::string>()), "1");
    }
    EXPECT_TRUE(j["tray"].empty());
    const json first = j["counters"][0];
    EXPECT_EQ(first["customer"], true) << "the first customer sits at once";
    EXPECT_EQ(j["selected"], 0);
    EXPECT_FALSE(first["order"].empty());

    // Each stool's path is what a player taps to select it; the patty button cooks on the grill.
    for (int step = 0; step < 60 && !Shift(s)["counters"][1]["customer"].get<bool>(); ++step) s("wait 0.5");
    // The loop above polls every half second of waiting, at most 60 times, so about 30 seconds. It
    // can also end with the second stool still empty, which is why the customer is asserted before
    // the tap.
    j = Shift(s);
    ASSERT_EQ(j["counters"][1]["customer"], true);
    ASSERT_EQ(s("tap " + j["counters"][1]["path"].get<std::string>()), "ok");
    ASSERT_EQ(s("tap IngredientsHolder/Ingredient3/Button"), "ok");
    j = Shift(s);
    // Selected counts from zero, so the second stool is 1; it was 0 before the tap.
    EXPECT_EQ(j["selected"], 1);
    EXPECT_EQ(j["grill"][0]["state"], "cooking");
    // The patty goes from cooking to done within this wait, with no further tap. The line has to
    // be read again, as j holds the state from before it.
    ASSERT_EQ(s("wait 4.5"), "ok");
    j = Shift(s);
    EXPECT_EQ(j["grill"][0]["state"], "done");
    EXPECT_GT(j["grill"][0]["seconds"].get<double>(), 0);
}

}  // namespace
