#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DriverRun.hpp"

namespace {

// The start chain through the real binary: by default the headless host names
// one empty location and the game reaches the main menu by itself.
TEST(StartBundles, TheHeadlessHostAnswersTheBundleRequestUnlessToldOtherwise) {
    auto dir = FreshDataDir("bundles-default");
    auto plain = RunDriver({"wait 6", "scene"}, dir);
    EXPECT_EQ(plain.replies.back(), "MainScene") << plain.stderrText;

    // Told not to answer, the loader waits on the first scene until the host does.
    auto quiet = RunDriver({"wait 1", "scene", "host callAbPath [\"\"]", "wait 6", "scene"},
                           FreshDataDir("bundles-none"), "--seed 7 --bundles none");
    ASSERT_EQ(quiet.replies.size(), 5u) << quiet.stderrText;
    EXPECT_EQ(quiet.replies[1], "Start");
    EXPECT_EQ(quiet.replies[4], "MainScene");

    // A location that is not a web address: the loader says so, and the player goes on without it.
    auto refused = RunDriver({"frames 5", "active Canvas/FailPanel", "text Canvas/FailPanel/Message",
                              "tap Canvas/FailPanel/GoOnButton", "wait 8", "scene"},
                             FreshDataDir("bundles-refused"), "--seed 7 --bundles '[\"file:///etc/passwd\"]'");
    ASSERT_EQ(refused.replies.size(), 6u) << refused.stderrText;
    EXPECT_EQ(refused.replies[1], "1");
    EXPECT_NE(refused.replies[2].find("only http and https"), std::string::npos) << refused.replies[2];
    EXPECT_EQ(refused.replies[3], "ok");
    EXPECT_EQ(refused.replies[5], "MainScene");
}

}  // namespace
