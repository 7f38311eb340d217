// The desktop stand-in for the channel's host app, played through the real
// binary (--desktop-host answers as the window's host does): the consent
// screen's buttons, the rewarded video's countdown and daily limit across
// restarts, the logout question, and what the desktop says where a phone's
// channel would open a screen of its own.

#include <gtest/gtest.h>

#include <string>

#include "DesktopHostFile.hpp"
#include "DriverRun.hpp"

namespace {

constexpr const char* kConsent = "PrivacyCanvas/PrivacyView/PrivacyPanel/";
const std::string kDesktop = "--desktop-host --seed 7";

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The desktop host with its settings changed for a test (in the data folder).
std::string DesktopWith(const std::filesystem::path& dir, const nlohmann::json& changes) {
    return kDesktop + " --host-settings '" + DesktopHostFile(dir, changes) + "'";
}

}  // namespace

TEST(DesktopHostDriven, ConsentScreenShowsThePolicyAndDisagreeingQuitsWithoutStoringConsent) {
    const auto dir = FreshDataDir("desktop-consent");
    auto run =
        RunDriverWith({"wait 3", "scene", std::string("tap ") + kConsent + "ButtonReadPolicy", "wait 0.5",
                       "active PolicyTextView", "text PolicyTextLabel", "back", "active PolicyTextView",
                       "active PrivacyView", std::string("tap ") + kConsent + "ButtonDisagree", "wait 1", "scene"},
                      dir, kDesktop);
    ASSERT_GE(run.replies.size(), 10u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "Launch");
    EXPECT_EQ(run.replies[4], "1") << "the policy text is shown";
    EXPECT_TRUE(Has(run.replies[5], "隐私政策")) << run.replies[5];
    EXPECT_EQ(run.replies[7], "0") << "the back key closes the policy text";
    EXPECT_EQ(run.replies[8], "1") << "and leaves the consent screen";
    EXPECT_EQ(run.replies[9], "ok");
    EXPECT_EQ(run.replies.size(), 10u) << "disagreeing quits the game";
    EXPECT_EQ(run.exitCode, 0);

    auto again = RunDriverWith({"wait 3", "scene", "pref Agree to the privacy policy"}, dir, kDesktop);
    ASSERT_EQ(again.replies.size(), 3u) << again.stderrText;
    EXPECT_EQ(again.replies[1], "Launch") << "asked again on the next launch";
    EXPECT_EQ(again.replies[2], "missing");
}

TEST(DesktopHostDriven, RewardedVideoCountsDownBeforeItPaysAndAllowsFiveADayAcrossARestart) {
    const auto dir = FreshDataDir("desktop-video");
    // One video: shown, not paid during its countdown, paid at its end.
    std::vector<std::string> script = {"clock 2026-03-14 10:00:00",
                                       "wait 3",
                                       "tap ButtonShop",
                                       "wait 1.5",
                                       "tap ButtonVideo",
                                       "wait 0.2",
                                       "active DesktopVideoView",
                                       "text DesktopVideoCountdown",
                                       "wait 4",
                                       "pref coins",
                                       "wait 1",
                                       "active DesktopVideoView",
                                       "pref coins"};
    for (int i = 2; i <= 5; ++i)
        for (const char* c : {"tap ButtonVideo", "wait 5.5"}) script.push_back(c);
    for (const char* c : {"pref coins", "tap ButtonVideo", "wait 0.5", "active DesktopVideoView",
                          "text DesktopToastText", "wait 1", "pref coins", "quit"})
        script.push_back(c);
    auto day = RunDriver(script, dir, kDesktop);
    ASSERT_EQ(day.replies.size(), script.size()) << day.stderrText;
    EXPECT_EQ(day.replies[6], "1") << "the advert screen is up";
    EXPECT_TRUE(Has(day.replies[7], "秒")) << day.replies[7];
    EXPECT_EQ(day.replies[9], "0") << "nothing paid before the countdown ends";
    EXPECT_EQ(day.replies[11], "0");
    EXPECT_EQ(day.replies[12], "100");
    const size_t after = 13 + 8;
    EXPECT_EQ(day.replies[after], "500") << "five videos, five rewards";
    EXPECT_EQ(day.replies[after + 3], "0") << "no sixth video today";
    EXPECT_TRUE(Has(day.replies[after + 4], "明天")) << day.replies[after + 4];
    EXPECT_EQ(day.replies[after + 6], "500");

    // A restart the same evening does not reset the count.
    auto evening = RunDriver({"clock 2026-03-14 20:00:00", "wait 3", "tap ButtonShop", "wait 1.5", "tap ButtonVideo",
                              "wait 6", "active DesktopVideoView", "pref coins", "quit"},
                             dir, kDesktop);
    ASSERT_EQ(evening.replies.size(), 9u) << evening.stderrText;
    EXPECT_EQ(evening.replies[6], "0");
    EXPECT_EQ(evening.replies[7], "500");

    // The next day the videos are there again.
    auto next = RunDriver({"clock 2026-03-15 09:00:00", "wait 3", "tap ButtonShop", "wait 1.5", "tap ButtonVideo",
                           "wait 6", "pref coins", "quit"},
                          dir, kDesktop);
    ASSERT_EQ(next.replies.size(), 8u) << next.stderrText;
    EXPECT_EQ(next.replies[6], "600");
}

