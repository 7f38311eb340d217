// The back key over the channel's advert, played through the real binary: the
// advert in front closes first (reported as the player's close), the pop-up
// under it stays, and the shift stays paused until the pop-up itself closes.

#include <gtest/gtest.h>

#include <string>

#include "DriverSession.hpp"

namespace {

// A text-only advert (no picture to fetch), as the host pushes it.
const std::string kAdvert =
    R"(host callNaviteData {"code":200,"adList":[{"adId":"ad-7","title":"新品汉堡","source":"广告",)"
    R"("clickBtnTxt":"立即下载","creativeType":5}],"config":{"closeBtnWidth":60,"closeBtnHeight":60}})";
constexpr const char* kPause = "Canvas/PopUps/PopUpPause";

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST(BackOverAdvert, PausedShiftStaysPausedUntilTheAdvertAndThenThePauseAreClosed) {
    Session s("back-advert-shift");
    ASSERT_TRUE(s.running());
    ASSERT_EQ(s("set GlobalVariables.currentLevel 1"), "ok");
    ASSERT_EQ(s("load GamePlay"), "ok");
    s("wait 3");
    ASSERT_EQ(s("active Canvas/PopUps/PopUpGoal"), "1");
    ASSERT_EQ(s("tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart"), "ok");
    s("wait 2");
    ASSERT_EQ(s("get LevelGenerator.gameActive"), "true");

    s("sent");
    ASSERT_EQ(s("back"), "ok");
    EXPECT_EQ(s("active " + std::string(kPause)), "1");
    EXPECT_TRUE(Has(s("sent"), "ADShowNative 101"));
    ASSERT_EQ(s(kAdvert), "ok");
    s("wait 2");  // past the pause's lock
    ASSERT_EQ(s("active NativeAd"), "1");
    EXPECT_EQ(s("sent"), "reportAdShow ad-7");
    const std::string clock = s("text LevelTimer/TimeText");

    ASSERT_EQ(s("back"), "ok");
    EXPECT_EQ(s("active NativeAd"), "0");
    EXPECT_EQ(s("sent"), "reportAdclose ad-7");
    s("wait 3");
    EXPECT_EQ(s("active " + std::string(kPause)), "1") << "the pause stays behind the advert";
    EXPECT_EQ(s("get MenuManager.popupType"), "2");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "false");
    EXPECT_EQ(s("text LevelTimer/TimeText"), clock) << "the clock stood still under the advert";

    ASSERT_EQ(s("back"), "ok");
    s("wait 1.5");
    EXPECT_EQ(s("get LevelGenerator.gameActive"), "true");
    EXPECT_EQ(s("get MenuManager.popupType"), "1");
    EXPECT_EQ(s("active " + std::string(kPause)), "0");
}

TEST(BackOverAdvert, SettingsStayOpenWhenTheBackKeyClosesTheAdvertOverThem) {
    Session s("back-advert-settings");
    ASSERT_TRUE(s.running());
    s("wait 3");
    ASSERT_EQ(s("scene"), "MainScene");
    s("sent");
    ASSERT_EQ(s("tap ButtonSettings"), "ok");
    EXPECT_TRUE(Has(s("sent"), "ADShowNative 101"));
    ASSERT_EQ(s(kAdvert), "ok");
    s("wait 1");
    ASSERT_EQ(s("active NativeAd"), "1");
    EXPECT_EQ(s("sent"), "reportAdShow ad-7");

    ASSERT_EQ(s("back"), "ok");
    EXPECT_EQ(s("active NativeAd"), "0");
    EXPECT_EQ(s("sent"), "reportAdclose ad-7");
    s("wait 0.5");
    // A second press during the lock is ignored: it does not close the settings too.
    ASSERT_EQ(s("back"), "ok");
    s("wait 1.5");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpSettings"), "1");
    EXPECT_EQ(s("get MenuManager.popupType"), "4");

    ASSERT_EQ(s("back"), "ok");
    s("wait 1.5");
    EXPECT_EQ(s("active Canvas/PopUps/PopUpSettings"), "0");
    EXPECT_EQ(s("get MenuManager.popupType"), "1");
}

TEST(BackOverAdvert, ThePolicyTextOverTheHomeScreenClosesOnTheBackKey) {
    Session s("back-policy");
    ASSERT_TRUE(s.running());
    s("wait 3");
    ASSERT_EQ(s("call PrivacyDetails NPPDetails show"), "ok");
    ASSERT_EQ(s("host callYSVal 隐私政策正文"), "ok");
    s("wait 0.2");
    ASSERT_EQ(s("active PrivacyDetailsView"), "1");
    ASSERT_EQ(s("back"), "ok");
    EXPECT_EQ(s("active PrivacyDetailsView"), "0");
    EXPECT_EQ(s("scene"), "MainScene");
    EXPECT_EQ(s("get MenuManager.popupType"), "1");
}
