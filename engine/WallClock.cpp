/*
 * Gives the game its local and UTC time and turns date-times into text and back. Dates pass
 * through a day count: DateTime becomes seconds since 0001-01-01 and returns from them, so adding
 * time is plain integer arithmetic. Set switches every reading to a stored second count that moves
 * only through Set and Advance, until UseSystem gives the system's clocks back. Format and Parse
 * follow one process-wide culture unless the caller names another, and parsed fields are
 * range-checked before they are returned.
 */
#include "engine/WallClock.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/Log.hpp"

namespace {

// Rounds towards minus infinity where plain division rounds towards zero, so times before an epoch
// land in the right day: FloorDiv(-1, 86400) is -1, not 0. The divisors used here are all
// positive.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil); months outside 1..12 carry into the year.
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Month 13 of 2026 becomes month 1 of 2027, and month 0 becomes December of the year before.
    y += FloorDiv(m - 1, 12);
    m = m - 1 - 12 * FloorDiv(m - 1, 12) + 1;
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 Gregorian years; 719468 moves day 0 from 0000-03-01 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: the same shift and March-based years, undone in turn. Day 0 gives
// 1970-01-01.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. Day 1460 is the leap day ending the fourth
    // year: (1460 - 1) / 365 stays 3, where 1460 / 365 would already say 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Subtracted in ToSeconds and added back in FromSeconds, so a default DateTime (0001-01-01
// 00:00:00) is second 0.
constexpr int64_t kEpochDays = DaysFromCivil(1, 1, 1);

bool fixedClock = false;
// Local time as ToSeconds counts it; read only while fixedClock is true.
int64_t fixedSeconds = 0;
int64_t fixedZoneOffset = 0;
int64_t fixedMicros = 0;  // below one second, always 0..999999

bool Supported(std::string_view c) { return c == "en-US" || c == "en-GB" || c == "de-DE" || c == "zh-CN"; }

// The environment is read once, at the first use of any kind, even when that use is SetCulture,
// which then overwrites the result.
std::string& CultureSetting() {
    static std::string culture = [] {
        const char* env = std::getenv("BURGER_CULTURE");
        if (!env || !*env) return std::string("en-US");
        if (Supported(env)) return std::string(env);
        Log::Line(std::string("WallClock: unknown culture \"") + env + "\" in BURGER_CULTURE; using en-US");
        return std::string("en-US");
    }();
    return culture;
}

// Reads the numbers and separators of a date-time text, strictly.
struct Scanner {
    std::string_view s;
    size_t i = 0;

    // Fails on a digit beyond maxDigits instead of stopping there: "123" read with at most 2
    // digits is refused, not taken as 12. On failure out keeps its value, but i may have moved.
    bool Number(int& out, int minDigits, int maxDigits) {
        int n = 0, v = 0;
        while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n < minDigits || (i < s.size() && s[i] >= '0' && s[i] <= '9')) return false;
        out = v;
        return true;
    }
    // Moves on only when it matches, so a caller can try one character and then another at the
    // same place, as ParseIso does with ' ' and 'T'.
    bool Literal(char c) {
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    }
    bool Blanks() {
        size_t start = i;
        while (i < s.size() && s[i] == ' ') ++i;
        return i > start;
    }
    // Ignores the case of the text, not of w, which must be given in capitals. Nothing is consumed
    // on a mismatch, so Parse can try "PM" and then "AM".
    bool Word(std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (size_t k = 0; k < w.size(); ++k) {
            char c = s[i + k];
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            if (c != w[k]) return false;
        }
        i += w.size();
        return true;
    }
    bool AtEnd() const { return i == s.size(); }
};

