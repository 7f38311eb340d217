// Date-time texts in every culture the game writes: a text that parses,
// formatted and parsed again, is the same moment; so is any moment built from
// the input's bytes.
#include <cstring>

#include "engine/WallClock.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {
constexpr const char* kCultures[] = {"en-US", "en-GB", "de-DE", "zh-CN"};

void RoundTrip(const DateTime& t, const char* culture, const std::string& from) {
    const std::string text = WallClock::Format(t, culture);
    auto back = WallClock::Parse(text, culture);
    FUZZ_CHECK(back && *back == t, std::string(culture) + ": \"" + text + "\" (from " + from + ") does not read back");
    FUZZ_CHECK(DateTime::FromSeconds(t.ToSeconds()) == t, "seconds of " + text + " do not read back");
}
}  // namespace

BURGER_FUZZ_TARGET(DateTime) {
    if (size > 4096) return 0;
    const std::string text(fuzz::Text(data, size));
    for (const char* culture : kCultures)
        if (auto t = WallClock::Parse(text, culture)) RoundTrip(*t, culture, "\"" + text + "\"");
    if (auto t = WallClock::ParseIso(text))
        for (const char* culture : kCultures) RoundTrip(*t, culture, "an ISO text");
    // A moment from the first eight bytes, anywhere from 0001-01-01 to 9999-12-31.
    uint64_t bits = 0;
    std::memcpy(&bits, data, std::min(size, sizeof bits));
    const int64_t last = DateTime{9999, 12, 31, 23, 59, 59}.ToSeconds();
    const DateTime moment = DateTime::FromSeconds(int64_t(bits % uint64_t(last + 1)));
    for (const char* culture : kCultures) RoundTrip(moment, culture, "seconds");
    return 0;
}
