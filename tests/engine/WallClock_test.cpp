/*
 * Checks date texts in four cultures, the ISO form, the calendar arithmetic and the clock itself,
 * mostly by running tables of cases through WallClock and DateTime. Formatting and parsing are
 * checked as inverses, while the lists of variants and malformed texts mark how far parsing may
 * bend. The fixed time and the culture belong to WallClock as a whole and not to an object, so the
 * tests that change them go back to system time or to the earlier culture before they end.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/Log.hpp"
#include "engine/WallClock.hpp"

namespace {

struct Case {
    const char* culture;
    DateTime time;
    const char* text;
};

// 29 December has a day that cannot be a month, so swapped fields show at once. 5 January at
// 9:03:07 shows the padding: en-GB and de-DE pad day, month and hour, en-US and zh-CN only minutes
// and seconds. The year is padded to four digits, as 0001 shows.
const Case kRoundTrips[] = {
    {"en-US", {2026, 12, 29, 22, 14, 46}, "12/29/2026 10:14:46 PM"},
    {"en-GB", {2026, 12, 29, 22, 14, 46}, "29/12/2026 22:14:46"},
    {"de-DE", {2026, 12, 29, 22, 14, 46}, "29.12.2026 22:14:46"},
    {"zh-CN", {2026, 12, 29, 22, 14, 46}, "2026/12/29 22:14:46"},
    {"en-US", {2026, 1, 5, 9, 3, 7}, "1/5/2026 9:03:07 AM"},
    {"en-GB", {2026, 1, 5, 9, 3, 7}, "05/01/2026 09:03:07"},
    {"de-DE", {2026, 1, 5, 9, 3, 7}, "05.01.2026 09:03:07"},
    {"zh-CN", {2026, 1, 5, 9, 3, 7}, "2026/1/5 9:03:07"},
    // Midnight and noon in the 12-hour form.
    {"en-US", {2026, 3, 1, 0, 0, 0}, "3/1/2026 12:00:00 AM"},
    {"en-US", {2026, 3, 1, 0, 30, 5}, "3/1/2026 12:30:05 AM"},
    {"en-US", {2026, 3, 1, 11, 59, 59}, "3/1/2026 11:59:59 AM"},
    {"en-US", {2026, 3, 1, 12, 0, 0}, "3/1/2026 12:00:00 PM"},
    {"en-US", {2026, 3, 1, 12, 59, 59}, "3/1/2026 12:59:59 PM"},
    {"en-US", {2026, 3, 1, 13, 0, 0}, "3/1/2026 1:00:00 PM"},
    {"en-US", {2026, 12, 31, 23, 59, 59}, "12/31/2026 11:59:59 PM"},
    {"en-GB", {2026, 3, 1, 0, 0, 0}, "01/03/2026 00:00:00"},
    {"zh-CN", {2026, 3, 1, 0, 0, 0}, "2026/3/1 0:00:00"},
    {"de-DE", {2024, 2, 29, 23, 59, 59}, "29.02.2024 23:59:59"},
    {"en-US", {1, 1, 1, 0, 0, 0}, "1/1/0001 12:00:00 AM"},
};

TEST(WallClock, FormatsAndParsesEachCulture) {
    for (const Case& c : kRoundTrips) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.text);
        EXPECT_EQ(WallClock::Format(c.time, c.culture), c.text);
        auto back = WallClock::Parse(c.text, c.culture);
        // Stops here on an empty result, since reading through an empty optional is undefined.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.time);
    }
}

TEST(WallClock, ParsesTheUsualVariants) {
    // These go one way only, as Format would write them differently. Without a designator an en-US
    // hour counts from 0 to 23, so 22:14:46 is accepted as it stands.
    const Case variants[] = {
        {"en-US", {2026, 12, 29, 22, 14, 46}, "12/29/2026 22:14:46"},  // 24-hour without AM/PM
        {"en-US", {2026, 12, 29, 22, 14, 46}, "12/29/2026 10:14:46 pm"},  // designator in any case
        {"en-US", {2026, 1, 5, 9, 3, 7}, "01/05/2026 09:03:07 AM"},  // leading zeros
        {"de-DE", {2026, 1, 5, 9, 3, 7}, "  5.1.2026 9:03:07 "},  // blanks around, no zeros
        {"zh-CN", {2026, 1, 5, 9, 3, 7}, "2026/01/05 09:03:07"},
    };
    for (const Case& c : variants) {
        SCOPED_TRACE(std::string(c.culture) + " [" + c.text + "]");
        auto t = WallClock::Parse(c.text, c.culture);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, c.time);
    }
}

// Each text must give no value rather than a corrected one: 2/30/2024 may not roll over to 1
// March. With a designator the hour runs from 1 to 12, so 13 PM and 0 AM fail; without one, 24 is
// already too large. The eleven-digit month does not fit a 32-bit int and must be refused, not
// wrapped into range.
TEST(WallClock, MalformedTextsDoNotParse) {
    const std::pair<const char*, const char*> bad[] = {
        {"en-US", ""},
        {"en-US", "   "},
        {"en-US", "not a date"},
        {"en-US", "12/29/2026"},  // no time
        {"en-US", "12/29/2026 10:14 PM"},  // no seconds
        {"en-US", "12/29/26 10:14:46 PM"},  // two-digit year
        {"en-US", "13/1/2026 1:00:00 AM"},  // month 13
        {"en-US", "29/12/2026 10:14:46 PM"},  // the British order
        {"en-US", "2/29/2026 1:00:00 AM"},  // 2026 is not a leap year
        {"en-US", "2/30/2024 1:00:00 AM"},
        {"en-US", "4/31/2026 1:00:00 AM"},
        {"en-US", "0/10/2026 1:00:00 AM"},
        {"en-US", "12/0/2026 1:00:00 AM"},
        {"en-US", "12/29/2026 13:00:00 PM"},  // 13 o'clock in 12-hour form
        {"en-US", "12/29/2026 0:00:00 AM"},
        {"en-US", "12/29/2026 10:14:46 XM"},
        {"en-US", "12/29/2026 10:14:46PM"},
        {"en-US", "12/29/2026 10:60:00 AM"},
        {"en-US", "12/29/2026 10:14:61 AM"},
        {"en-US", "12/29/2026 24:00:00"},
        {"en-US", "12/29/2026 10:14:46 PM extra"},
        {"en-US", "12-29-2026 10:14:46 PM"},
        {"en-US", "99999999999/1/2026 1:00:00 AM"},
        {"en-US", "12/29/-2026 10:14:46 PM"},
        {"en-GB", "29/12/2026 10:14:46 PM"},  // no designator in 24-hour cultures
        {"en-GB", "12/29/2026 22:14:46"},
        {"de-DE", "29/12/2026 22:14:46"},
        {"de-DE", "29.12.2026T22:14:46"},
        {"zh-CN", "29/12/2026 22:14:46"},
        {"zh-CN", "2026/12/29 22:14:46 下午"},
    };
    for (auto [culture, text] : bad)
        EXPECT_FALSE(WallClock::Parse(text, culture).has_value()) << culture << " [" << text << "]";
}

// A blank or a T may stand between date and time, with the same result. Month and day need two
// digits, so 2026-2-1 fails, and a trailing Z counts as extra text.
TEST(WallClock, IsoForm) {
    auto t = WallClock::ParseIso("2026-12-29 22:14:46");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, (DateTime{2026, 12, 29, 22, 14, 46}));
    EXPECT_EQ(WallClock::ParseIso("2026-12-29T22:14:46"), t);
    for (const char* bad :
         {"2026-12-29", "2026-13-01 00:00:00", "2026-2-1 00:00:00", "2026-12-29 22:14:46Z", "2025-02-29 00:00:00"})
        EXPECT_FALSE(WallClock::ParseIso(bad).has_value()) << bad;
}

TEST(DateTime, CalendarArithmetic) {
    // Each row is used twice: from plus seconds must give to, and the difference of the two in
    // ToSeconds must give the seconds back, negative ones included.
    struct Step {
        DateTime from;
        int64_t seconds;
        DateTime to;
    };
    const Step steps[] = {
        {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        {{2027, 1, 1, 0, 0, 0}, -1, {2026, 12, 31, 23, 59, 59}},
        {{2026, 1, 31, 23, 0, 0}, 3600, {2026, 2, 1, 0, 0, 0}},
        {{2024, 2, 28, 23, 59, 59}, 1, {2024, 2, 29, 0, 0, 0}},
        {{2023, 2, 28, 23, 59, 59}, 1, {2023, 3, 1, 0, 0, 0}},
        {{1900, 2, 28, 12, 0, 0}, 86400, {1900, 3, 1, 12, 0, 0}},  // 1900 is not a leap year
        {{2000, 2, 28, 12, 0, 0}, 86400, {2000, 2, 29, 12, 0, 0}},  // 2000 is
        {{2026, 12, 29, 22, 14, 46}, 7200, {2026, 12, 30, 0, 14, 46}},
        {{2026, 6, 15, 10, 0, 0}, -3 * 3600, {2026, 6, 15, 7, 0, 0}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.from.AddSeconds(s.seconds), s.to);
        EXPECT_EQ(s.to.ToSeconds() - s.from.ToSeconds(), s.seconds);
    }
    // Seconds count from the first moment of year 1, which puts the Unix epoch 719162 days of
    // 86400 seconds later.
    EXPECT_EQ((DateTime{1, 1, 1, 0, 0, 0}).ToSeconds(), 0);
    EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}).ToSeconds(), 62135596800);  // the Unix epoch
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    EXPECT_EQ((DateTime{2024, 12, 31}).DayOfYear(), 366);
    EXPECT_EQ((DateTime{2026, 12, 31}).DayOfYear(), 365);
    // 31 days of January, 28 of February and 1 make 60.
    EXPECT_EQ((DateTime{2026, 3, 1}).DayOfYear(), 60);

    // Every day over more than one 400-year cycle maps back to itself.
    DateTime day{1999, 1, 1, 13, 5, 9};
    // 150000 days are about 410 years; the cycle of leap years repeats after 146097 days. ASSERT
    // ends the test at the first bad day instead of reporting it again for the days after it.
    for (int i = 0; i < 150000; ++i) {
        DateTime next = day.AddSeconds(86400);
        ASSERT_EQ(DateTime::FromSeconds(day.ToSeconds()), day);
        // The next day is either one higher in the same month, or a 1 that follows the last day of
        // a month: after 28 February 2023 comes a 1, because DaysInMonth gives 28.
        ASSERT_TRUE((next.day == day.day + 1 && next.month == day.month) ||
                    (next.day == 1 && day.day == DateTime::DaysInMonth(day.year, day.month)))
            << WallClock::Format(day, "en-GB");
        day = next;
    }
}

TEST(WallClock, FixedClockMovesWithGameTime) {
    WallClock::Set({2026, 12, 29, 22, 14, 46});
    EXPECT_TRUE(WallClock::IsFixed());
    EXPECT_EQ(WallClock::Now(), (DateTime{2026, 12, 29, 22, 14, 46}));
    // Advance takes microseconds and has to carry what is below a second: 46 plus 1.5 shows 47,
    // and 1.5 more shows 49. Dropping the half each time would show 48.
    WallClock::Advance(1'500'000);
    EXPECT_EQ(WallClock::Now(), (DateTime{2026, 12, 29, 22, 14, 47}));
    WallClock::Advance(1'500'000);
    EXPECT_EQ(WallClock::Now(), (DateTime{2026, 12, 29, 22, 14, 49}));
    // One microsecond short of the next second still shows 49, since Now cuts the fraction off and
    // does not round.
    WallClock::Advance(999'999);
    EXPECT_EQ(WallClock::Now().second, 49);
    WallClock::Advance(1);
    EXPECT_EQ(WallClock::Now().second, 50);
    WallClock::Advance(int64_t(3) * 3600 * 1'000'000);
    EXPECT_EQ(WallClock::Now(), (DateTime{2026, 12, 30, 1, 14, 50}));

    // Back to system time, or later tests in the same process would see the fixed clock.
    WallClock::UseSystem();
    EXPECT_FALSE(WallClock::IsFixed());
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    DateTime expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    // The system clock may tick between the two readings, hence the slack of two seconds.
    EXPECT_LE(std::abs(WallClock::Now().ToSeconds() - expected.ToSeconds()), 2);
}

TEST(WallClock, CultureIsASetting) {
    const std::string before = WallClock::Culture();
    DateTime t{2026, 12, 29, 22, 14, 46};
    WallClock::SetCulture("de-DE");
    EXPECT_EQ(WallClock::Format(t), "29.12.2026 22:14:46");
    EXPECT_EQ(WallClock::Parse("29.12.2026 22:14:46"), t);
    EXPECT_FALSE(WallClock::Parse("12/29/2026 10:14:46 PM").has_value());

    // Empties the log so that only a message of the next call can match.
    Log::TakeRecent();
    WallClock::SetCulture("fr-FR");
    // An unknown culture falls back to en-US, not to the de-DE set just before.
    EXPECT_EQ(WallClock::Culture(), "en-US");
    bool logged = false;
    for (auto& l : Log::TakeRecent()) logged = logged || l.find("fr-FR") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(WallClock::Format(t), "12/29/2026 10:14:46 PM");
    // The checks above are all EXPECTs, so the old culture is restored even when one of them
    // fails.
    WallClock::SetCulture(before);
}

}  // namespace
