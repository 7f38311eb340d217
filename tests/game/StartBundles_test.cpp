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
    auto quiet = RunDriver({"wait 1", "scene", "host callAbPath [\"\"]", "wait 6", "scene"}, FreshDataDir("bundles-none"),
                           "--seed 7 --bundles none");
    ASSERT_EQ(quiet.replies.size(), 5u) << quiet.stderrText;
    EXPECT_EQ(quiet.replies[1], "Start");
    EXPECT_EQ(quiet.replies[4], "MainScene");
}

}  // namespace
