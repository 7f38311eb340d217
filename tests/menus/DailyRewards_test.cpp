/*
 * Tests the daily reward from the date rule up to the payment. Classify compares today with a
 * stored reference time, and its answer decides whether the streak in LevelReward goes up,
 * restarts or stays. The fixture writes the reference and the streak to the store, sets the wall
 * clock and then adds the pop-up, which decides as it wakes. Collect, TakeReward and
 * TakeSixthReward share one payment, so calling several of them in one visit pays once.
 */
#include "MenuFixture.hpp"

#include "menus/DailyRewards.hpp"

using namespace menutest;

namespace {

DateTime Day(int y, int m, int d, int hour = 12) { return DateTime{y, m, d, hour, 0, 0}; }

using Visit = DailyRewards::Visit;

// Calendar dates count, not hours passed: 23:00 to midnight is already the next day, though one
// hour apart, while 12:00 to 20:00 on one date is the same day. The other rows cross the ends of
// months and years, where comparing day numbers alone would go wrong.
TEST(DailyCalendar, ClassifiesTodayAgainstTheReference) {
    struct Row {
        DateTime reference, today;
        Visit visit;
    };
    const Row rows[] = {
        {Day(2026, 3, 14), Day(2026, 3, 15), Visit::NextDay},
        {Day(2026, 3, 14, 23), Day(2026, 3, 15, 0), Visit::NextDay},
        {Day(2026, 3, 14), Day(2026, 3, 16), Visit::Restart},
        {Day(2026, 3, 14), Day(2026, 3, 14, 20), Visit::SameDay},
        {Day(2026, 3, 14), Day(2026, 3, 2), Visit::SameDay},  // clock set back: nothing shown
        {Day(2026, 1, 31), Day(2026, 2, 1), Visit::NextDay},
        {Day(2026, 1, 30), Day(2026, 2, 1), Visit::Restart},
        {Day(2026, 4, 30), Day(2026, 5, 1), Visit::NextDay},
        {Day(2026, 4, 29), Day(2026, 5, 1), Visit::Restart},
        {Day(2026, 2, 28), Day(2026, 3, 1), Visit::NextDay},
        {Day(2028, 2, 28), Day(2028, 3, 1), Visit::NextDay},  // also in a leap year
        {Day(2028, 2, 29), Day(2028, 3, 1), Visit::NextDay},
        {Day(2026, 2, 27), Day(2026, 3, 1), Visit::Restart},
        {Day(2026, 1, 31), Day(2026, 3, 1), Visit::Restart},  // a whole month missed
        {Day(2026, 5, 31), Day(2026, 6, 2), Visit::Restart},
        {Day(2025, 12, 31), Day(2026, 1, 1), Visit::NextDay},
        {Day(2025, 12, 30), Day(2026, 1, 1), Visit::Restart},
        {Day(2024, 12, 31), Day(2026, 1, 1), Visit::Restart},  // a whole year missed
        {Day(2025, 10, 31), Day(2026, 1, 1), Visit::Restart},
    };
    for (const auto& r : rows) {
        // Names the failing row by its two dates, since the expectation itself prints only the
        // visit kinds.
        SCOPED_TRACE(WallClock::Format(r.reference, "en-GB") + " -> " + WallClock::Format(r.today, "en-GB"));
        EXPECT_EQ(DailyRewards::Classify(r.today, r.reference), r.visit);
    }
}

// The daily reward pop-up as the main menu has it.
std::string RewardScene() {
    // The label starts at 55, a text no test expects, so reading "0" later proves that the pop-up
    // rewrote it.
    std::string s = "object DailyReward\n"
                    "  + Animator\n"
                    "    controller = MenuDailyReward\n"
                    "  + DailyRewards\n"
                    "  object AnimationHolder\n"
                    "    object Body\n"
                    "      object CoinsHolder\n"
                    "        object AnimationHolder\n"
                    "          object Text\n"
                    "            + Text\n"
                    "              text = 55\n";
    // Six days, each with its own animator and a grey image; the day being rewarded turns white,
    // which is what Marked looks for.
    for (int d = 1; d <= 6; ++d)
        s += "      object Day" + std::to_string(d) +
            "\n        + Animator\n          controller = MenuDailyRewardDay\n        object Image\n"
            "          + Image\n            color = 0.5 0.5 0.5 1\n";
    return s;
}

struct DailyReward : ::testing::Test {
    MenuEngine t;
    // Inside this fixture the name means this method and hides the Visit alias above. Reference
    // and streak must be stored before Open, because the pop-up reads them when it wakes.
    void Visit(const DateTime& reference, const DateTime& today, int levelReward) {
        t.store->SetString("VremeQuit", WallClock::Format(reference));
        t.store->SetInt("LevelReward", levelReward);
        Open(today);
    }
    // Leaves the stored values alone, so a test can open the menu again on what an earlier visit
    // left behind.
    void Open(const DateTime& today) {
        WallClock::Set(today);
        for (auto* o : t.Add(RewardScene())) roots.push_back(o);
        t.engine->Frames(1);
    }
    // Leaves the menu: the pop-up goes with its scene.
    void Close() {
        for (auto* o : roots) t.engine->Destroy(o);
        // The pointers are dead after the destroy, so a second Close must not find them here.
        roots.clear();
        t.engine->Frames(1);
    }
    // Needs an open pop-up, as the result of the search is dereferenced directly.
    DailyRewards& rewards() { return *t.engine->FindObjectOfType<DailyRewards>(); }
    bool Marked(int d) { return FindComponent<Image>("Day" + std::to_string(d) + "/Image")->color == Color::White(); }
    // Runs 1.5 seconds so a payment still being counted can finish, then gives the difference from
    // the balance passed in. With 0 the result is the whole balance, so a repeated check also
    // catches a second payment.
    int Paid(int before) {
        t.engine->Advance(1.5);
        return GlobalVariables::coins - before;
    }
    std::vector<GameObject*> roots;
};

TEST_F(DailyReward, NextDayAdvancesTheStreakAndPaysThatDay) {
    // A streak of 2 becomes 3, and day three pays 300.
    Visit(Day(2026, 3, 14), Day(2026, 3, 15), 2);
    EXPECT_EQ(DailyRewards::LevelReward, 3);
    EXPECT_EQ(t.store->GetInt("LevelReward"), 3);
    EXPECT_EQ(StateOf("DailyReward"), "DailyRewardArrival");
    EXPECT_EQ(StateOf("Day3"), "DailyRewardDay");
    EXPECT_TRUE(Marked(3));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(TextOf("DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text"), "0");
    rewards().Collect();
    // The store has the full amount right after Collect, while the label reaches 300 only after
    // the frames that Paid runs.
    EXPECT_EQ(t.store->GetInt("coins"), 300);
    EXPECT_EQ(Paid(0), 300);
    EXPECT_EQ(TextOf("DailyReward/AnimationHolder/Body/CoinsHolder/AnimationHolder/Text"), "300");
}

TEST_F(DailyReward, MissedDayRestartsAtDayOne) {
    // The 15th was missed, so the streak of 4 falls back to day one and pays 100.
    Visit(Day(2026, 3, 14), Day(2026, 3, 16), 4);
    EXPECT_EQ(DailyRewards::LevelReward, 1);
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(StateOf("Day1"), "DailyRewardDay");
    rewards().Collect();
    EXPECT_EQ(Paid(0), 100);
}

TEST_F(DailyReward, AfterDaySixComesDayOneNeverDaySeven) {
    for (auto [ref, today] :
         {std::pair{Day(2026, 3, 14), Day(2026, 3, 15)}, std::pair{Day(2026, 4, 30), Day(2026, 5, 1)}}) {
        Visit(ref, today, 6);
        EXPECT_EQ(DailyRewards::LevelReward, 1);
        EXPECT_TRUE(Marked(1)) << "day one is marked also after a 30-day month";
        EXPECT_EQ(StateOf("Day1"), "DailyRewardDay");
        // The next round looks objects up by the same names, so this pop-up must be gone first.
        Close();
    }
}

TEST_F(DailyReward, DaySixPaysWhatItsLabelShowsOnce) {
    Visit(Day(2026, 3, 14), Day(2026, 3, 15), 5);
    ASSERT_EQ(DailyRewards::LevelReward, 6);
    rewards().Collect();
    EXPECT_TRUE(rewards().rewardCompleted);
    // Day six pays 1000, not the 600 that a step of 100 a day would give.
    EXPECT_EQ(t.store->GetInt("coins"), 1000);
    EXPECT_EQ(Paid(0), 1000);
    // Both other ways to take the reward come after Collect and must leave the balance at 1000.
    rewards().TakeReward();
    rewards().TakeSixthReward();
    EXPECT_EQ(Paid(0), 1000);
}

TEST_F(DailyReward, CollectTwicePaysOnce) {
    Visit(Day(2026, 3, 14), Day(2026, 3, 15), 0);
    rewards().Collect();
    rewards().Collect();
    rewards().TakeReward();
    EXPECT_EQ(Paid(0), 100);
}

TEST_F(DailyReward, SameDayShowsNothingAndPaysNothing) {
    Visit(Day(2026, 3, 14, 9), Day(2026, 3, 14, 21), 3);
    EXPECT_EQ(DailyRewards::LevelReward, 3);
    EXPECT_EQ(StateOf("DailyReward"), "Hidden");
    EXPECT_FALSE(Active("DailyReward/AnimationHolder"));
    // The pop-up is hidden, yet its method can still be called; it must pay nothing.
    rewards().Collect();
    EXPECT_EQ(Paid(0), 0);
}

TEST_F(DailyReward, ComingBackToTheMenuTheSameDayDoesNotCountTheVisitAgain) {
    Visit(Day(2026, 3, 14), Day(2026, 3, 15, 10), 2);
    rewards().Collect();
    Close();
    // The store still names the 14th, so the dates alone would say "next day" again and raise the
    // streak to 4. The visit already counted on the 15th keeps it at 3, and the second Collect
    // leaves the total at 300.
    Open(Day(2026, 3, 15, 18));  // the reference has not been refreshed meanwhile
    EXPECT_EQ(DailyRewards::LevelReward, 3);
    rewards().Collect();
    EXPECT_EQ(Paid(0), 300);
    Close();
    // Measured from the stored 14th this would be a missed day and restart at 1; measured from the
    // visit of the 15th it gives 4.
    Open(Day(2026, 3, 16, 9));  // the next day still counts from the visit of the 15th
    EXPECT_EQ(DailyRewards::LevelReward, 4);
}

TEST_F(DailyReward, NoReferenceYetResetsTheStreak) {
    // Only the streak is stored. Without a reference it cannot be continued, so it goes to 0, not
    // to day one, and nothing is shown.
    t.store->SetInt("LevelReward", 4);
    Open(Day(2026, 3, 15));
    EXPECT_EQ(DailyRewards::LevelReward, 0);
    EXPECT_EQ(t.store->GetInt("LevelReward"), 0);
    EXPECT_EQ(StateOf("DailyReward"), "Hidden");
}

TEST_F(DailyReward, UnreadableReferenceCountsAsMissing) {
    t.store->SetString("VremeQuit", "the fourteenth of March");
    t.store->SetInt("LevelReward", 4);
    // Drops earlier log lines, so the count below covers this opening only; the bad text must be
    // reported exactly once.
    Log::TakeRecent();
    Open(Day(2026, 3, 15));
    int lines = 0;
    for (auto& l : Log::TakeRecent()) lines += l.find("does not parse") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(DailyRewards::LevelReward, 0);
    EXPECT_EQ(StateOf("DailyReward"), "Hidden");
    rewards().Collect();
    EXPECT_EQ(Paid(0), 0);
}

TEST_F(DailyReward, PauseAndQuitStoreTheReferenceTime) {
    Open(Day(2026, 3, 15));
    WallClock::Set(Day(2026, 3, 15, 18));
    t.engine->Pause(true);
    EXPECT_EQ(t.store->GetString("VremeQuit"), WallClock::Format(Day(2026, 3, 15, 18)));
    EXPECT_EQ(rewards().timeQuitString, t.store->GetString("VremeQuit"));
    // Quitting writes the time again, over the one stored by the pause.
    WallClock::Set(Day(2026, 3, 16, 7));
    t.engine->Quit();
    EXPECT_EQ(t.store->GetString("VremeQuit"), WallClock::Format(Day(2026, 3, 16, 7)));
}

TEST_F(DailyReward, SixthDayCanBeClosed) {
    Visit(Day(2026, 3, 14), Day(2026, 3, 15), 5);
    // Takes the sixth reward directly, without Collect, and must pay the same 1000.
    rewards().TakeSixthReward();
    EXPECT_TRUE(rewards().rewardCompleted);
    EXPECT_EQ(Paid(0), 1000);
    rewards().HideAfterSixtDay();
    EXPECT_EQ(StateOf("DailyReward"), "DailyRewardDeparting");
    // The holder stays active while the departing animation plays and is off once it has ended.
    t.engine->Advance(1.5);
    EXPECT_FALSE(Active("DailyReward/AnimationHolder"));
}

}  // namespace
