/*
 * Pushes an advert into the running game as the host app would, with its picture served by a local
 * HTTP server. The driver then reads what is shown and which reports went back to the host. The
 * server must know the picture's address before the payload is built, because the payload carries
 * that URL.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DriverRun.hpp"
#include "LocalHttpServer.hpp"

TEST(NativeAdvertDriver, PushedAdvertShowsWithItsPictureAndReports) {
    LocalHttpServer server;
    std::ifstream in(std::string(BURGER_ASSETS_DIR) + "/sprites/ui/gift.png", std::ios::binary);
    std::stringstream png;
    png << in.rdbuf();
    server.Add("/advert.png", {200, png.str()});
    const std::string payload = R"({"code":200,"adList":[{"adId":"ad-42","title":"新品汉堡","source":"广告",)"
                                R"("clickBtnTxt":"立即下载","creativeType":2,"imgUrlList":[")" +
        server.Url("/advert.png") + R"("]}],"config":{"closeBtnWidth":60,"closeBtnHeight":60}})";
    // "sent" lists the reports since it was last asked, so the first one clears those of the
    // start-up. "settle" lets the download finish before the sprite is read; the last "sent" then
    // holds only what the two taps caused.
    auto run =
        RunDriver({"wait 2", "sent", "host callNaviteData " + payload, "settle", "active NativeAd", "sprite AdImage",
                   "text AdTitle", "sent", "tap AdBtn", "tap AdCloseIcon", "active NativeAd", "sent"},
                  FreshDataDir("advert"));
    ASSERT_EQ(run.replies.size(), 12u) << run.stderrText;
    EXPECT_EQ(run.replies[2], "ok");
    EXPECT_EQ(run.replies[4], "1");
    EXPECT_EQ(run.replies[5].rfind("downloaded/", 0), 0u) << run.replies[5];
    EXPECT_EQ(run.replies[6], "新品汉堡");
    EXPECT_EQ(run.replies[7], "reportAdShow ad-42");
    EXPECT_EQ(run.replies[10], "0");
    EXPECT_EQ(run.replies[11], "reportAdClick ad-42 | startDownload ad-42 | reportAdclose ad-42");
    EXPECT_EQ(server.Hits("/advert.png"), 1);
}

// "settle" gives up after its time and says what is still on the way.
TEST(NativeAdvertDriver, SettleNamesAPictureThatDoesNotComeInTime) {
    LocalHttpServer server;
    server.Add("/slow.png", {200, "", true});
    const std::string payload = R"({"code":200,"adList":[{"adId":"ad-7","title":"T","source":"S","clickBtnTxt":"B",)"
                                R"("creativeType":2,"imgUrlList":[")" +
        server.Url("/slow.png") + R"("]}]})";
    // The first "settle" has nothing to wait for and answers ok. After the push, 0.3 s is too
    // short, and -1, nan and 601 are refused by the range check. The picture's sprite stays empty.
    auto run = RunDriver({"wait 2", "settle", "host callNaviteData " + payload, "settle 0.3", "settle -1", "settle nan",
                          "settle 601", "sprite AdImage"},
                         FreshDataDir("advert-slow"));
    ASSERT_EQ(run.replies.size(), 8u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "ok");
    EXPECT_EQ(run.replies[3], "error: still pending after 0.3 s: download " + server.Url("/slow.png") + " (running)");
    for (int i : {4, 5, 6}) EXPECT_EQ(run.replies[size_t(i)], "error: settle takes 0 to 600 seconds");
    EXPECT_EQ(run.replies[7], "");
}