std::string_view Trim(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// The month is tested before DaysInMonth is asked for its length. 29 February passes in 2028 and
// gives nothing in 2026; a second of 60 is refused too.
std::optional<DateTime> Checked(const DateTime& t) {
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return std::nullopt;
    if (t.day < 1 || t.day > DateTime::DaysInMonth(t.year, t.month)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

bool Time24(Scanner& sc, DateTime& t) {
    return sc.Number(t.hour, 1, 2) && sc.Literal(':') && sc.Number(t.minute, 2, 2) && sc.Literal(':') &&
        sc.Number(t.second, 2, 2);
}

}  // namespace

// Does not check the fields: a month outside 1..12 carries into the year, and excess hours,
// minutes or seconds simply add up.
int64_t DateTime::ToSeconds() const {
    int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    return days * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t s) {
    DateTime t;
    // Floored, so rest is always 0..86399: second -1 is day -1 with rest 86399, which is 23:59:59
    // of the day before.
    int64_t days = FloorDiv(s, 86400);
    int64_t rest = s - days * 86400;
    CivilFromDays(days + kEpochDays, t.year, t.month, t.day);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

// 1 January is day 1; 1 March 2024 is 31 + 29 + 1 = 61.
int DateTime::DayOfYear() const { return int(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1; }

// Gives 0 for a month outside 1..12. 2000 is a leap year, 1900 is not.
int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

namespace WallClock {

DateTime Now() {
    if (fixedClock) return DateTime::FromSeconds(fixedSeconds);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    return t;
}

double RealSeconds() {
    // A fixed clock (the driver's, a test's) is the only time there is.
    if (fixedClock) return double(fixedSeconds) + double(fixedMicros) * 1e-6;
    timespec ts{};
    // The fallback, CLOCK_MONOTONIC, does not count sleep on Linux. Neither starts at a calendar
    // date, so only differences mean something, and none across a switch between fixed and system
    // clock.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

DateTime UtcNow() {
    // With an offset of 3600, a fixed 00:30 local reads as 23:30 UTC of the day before.
    if (fixedClock) return DateTime::FromSeconds(fixedSeconds - fixedZoneOffset);
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    DateTime t;
    t.year = utc.tm_year + 1900;
    t.month = utc.tm_mon + 1;
    t.day = utc.tm_mday;
    t.hour = utc.tm_hour;
    t.minute = utc.tm_min;
    t.second = utc.tm_sec > 59 ? 59 : utc.tm_sec;
    return t;
}

// Shows only while the clock is fixed. A later Set keeps the offset; UseSystem clears it.
void SetZoneOffset(int seconds) { fixedZoneOffset = seconds; }

void Set(const DateTime& t) {
    fixedClock = true;
    fixedSeconds = t.ToSeconds();
    fixedMicros = 0;
}

void UseSystem() {
    fixedClock = false;
    fixedZoneOffset = 0;
}

// Does nothing on the system's clock, so it can be called whichever clock is in use.
void Advance(int64_t microseconds) {
    if (!fixedClock) return;
    int64_t total = fixedMicros + microseconds;
    // Carries whole seconds and keeps the remainder, so short frames add up: 999000 + 16667 gives
    // one second and 15667 left. Flooring keeps fixedMicros in 0..999999 for a negative step as
    // well.
    int64_t whole = FloorDiv(total, 1000000);
    fixedSeconds += whole;
    fixedMicros = total - whole * 1000000;
}

bool IsFixed() { return fixedClock; }

// An unknown name selects en-US; it does not keep the culture set before.
void SetCulture(std::string culture) {
    if (!Supported(culture)) {
        Log::Line("WallClock: unknown culture \"" + culture + "\"; using en-US");
        culture = "en-US";
    }
    CultureSetting() = std::move(culture);
}

const std::string& Culture() { return CultureSetting(); }

std::string Format(const DateTime& t) { return Format(t, Culture()); }

// A culture not named in the branches is written the en-US way without a log line. Parse has the
// same default, so both agree on the text.
std::string Format(const DateTime& t, std::string_view culture) {
    char buf[64];
    if (culture == "en-GB")
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                      t.second);
    else if (culture == "de-DE")
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                      t.second);
    else if (culture == "zh-CN")
        std::snprintf(buf, sizeof buf, "%04d/%d/%d %d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    else {
        // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
        int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, h12, t.minute, t.second,
                      t.hour < 12 ? "AM" : "PM");
    }
    return buf;
}

std::optional<DateTime> Parse(std::string_view text) { return Parse(text, Culture()); }

// The whole trimmed text must match the culture's field order; anything left over gives nothing.
// Day, month and hour may have one digit or two, the year needs four.
std::optional<DateTime> Parse(std::string_view text, std::string_view culture) {
    Scanner sc{Trim(text)};
    DateTime t;
    if (culture == "en-GB" || culture == "de-DE") {
        char sep = culture == "en-GB" ? '/' : '.';
        if (!(sc.Number(t.day, 1, 2) && sc.Literal(sep) && sc.Number(t.month, 1, 2) && sc.Literal(sep) &&
              sc.Number(t.year, 4, 4) && sc.Blanks() && Time24(sc, t) && sc.AtEnd()))
            return std::nullopt;
        return Checked(t);
    }
    if (culture == "zh-CN") {
        if (!(sc.Number(t.year, 4, 4) && sc.Literal('/') && sc.Number(t.month, 1, 2) && sc.Literal('/') &&
              sc.Number(t.day, 1, 2) && sc.Blanks() && Time24(sc, t) && sc.AtEnd()))
            return std::nullopt;
        return Checked(t);
    }
    if (!(sc.Number(t.month, 1, 2) && sc.Literal('/') && sc.Number(t.day, 1, 2) && sc.Literal('/') &&
          sc.Number(t.year, 4, 4) && sc.Blanks() && Time24(sc, t)))
        return std::nullopt;
    if (sc.AtEnd()) return Checked(t);  // a 24-hour time without AM/PM also reads
    if (!sc.Blanks()) return std::nullopt;
    bool pm = sc.Word("PM");
    if (!pm && !sc.Word("AM")) return std::nullopt;
    // The hour must be 1..12 before it is folded, or "13:00:00 PM" would pass as 1 PM.
    if (!sc.AtEnd() || t.hour < 1 || t.hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 10 PM becomes 22.
    t.hour = t.hour % 12 + (pm ? 12 : 0);
    return Checked(t);
}

// Independent of the culture. Every field needs its full width, and a zone suffix such as "Z" is
// refused by AtEnd.
std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner sc{Trim(text)};
    DateTime t;
    if (!(sc.Number(t.year, 4, 4) && sc.Literal('-') && sc.Number(t.month, 2, 2) && sc.Literal('-') &&
          sc.Number(t.day, 2, 2)))
        return std::nullopt;
    if (!sc.Literal(' ') && !sc.Literal('T')) return std::nullopt;
    if (!(sc.Number(t.hour, 2, 2) && sc.Literal(':') && sc.Number(t.minute, 2, 2) && sc.Literal(':') &&
          sc.Number(t.second, 2, 2) && sc.AtEnd()))
        return std::nullopt;
    return Checked(t);
}

}  // namespace WallClock
