/*
 * Exercises the receiver that the host calls back into: its creation, the matching of requests
 * with later answers, and the parsing of channel text, bundle lists and advert payloads. The usual
 * path is ClientIdeSystem::Control with a callback, then a direct call on the receiver, then
 * checks on what the callback collected and on the receiver's fields. Channel requests wait in a
 * queue and an accepted answer serves one of them; a rejected text serves none and leaves its
 * reason in the log. Log::TakeRecent and TakeSent empty what they return, so a test that checks
 * several lines of one batch has to keep the result.
 */
#include "channel/ClientIdeMessage.hpp"

#include "ChannelTestSupport.hpp"
#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "channel/NativeAdView.hpp"
#include "channel/NvkNaviteAdData.hpp"

using Sent = RecordingHost::Sent;

class ClientIdeMessageTest : public ChannelTest {
protected:
    // Queues one channel request whose answer lands in `answers`.
    void AskChannel() {
        ClientIdeSystem::Control(ClientIde::ChannelInfo, [this](const ChannelObj& c) { answers.push_back(c); });
    }
    // Holds copies, so a later answer does not alter an earlier entry, and its size tells how many
    // requests were served.
    std::vector<ChannelObj> answers;
};

TEST_F(ClientIdeMessageTest, CreationRegistersSurvivesAndSaysReady) {
    // LoadReceiver is used here because FreshReceiver would throw away the very log line and
    // onReady message being checked.
    auto* r = LoadReceiver();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Logged(Log::TakeRecent(), "赋值自身instance"));
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"onReady", ""}}));
    ASSERT_NE(r->gameObject(), nullptr);
    EXPECT_EQ(r->gameObject()->name(), ClientIdeMessage::ObjectName);
    EXPECT_TRUE(r->gameObject()->surviveLoads);
    EXPECT_EQ(r->CurrentChannel(), ChannelObj());
}

TEST_F(ClientIdeMessageTest, CreationResetsChannelInformationButNotShowExit) {
    // The scene gives the listed fields values that differ from their defaults, so a field that
    // creation failed to reset would show up below. showExit is the one expected to keep its scene
    // value.
    test->Add("object ClientIdeMessage\n"
              "  + ClientIdeMessage\n"
              "    initChannel = vivo\n"
              "    mail = scene@mail\n"
              "    showMail = true\n"
              "    moreGames = true\n"
              "    showExit = true\n"
              "    platform = Android\n");
    auto* r = ClientIdeMessage::Instance;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->initChannel, Channel::Null);
    EXPECT_EQ(r->mail, "");
    EXPECT_FALSE(r->showMail);
    EXPECT_FALSE(r->moreGames);
    EXPECT_EQ(r->platform, Platform::Null);
    EXPECT_TRUE(r->showExit);
}

TEST_F(ClientIdeMessageTest, SecondReceiverDestroysItselfAndTheFirstKeepsItsCallbacks) {
    auto* first = FreshReceiver();
    bool video = false;
    ClientIdeSystem::Control(ClientIde::Video, "100", [&](bool ok) { video = ok; });
    AskChannel();
    host.TakeSent();

    // Loading the same scene part again makes a second receiver. The requests above were queued on
    // the first one and have to outlast this.
    LoadReceiver();
    auto lines = Log::TakeRecent();
    EXPECT_TRUE(Logged(lines, "销毁自身"));
    EXPECT_FALSE(Logged(lines, "赋值自身instance"));
    EXPECT_TRUE(host.TakeSent().empty());  // the copy says nothing to the host
    // Runs frames before counting, so that the duplicate's destruction has taken effect.
    engine->Frames(2);
    EXPECT_EQ(ClientIdeMessage::Instance, first);
    int receivers = 0;
    // The cast gives null for components of other types, so the comparison adds 1 for a receiver
    // and 0 for anything else.
    engine->ForEachComponent([&](Component* c) { receivers += dynamic_cast<ClientIdeMessage*>(c) != nullptr; });
    EXPECT_EQ(receivers, 1);

    first->callMsg("done");
    first->callChannel(R"({"channelName":"wx"})");
    EXPECT_TRUE(video);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].initChannel, Channel::wx);
}

TEST_F(ClientIdeMessageTest, EmptyChannelTextRightAfterCreationAnswersTheDefaults) {
    auto* r = FreshReceiver();
    AskChannel();
    // Empty text is not treated as bad JSON: it answers the request with the fields as they stand,
    // which right after creation are the defaults.
    r->callChannel("");
    EXPECT_TRUE(Logged(Log::TakeRecent(), "使用默认参数"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false));
}

