/*
 * Sends advert payloads through the receiver, as the host would, to the full view and the icon
 * view, then checks which objects are active, what the labels and sprites hold and what went back
 * to the host. The two views share the layout rules but report under different names, the icon
 * view's with a prefix. Reading the sent messages or the log also empties them, so tests drain
 * both before the step they measure. The payload reader is tested directly as well, without any
 * view.
 */
#include <fstream>
#include <sstream>

#include "ChannelTestSupport.hpp"
#include "LocalHttpServer.hpp"
#include "channel/ADCanvasIconInfo.hpp"
#include "channel/ADCanvasInfo.hpp"
#include "channel/NvkNaviteAdData.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"

using Sent = RecordingHost::Sent;

namespace {

// A payload with one advert; pictures default to a location that is refused
// at once, so that layouts are tested without a network.
std::string Payload(int creativeType, const std::string& images = R"(["ftp://pictures/first.png"])",
                    const std::string& extra = "", int code = 200) {
    // The images argument is JSON text for the whole array, and extra is appended after the advert
    // list, so it has to begin with its own comma, as the config payloads below do.
    return R"({"code":)" + std::to_string(code) + R"(,"adList":[{"adId":"ad-1","title":"T","source":"S",)" +
        R"("clickBtnTxt":"B","creativeType":)" + std::to_string(creativeType) + R"(,"imgUrlList":)" + images + "}]" +
        extra + "}";
}

std::string ReadFileText(const std::string& path) {
    // Binary mode keeps the picture's bytes unchanged on every platform. A file that cannot be
    // opened yields an empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

class NativeAdViewsTest : public ChannelTest {
protected:
    // The receiver is made before the views are loaded. Whatever this preparation sends or logs is
    // dropped at the end, so each test starts with empty records.
    void SetUp() override {
        ChannelTest::SetUp();
        FreshReceiver();
        ASSERT_TRUE(engine->LoadScene("parts/NativeAdViews")) << engine->lastLoadError();
        engine->Frames(1);
        full = engine->FindObject("ADCanvas")->GetComponent<ADCanvasInfo>();
        icon = engine->FindObject("IconADCanvas")->GetComponent<ADCanvasIconInfo>();
        host.TakeSent();
        Log::TakeRecent();
    }
    // Reads the object's own switch, not its parents'. A group can therefore count as on while the
    // root above it is hidden, which is why tests check the root separately.
    bool On(const char* name) { return engine->FindObject(name)->activeSelf(); }
    std::string Label(const char* name) { return engine->FindObject(name)->GetComponent<Text>()->text; }
    std::string SpriteOf(const char* name) { return engine->FindObject(name)->GetComponent<Image>()->sprite.name; }
    // Takes the host's route through the receiver; the flag picks the entry point of the icon view
    // instead of the full one.
    void Push(const std::string& payload, bool iconView = false) {
        ClientIdeMessage* r = ClientIdeMessage::Instance;
        iconView ? r->callIconNaviteData(payload) : r->callNaviteData(payload);
    }
    // Both views belong to the loaded scene, so these pointers hold only until another scene
    // replaces it.
    ADCanvasInfo* full = nullptr;
    ADCanvasIconInfo* icon = nullptr;
};

// Types without a group, such as 5 or -3, still show and report the advert. A missing first
// picture stops types 2, 6 and 8 before showing, but not 7, which then shows without its group,
// nor 105, which needs no picture.
TEST_F(NativeAdViewsTest, LayoutTableChoosesTheGroupOrStops) {
    const char* groups[] = {"AdImageGroup", "AdVideoGroup", "AdSmallGroup", "AdThreeGroup"};
    struct Case {
        int type;
        std::string images;
        const char* group;  // null: none
        bool shown;
    } cases[] = {
        {2, "", "AdImageGroup", true},
        {3, "", "AdImageGroup", true},
        {4, "", "AdImageGroup", true},
        {102, "", "AdImageGroup", true},
        {103, "", "AdImageGroup", true},
        {104, "", "AdImageGroup", true},
        {6, "", "AdVideoGroup", true},
        {9, "", "AdVideoGroup", true},
        {106, "", "AdVideoGroup", true},
        {109, "", "AdVideoGroup", true},
        {7, "", "AdSmallGroup", true},
        {107, "", "AdSmallGroup", true},
        {8, "", "AdThreeGroup", true},
        {108, "", "AdThreeGroup", true},
        {5, "", nullptr, true},
        {105, "", nullptr, true},
        {0, "", nullptr, true},
        {-3, "", nullptr, true},
        // a missing first location
        {2, "[]", nullptr, false},
        {2, R"([""])", nullptr, false},
        {6, "[]", nullptr, false},
        {7, "[]", nullptr, true},
        {8, "[]", nullptr, false},
        {105, "[]", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.images);
        full->onCallNativeClose();
        // The id outlives a close, so it is cleared by hand; otherwise a case that stops early
        // would still carry the id of the case before.
        full->adId = "";
        host.TakeSent();
        // An empty text here asks for the default picture list, while "[]" sends a list with no
        // pictures at all.
        Push(c.images.empty() ? Payload(c.type) : Payload(c.type, c.images));
        // With no group expected the condition is false before a string is built from the null
        // pointer, so all four groups must be off.
        for (const char* g : groups) EXPECT_EQ(On(g), c.group && std::string(g) == c.group) << g;
        EXPECT_EQ(On("NativeAd"), c.shown);
        // Texts are set before the layout decides.
        EXPECT_EQ(Label("AdTitle"), "T");
        EXPECT_EQ(Label("AdBtnText"), "B");
        if (c.shown) {
            EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdShow", "ad-1"}}));
            EXPECT_EQ(full->adId, "ad-1");
        } else {
            // A stopped layout has already set the texts, but it neither reports nor takes over
            // the advert's id.
            EXPECT_TRUE(host.TakeSent().empty());
            EXPECT_EQ(full->adId, "");
        }
    }
}

TEST_F(NativeAdViewsTest, ThreePicturesGoByIndexAndTheIconViewUsesTheSameTable) {
    Push(Payload(8, R"(["ftp://p/a.png","ftp://p/b.png"])"));
    auto log = Log::TakeRecent();
    // The group's own image, then one per location up to the number of images.
    EXPECT_EQ(full->num, 3);
    // The second location is refused as well, so the log proves the loop got past the first
    // picture: one image of the group plus two locations make the 3.
    EXPECT_TRUE(LoggedPart(log, "refused (only http and https are fetched): ftp://p/b.png"));
    EXPECT_TRUE(On("AdThreeGroup"));

    Push(Payload(7), true);
    EXPECT_TRUE(On("Icon_NativeGroup"));
    EXPECT_TRUE(On("Icon_NativeAd"));
    EXPECT_TRUE(On("Icon_AdSmallGroup"));
    EXPECT_FALSE(On("Icon_miniAD"));
    // Covers both pushes in order: the full view's report from the first, the prefixed one from
    // the icon view.
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdShow", "ad-1"}, {"icon_reportAdShow", "ad-1"}}));
    Push(Payload(2, "[]"), true);  // stops: the group is reset and nothing shows or reports
    EXPECT_FALSE(On("Icon_NativeAd"));
    EXPECT_TRUE(host.TakeSent().empty());
}

TEST_F(NativeAdViewsTest, OtherCodesOrNoAdvertResetTheViewAndShowNothing) {
    // Shows an advert first, so that there is a title and a group for the next payloads to reset.
    Push(Payload(2));
    host.TakeSent();
    // The three ways to get no advert: a code other than 200 despite a complete advert, an empty
    // list, and no list. The explicit strings give all elements one type, which the braced list
    // needs.
    for (const std::string& p : {Payload(2, R"(["ftp://x/1.png"])", "", 201),
                                 std::string(R"({"code":200,"adList":[]})"), std::string(R"({"code":200})")}) {
        SCOPED_TRACE(p);
        Push(p);
        EXPECT_EQ(Label("AdTitle"), "");
        EXPECT_FALSE(On("AdImageGroup"));
        EXPECT_TRUE(On("NativeAd"));  // the root keeps its state
        EXPECT_TRUE(host.TakeSent().empty());
    }
}

TEST_F(NativeAdViewsTest, CloseAreaFollowsTheConfig) {
    // Type 5 with no pictures shows the view without any group, which leaves the close area as the
    // only thing the config changes.
    Push(Payload(5, "[]",
                 R"(,"config":{"closeBtnWidth":80,"closeBtnHeight":40,"closePosX":12,"closePosY":30,"isTest":true,)"
                 R"("closeBgBtn":true,"isTextBtn":false})"));
    auto* area = engine->FindObject("AdCloseBtn");
    EXPECT_EQ(area->rect.sizeDelta.x, 80);
    EXPECT_EQ(area->rect.sizeDelta.y, 40);
    EXPECT_EQ(area->rect.anchoredPosition.x, 12);
    EXPECT_EQ(area->rect.anchoredPosition.y, -30);  // a positive closePosY moves it down
    // The test colour in bytes is 0, 255, 34, 120, compared as fractions with a tolerance because
    // the channels are floats.
    Color c = area->GetComponent<Image>()->color;
    EXPECT_NEAR(c.r, 0, 1e-6);
    EXPECT_NEAR(c.g, 1, 1e-6);
    EXPECT_NEAR(c.b, 34 / 255.0, 1e-6);
    EXPECT_NEAR(c.a, 120 / 255.0, 1e-6);
    EXPECT_TRUE(full->AdCloseIconBtn);
    EXPECT_FALSE(full->AdTextGroupBtn);
    host.TakeSent();
    // Both handlers are called, but the config enables only one of them, so exactly one click is
    // reported.
    full->clickNativeCloseBg();
    full->clickNativeTextGroup();
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdClick", "ad-1"}}));

    // Keys left out read as false, so this config ends the test colouring, leaving the area fully
    // transparent, and swaps which of the two handlers reports. The total stays at one.
    Push(Payload(5, "[]", R"(,"config":{"isTextBtn":true})"));
    EXPECT_EQ(area->GetComponent<Image>()->color.a, 0.0f);
    host.TakeSent();
    full->clickNativeCloseBg();
    full->clickNativeTextGroup();
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdClick", "ad-1"}}));
}

TEST_F(NativeAdViewsTest, ReportsCarryTheIdAndTheIconPrefix) {
    // Nothing shown yet: a click reports nothing, a close still reports.
    full->clickNativeBtn();
    full->onNativeDownload();
    full->onNativeClose();
    // The click and the download need an id and stay silent without one; the close goes out with
    // an empty id.
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdclose", ""}}));

    Push(Payload(5, "[]"));
    Push(Payload(5, "[]"), true);
    host.TakeSent();
    full->clickNativeBtn();
    full->onNativeDownload();
    icon->clickNativeBtn();
    icon->onNativeDownload();
    ClientIdeMessage::Instance->hideNavite();  // the host's close reports nothing
    EXPECT_FALSE(On("NativeAd"));
    icon->onNativeClose();
    EXPECT_FALSE(On("Icon_NativeGroup"));
    // The full view has no close entry, because the host closed it; the icon view was closed by
    // its own handler and reports that.
    EXPECT_EQ(host.TakeSent(),
              (std::vector<Sent>{{"reportAdClick", "ad-1"},
                                 {"startDownload", "ad-1"},
                                 {"icon_reportAdClick", "ad-1"},
                                 {"icon_startDownload", "ad-1"},
                                 {"icon_reportAdclose", "ad-1"}}));
    // The id outlives the close.
    full->clickNativeBtn();
    EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"reportAdClick", "ad-1"}}));
}

// The offset runs inwards from the chosen edge to the object's centre. With a size of 100 x 60,
// right 20 gives x = -(50 + 20) = -70 and top 10 gives y = -(30 + 10) = -40. In the middle the
// numbers are used as they are, with their sign.
TEST_F(NativeAdViewsTest, PositionAssayAnchorsAndLimitsByTheScreen) {
    GameObject o("probe");
    o.rect.sizeDelta = {100, 60};
    struct Case {
        std::string h, v;
        // The distances as the host sends them, followed by the expected anchor and position. Left
        // 5000 would give x = 5050 and is limited to 1920 - 50 = 1870; top 3000 is limited to
        // -(1080 - 30) = -1050. A centred object meets the same limits on both sides.
        int hn, vn;
        float ax, ay, x, y;
    } cases[] = {
        {"right", "top", 20, 10, 1, 1, -70, -40},       {"left", "bottom", 20, 10, 0, 0, 70, 40},
        {"middle", "", 15, -25, 0.5f, 0.5f, 15, -25},   {"Left", "TOP", 5, 5, 0.5f, 0.5f, 5, 5},  // names are exact
        {"left", "top", 5000, 3000, 0, 1, 1870, -1050},  // kept on a 1920 x 1080 screen
        {"", "", -5000, 5000, 0.5f, 0.5f, -1870, 1050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h + "/" + c.v);
        NvkIconAd icon;
        icon.horizontal = c.h;
        icon.vertical = c.v;
        icon.horizontal_num = c.hn;
        icon.vertical_num = c.vn;
        ADCanvasIconInfo::positionAssay(&o, icon, 1920, 1080);
        // Equal minimum and maximum pin the object to one point, so its size does not stretch with
        // the parent.
        EXPECT_EQ(o.rect.anchorMin.x, c.ax);
        EXPECT_EQ(o.rect.anchorMax.x, c.ax);
        EXPECT_EQ(o.rect.anchorMin.y, c.ay);
        EXPECT_EQ(o.rect.anchorMax.y, c.ay);
        EXPECT_EQ(o.rect.anchoredPosition.x, c.x);
        EXPECT_EQ(o.rect.anchoredPosition.y, c.y);
    }
}

TEST_F(NativeAdViewsTest, MiniAdvertTakesItsIconElseTheFirstPicture) {
    for (std::string iconField : {"", "ftp://p/icon.png"}) {
        SCOPED_TRACE(iconField);
        // Emptied in each round, so the second cannot pass on a line logged by the first.
        Log::TakeRecent();
        // Two keys share the name icon: the one inside the advert is a picture location, the outer
        // one holds type and placement. Its type 2 selects the small advert in place of the usual
        // view.
        std::string p = R"({"code":200,"adList":[{"adId":"m","icon":")" + iconField +
            R"(","imgUrlList":["ftp://p/first.png"]}],"icon":{"type":2,"horizontal":"right"}})";
        Push(p, true);
        EXPECT_TRUE(On("Icon_miniAD"));
        EXPECT_FALSE(On("Icon_NativeAd"));
        EXPECT_EQ(engine->FindObject("Icon_miniAD")->rect.anchorMin.x, 1);
        // Both locations are refused at once, and the refusal in the log tells which one the view
        // asked for.
        EXPECT_TRUE(LoggedPart(Log::TakeRecent(), iconField.empty() ? "ftp://p/first.png" : "ftp://p/icon.png"));
        EXPECT_EQ(host.TakeSent(), (std::vector<Sent>{{"icon_reportAdShow", "m"}}));
    }
}

