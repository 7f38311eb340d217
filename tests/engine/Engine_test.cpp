/*
 * Checks three limits the engine keeps: which URLs OpenURL passes on, which names count as scenes
 * and where an engine puts its data. Outcomes are read from return values, recorded URLs, log
 * lines and the file system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestScene.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

namespace {

TEST(Links, OnlyWebAndAppStoreLinksReachTheOpener) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The case with a zero byte gives its length, 22: 20 characters of URL, the zero and the x, so
    // what follows the zero is seen too. A bare scheme, a space or a line break is refused even
    // with https in front.
    const Case cases[] = {
        {"https://example.com/rate", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"market://details?id=com.mirelto.kitchen.app", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--foo", false},
        {std::string("https://example.com/\0x", 22), false},
        {" https://example.com", false},
        {"httpsx://example.com", false},
    };
    TestEngine t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const size_t before = t.engine->openedUrls.size();
        t.Logs();
        EXPECT_EQ(t.engine->OpenURL(c.url), c.opened);
        EXPECT_EQ(t.engine->openedUrls.size(), before + (c.opened ? 1 : 0));
        EXPECT_TRUE(t.Logged(c.opened ? "opening " : "only web and app-store links are opened"));
    }
}

TEST(SceneNames, AreNamesInsideTheScenesFolder) {
    // Dots may stand inside a part, as in a.b, but a part may not be empty or be just one or two
    // dots.
    for (const char* good : {"MainScene", "parts/GamePlayCanvas", "Level_2-b", "a.b"})
        EXPECT_TRUE(IsSceneName(good)) << good;
    for (const char* bad : {"", "..", ".", "../MainScene", "parts/../../x", "/etc/passwd", "parts//x", "parts/", "a\\b",
                            "Main Scene", "x\n", "~/x", "C:x"})
        EXPECT_FALSE(IsSceneName(bad)) << bad;
    TestEngine t;
    EXPECT_FALSE(t.engine->LoadScene("../scenes/MainScene"));
    EXPECT_TRUE(t.Logged("is not a scene name"));
}

// A test's engine writes what it must keep (the bundle cache) into a folder of
// its own, never into the user's data folder or the root of the file system.
TEST(DataFolder, AnEngineThatKeepsNothingHasATemporaryFolderOfItsOwn) {
    // Declared outside the block so the path can still be looked up once both engines are
    // destroyed.
    std::filesystem::path kept;
    {
        TestEngine a;
        kept = a.engine->dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(kept)) << kept;
        EXPECT_NE(kept, Engine::DefaultDataDir());
        TestEngine b;
        EXPECT_NE(b.engine->dataDir(), kept.string());
    }
    EXPECT_FALSE(std::filesystem::exists(kept)) << kept;
}

}  // namespace