TEST_F(ClientIdeMessageTest, EveryKeyIsReadAndAbsentKeysFallBackToDefaults) {
    auto* r = FreshReceiver();
    AskChannel();
    r->callChannel(R"({"channelName":"huawei_o_rpk","mail":"a@b.c","moreGames":true,"ysclBtn":true,
                       "showMail":true,"showAdIcon":true,"showExit":true,"showLogout":true,
                       "platform":"Rpk","unknown":[1,2]})");
    AskChannel();
    // Names only the channel, so the mail, platform and flags set by the first answer must fall
    // back to their defaults instead of lingering.
    r->callChannel(R"({"channelName":"vivo"})");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0],
              ChannelObj(Channel::huawei_o_rpk, Platform::Rpk, "a@b.c", true, true, true, true, true, true));
    EXPECT_EQ(answers[1], ChannelObj(Channel::vivo, Platform::Null, "", false, false, false, false, false, false));

    // An empty text keeps what the last answer set.
    AskChannel();
    r->callChannel("");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].initChannel, Channel::vivo);
}

TEST_F(ClientIdeMessageTest, MemberNamesAreExactOrDecimalValues) {
    struct Case {
        std::string text;
        bool ok;
        Channel channel;
        Platform platform;
    };
    // A member is given by its exact name or by decimal digits for its value: "5" is test and "17"
    // is other, while "18" is outside Channel and "7" outside Platform. Different case, a leading
    // space, a minus sign or a bare JSON number is refused. "Ohter" is spelled that way in
    // Platform but is no Channel name. In the case with "oppo" and "pc", the channel is stored
    // before the platform is refused.
    const std::vector<Case> cases{
        {R"({"channelName":"test","platform":"Pc"})", true, Channel::test, Platform::Pc},
        {R"({"channelName":"5","platform":"4"})", true, Channel::test, Platform::Ohter},
        {R"({"channelName":"17","platform":"0"})", true, Channel::other, Platform::Android},
        {R"({"channelName":"Ohter"})", false, Channel::Null, Platform::Null},
        {R"({"channelName":"VIVO"})", false, Channel::Null, Platform::Null},
        {R"({"channelName":"18"})", false, Channel::Null, Platform::Null},
        {R"({"channelName":"-1"})", false, Channel::Null, Platform::Null},
        {R"({"channelName":" 5"})", false, Channel::Null, Platform::Null},
        {R"({"channelName":5})", false, Channel::Null, Platform::Null},
        {R"({"channelName":"oppo","platform":"pc"})", false, Channel::oppo, Platform::Null},
        {R"({"platform":"7"})", false, Channel::Null, Platform::Null},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Rebuilds the engine per case, since a refused text leaves its request queued and stored
        // fields would carry over. TearDown must run first: it clears the current host, which
        // SetUp then sets again.
        TearDown();
        SetUp();
        // The list belongs to the test object and is not touched by SetUp, so it is emptied here.
        answers.clear();
        auto* r = FreshReceiver();
        AskChannel();
        r->callChannel(c.text);
        EXPECT_EQ(answers.size(), c.ok ? 1u : 0u);
        EXPECT_EQ(r->initChannel, c.channel);
        EXPECT_EQ(r->platform, c.platform);
        if (!c.ok) {
            EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "Channel information rejected at"));
        }
    }
}

TEST_F(ClientIdeMessageTest, BadKeyStopsReadingKeepsEarlierFieldsAndAnswersNothing) {
    auto* r = FreshReceiver();
    // Gives the fields known non-default values first, so that "untouched" can be told apart from
    // "reset to default" after the bad text.
    r->callChannel(R"({"channelName":"xiaomi","moreGames":true,"ysclBtn":true,"showMail":true,"platform":"Ios"})");
    AskChannel();
    // moreGames is a text here, not a boolean, so reading stops there. wx and m@x are already
    // stored, the valid false for ysclBtn is not applied, and showMail and platform, absent from
    // this text, are not reset either.
    r->callChannel(R"({"channelName":"wx","mail":"m@x","moreGames":"true","ysclBtn":false})");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "Channel information rejected at \"moreGames\" not a boolean: \"true\""));
    EXPECT_EQ(r->initChannel, Channel::wx);  // read before the bad key
    EXPECT_EQ(r->mail, "m@x");
    EXPECT_TRUE(r->moreGames);  // the bad key and all after it are untouched
    EXPECT_TRUE(r->ysclBtn);
    EXPECT_TRUE(r->showMail);
    EXPECT_EQ(r->platform, Platform::Ios);

    // The request stays queued for the next good answer.
    r->callChannel(R"({"channelName":"oppo"})");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].initChannel, Channel::oppo);
}

