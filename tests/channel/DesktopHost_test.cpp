/*
 * Runs the desktop's own host behind the same bridge: its settings, its answers, its video and
 * advert screens, and the small HTTP server for advert pictures. A request goes through
 * ClientIdeSystem to the host, which queues the answer, and a later engine frame hands it to the
 * receiver, which runs the stored callback. Tests therefore send, step the engine with Frames or
 * Advance, and only then look at what was heard. The day's video count is kept in the Store and
 * its day comes from WallClock, so it outlives any one host.
 */
#include "channel/DesktopHost.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "ChannelTestSupport.hpp"
#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "channel/CoveringScreen.hpp"
#include "channel/DesktopHostScreens.hpp"
#include "engine/Download.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/WallClock.hpp"

class DesktopHostTest : public ChannelTest {
protected:
    // Makes the receiver with `desktop` as the host.
    ClientIdeMessage* ReceiverWith(DesktopHostSettings settings) {
        desktop = std::make_unique<DesktopHost>(std::move(settings));
        // The host has to be current before the receiver is loaded, because creating the receiver
        // already sends it onReady.
        HostActivity::SetCurrent(desktop.get());
        auto* r = LoadReceiver();
        // Throws away what loading logged, so that a test sees only lines of its own requests.
        Log::TakeRecent();
        return r;
    }
    // The fixture owns the host while HostActivity is given a bare pointer, so this must live as
    // long as the host is current.
    std::unique_ptr<DesktopHost> desktop;
};

TEST_F(DesktopHostTest, ShippedSettingsAnswerEveryRequest) {
    auto settings = DesktopHost::LoadSettings(DesktopHost::SettingsPath(BURGER_ASSETS_DIR));
    // LoadSettings falls back to defaults with a log line, so the absence of that line shows that
    // the shipped file was really accepted.
    EXPECT_FALSE(LoggedPart(Log::TakeRecent(), "using the defaults"));
    auto* r = ReceiverWith(settings);
    // The desktop host's own screens, where its video shows.
    ASSERT_TRUE(engine->LoadScene("parts/DesktopHostScreens")) << engine->lastLoadError();

    std::vector<std::string> heard;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](const ChannelObj& c) {
        heard.push_back("channel " + ToString(c.initChannel) + " " + ToString(c.platform));
    });
    ClientIdeSystem::Control(ClientIde::YsclVal,
                             [&](const std::string& t) { heard.push_back(t.empty() ? "no text" : "text"); });
    ClientIdeSystem::Control(ClientIde::ABPath, [&](const std::vector<std::string>& l) {
        heard.push_back("bundles " + std::to_string(l.size()));
    });
    ClientIdeSystem::Control(ClientIde::Video, "100",
                             [&](bool ok) { heard.push_back(ok ? "video ok" : "video failed"); });
    engine->Frames(1);
    // One frame brings the three plain answers, while the video's has to wait for its countdown.
    EXPECT_EQ(heard, (std::vector<std::string>{"channel test Pc", "text", "bundles 1"}));
    // The extra 0.1 s carries the countdown past its end.
    engine->Advance(settings.videoSeconds + 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"channel test Pc", "text", "bundles 1", "video ok"}));
    EXPECT_TRUE(r->ysclBtn);
    EXPECT_EQ(desktop->queuedAnswers(), 0u);
}

