#include "state/DayCount.hpp"

#include <cstdio>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/WallClock.hpp"
#include "state/StoredKeys.hpp"

namespace DayCount {

namespace {
constexpr int kSecondsPerDay = 86400;
}

int Number(const DateTime& t) {
    DateTime midnight = t;
    midnight.hour = midnight.minute = midnight.second = 0;
    return int(midnight.ToSeconds() / kSecondsPerDay);
}

int Today() {
    const int now = Number(WallClock::Now());
    Store& store = Store::Current();
    const int counted = store.GetInt(StoredKey::LastDayCounted, 0);
    if (now < counted) {
        static int reported = 0;
        if (reported != counted) {
            reported = counted;
            Debug("DayCount: the clock reads " + Text(now) + ", before the last day counted " + Text(counted) +
                  "; that day goes on");
        }
        return counted;
    }
    if (now > counted) store.SetInt(StoredKey::LastDayCounted, now);
    return now;
}

std::string Text(int day) {
    const DateTime t = DateTime::FromSeconds(int64_t(day) * kSecondsPerDay);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

}  // namespace DayCount