TEST(DesktopHostDriven, AVideoWatchedFromTheKitchensShopShowsOnTheKitchensCoinLabel) {
    auto run = RunDriver({"wait 3", "set GlobalVariables.tutorialPassed true", "set GlobalVariables.currentLevel 2",
                          "load GamePlay", "wait 3", "call Canvas MenuManager ShowPopUpMenu Canvas/PopUps/ShopHolder",
                          "wait 1.5", "tap Canvas/PopUps/ShopHolder/AnimationHolder/Body/ButtonVideo", "wait 6",
                          "pref coins", "text CoinsText"},
                         FreshDataDir("desktop-kitchen-video"), kDesktop);
    ASSERT_EQ(run.replies.size(), 11u) << run.stderrText;
    EXPECT_EQ(run.replies[9], "100");
    EXPECT_EQ(run.replies[10], "100");
}

TEST(DesktopHostDriven, LogoutAsksFirstSaysOnlyWhatIsTrueAndTheCoinsAreThereOnTheNextLaunch) {
    const auto dir = FreshDataDir("desktop-logout");
    // What the game sends shows in the desktop host's log lines.
    // A desktop has no account: the button shows only when a test's settings ask for it.
    const std::string withLogout = DesktopWith(dir, {{"channel", {{"showLogout", true}}}});
    auto run = RunDriver({"wait 3", "call Canvas MenuManager AddCoinsTest 250", "wait 1", "active ButtonLogout", "log",
                          "tap ButtonLogout", "active LogoutQuestion", "log", "back", "active LogoutQuestion", "wait 3",
                          "scene", "tap ButtonLogout", "tap ButtonLogoutConfirm", "log", "text DesktopToastText",
                          "wait 3", "scene"},
                         dir, withLogout);
    ASSERT_GE(run.replies.size(), 16u) << run.stderrText;
    EXPECT_EQ(run.replies[3], "1");
    EXPECT_EQ(run.replies[6], "1") << "the question comes first";
    EXPECT_FALSE(Has(run.replies[7], "[desktop host] onLogout")) << "nothing is sent before the player says yes";
    EXPECT_EQ(run.replies[9], "0") << "the back key says no";
    EXPECT_EQ(run.replies[11], "MainScene") << "and the game goes on";
    EXPECT_TRUE(Has(run.replies[14], "[desktop host] onLogout")) << run.replies[14];
    EXPECT_FALSE(Has(run.replies[14], "清除")) << "no claim that data was cleared: " << run.replies[14];
    EXPECT_TRUE(Has(run.replies[15], "已退出登录")) << "the message is on the screen: " << run.replies[15];
    EXPECT_EQ(run.replies.size(), 17u) << "the game quits after the logout";

    auto later = RunDriver({"wait 3", "pref coins"}, dir, withLogout);
    ASSERT_EQ(later.replies.size(), 2u) << later.stderrText;
    EXPECT_EQ(later.replies[1], "250");
}

TEST(DesktopHostDriven, MoreGamesAndAnAdvertsDownloadSayTheDesktopHasNone) {
    const auto dir = FreshDataDir("desktop-none");
    auto run = RunDriver({"wait 3", "tap ButtonMoreGames", "text DesktopToastText", "active DesktopToast", "wait 3",
                          "active DesktopToast", "tap ButtonSettings", "wait 1", "active NativeAd", "tap AdBtn",
                          "text DesktopToastText"},
                         dir, DesktopWith(dir, WithSampleAdvert()));
    ASSERT_EQ(run.replies.size(), 11u) << run.stderrText;
    EXPECT_TRUE(Has(run.replies[2], "没有更多游戏")) << run.replies[2];
    EXPECT_EQ(run.replies[3], "1");
    EXPECT_EQ(run.replies[5], "0") << "the message goes by itself";
    EXPECT_EQ(run.replies[8], "1") << "the settings' sample advert";
    EXPECT_TRUE(Has(run.replies[10], "不能下载")) << run.replies[10];
}