TEST_F(ClientIdeMessageTest, TextThatIsNotAJsonObjectChangesNothing) {
    auto* r = FreshReceiver();
    r->callChannel(R"({"channelName":"vivo","showMail":true})");
    // Mixes broken JSON with valid JSON of another type (array, text, null). The last one lacks
    // just its closing brace, and even its readable channelName must not be taken.
    for (const char* text : {"{", "not json", "[1,2]", "\"vivo\"", "null", "{\"channelName\":\"vivo\""}) {
        SCOPED_TRACE(text);
        AskChannel();
        r->callChannel(text);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "Channel information is not a JSON object"));
        EXPECT_EQ(r->initChannel, Channel::vivo);
        EXPECT_TRUE(r->showMail);
        // The refused text left its request in the queue; without this, each pass would add
        // another one.
        r->ActionCh.clear();
    }
}

TEST_F(ClientIdeMessageTest, AnswerWithNothingQueuedOnlyStores) {
    auto* r = FreshReceiver();
    r->callChannel(R"({"channelName":"huawei","showAdIcon":true})");
    EXPECT_EQ(r->initChannel, Channel::huawei);
    EXPECT_TRUE(r->showAdIcon);
    AskChannel();
    AskChannel();
    // Two requests wait and one answer comes: it serves one of them and the other stays queued.
    // Callers that asked separately therefore need an answer each.
    r->callChannel("");
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(r->ActionCh.size(), 1u);
}

TEST_F(ClientIdeMessageTest, VideoResults) {
    auto* r = FreshReceiver();
    std::vector<bool> results;
    auto ask = [&] { ClientIdeSystem::Control(ClientIde::Video, "100", [&](bool ok) { results.push_back(ok); }); };

    ask();
    r->callMsg("");
    EXPECT_TRUE(results.empty());  // an empty success text leaves it pending
    EXPECT_TRUE(Logged(Log::TakeRecent(), "接收成功"));
    r->callMsg("ok");
    EXPECT_EQ(results, std::vector<bool>{true});
    // The request was used up by the first "ok", so a surplus success must not call back a second
    // time.
    r->callMsg("ok");  // nothing pending any more
    EXPECT_EQ(results.size(), 1u);

    ask();
    // Failure differs from success here: an empty text still counts as an answer and calls back
    // with false.
    r->callFail("");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Logged(Log::TakeRecent(), "err："));
    ask();
    r->callFail("no fill");
    EXPECT_TRUE(Logged(Log::TakeRecent(), "err：no fill"));
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    r->callFail("again");
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(ClientIdeMessageTest, CallbackMayAskAgainFromInsideItsAnswer) {
    auto* r = FreshReceiver();
    int answered = 0;
    // The callback passes itself on by reference, so it must outlive the requests. The counter
    // lets only the first answer ask again, which ends the chain after two.
    std::function<void(bool)> again = [&](bool) {
        ++answered;
        if (answered == 1) ClientIdeSystem::Control(ClientIde::Video, "100", again);
    };
    ClientIdeSystem::Control(ClientIde::Video, "100", again);
    r->callMsg("ok");
    // This holds only if the receiver empties its pending slot before running the callback;
    // clearing it afterwards would erase the request just made inside.
    EXPECT_TRUE(r->Action);  // the new request survives the answer that made it
    r->callMsg("ok");
    EXPECT_EQ(answered, 2);
}

TEST_F(ClientIdeMessageTest, PrivacyTextIsPassedAsItIs) {
    auto* r = FreshReceiver();
    std::vector<std::string> texts;
    auto ask = [&] { ClientIdeSystem::Control(ClientIde::YsclVal, [&](const std::string& t) { texts.push_back(t); }); };
    ask();
    // Empty text is logged but still delivered, unlike callMsg, where it leaves the request
    // pending.
    r->callYSVal("");
    EXPECT_TRUE(Logged(Log::TakeRecent(), "没有接收到参数"));
    ask();
    // "-1" gets no special treatment at this level; the policy screen is what takes it to mean
    // "keep the text". It uses up the request, so "late" reaches nobody.
    r->callYSVal("-1");
    r->callYSVal("late");
    EXPECT_EQ(texts, (std::vector<std::string>{"", "-1"}));
    EXPECT_FALSE(Logged(Log::TakeRecent(), "没有接收到参数"));
}