TEST_F(DesktopHostTest, AnswersArriveOnALaterFrameInRequestOrder) {
    DesktopHostSettings s;
    s.channel = R"({"channelName":"oppo","showMail":true})";
    auto* r = ReceiverWith(s);
    engine->Frames(1);  // the answerless onReady of creation is gone by now

    std::vector<int> order;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](const ChannelObj& c) {
        order.push_back(1);
        EXPECT_TRUE(c.showMail);
        // Asked from inside an answer: waits for the next frame.
        ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](const ChannelObj&) { order.push_back(3); });
    });
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](const ChannelObj&) { order.push_back(2); });
    EXPECT_TRUE(order.empty());  // never inside the sender's call
    EXPECT_EQ(desktop->queuedAnswers(), 2u);
    engine->Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Both outer callbacks are gone, and the one left was stored while answer 1 ran. If such a
    // request were answered within the same frame, a callback that asks again each time would
    // never let the frame end.
    EXPECT_EQ(r->ActionCh.size(), 1u);
    engine->Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DesktopHostTest, VideoFailsWhenSetSoAndPrivacyFallsBackToMinusOne) {
    DesktopHostSettings s;
    // A video set to fail has no countdown to sit through, so its answer comes on the next frame
    // with the others.
    s.videoSucceeds = false;
    s.bundles = {};
    ReceiverWith(s);
    std::vector<std::string> heard;
    ClientIdeSystem::Control(ClientIde::TestVideo, "100", [&](bool ok) { heard.push_back(ok ? "ok" : "failed"); });
    // The settings leave privacyText at its default, and the callback then receives "-1" rather
    // than an empty text.
    ClientIdeSystem::Control(ClientIde::YsclVal, [&](const std::string& t) { heard.push_back(t); });
    ClientIdeSystem::Control(ClientIde::ABPath, [&](const std::vector<std::string>& l) {
        heard.push_back("bundles " + std::to_string(l.size()));
    });
    engine->Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "-1", "bundles 0"}));
    EXPECT_TRUE(Logged(Log::TakeRecent(), std::string("err：") + DesktopHost::VideoFailed));
}

TEST_F(DesktopHostTest, CommandsWithoutAnswerAreAcceptedAndUnknownOnesFail) {
    ReceiverWith({});
    ClientIdeSystem::Control(ClientIde::Toast, "已清除数据，即将退出游戏！");
    ClientIdeSystem::Control(ClientIde::Native, "108");
    EXPECT_EQ(desktop->queuedAnswers(), 0u);
    auto lines = Log::TakeRecent();
    EXPECT_TRUE(Logged(lines, "[desktop host] ADShowTost 已清除数据，即将退出游戏！"));
    EXPECT_TRUE(Logged(lines, "[desktop host] ADShowNative 108"));

    // Called directly, the host throws for a method it lacks. The same call through Control is
    // caught and becomes a log line, where "()" is the empty parameter. Only the plain name is
    // unknown; TestADInterstitial is accepted further down.
    EXPECT_THROW(desktop->Call("ADInterstitial", ""), HostCallError);
    ClientIdeSystem::Control(ClientIde::Interstitial, false);
    EXPECT_TRUE(
        Logged(Log::TakeRecent(), "Host call ADInterstitial () failed: desktop host has no method ADInterstitial"));
}

TEST_F(DesktopHostTest, BrokenSettingsFileLogsOneLineAndUsesDefaults) {
    // The process id keeps test runs that go on at the same time from writing the same file.
    auto path = std::filesystem::temp_directory_path() / ("desktop_host_" + std::to_string(::getpid()) + ".json");
    const DesktopHostSettings defaults;
    // Each text is refused for one reason: not JSON, not an object, a value of the wrong type, or
    // a number out of range, such as a negative or overlong video or a fraction of a video per
    // day.
    for (const char* text : {"{ not json", "[]", R"({"channel": 5})", R"({"privacyText": false})",
                             R"({"bundles": ["a", 1]})", R"({"bundles": "a"})", R"({"videoSucceeds": "no"})",
                             R"({"videoSeconds": -1})", R"({"videosPerDay": 2.5})", R"({"videoSeconds": 600})"}) {
        SCOPED_TRACE(text);
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before LoadSettings opens it.
        std::ofstream(path) << text;
        Log::TakeRecent();
        auto s = DesktopHost::LoadSettings(path.string());
        auto lines = Log::TakeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("using the defaults"), std::string::npos);
        // Nothing of a refused file may stay behind. For the bundles ["a", 1] this means that the
        // valid "a" is not kept either.
        EXPECT_EQ(s.channel, defaults.channel);
        EXPECT_EQ(s.privacyText, defaults.privacyText);
        EXPECT_EQ(s.bundles, defaults.bundles);
        EXPECT_EQ(s.videoSucceeds, defaults.videoSucceeds);
        EXPECT_EQ(s.videoSeconds, defaults.videoSeconds);
        EXPECT_EQ(s.videosPerDay, defaults.videosPerDay);
    }
    std::filesystem::remove(path);
    // A missing file is treated like a broken one: one log line, no exception.
    DesktopHost::LoadSettings(path.string());
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