// What a phone's channel puts on the home screen and a desktop has no use
// for: no logout (no account), no support line to a made-up address, and no
// advert at any advert moment; the settings and the pause go on as they do
// when a channel has no advert to show.
TEST(DesktopHostDriven, TheDesktopShowsNoLogoutNoMadeUpMailAndNoAdvert) {
    auto run = RunDriver({"wait 3",
                          "active ButtonLogout",
                          "active ChannelMail",
                          "log",
                          "tap ButtonSettings",
                          "wait 1",
                          "active NativeAd",
                          "active Canvas/PopUps/PopUpSettings",
                          "log",
                          "back",
                          "wait 1.5",
                          "set GlobalVariables.tutorialPassed true",
                          "load GamePlay",
                          "wait 3",
                          "tap Canvas/PopUps/PopUpGoal/AnimationHolder/Body/ButtonStart",
                          "wait 4",
                          "back",
                          "wait 1",
                          "active NativeAd",
                          "log"},
                         FreshDataDir("desktop-no-advert"), kDesktop);
    ASSERT_EQ(run.replies.size(), 20u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "0") << "no logout button";
    EXPECT_EQ(run.replies[2], "0") << "no support line";
    EXPECT_FALSE(Has(run.replies[3], "example.com")) << run.replies[3];
    EXPECT_EQ(run.replies[6], "0") << "no advert over the settings";
    EXPECT_EQ(run.replies[7], "1") << "the settings are open";
    EXPECT_TRUE(Has(run.replies[8], "[desktop host] no advert (ADShowNative 101)")) << run.replies[8];
    EXPECT_EQ(run.replies[18], "0") << "no advert over the pause";
    EXPECT_TRUE(Has(run.replies[19], "[desktop host] no advert (ADShowNative 101)")) << run.replies[19];
}

// Leaving from the main menu: its quit button quits at once, the back key
// asks first (and a second back key, or 继续游戏, says no). Either way the game
// saves as the window's close does: the championship's rest and its moment
// are written at quit, never by a driver that only stops.
TEST(DesktopHostDriven, TheQuitButtonAndTheBackKeyOnTheMainMenuQuitAndSave) {
    struct Case {
        const char* name;
        std::vector<std::string> leave;
        size_t replies;
    } cases[] = {
        {"quit button", {"tap ButtonQuit"}, 3},
        {"back key, then yes",
         {"back", "active QuitQuestion", "wait 1.5", "back", "active QuitQuestion", "scene", "wait 1.5", "back",
          "tap ButtonQuitCancel", "active QuitQuestion", "wait 1.5", "back", "tap ButtonQuitConfirm"},
         15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = FreshDataDir("desktop-quit");
        std::vector<std::string> commands = {"wait 3", "active ButtonQuit"};
        commands.insert(commands.end(), c.leave.begin(), c.leave.end());
        commands.push_back("scene");  // never answered: the game has quit
        auto run = RunDriver(commands, dir, kDesktop);
        ASSERT_EQ(run.replies.size(), c.replies) << run.stderrText;
        EXPECT_EQ(run.replies[1], "1") << "the desktop's main menu has a quit button";
        if (c.replies > 3) {
            EXPECT_EQ(run.replies[3], "1") << "the back key asks";
            EXPECT_EQ(run.replies[6], "0") << "a second back key says no";
            EXPECT_EQ(run.replies[7], "MainScene");
            EXPECT_EQ(run.replies[11], "0") << "继续游戏 says no";
        }
        EXPECT_EQ(run.exitCode, 0);
        auto later = RunDriver({"pref VremeQuit"}, dir, kDesktop);
        ASSERT_EQ(later.replies.size(), 1u) << later.stderrText;
        EXPECT_NE(later.replies[0], "missing") << "the quit-time save ran";
    }
    // A driver that only stops is no quit: nothing is written at its end.
    const auto dir = FreshDataDir("desktop-no-quit");
    ASSERT_EQ(RunDriver({"wait 3", "exit"}, dir, kDesktop).replies.size(), 2u);
    EXPECT_EQ(RunDriver({"pref VremeQuit"}, dir, kDesktop).replies, std::vector<std::string>{"missing"});
}

// A phone's channel shows no quit button, and its back key on the main menu
// does nothing, as ever.
TEST(DesktopHostDriven, WithoutTheDesktopTheMainMenuNeitherShowsNorAsksToQuit) {
    auto run = RunDriver({"wait 3", "active ButtonQuit", "back", "wait 1", "active QuitQuestion", "scene"},
                         FreshDataDir("phone-no-quit"));
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "0");
    EXPECT_EQ(run.replies[4], "0");
    EXPECT_EQ(run.replies[5], "MainScene");
}