TEST_F(ClientIdeMessageTest, BundleListMustBeAJsonArrayOfTexts) {
    auto* r = FreshReceiver();
    std::vector<std::vector<std::string>> lists;
    ClientIdeSystem::Control(ClientIde::ABPath, [&](const std::vector<std::string>& l) { lists.push_back(l); });
    // Acceptance is all or nothing: in ["a", 2] the first entry is a proper text, yet no part of
    // the list is delivered.
    for (const char* bad : {"", "[", "\"a\"", "[\"a\", 2]", "{\"a\":1}"}) {
        SCOPED_TRACE(bad);
        r->callAbPath(bad);
        EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "Bundle locations are not a JSON array of texts"));
    }
    EXPECT_TRUE(lists.empty());
    EXPECT_TRUE(r->ActionAb);  // still waiting
    // Serves the request made before the five refusals. Entries are passed on as given, including
    // the empty one and the one with a space.
    r->callAbPath(R"(["", "http://cdn/b1", "b 2"])");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"", "http://cdn/b1", "b 2"}));
    // An empty array is a valid list, but the request has been used up, so nothing is delivered.
    r->callAbPath("[]");
    EXPECT_EQ(lists.size(), 1u);
}

TEST_F(ClientIdeMessageTest, IconSetActiveShowsOnlyForExactlyTrue) {
    auto* r = FreshReceiver();
    r->IconSetActive("true");  // no icon group yet: nothing happens
    EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "Icon_NativeGroup"));

    // The name must match the one the receiver looks up. The group is added only now so that the
    // call above meets the missing case.
    GameObject* group = engine->AddRoot(std::make_unique<GameObject>("Icon_NativeGroup"));
    group->SetActive(false);
    r->IconSetActive("true");
    EXPECT_TRUE(group->activeSelf());
    r->IconSetActive("True");
    EXPECT_FALSE(group->activeSelf());
    // Shows the group again, so that its hiding below is due to the empty text and not left over
    // from "True".
    r->IconSetActive("true");
    r->IconSetActive("");
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(ClientIdeMessageTest, MaskRequestWithoutMaskScreenDoesNothing) {
    auto* r = FreshReceiver();
    r->abMask("anything");
    EXPECT_TRUE(Logged(Log::TakeRecent(), "No NADMask in the scene: abMask ignored"));
}

namespace {
// Stands in for an advert view and records what the receiver hands it.
class FakeAdView : public Component, public NativeAdView {
public:
    explicit FakeAdView(Kind kind) : kind_(kind) {}
    Kind viewKind() const override { return kind_; }
    void showNativeAD(const NvkNaviteAdData& data) override {
        // Reduces a payload to its code and first advert: 200 with a1 gives "200:a1". An empty
        // list gives "-" after the colon, while an entry without an adId leaves nothing there.
        shown.push_back(std::to_string(data.code) + ":" + (data.adList.empty() ? "-" : data.adList[0].adId));
    }
    void onCallNativeClose() override { ++closed; }
    std::vector<std::string> shown;
    // A count and not a flag, so that repeated closing can be seen.
    int closed = 0;

private:
    Kind kind_;
};
}  // namespace

TEST_F(ClientIdeMessageTest, AdvertPayloadsWithoutViewsAreLoggedNotShown) {
    auto* r = FreshReceiver();
    r->callNaviteData("not json");
    // Compares the whole log, so the order counts too: the notice of the call, the failure line,
    // then the reason for the refusal.
    EXPECT_EQ(Log::TakeRecent(),
              (std::vector<std::string>{"接受到调用命令================>", "原生加载失败",
                                        "advert payload rejected: not JSON"}));
    r->callIconNaviteData("");
    EXPECT_EQ(Log::TakeRecent(), (std::vector<std::string>{"原生ICON加载失败", "advert payload rejected: not JSON"}));
    r->callNaviteData(R"({"code":200,"adList":[{"adId":"a1"}]})");
    EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "No full native advert view"));
    // An empty object gets past parsing and stops only at the lookup of the view, unlike the empty
    // text above, which is refused as not being JSON.
    r->callIconNaviteData("{}");
    EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "No icon native advert view"));
    r->hideNavite();
    r->hideIconNavite();
    auto lines = Log::TakeRecent();
    EXPECT_TRUE(LoggedPart(lines, "No full native advert view (ADCanvasInfo): nothing to close"));
    EXPECT_TRUE(LoggedPart(lines, "No icon native advert view (ADCanvasIconInfo): nothing to close"));
}