TEST_F(DesktopHostTest, DeeplyNestedSettingsAreRefusedBeforeTheyAreRead) {
    // The channel object is kept as text; written out from this deep it would
    // exhaust the stack.
    const std::string deep =
        R"({"channel":{"channelName":"wx","more":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    DesktopHostSettings s;
    std::string error;
    EXPECT_FALSE(DesktopHost::ParseSettings(deep, s, error));
    EXPECT_EQ(error, "not a JSON object (nested deeper than 32 levels)");
    // As deep as the limit still reads.
    const std::string atLimit =
        R"({"channel":{"channelName":"wx","more":)" + std::string(30, '[') + std::string(30, ']') + "}}";
    // The outer object, the channel object and 30 arrays make exactly 32 levels. The text refused
    // above has 100002.
    EXPECT_TRUE(DesktopHost::ParseSettings(atLimit, s, error)) << error;
    EXPECT_NE(s.channel.find("channelName"), std::string::npos);
}

TEST_F(DesktopHostTest, SettingsTakeChannelAsObjectOrText) {
    DesktopHostSettings s;
    std::string error;
    ASSERT_TRUE(DesktopHost::ParseSettings(R"({"channel":"", "bundles":["x","y"], "videoSucceeds":false})", s, error))
        << error;
    // An empty channel text is a valid setting and stays empty; it is not replaced while parsing.
    EXPECT_EQ(s.channel, "");
    EXPECT_EQ(s.bundles, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(s.videoSucceeds);
    ASSERT_TRUE(DesktopHost::ParseSettings(R"({"channel":{"channelName":"wx"}})", s, error)) << error;
    // A channel given as an object is written back out as text, so the field holds JSON text in
    // either form.
    EXPECT_EQ(s.channel, R"({"channelName":"wx"})");
    // The first parse set this to false in the same struct. It is true again because parsing
    // starts from the defaults and does not keep older values for keys the new text lacks.
    EXPECT_TRUE(s.videoSucceeds);

    // An empty channel text gets the receiver's defaults.
    auto* r = ReceiverWith(DesktopHostSettings{});
    int answered = 0;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](const ChannelObj& c) {
        ++answered;
        EXPECT_EQ(c, ChannelObj());
    });
    engine->Frames(1);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(Logged(Log::TakeRecent(), "使用默认参数"));
    EXPECT_EQ(r->initChannel, Channel::Null);
}

// A desktop has no adverts: every advert moment is answered with none, and
// the game goes on as when a channel has nothing to show.
TEST_F(DesktopHostTest, ShippedSettingsShowNoAdvertAtAnyMoment) {
    auto settings = DesktopHost::LoadSettings(DesktopHost::SettingsPath(BURGER_ASSETS_DIR));
    // The sample stays in the shipped file, and sampleAdvert alone decides whether it is shown.
    ASSERT_FALSE(settings.advert.empty()) << "the sample stays for testing";
    EXPECT_FALSE(settings.sampleAdvert);
    ReceiverWith(settings);
    ASSERT_TRUE(engine->LoadScene("parts/NativeAdViews")) << engine->lastLoadError();
    engine->Frames(1);
    Log::TakeRecent();
    for (const std::string moment : {"101", "102", "108"}) ClientIdeSystem::Control(ClientIde::Native, moment);
    ClientIdeSystem::Control(ClientIde::Native, std::string("101"), true);
    ClientIdeSystem::Control(ClientIde::Interstitial, true);
    // More frames than an answer needs, so an advert that was queued by mistake would be on screen
    // by now.
    engine->Frames(3);
    EXPECT_FALSE(engine->FindObject("NativeAd")->activeSelf());
    EXPECT_EQ(desktop->queuedAnswers(), 0u);
    const auto lines = Log::TakeRecent();
    for (const char* said : {"no advert (ADShowNative 101)", "no advert (ADShowNative 108)",
                             "no advert (TestADShowNative 101)", "no advert (TestADInterstitial)"})
        EXPECT_TRUE(LoggedPart(lines, said)) << said;
}

