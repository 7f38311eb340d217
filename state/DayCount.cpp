#include "state/DayCount.hpp"

#include <cstdio>
#include <string>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"
#include "state/StoredKeys.hpp"

namespace DayCount {

namespace {
constexpr int kSecondsPerDay = 86400;
constexpr int64_t kMinutesPerDay = 24 * 60;
// A day moves on at local midnight; a summer-time change may bring that
// midnight up to this much sooner than a whole day after the last one began.
constexpr int64_t kSlackMinutes = 120;

int64_t Minutes(const DateTime& t) { return t.ToSeconds() / 60; }

// The UTC minute at which the local day `day` began, with the zone as it is now.
int64_t StartInUtc(int day, const DateTime& localNow, const DateTime& utcNow) {
    const int64_t offset = Minutes(localNow) - Minutes(utcNow);
    return int64_t(day) * kMinutesPerDay - offset;
}

void Once(int& reported, int day, const std::string& line) {
    if (reported == day) return;
    reported = day;
    Debug(line);
}
}  // namespace

int Number(const DateTime& t) {
    DateTime midnight = t;
    midnight.hour = midnight.minute = midnight.second = 0;
    return int(midnight.ToSeconds() / kSecondsPerDay);
}

int Today() {
    const DateTime local = WallClock::Now(), utc = WallClock::UtcNow();
    const int now = Number(local);
    Store& store = Store::Current();
    const bool counted = store.HasKey(StoredKey::LastDayCounted);
    const int last = store.GetInt(StoredKey::LastDayCounted, 0);
    if (counted && now < last) {
        static int reported = 0;
        Once(reported, last,
             "DayCount: the clock reads " + Text(now) + ", before the last day counted " + Text(last) +
                 "; that day goes on");
        return last;
    }
    if (counted && now == last) return last;
    // A later local day opens only once a day's time has passed in UTC since
    // the last one began: a zone further east brings its midnight early, and
    // that must not open a day sooner than the clock's own midnight would.
    const std::string began = store.GetString(StoredKey::LastDayCountedUtc);
    char* end = nullptr;
    const long long startUtc = began.empty() ? 0 : std::strtoll(began.c_str(), &end, 10);
    if (counted && end && *end == 0 && Minutes(utc) + kSlackMinutes < startUtc + int64_t(now - last) * kMinutesPerDay) {
        static int reported = 0;
        Once(reported, now,
             "DayCount: the clock's day moved on to " + Text(now) + " sooner than a day after " + Text(last) +
                 " began (a change of zone); " + Text(last) + " goes on");
        return last;
    }
    store.SetInt(StoredKey::LastDayCounted, now);
    store.SetString(StoredKey::LastDayCountedUtc, std::to_string(StartInUtc(now, local, utc)));
    return now;
}

std::string Text(int day) {
    const DateTime t = DateTime::FromSeconds(int64_t(day) * kSecondsPerDay);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

}  // namespace DayCount
