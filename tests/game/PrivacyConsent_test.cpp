/*
 * Checks the consent screen through scripted launches: a test hands RunDriverWith a list of
 * commands and reads back one reply per command, so replies[i] answers command i. What a launch
 * leaves behind stays in its data folder, and a second run on the same dir shows whether consent
 * was remembered. Each test names a folder of its own, which keeps consent given in one from
 * reaching another.
 */
#include <gtest/gtest.h>

#include "DriverRun.hpp"

namespace {
const char* kAgree = "tap PrivacyCanvas/PrivacyView/PrivacyPanel/ButtonAgree";
}

TEST(PrivacyConsent, FirstLaunchWaitsOnTheConsentScreenUntilThePlayerAgrees) {
    auto dir = FreshDataDir("consent");
    auto first = RunDriverWith({"wait 5", "scene", "active PrivacyView", "pref Agree to the privacy policy", kAgree,
                                "wait 3", "scene", "pref Agree to the privacy policy"},
                               dir, "--seed 7");
    // Stops here when the script broke off early, since the indexes below would run past the end
    // of a shorter list.
    ASSERT_EQ(first.replies.size(), 8u) << first.stderrText;
    EXPECT_EQ(first.replies[1], "Launch");
    EXPECT_EQ(first.replies[2], "1");
    EXPECT_EQ(first.replies[3], "missing");
    EXPECT_EQ(first.replies[4], "ok");
    EXPECT_EQ(first.replies[6], "MainScene");
    EXPECT_EQ(first.replies[7], "Agreed");

    // Agreed once: later launches pass at once.
    auto second = RunDriverWith({"wait 3", "scene"}, dir, "--seed 7");
    ASSERT_EQ(second.replies.size(), 2u);
    EXPECT_EQ(second.replies[1], "MainScene");
}

TEST(PrivacyConsent, AgreedOnTheCommandLinePassesWithoutStoringConsent) {
    auto dir = FreshDataDir("consent-flag");
    auto run = RunDriverWith({"wait 3", "scene", "pref Agree to the privacy policy"}, dir, "--agreed --seed 7");
    ASSERT_EQ(run.replies.size(), 3u) << run.stderrText;
    EXPECT_EQ(run.replies[1], "MainScene");
    EXPECT_EQ(run.replies[2], "missing");
    // Without the flag the same folder still asks.
    auto again = RunDriverWith({"wait 3", "scene", "active PrivacyView"}, dir, "--seed 7");
    ASSERT_EQ(again.replies.size(), 3u);
    EXPECT_EQ(again.replies[1], "Launch");
    EXPECT_EQ(again.replies[2], "1");
}

TEST(PrivacyConsent, LeavingAsksTheHostForItsQuitScreenAndDoesNotGoOn) {
    auto run = RunDriverWith(
        {"wait 1", "sent", "tap PrivacyCanvas/PrivacyView/PrivacyPanel/ButtonDisagree", "sent", "wait 2", "scene"},
        FreshDataDir("consent-exit"), "--seed 7");
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText;
    EXPECT_EQ(run.replies[3], "ADShowQuit");
    // The wait of 2 between the tap and this check gives a late scene change time to show.
    EXPECT_EQ(run.replies[5], "Launch");
}