TEST_F(NativeAdViewsTest, PicturesArriveFromTheServerAndFailuresLeaveTheImage) {
    LocalHttpServer server;
    server.Add("/good.png", {200, ReadFileText(std::string(BURGER_ASSETS_DIR) + "/sprites/ui/gift.png")});
    server.Add("/text", {200, "hello"});
    struct Case {
        std::string path;
        bool arrives;
        std::string errorPart;
    } cases[] = {{"/good.png", true, ""},
                 {"/missing.png", false, "HTTP 404-----------------"},
                 {"/text", false, "not a picture"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Push(Payload(2, "[\"" + server.Url(c.path) + "\"]"));
        EXPECT_TRUE(On("AdImageGroup"));  // at once, whenever the picture comes
        // Waits for the download to end, with nothing left over and no coroutine running, before
        // the sprite is read.
        EXPECT_EQ(engine->Settle(20), std::vector<std::string>{});
        EXPECT_EQ(full->RunningCoroutines("DonwoladPic"), 0);
        auto log = Log::TakeRecent();
        if (c.arrives) {
            EXPECT_EQ(SpriteOf("AdImage").rfind("downloaded/", 0), 0u) << SpriteOf("AdImage");
            EXPECT_TRUE(LoggedPart(log, "图片加载完成downloaded/"));
        } else {
            // The first case left a downloaded sprite in the same image, so an empty name proves
            // that the new payload cleared it and the failed download put nothing back.
            EXPECT_EQ(SpriteOf("AdImage"), "");
            EXPECT_TRUE(LoggedPart(log, c.errorPart));
        }
    }
}

TEST_F(NativeAdViewsTest, AViewThatGoesDropsItsDownloads) {
    LocalHttpServer server;
    server.Add("/slow.png", {200, "", true});
    Push(Payload(2, "[\"" + server.Url("/slow.png") + "\"]"));
    // The answer is still outstanding here, so the scene change meets a download in progress.
    EXPECT_EQ(full->RunningCoroutines("DonwoladPic"), 1);
    ASSERT_TRUE(engine->LoadScene("parts/PersistentChannel")) << engine->lastLoadError();
    engine->Frames(2);
    // The old view pointers are no longer valid after the scene change, so the view is looked up
    // by name.
    EXPECT_EQ(engine->FindObject("ADCanvas"), nullptr);
}

TEST(NativeAdPayload, AbsentKeysReadAsEmptyAndWrongTypesRejectThePayload) {
    NvkNaviteAdData d;
    std::string error;
    // A null counts like an absent key, here at the top level and below inside an advert.
    ASSERT_TRUE(ReadNvkNaviteAdData(R"({"adList":[{}],"logoUrl":null})", d, error)) << error;
    EXPECT_EQ(d.code, 0);
    ASSERT_EQ(d.adList.size(), 1u);
    EXPECT_EQ(d.adList[0].adId, "");
    EXPECT_TRUE(d.adList[0].imgUrlList.empty());
    EXPECT_FALSE(d.config.isTest);
    EXPECT_EQ(d.icon.type, 0);

    ASSERT_TRUE(ReadNvkNaviteAdData(
        R"({"code":200,"adList":[{"adId":"a","imgUrlList":["u1","u2"],"creativeType":108,"logoUrl":null}],)"
        R"("config":{"closePosY":-4,"closeBgBtn":true},"icon":{"type":2,"horizontal":"left","vertical_num":9}})",
        d, error))
        << error;
    EXPECT_EQ(d.code, 200);
    EXPECT_EQ(d.adList[0].imgUrlList, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(d.adList[0].creativeType, 108);
    EXPECT_EQ(d.config.closePosY, -4);
    EXPECT_TRUE(d.config.closeBgBtn);
    EXPECT_EQ(d.icon.horizontal, "left");
    EXPECT_EQ(d.icon.vertical_num, 9);

    // The key is the path to the value at fault, with the index in the list, which the message
    // must contain. For texts that are no object it is empty, and an empty text is found in any
    // message, so only the rejection counts. Numbers are neither rounded nor wrapped: 2.5 and
    // 4294967296, which is 2 to the 32nd, are refused.
    struct Bad {
        std::string text, key;
    } bad[] = {
        {R"({"code":"200"})", "code"},
        {R"({"code":2.5})", "code"},
        {R"({"code":4294967296})", "code"},
        {R"({"adList":{}})", "adList"},
        {R"({"adList":[7]})", "adList"},
        {R"({"adList":[{"adId":5}]})", "adList[0].adId"},
        {R"({"adList":[{},{"imgUrlList":[1]}]})", "adList[1].imgUrlList"},
        {R"({"config":{"isTest":"yes"}})", "config.isTest"},
        {R"({"config":[]})", "config"},
        {R"({"icon":{"horizontal":1}})", "icon.horizontal"},
        {"[1]", ""},
        {"not json", ""},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        EXPECT_FALSE(ReadNvkNaviteAdData(b.text, d, error));
        EXPECT_NE(error.find(b.key), std::string::npos) << error;
        // The same object is used throughout and enters the loop with an advert from the last good
        // payload; a rejection must not leave that advert behind.
        EXPECT_TRUE(d.adList.empty());
    }
}

TEST_F(NativeAdViewsTest, RejectedPayloadIsLoggedAndShowsNothing) {
    // The type is sent as text. One wrong field rejects the whole payload, although the code and
    // the id are fine.
    Push(R"({"code":200,"adList":[{"adId":"x","creativeType":"2"}]})");
    auto log = Log::TakeRecent();
    EXPECT_TRUE(Logged(log, "原生加载失败"));
    EXPECT_TRUE(LoggedPart(log, "adList[0].creativeType"));
    EXPECT_FALSE(On("NativeAd"));
    Push("{\"code\":true}", true);
    EXPECT_TRUE(Logged(Log::TakeRecent(), "原生ICON加载失败"));
    // Nothing was taken from the host's record since SetUp, so this covers both rejected payloads.
    EXPECT_TRUE(host.TakeSent().empty());
}