TEST_F(DesktopHostTest, SampleAdvertForTestingArrivesWithItsPictureAtItsMoment) {
    auto settings = DesktopHost::LoadSettings(DesktopHost::SettingsPath(BURGER_ASSETS_DIR));
    ASSERT_FALSE(settings.advert.empty());
    ASSERT_EQ(settings.advertMoments, (std::vector<std::string>{"101"}));
    // Switched on in this copy only; the file stays as shipped.
    settings.sampleAdvert = true;
    ReceiverWith(settings);
    ASSERT_TRUE(engine->LoadScene("parts/NativeAdViews")) << engine->lastLoadError();
    engine->Frames(1);
    auto on = [&](const char* name) { return engine->FindObject(name)->activeSelf(); };

    ClientIdeSystem::Control(ClientIde::Native, std::string("108"));  // not a moment of the sample
    engine->Frames(2);
    EXPECT_FALSE(on("NativeAd"));

    ClientIdeSystem::Control(ClientIde::Native, std::string("101"));
    engine->Frames(2);
    EXPECT_TRUE(on("NativeAd"));
    auto* picture = engine->FindObject("AdImage")->GetComponent<Image>();
    EXPECT_EQ(engine->Settle(20), std::vector<std::string>{});
    // A result of 0 from rfind with start 0 means "begins with". The prefix shows that the picture
    // was downloaded and not taken from the scene.
    EXPECT_EQ(picture->sprite.name.rfind("downloaded/", 0), 0u) << picture->sprite.name;
    // The picture's URL points at the loopback address, so it is fetched from this machine.
    EXPECT_TRUE(LoggedPart(Log::TakeRecent(), "开始加载图片http://127.0.0.1:"));
}

TEST_F(DesktopHostTest, AdvertSettingsAreChecked) {
    // The advert may be an object or a text, but not a number. The switch must be a real boolean,
    // the moments a list of strings, and the picture folder may be neither absolute nor reached
    // through "..".
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {R"({"advert":{"code":200},"advertMoments":["101","108"]})", true},
        {R"({"advert":"{\"code\":200}"})", true},
        {R"({"advert":7})", false},
        {R"({"sampleAdvert":true})", true},
        {R"({"sampleAdvert":"yes"})", false},
        {R"({"advertMoments":"101"})", false},
        {R"({"advertMoments":[101]})", false},
        {R"({"advertPictures":"../../etc"})", false},
        {R"({"advertPictures":"/etc"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DesktopHostSettings s;
        std::string error;
        EXPECT_EQ(DesktopHost::ParseSettings(c.text, s, error), c.ok) << error;
    }
}

TEST(PictureServer, ServesOnlyThePlainFilesOfItsFolder) {
    char tmpl[] = "/tmp/burger-pictures-XXXXXX";
    // mkdtemp writes the folder's final name over the X's, so tmpl has to be a writable array and
    // not a pointer to a literal.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    std::filesystem::create_directories(dir + "/sub");
    std::ofstream(dir + "/a.png") << "picture";
    std::ofstream(dir + "/.hidden") << "secret";
    std::ofstream(dir + "/sub/b.png") << "nested";
    PictureServer server(dir + "/");
    ASSERT_TRUE(server.Start());
    // Besides files that are missing or hidden, subfolders are out of reach too, and writing the
    // slash as %2F does not get round that.
    struct Case {
        std::string path;
        bool ok;
    } cases[] = {{"/a.png", true},        {"/missing.png", false},       {"/.hidden", false}, {"/sub/b.png", false},
                 {"/sub%2Fb.png", false}, {"/..%2Fetc%2Fpasswd", false}, {"/", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto d = Download::Start(server.BaseUrl() + c.path, {1000, 5});
        // Polls every 2 ms, up to 2500 times, so a download that never ends costs about 5 s and
        // not the whole run.
        for (int i = 0; i < 2500 && !d->Done(); ++i) usleep(2000);
        auto r = d->Take();
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, "picture");
        }
    }
    std::filesystem::remove_all(dir);
}

