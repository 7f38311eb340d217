#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "TestScene.hpp"
#include "clocks/Timer.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/WallClock.hpp"
#include "state/ChampionshipCooldown.hpp"

namespace {

// The mode chooser's championship tab in its resting look.
constexpr const char* kTabs = "object ModesHolder\n"
                              "  + Timer\n"
                              "    timerText = ModesHolder/ChefDeselected/Available/TimerText\n"
                              "    Available = ModesHolder/ChefDeselected/Available\n"
                              "    ChefDeselected = ModesHolder/ChefDeselected\n"
                              "  object ChefDeselected\n"
                              "    + Image\n"
                              "    + Button\n"
                              "      interactable = false\n"
                              "    object ChefBlue\n"
                              "      + Image\n"
                              "        color = 0.5 0.5 0.5 1\n"
                              "    object Available\n"
                              "      object TimerText\n"
                              "        + Text\n"
                              "          text = 02:00:00\n";

const DateTime kNow{2026, 3, 14, 12, 0, 0};

class CooldownClock : public ::testing::Test {
protected:
    void SetUp() override {
        culture = WallClock::Culture();
        WallClock::SetCulture("en-US");
        WallClock::Set(kNow);
        ChampionshipCooldown::counterTime() = 0;
        ChampionshipCooldown::counting() = false;
    }
    void TearDown() override {
        t.reset();
        ChampionshipCooldown::counterTime() = 0;
        ChampionshipCooldown::counting() = false;
        WallClock::UseSystem();
        WallClock::SetCulture(culture);
    }
    void StoreRest(float rest, int secondsAgo) {
        t->store->SetFloat("ChefTimer", rest);
        t->store->SetString("VremeQuit", WallClock::Format(DateTime::FromSeconds(kNow.ToSeconds() - secondsAgo)));
    }
    void Launch() {
        t->Add(kTabs);
        t->engine->Frames(1);
    }
    GameObject* Obj(const std::string& path) { return t->engine->FindObject(path); }
    bool Resting() { return Obj("ModesHolder/ChefDeselected/Available")->activeSelf(); }
    bool TabUsable() {
        return Get<Button>(Obj("ModesHolder/ChefDeselected"))->interactable &&
            Get<Image>(Obj("ModesHolder/ChefDeselected/ChefBlue"))->color == Color::White();
    }
    std::string Shown() { return Get<Text>(Obj("ModesHolder/ChefDeselected/Available/TimerText"))->text; }