TEST_F(ClientIdeMessageTest, AdvertPayloadsGoToTheViewOfTheirKind) {
    auto* r = FreshReceiver();
    GameObject* canvas = engine->AddRoot(std::make_unique<GameObject>("ADCanvas"));
    // Both views sit on one canvas, so payloads can be told apart only by viewKind. The canvas
    // takes ownership of the view, and the cast is valid because the object was created as a
    // FakeAdView in the same statement.
    auto* full = static_cast<FakeAdView*>(
        canvas->AddComponentInstance(std::make_unique<FakeAdView>(NativeAdView::Kind::Full), nullptr));
    auto* icon = static_cast<FakeAdView*>(
        canvas->AddComponentInstance(std::make_unique<FakeAdView>(NativeAdView::Kind::Icon), nullptr));

    r->callNaviteData(R"({"code":200,"adList":[{"adId":"a1","title":"t"},{"adId":"a2"}],"config":{}})");
    r->callNaviteData(R"({"code":"200","adList":{"adId":"x"}})");  // wrong types: rejected, not shown
    // An advert entry without an adId is accepted with an empty id, hence "201:" below.
    r->callIconNaviteData(R"({"code":201,"adList":[{}]})");
    // An eleven-digit code together with a numeric adId: the payload is dropped whole and nothing
    // is added to the icon view's list.
    r->callIconNaviteData(R"({"code":99999999999,"adList":[{"adId":3}]})");
    r->hideNavite();
    r->hideIconNavite();
    // Closing is passed on each time, even with nothing reopened in between, which is why the icon
    // view counts 2.
    r->hideIconNavite();
    EXPECT_EQ(full->shown, (std::vector<std::string>{"200:a1"}));
    EXPECT_EQ(icon->shown, (std::vector<std::string>{"201:"}));
    EXPECT_EQ(full->closed, 1);
    EXPECT_EQ(icon->closed, 2);
}

TEST_F(ClientIdeMessageTest, HostCallbacksAreDeliveredByName) {
    std::string error;
    // Has to come before FreshReceiver, since it checks delivery while no receiver exists.
    EXPECT_FALSE(DeliverHostCallback("callMsg", "x", error));
    EXPECT_NE(error.find("no receiver"), std::string::npos);

    auto* r = FreshReceiver();
    std::vector<std::string> bundles;
    ClientIdeSystem::Control(ClientIde::ABPath, [&](const std::vector<std::string>& l) { bundles = l; });
    EXPECT_TRUE(DeliverHostCallback("callAbPath", R"(["one","two"])", error)) << error;
    EXPECT_EQ(bundles, (std::vector<std::string>{"one", "two"}));

    EXPECT_TRUE(DeliverHostCallback("callChannel", R"({"channelName":"wx"})", error)) << error;
    EXPECT_EQ(r->initChannel, Channel::wx);
    EXPECT_TRUE(DeliverHostCallback("hideNavite", "", error)) << error;

    // An empty argument stands for "none", as in the accepted call above; any text given to a
    // callback without a parameter is refused.
    EXPECT_FALSE(DeliverHostCallback("hideNavite", "x", error));
    EXPECT_EQ(error, "host callback \"hideNavite\" takes no argument");
    // A callback that is not there names the ones that are.
    EXPECT_FALSE(DeliverHostCallback("onChannelInfo", "{}", error));
    // The message lists the callbacks in a fixed order, so adding, renaming or reordering one
    // means updating this text. onChannelInfo is missing from it because that name is a request
    // sent to the host, not a callback from it.
    EXPECT_EQ(error,
              "ClientIdeMessage has no host callback \"onChannelInfo\" (its callbacks: callMsg, callFail, "
              "callChannel, callYSVal, callAbPath, abMask, callNaviteData, hideNavite, callIconNaviteData, "
              "hideIconNavite, IconSetActive)");
}
