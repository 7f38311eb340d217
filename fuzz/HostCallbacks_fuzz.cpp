// What the host hands the game: the first line names the callback (or
// "settings" for the desktop host's settings file, "payload" for a native
// advert payload read alone), the rest is its text. Log lines stay short;
// channel information and bundle lists that are accepted read back the same
// when written out again.
#include <nlohmann/json.hpp>

#include "channel/ChannelObj.hpp"
#include "channel/ClientIdeMessage.hpp"
#include "channel/DesktopHost.hpp"
#include "channel/HostJson.hpp"
#include "channel/NvkNaviteAdData.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {
using nlohmann::json;

// Writes the channel information as JSON that callChannel can read again. A field that ChannelObj
// compares but that is left out here would make the read-back check fail.
std::string Written(const ChannelObj& c) {
    json j = {{"channelName", ToString(c.initChannel)},
              {"mail", c.mail},
              {"moreGames", c.moreGames},
              {"ysclBtn", c.ysclBtn},
              {"showMail", c.showMail},
              {"showAdIcon", c.showAdIcon},
              {"showExit", c.showExit},
              {"showLogout", c.showLogout},
              {"platform", ToString(c.platform)}};
    // The replace handler puts a substitute character where a string is not valid UTF-8; the
    // default handler would throw and end the run.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}
}  // namespace

BURGER_FUZZ_TARGET(HostCallbacks) {
    if (size > 1024 * 1024) return 0;
    auto [callback, text] = fuzz::FirstLine(fuzz::Text(data, size));
    const std::string arg(text);
    fuzz::Kitchen k;
    if (callback == "settings") {
        DesktopHostSettings s;
        std::string error;
        if (DesktopHost::ParseSettings(arg, s, error)) {
            DesktopHostSettings again;
            // The second reading goes into a fresh object, so nothing left from the first can hide
            // a difference in the channel or the bundles.
            FUZZ_CHECK(DesktopHost::ParseSettings(arg, again, error) && again.channel == s.channel &&
                           again.bundles == s.bundles,
                       "settings read twice differ");
        } else {
            FUZZ_CHECK(!error.empty() && error.size() < fuzz::kMaxLogLine, "settings refused without a short reason");
        }
        return 0;
    }
    if (callback == "payload") {
        NvkNaviteAdData ad;
        std::string error;
        if (!ReadNvkNaviteAdData(arg, ad, error))
            FUZZ_CHECK(!error.empty() && error.size() < fuzz::kMaxLogLine, "payload refused without a short reason");
        return 0;
    }
    auto holder = std::make_unique<GameObject>("ClientIdeMessage");
    auto* receiver = holder->AddComponent<ClientIdeMessage>();
    k.engine->AddRoot(std::move(holder));
    // No frame is run in this harness, so the receiver is marked awake and woken by hand before a
    // callback is delivered.
    receiver->awoken = true;
    receiver->Awake();
    fuzz::TakeLog();
    if (callback == "callChannel") {
        std::vector<ChannelObj> heard;
        // This listener shows whether the text was accepted: if heard stays empty, there is
        // nothing to read back.
        receiver->ActionCh.push_back([&](const ChannelObj& c) { heard.push_back(c); });
        receiver->callChannel(arg);
        if (!heard.empty() && !arg.empty()) {
            // A copy, because the second delivery appends to heard and may move its elements.
            const ChannelObj first = heard.front();
            receiver->ActionCh.push_back([&](const ChannelObj& c) { heard.push_back(c); });
            receiver->callChannel(Written(first));
            // Two entries mean one per delivery. This holds only if the first listener is gone
            // after its call; were both still registered, the second delivery would make three.
            FUZZ_CHECK(heard.size() == 2 && heard[1] == first,
                       "channel information does not read back: " + Written(first));
        }
    } else if (callback == "callAbPath") {
        std::vector<std::vector<std::string>> lists;
        receiver->ActionAb = [&](const std::vector<std::string>& l) { lists.push_back(l); };
        receiver->callAbPath(arg);
        if (!lists.empty()) {
            // The hook is set again so that the second call is heard even if the first delivery
            // cleared it.
            receiver->ActionAb = [&](const std::vector<std::string>& l) { lists.push_back(l); };
            // The accepted list is written as a JSON array of strings, and must come back with the
            // same elements in the same order.
            receiver->callAbPath(json(lists[0]).dump(-1, ' ', false, json::error_handler_t::replace));
            FUZZ_CHECK(lists.size() == 2 && lists[1] == lists[0], "a bundle list does not read back");
        }
    } else if (callback == "callNaviteData") {
        receiver->callNaviteData(arg);
    } else if (callback == "callIconNaviteData") {
        receiver->callIconNaviteData(arg);
    } else {
        // An unknown callback name ends here, with nothing delivered to the receiver.
        return 0;
    }
    fuzz::TakeLog();
    return 0;
}
