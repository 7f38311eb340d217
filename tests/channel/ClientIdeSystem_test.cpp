/*
 * Checks the sending half of the bridge between the game and its host: what a Control call sends,
 * what it logs, and where it leaves the caller's callback. The fixture's host records the calls
 * that succeed, and TakeSent hands that record over and empties it. Answers are played by hand
 * through the receiver's call methods, which run the stored callback. Tests that want an answer
 * make a receiver first, because a command whose callback has nowhere to go is not sent. The
 * failure tests make the host refuse a method or take the host away.
 */
#include "channel/ClientIdeSystem.hpp"

#include "ChannelTestSupport.hpp"
#include "channel/ClientIde.hpp"

using Sent = RecordingHost::Sent;

namespace {
// Blue lines belong to commands with no callback or a bool callback, yellow ones to commands whose
// callback takes a channel, a list or a text.
const std::string kBlue = "<color=#005aff> ============== Cell: ";
const std::string kYellow = "<color=#fbff00> ============== Cell: ";
// Opens with a space, so an empty parameter leaves two spaces after "parame:". The first case of
// the table below spells out that same text as one literal.
const std::string kTail = " ============ </color>";
}  // namespace

class ClientIdeSystemTest : public ChannelTest {};

// The flag changes only the name that goes out: "Test" is put in front, and a parameter such as
// "101" passes through as it is.
TEST_F(ClientIdeSystemTest, TestFlagPrefixesTheName) {
    FreshReceiver();
    ClientIdeSystem::Control(ClientIde::Interstitial, true);
    ClientIdeSystem::Control(ClientIde::Interstitial, false);
    ClientIdeSystem::Control(ClientIde::Native, "101", true);
    ClientIdeSystem::Control(ClientIde::Native, "101", false);
    EXPECT_EQ(
        host.TakeSent(),
        (std::vector<Sent>{
            {"TestADInterstitial", ""}, {"ADInterstitial", ""}, {"TestADShowNative", "101"}, {"ADShowNative", "101"}}));
}

// Each overload, what it sends, its log line, and the receiver slot it fills.
TEST_F(ClientIdeSystemTest, EveryControlOverloadForwards) {
    // One row per overload. The slotFilled check runs on the receiver after the send, so it sees
    // what the call left behind.
    struct Case {
        const char* what;
        std::function<void()> send;
        Sent sent;
        std::string line;
        std::function<bool(ClientIdeMessage&)> slotFilled;
    };
    // True only when no slot holds a callback. ActionCh is tested with empty() because it is a
    // queue, while the other three hold one callback at most.
    auto none = [](ClientIdeMessage& r) { return !r.Action && r.ActionCh.empty() && !r.ActionString && !r.ActionAb; };
    // Does nothing, since no answer is played in this test; its bool parameter is what picks the
    // overload with a success flag.
    auto flag = [](bool) {};
    const std::vector<Case> cases{
        {"name",
         [] { ClientIdeSystem::Control("ADShowQuit"); },
         {"ADShowQuit", ""},
         kBlue + "ADShowQuit , parame:  ============ </color>",
         none},
        {"name, test",
         [] { ClientIdeSystem::Control("ADInterstitial", true); },
         {"TestADInterstitial", ""},
         kBlue + "TestADInterstitial , parame: " + kTail,
         none},
        {"name, parameter",
         [] { ClientIdeSystem::Control("ADShowNative", "108"); },
         {"ADShowNative", "108"},
         kBlue + "ADShowNative , parame: 108" + kTail,
         none},
        {"name, parameter, test",
         [] { ClientIdeSystem::Control("ADShowNative", "101", true); },
         {"TestADShowNative", "101"},
         kBlue + "TestADShowNative , parame: 101" + kTail,
         none},
        {"name, parameter, flag",
         [&] { ClientIdeSystem::Control("ADShowVideo", "100", flag); },
         {"ADShowVideo", "100"},
         kBlue + "ADShowVideo , parame: 100" + kTail,
         [](ClientIdeMessage& r) { return bool(r.Action); }},
        {"name, parameter, test, flag",
         [&] { ClientIdeSystem::Control("ADShowVideo", "100", true, flag); },
         {"TestADShowVideo", "100"},
         kBlue + "TestADShowVideo , parame: 100" + kTail,
         [](ClientIdeMessage& r) { return bool(r.Action); }},
        {"name, channel",
         [] { ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {}); },
         {"onChannelInfo", ""},
         kYellow + "onChannelInfo , parame: " + kTail,
         [](ClientIdeMessage& r) { return r.ActionCh.size() == 1; }},
        {"name, parameter, channel",
         [] { ClientIdeSystem::Control("onChannelInfo", "x", [](ChannelObj) {}); },
         {"onChannelInfo", "x"},
         kYellow + "onChannelInfo , parame: x" + kTail,
         [](ClientIdeMessage& r) { return r.ActionCh.size() == 1; }},
        {"name, list",
         [] { ClientIdeSystem::Control("onAbPath", [](const std::vector<std::string>&) {}); },
         {"onAbPath", ""},
         kYellow + "onAbPath , parame: " + kTail,
         [](ClientIdeMessage& r) { return bool(r.ActionAb); }},
        {"name, text",
         [] { ClientIdeSystem::Control("YinSiZhengCeVal", [](const std::string&) {}); },
         {"YinSiZhengCeVal", ""},
         kYellow + "YinSiZhengCeVal , parame: 隐私政策内容" + kTail,
         [](ClientIdeMessage& r) { return bool(r.ActionString); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt for each row, or a callback stored by the row before could
        // satisfy this row's slotFilled. TearDown comes first because the framework has already
        // run SetUp once and will run TearDown after the body.
        TearDown();
        SetUp();
        auto* r = FreshReceiver();
        ASSERT_NE(r, nullptr);
        c.send();
        auto lines = Log::TakeRecent();
        EXPECT_EQ(host.TakeSent(), std::vector<Sent>{c.sent});
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        // Compares the first line rather than searching, so nothing else may be logged ahead of
        // the command's own line.
        EXPECT_EQ(lines.front(), c.line);
        EXPECT_TRUE(c.slotFilled(*r));
    }
}

TEST_F(ClientIdeSystemTest, NewVideoCommandReplacesOrClearsThePendingResult) {
    auto* r = FreshReceiver();
    std::vector<std::string> heard;
    ClientIdeSystem::Control(ClientIde::Video, "100",
                             [&](bool ok) { heard.push_back(std::string("first ") + (ok ? "ok" : "fail")); });
    ClientIdeSystem::Control(ClientIde::Video, "100",
                             [&](bool ok) { heard.push_back(std::string("second ") + (ok ? "ok" : "fail")); });
    // One answer for two commands: the second callback has replaced the first in Action, so only
    // the second hears it.
    r->callMsg("done");
    EXPECT_EQ(heard, std::vector<std::string>{"second ok"});

    heard.clear();
    // TestVideo and Video share the slot Action, which is why a plain Video call can clear a
    // callback that TestVideo stored.
    ClientIdeSystem::Control(ClientIde::TestVideo, "100", [&](bool) { heard.push_back("third"); });
    ClientIdeSystem::Control(ClientIde::Video, "100");  // no callback: clears the pending one
    EXPECT_FALSE(r->Action);
    r->callMsg("done");
    r->callFail("");
    EXPECT_TRUE(heard.empty());
    // Replacing or clearing a callback never holds back the command itself: all four calls went
    // out.
    EXPECT_EQ(host.TakeSent().size(), 4u);
}

TEST_F(ClientIdeSystemTest, FlagCallbackOfOtherCommandsIsDropped) {
    auto* r = FreshReceiver();
    int calls = 0;
    // The bool overload accepts a callback for Native but does not store it, so neither a success
    // nor a failure arriving later can run it.
    ClientIdeSystem::Control(ClientIde::Native, "108", [&](bool) { ++calls; });
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"ADShowNative", "108"}}));
    EXPECT_FALSE(r->Action);
    r->callMsg("done");
    r->callFail("err");
    EXPECT_EQ(calls, 0);
}