// A local client that trickles its request a byte at a time holds the server
// no longer than the request's deadline, and never past the server's end: the
// game's quit is not held by it.
TEST(PictureServer, ASlowClientIsCutAtTheDeadlineAndNeverHoldsTheQuit) {
    char tmpl[] = "/tmp/burger-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    std::ofstream(dir + "/a.png") << "picture";
    using Clock = std::chrono::steady_clock;
    // One byte every 150 ms, for up to 10 s or until the server closes.
    auto trickle = [](int port, std::atomic<bool>& closed) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(port));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
        // The request is 233 bytes long. At 150 ms a byte it would take about 35 s, far more than
        // either block below allows.
        const std::string request = "GET /a.png HTTP/1.0\r\nX-Slow: " + std::string(200, 'x') + "\r\n\r\n";
        for (size_t i = 0; i < request.size() && !closed; ++i) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
            // SIGPIPE would end the test program.
            if (send(fd, &request[i], 1, MSG_NOSIGNAL) != 1) closed = true;
            pollfd p{fd, POLLIN, 0};
            // The poll is both the pause between bytes and the watch on the server. A closed
            // connection counts as readable, and recv then returns 0 or an error.
            if (poll(&p, 1, 150) > 0) {
                char c;
                if (recv(fd, &c, 1, 0) <= 0) closed = true;
            }
        }
        close(fd);
    };
    // The base URL ends with the port, so what follows the last colon is the number.
    auto portOf = [](const PictureServer& s) { return std::stoi(s.BaseUrl().substr(s.BaseUrl().rfind(':') + 1)); };

    {
        // The deadline covers the whole request. A limit on the gap between bytes would never trip
        // here, because a byte arrives every 150 ms and the limit is 600 ms.
        PictureServer server(dir, std::chrono::milliseconds(600));
        ASSERT_TRUE(server.Start());
        std::atomic<bool> closed{false};
        const auto start = Clock::now();
        // std::thread copies its arguments, so std::ref is needed for the thread to set this very
        // flag.
        std::thread slow(trickle, portOf(server), std::ref(closed));
        slow.join();
        const double held = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_TRUE(closed.load()) << "the slow request was never cut";
        // Well above the 600 ms deadline to leave room for a busy machine, yet far below the 35 s
        // of an uncut request.
        EXPECT_LT(held, 3.0);
        // The server answers the next client as ever.
        auto d = Download::Start(server.BaseUrl() + "/a.png", {2000, 5});
        for (int i = 0; i < 2500 && !d->Done(); ++i) usleep(2000);
        EXPECT_EQ(d->Take().body, "picture");
    }
    {
        // With a deadline of 60 s, the request can be cut early only by the server's own end.
        auto server = std::make_unique<PictureServer>(dir, std::chrono::seconds(60));
        ASSERT_TRUE(server->Start());
        std::atomic<bool> closed{false};
        std::thread slow(trickle, portOf(*server), std::ref(closed));
        usleep(400000);  // the request is being read
        const auto quit = Clock::now();
        server.reset();
        const double ending = std::chrono::duration<double>(Clock::now() - quit).count();
        EXPECT_LT(ending, 1.0) << "the server's end waited for the slow client";
        // Joined after the time is taken, so the client's last pause is not measured, but before
        // closed goes out of scope, since the thread still refers to it.
        slow.join();
        EXPECT_TRUE(closed.load());
    }
    std::filesystem::remove_all(dir);
}