    std::unique_ptr<TestEngine> t = std::make_unique<TestEngine>();
    std::string culture;
};

TEST(CooldownClockText, HoursMinutesAndSecondsWithLeadingZeros) {
    const std::pair<int, const char*> cases[] = {{7200, "02:00:00"}, {3725, "01:02:05"}, {59, "00:00:59"},
                                                 {3600, "01:00:00"}, {3599, "00:59:59"}, {600, "00:10:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(Timer::Format(seconds), text) << seconds;
}

TEST_F(CooldownClock, StartUpTakesTheTimeSinceTheStoredMomentOffTheRest) {
    struct Case {
        const char* name;
        float rest;
        int secondsAgo;  // < 0: nothing stored
        bool resting;
        const char* shown;
        int chefPlayed;
    };
    const Case cases[] = {
        {"NeverPlayed", 0, -1, false, "02:00:00", 0},
        {"HalfAnHourAgo", 7200, 1800, true, "01:30:00", 0},
        {"ThreeHoursAgo", 7200, 3 * 3600, false, "02:00:00", 1},
        {"ExactlyOneHourLeft", 7200, 3600, true, "01:00:00", 0},
        {"ClockSetBackAnHour", 7200, -3600, true, "02:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.reset();  // one store at a time
        t = std::make_unique<TestEngine>();
        ChampionshipCooldown::counting() = false;
        if (c.name != std::string("NeverPlayed")) StoreRest(c.rest, c.secondsAgo);
        Launch();
        EXPECT_EQ(Resting(), c.resting);
        EXPECT_EQ(TabUsable(), !c.resting);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(t->store->GetInt("ChefPlayed", -1), c.chefPlayed);
        EXPECT_EQ(ChampionshipCooldown::counting(), c.resting);
    }
}

// Moving the clock back (by hand, at the end of summer time, or to a zone
// further west) never makes a rest out of nothing nor lengthens one: the
// rest counts the time that passed, and no time passes backwards.
TEST_F(CooldownClock, AClockSetBackOrAZoneMovedWestNeverLengthensTheRest) {
    struct Case {
        const char* name;
        float rest;
        int back;  // seconds the fixed clock goes back after the rest is stored
        float left;
    };
    const Case cases[] = {
        {"DoneThenAnHourBack", 0, 3600, 0},
        {"TwentyMinutesThenAnHourBack", 1200, 3600, 1200},
        {"TwentyMinutesThenADayBack", 1200, 86400, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallClock::Set(kNow);
        ChampionshipCooldown::StoreRest(c.rest);
        WallClock::Set(DateTime::FromSeconds(kNow.ToSeconds() - c.back));
        EXPECT_FLOAT_EQ(ChampionshipCooldown::StoredRestNow(), c.left);
    }

    // The real clock, and the zone moved an hour west (Berlin to London):
    // the local moment stored is an hour "ahead", yet the rest is what it was.
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    WallClock::UseSystem();
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    ChampionshipCooldown::StoreRest(1200);
    ::setenv("TZ", "GMT0", 1);
    ::tzset();
    const float left = ChampionshipCooldown::StoredRestNow();
    if (before) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    EXPECT_LE(left, 1200.0f);
    EXPECT_GE(left, 1190.0f);

    // A store written before the UTC moment was kept reads as it always did.
    WallClock::Set(kNow);
    t->store->DeleteKey("VremeQuitUtc");
    StoreRest(7200, 1800);
    EXPECT_FLOAT_EQ(ChampionshipCooldown::StoredRestNow(), 5400);
    // And one whose UTC moment belongs to an older local moment ignores it.
    ChampionshipCooldown::StoreRest(7200);
    StoreRest(7200, 600);
    EXPECT_FLOAT_EQ(ChampionshipCooldown::StoredRestNow(), 6600);
}

// A game stopped (SIGSTOP, a laptop's suspend) while the menu's clock counts:
// the clocks move on, the frames do not. What the quit-time save stores and
// what the next tick shows both take the time away off the rest.
TEST_F(CooldownClock, TimeAwayBetweenTicksCountsTowardTheRest) {
    StoreRest(3600, 0);
    Launch();
    t->engine->Advance(1.01);
    EXPECT_EQ(Shown(), "00:59:59");
    const DateTime away = DateTime::FromSeconds(kNow.ToSeconds() + 61);
    WallClock::Set(away);  // a minute stopped: no frame in between
    // Sixty seconds since the last tick; the second of the tick under way is the tick's own.
    EXPECT_NEAR(ChampionshipCooldown::RestStillToRun(), 3599 - 59, 0.05f);
    t->engine->Advance(1.01);
    EXPECT_EQ(Shown(), "00:58:58");
}

TEST_F(CooldownClock, CountsDownOnceASecondAndOpensTheTabAtTheEnd) {
    StoreRest(3601, 0);
    Launch();
    EXPECT_EQ(Shown(), "01:00:01");
    t->engine->Advance(1.01);
    EXPECT_EQ(Shown(), "01:00:00");
    t->engine->Advance(1);
    EXPECT_EQ(Shown(), "00:59:59");
    ChampionshipCooldown::counterTime() = 2;
    t->engine->Advance(1);
    EXPECT_TRUE(Resting());
    t->engine->Advance(1);
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_FALSE(Resting());
    EXPECT_TRUE(TabUsable());
    EXPECT_FALSE(ChampionshipCooldown::counting());
}

TEST_F(CooldownClock, AnUnreadableMomentKeepsTheStoredRest) {
    t->store->SetFloat("ChefTimer", 5400);
    t->store->SetString("VremeQuit", "the fourteenth of March");
    Launch();
    EXPECT_EQ(Shown(), "01:30:00");
    EXPECT_TRUE(t->Logged("does not parse"));
}

TEST_F(CooldownClock, EveryWriteOfTheMomentCarriesTheRestRunningThen) {
    // 7200 stored at 10:00; the menu opens at 12:00 - 1 h 30 min later, so
    // 1800 s are left, counting.
    StoreRest(7200, 5400);
    Launch();
    t->engine->Advance(60.01);
    EXPECT_FLOAT_EQ(ChampionshipCooldown::RestStillToRun(), 1740);
    ChampionshipCooldown::StoreRest(ChampionshipCooldown::RestStillToRun());
    EXPECT_FLOAT_EQ(t->store->GetFloat("ChefTimer"), 1740);
    EXPECT_EQ(WallClock::Parse(t->store->GetString("VremeQuit"))->ToSeconds(), kNow.ToSeconds() + 60);

    // The menu is left: the stored pair is the truth, not a stale counter.
    t.reset();
    t = std::make_unique<TestEngine>();
    EXPECT_FALSE(ChampionshipCooldown::counting());
    t->store->SetFloat("ChefTimer", 1740);
    t->store->SetString("VremeQuit", WallClock::Format(DateTime::FromSeconds(kNow.ToSeconds() + 60)));
    ChampionshipCooldown::counterTime() = 1740;
    WallClock::Set(DateTime::FromSeconds(kNow.ToSeconds() + 60 + 600));
    EXPECT_FLOAT_EQ(ChampionshipCooldown::RestStillToRun(), 1140);
}

}  // namespace
