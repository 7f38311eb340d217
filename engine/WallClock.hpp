#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The local wall clock. Real time by default; the driver sets it and then it
// advances with game time.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t ToSeconds() const;  // seconds since 0001-01-01, local
    static DateTime FromSeconds(int64_t s);
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
    int DayOfYear() const;
    static int DaysInMonth(int year, int month);
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

namespace WallClock {
DateTime Now();
// The same moment in UTC, for counts by the day that a change of time zone
// must not move (a fixed clock has no zone and reads as it is set).
DateTime UtcNow();
// Seconds on a clock that no one sets and no zone moves, which runs on while
// the process is stopped or the machine sleeps (the system's boot clock):
// for time that must count as it really passes within a run. A fixed clock
// gives its own seconds, which advance with game time.
double RealSeconds();
void Set(const DateTime& t);  // fixed, then advanced by Advance()
// The fixed clock's zone: UtcNow reads its local time less this many seconds
// (0 unless set; a test's or the driver's move between zones).
void SetZoneOffset(int seconds);
void UseSystem();
void Advance(int64_t microseconds);  // called by the frame loop
bool IsFixed();

// The culture's general date-time form (short date + long time). Supported:
// "en-US" (12/29/2026 10:14:46 PM), "en-GB" (29/12/2026 22:14:46),
// "de-DE" (29.12.2026 22:14:46), "zh-CN" (2026/12/29 22:14:46).
void SetCulture(std::string culture);
const std::string& Culture();
std::string Format(const DateTime& t);
std::string Format(const DateTime& t, std::string_view culture);
std::optional<DateTime> Parse(std::string_view text);
std::optional<DateTime> Parse(std::string_view text, std::string_view culture);
// "YYYY-MM-DD HH:MM:SS"
std::optional<DateTime> ParseIso(std::string_view text);
}  // namespace WallClock