// The desktop's rewarded video is an advert the player sits through, a few a day.
class DesktopVideoTest : public DesktopHostTest {
protected:
    void SetUp() override {
        DesktopHostTest::SetUp();
        // The day is set by hand, so that a run near midnight cannot change the count halfway.
        WallClock::Set(DateTime{2026, 3, 14, 10, 0, 0});
        DesktopHostSettings s;
        s.videoSeconds = 5;
        s.videosPerDay = 2;
        // Kept so that a test can build a second host with the same limits, which stands for a
        // restart.
        settings = s;
        ReceiverWith(s);
        ASSERT_TRUE(engine->LoadScene("parts/DesktopHostScreens")) << engine->lastLoadError();
        engine->Frames(1);
    }
    void TearDown() override {
        // The clock is shared by all tests, so it goes back to system time even though the fixture
        // below knows nothing of it.
        WallClock::UseSystem();
        DesktopHostTest::TearDown();
    }
    // Sends the request and runs one frame, after which the video screen is up if the host grants
    // it. The answer lands in heard later, as "paid" or "refused".
    void Ask() {
        ClientIdeSystem::Control(ClientIde::Video, "100",
                                 [this](bool ok) { heard.push_back(ok ? "paid" : "refused"); });
        engine->Frames(1);
    }
    bool Showing() { return engine->FindObject("DesktopVideoView")->activeInHierarchy(); }
    // Gives an empty string while the message is hidden, because the text object may still hold
    // the last message.
    std::string Toast() {
        GameObject* toast = engine->FindObject("DesktopToast");
        return toast->activeInHierarchy() ? engine->FindObject("DesktopToastText")->GetComponent<Text>()->text : "";
    }
    DesktopHostSettings settings;
    std::vector<std::string> heard;
};

TEST_F(DesktopVideoTest, PaysOnlyOnceItsCountdownHasRunToTheEnd) {
    Ask();
    EXPECT_TRUE(Showing());
    EXPECT_EQ(engine->FindObject("DesktopVideoCountdown")->GetComponent<Text>()->text, "看完广告领取奖励：还剩 5 秒");
    engine->Advance(4.9);
    EXPECT_TRUE(heard.empty());
    // The countdown rounds up: with about 0.1 s left it still reads 1, so it never shows 0 while
    // the reward is unpaid.
    EXPECT_NE(engine->FindObject("DesktopVideoCountdown")->GetComponent<Text>()->text.find("1 秒"), std::string::npos);
    engine->Advance(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"paid"}));
    EXPECT_FALSE(Showing());
    // Counted when the reward is paid, not when the video opens; the early close below leaves the
    // count at 1.
    EXPECT_EQ(DesktopHost::VideosWatchedToday(), 1);
    EXPECT_EQ(Store::Current().GetString(DesktopHost::VideoDayKey), "2026-03-14");

    // Closed before its end (the cross, or the back key): nothing is paid and nothing counted.
    Ask();
    engine->Advance(2);
    DesktopHostScreens::Find()->CloseVideo();
    engine->Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"paid", "refused"}));
    EXPECT_EQ(Toast(), DesktopHostScreens::NotWatchedToast);
    EXPECT_EQ(DesktopHost::VideosWatchedToday(), 1);
    // A closed video must also leave the covering screens, or it would still count as the one in
    // front.
    EXPECT_EQ(CoveringScreen::Front(), nullptr);
}

TEST_F(DesktopVideoTest, AFewADayCountedInTheStoreAcrossARestartAndAgainTheNextDay) {
    for (int i = 0; i < 2; ++i) {
        Ask();
        engine->Advance(5.1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"paid", "paid"}));
    // The third request of the day meets the limit of 2 and is refused without a video.
    Ask();
    EXPECT_FALSE(Showing()) << "no screen once the day's videos are watched";
    engine->Frames(1);
    EXPECT_EQ(heard.back(), "refused");
    EXPECT_EQ(Toast(), DesktopHost::LimitMessage(2));

    // A restart: a new host on the same store still counts today's videos.
    heard.clear();
    ReceiverWith(settings);
    ASSERT_TRUE(engine->LoadScene("parts/DesktopHostScreens")) << engine->lastLoadError();
    Ask();
    engine->Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"refused"}));

    WallClock::Set(DateTime{2026, 3, 15, 9, 0, 0});
    heard.clear();
    Ask();
    EXPECT_TRUE(Showing());
    engine->Advance(5.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"paid"}));
    // The new day starts its own count: 1, not 3.
    EXPECT_EQ(DesktopHost::VideosWatchedToday(), 1);
}