TEST_F(ClientIdeSystemTest, CommandsWithoutCallbackNeedNoReceiver) {
    // Pins the precondition: no receiver exists, so nothing below can be stored.
    ASSERT_EQ(ClientIdeMessage::Instance, nullptr);
    ClientIdeSystem::Control(ClientIde::Native, "102");
    // Goes out although it has a callback, because Native's callback is dropped anyway and needs
    // no slot.
    ClientIdeSystem::Control(ClientIde::Native, "108", [](bool) {});
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"ADShowNative", "102"}, {"ADShowNative", "108"}}));

    // A command whose answer nobody could take is not sent at all.
    ClientIdeSystem::Control(ClientIde::Video, "100", [](bool) {});
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [](const ChannelObj&) {});
    ClientIdeSystem::Control(ClientIde::ABPath, [](const std::vector<std::string>&) {});
    ClientIdeSystem::Control(ClientIde::YsclVal, [](const std::string&) {});
    EXPECT_TRUE(host.TakeSent().empty());
    auto lines = Log::TakeRecent();
    EXPECT_TRUE(Logged(lines, "No ClientIdeMessage receiver: ADShowVideo not sent"));
    EXPECT_TRUE(Logged(lines, "No ClientIdeMessage receiver: onChannelInfo not sent"));
}

TEST_F(ClientIdeSystemTest, TwoChannelRequestsAreAnsweredInOrder) {
    auto* r = FreshReceiver();
    std::vector<std::string> answers;
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             [&](const ChannelObj& c) { answers.push_back("first " + ToString(c.initChannel)); });
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             [&](const ChannelObj& c) { answers.push_back("second " + ToString(c.initChannel)); });
    // Channel requests queue up instead of replacing each other. Each callChannel answers the
    // oldest and removes it, so the size goes 2, 1, 0.
    EXPECT_EQ(r->ActionCh.size(), 2u);
    r->callChannel(R"({"channelName":"vivo"})");
    EXPECT_EQ(answers, std::vector<std::string>{"first vivo"});
    EXPECT_EQ(r->ActionCh.size(), 1u);
    r->callChannel(R"({"channelName":"oppo"})");
    EXPECT_EQ(answers, (std::vector<std::string>{"first vivo", "second oppo"}));
    EXPECT_TRUE(r->ActionCh.empty());
}

