// Driver command lines: every line gets exactly one reply line (maybe empty). Waits are
// kept short so that an input is a few frames, not hours of game time (or, for
// "settle", seconds of real time).
#include <charconv>

#include "channel/HostActivity.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Engine.hpp"
#include "fuzz/FuzzTarget.hpp"
#include "game/Driver.hpp"

namespace {
bool Long(std::string_view line) {
    for (std::string_view cmd : {"wait", "frames", "settle"}) {
        if (line.substr(0, cmd.size()) != cmd) continue;
        auto rest = line.substr(cmd.size());
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        double v = 0;
        auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
        return r.ec != std::errc() || !(v <= 3);
    }
    return line.substr(0, 10) == "screenshot";
}
}  // namespace

BURGER_FUZZ_TARGET(DriverCommands) {
    if (size > 16 * 1024) return 0;
    fuzz::Kitchen k;
    RecordingHost host;
    HostActivity::SetCurrent(&host);
    Driver driver;
    std::string_view rest = fuzz::Text(data, size);
    for (int lines = 0; !rest.empty() && lines < 16 && !driver.finished(); ++lines) {
        auto [line, next] = fuzz::FirstLine(rest);
        rest = next;
        if (Long(line)) continue;
        const std::string reply = driver.Execute(line);
        FUZZ_CHECK(reply.find('\n') == std::string::npos,
                   "\"" + std::string(line.substr(0, 80)) + "\" was answered with more than one line");
    }
    HostActivity::SetCurrent(nullptr);
    fuzz::TakeLog();
    return 0;
}