// The day's videos are counted by a day no zone moves, and a day counted
// stays counted when the clock goes back: neither a trip across the date line
// nor a clock set back opens more videos.
TEST_F(DesktopVideoTest, NeitherAZoneChangeNorAClockSetBackReopensACountedDay) {
    struct Step {
        const char* zone;  // TZ for this ask; the real clock
        const char* heard;
    };
    // In these zone names the sign is reversed: GMT+12 is 12 hours behind UTC and GMT-14 is 14
    // ahead. The two are 26 hours apart, so their local dates always differ. Counting by local
    // date would treat each change of zone as a new day, while here two videos are paid and the
    // rest refused.
    const Step steps[] = {
        {"Etc/GMT+12", "paid"}, {"Etc/GMT-14", "paid"}, {"Etc/GMT+12", "refused"}, {"Etc/GMT-14", "refused"}};
    const char* before = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text that getenv returned. Later on,
    // before only tells whether TZ was set at all.
    const std::string saved = before ? before : "";
    // The fixture set a fixed time, so the system clock has to be back in use for the zone to play
    // any part.
    WallClock::UseSystem();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.zone);
        ::setenv("TZ", step.zone, 1);
        ::tzset();
        heard.clear();
        Ask();
        engine->Advance(5.1);
        engine->Frames(1);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], step.heard);
    }
    if (before) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();

    // The steps above stored the real day. If it is later than the days below, they would all
    // count as a clock set back.
    Store::Current().DeleteKey(DesktopHost::VideoDayKey);
    struct Day {
        DateTime clock;
        const char* heard;
    };
    // Two videos on the 14th fill the day. The 13th and the February day lie before the stored
    // day, so its full count still holds and both are refused. The 15th is later and opens a new
    // count.
    const Day days[] = {{{2026, 3, 14, 10, 0, 0}, "paid"},
                        {{2026, 3, 14, 11, 0, 0}, "paid"},
                        {{2026, 3, 13, 23, 0, 0}, "refused"},
                        {{2026, 2, 1, 9, 0, 0}, "refused"},
                        {{2026, 3, 15, 0, 30, 0}, "paid"}};
    for (const Day& d : days) {
        SCOPED_TRACE(std::to_string(d.clock.month) + "/" + std::to_string(d.clock.day));
        WallClock::Set(d.clock);
        heard.clear();
        Ask();
        engine->Advance(5.1);
        // A refusal has no countdown but still needs a frame to arrive.
        engine->Frames(1);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], d.heard);
    }
    // The stored day moves forward only; the two earlier days did not overwrite it.
    EXPECT_EQ(Store::Current().GetString(DesktopHost::VideoDayKey), "2026-03-15");
}

TEST_F(DesktopHostTest, HostScreensTheDesktopHasNotAreSaidSoAndItsQuitScreenQuits) {
    ReceiverWith({});
    ASSERT_TRUE(engine->LoadScene("parts/DesktopHostScreens")) << engine->lastLoadError();
    engine->Frames(1);
    // Runs a frame before looking, so that a message asked for just now is already up.
    auto toast = [&] {
        engine->Frames(1);
        return engine->FindObject("DesktopToast")->activeInHierarchy()
            ? engine->FindObject("DesktopToastText")->GetComponent<Text>()->text
            : std::string("(none)");
    };
    const std::pair<const char*, const char*> cases[] = {
        {"ADShowMoreExciting", DesktopHost::NoMoreGames},
        {"startDownload", DesktopHost::NoDownload},
        {"icon_startDownload", DesktopHost::NoDownload},
        {"ADShowTost", "已退出登录"},
    };
    for (auto [method, shown] : cases) {
        SCOPED_TRACE(method);
        engine->Advance(3);  // the last message has gone
        // Without this check, a message left over from the row before could pass for this row's,
        // since two rows expect the same text.
        ASSERT_EQ(toast(), "(none)");
        // ADShowTost shows the parameter it is given. The other methods answer with a fixed
        // message, so their "ad-1" must not appear.
        desktop->Call(method, std::string(method) == "ADShowTost" ? shown : "ad-1");
        EXPECT_EQ(toast(), shown);
    }
    engine->Advance(3);
    EXPECT_EQ(toast(), "(none)") << "a message goes by itself";
    EXPECT_FALSE(engine->quitRequested);
    desktop->Call("ADShowQuit", "");
    // The host only raises a flag on the engine, so the test program itself goes on running.
    EXPECT_TRUE(engine->quitRequested);
}