TEST_F(ClientIdeSystemTest, NewerPrivacyAndBundleRequestsReplaceTheOlder) {
    auto* r = FreshReceiver();
    std::vector<std::string> heard;
    ClientIdeSystem::Control(ClientIde::YsclVal, [&](const std::string& t) { heard.push_back("old text " + t); });
    ClientIdeSystem::Control(ClientIde::YsclVal, [&](const std::string& t) { heard.push_back("new text " + t); });
    ClientIdeSystem::Control(ClientIde::ABPath,
                             [&](const std::vector<std::string>& l) { heard.push_back("old list " + l.at(0)); });
    ClientIdeSystem::Control(ClientIde::ABPath,
                             [&](const std::vector<std::string>& l) { heard.push_back("new list " + l.at(0)); });
    r->callYSVal("policy");
    r->callAbPath(R"(["a.bundle"])");
    // An answer also empties its slot. The second round finds no callback, so neither "again" nor
    // "b.bundle" appears in heard.
    r->callYSVal("again");
    r->callAbPath(R"(["b.bundle"])");
    EXPECT_EQ(heard, (std::vector<std::string>{"new text policy", "new list a.bundle"}));
}

// A host that looks at the receiver at the moment of the call.
class InspectingHost : public HostActivity {
public:
    // Looks at the slots while the sender is still inside its call. A host that answered at this
    // point would find no callback if the sender stored it only afterwards.
    void Call(const std::string& method, const std::string&) override {
        auto* r = ClientIdeMessage::Instance;
        seen.push_back(
            method +
            (r && (r->Action || !r->ActionCh.empty() || r->ActionString || r->ActionAb) ? " stored" : " empty"));
    }
    std::vector<std::string> seen;
};

TEST_F(ClientIdeSystemTest, CallbackIsStoredBeforeTheHostCall) {
    FreshReceiver();
    InspectingHost inspecting;
    HostActivity::SetCurrent(&inspecting);
    ClientIdeSystem::Control(ClientIde::Video, "100", [](bool) {});
    // Emptied by hand, so that the second " stored" can come only from ActionCh.
    ClientIdeMessage::Instance->Action = nullptr;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [](const ChannelObj&) {});
    EXPECT_EQ(inspecting.seen, (std::vector<std::string>{"ADShowVideo stored", "onChannelInfo stored"}));
}

TEST_F(ClientIdeSystemTest, FailedHostCallIsLoggedAndTheSenderGoesOn) {
    FreshReceiver();
    host.FailOn("ADShowNative");
    ClientIdeSystem::Control(ClientIde::Native, "108");
    ClientIdeSystem::Control(ClientIde::Quit);
    // The refused call is not in the record, and the command sent after it still arrives.
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"ADShowQuit", ""}}));
    EXPECT_TRUE(Logged(Log::TakeRecent(), "Host call ADShowNative (108) failed: host has no method ADShowNative"));

    // With no host at all the log line keeps its form and only the reason after "failed:" changes.
    HostActivity::SetCurrent(nullptr);
    ClientIdeSystem::Control(ClientIde::Native, "101");
    EXPECT_TRUE(Logged(Log::TakeRecent(), "Host call ADShowNative (101) failed: no host activity"));
}

TEST_F(ClientIdeSystemTest, AnalyticsFailureIsCaughtAndLogged) {
    ClientIdeSystem::FlurryLevelStartBoostUsed("HintPower");
    ClientIdeSystem::FlurryInGamePowerUsed("AddTime");
    EXPECT_EQ(host.TakeSent(),
              (std::vector<Sent>{{"FlurryLevelStartBoostUsed", "HintPower"}, {"FlurryInGamePowerUsed", "AddTime"}}));
    // A successful analytics call logs nothing, unlike Control, which logs a line for its command.
    EXPECT_TRUE(Log::TakeRecent().empty());

    host.FailOn("FlurryInGamePowerUsed");
    ClientIdeSystem::FlurryInGamePowerUsed("TimeFreeze");
    // Analytics calls have a failure line of their own, which names the parameter and not the
    // method. Comparing the whole list also shows that it is the only line.
    EXPECT_EQ(Log::TakeRecent(), std::vector<std::string>{"Error Contacting Android - TimeFreeze! "});

    HostActivity::SetCurrent(nullptr);
    ClientIdeSystem::FlurryLevelStartBoostUsed("HintPower");
    EXPECT_EQ(Log::TakeRecent(), std::vector<std::string>{"Error Contacting Android - HintPower! "});
}

TEST(RecordingHostTest, FormatsWhatWasSentForTheDriver) {
    RecordingHost host;
    host.Call("onReady", "");
    host.Call("ADShowNative", "108");
    EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "onReady | ADShowNative 108");
    // The first TakeSent emptied the record, and an empty record formats as an empty string.
    EXPECT_EQ(RecordingHost::Format(host.TakeSent()), "");
}
