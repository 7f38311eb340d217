/*
 * Starts the game against a local HTTP server, or with a location or advert handed over by a host
 * call, and checks what it shows, logs and keeps on disk. A typical test adds a route, opens a
 * DriverSession on a fresh data folder, advances until a panel or scene appears, and then reads
 * messages, files and the server's hit count. The URL ties these together: the same string goes to
 * the game and into the name of the cached archive, so both must be built from one location. Hit
 * counts tell a download from a copy taken out of the cache.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BundleFiles.hpp"
#include "DriverRun.hpp"
#include "LocalHttpServer.hpp"
#include "engine/AssetBundle.hpp"

namespace fs = std::filesystem;

// Bundles from a broken server or a hostile channel, through the real game:
// the start-up loader either says why and offers its way on, or the game goes
// on with its own files; it never crashes and never strands the player.
namespace {

// The manifest lists the one file the archive carries, so the bundle is well formed apart from
// what the caller puts into bytes.
std::string BundleWith(const std::string& name, const std::string& bytes) {
    return MakeBundle({ManifestOf({name}), {name, bytes}});
}

// Builds the path with the game's own CacheKey, so the location must be exactly the URL the game
// was given; another spelling would make the "not kept" checks look at the wrong file.
fs::path CachedArchive(const fs::path& dir, const std::string& location) {
    return dir / "bundles" / (AssetBundle::CacheKey(location, 1) + ".bundle");
}

// The location goes unescaped into a JSON string inside single quotes, so it may contain neither
// kind of quote.
std::string Args(const std::string& location) { return "--seed 7 --bundles '[\"" + location + "\"]'"; }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HostileBundles, ABundleThatCannotBeUnpackedIsRefusedWithItsReasonAndNotKept) {
    LocalHttpServer server;
    const std::string good = BundleWith("scenes/Extra.scene", "object Extra\n");
    // With the manifest this makes 4501 entries, past the limit of 4000 that the expected message
    // names.
    std::vector<BundleEntry> folders{ManifestOf({})};
    for (int i = 0; i < 4500; ++i) folders.push_back({"scenes/f" + std::to_string(i) + "/", "", BundleEntry::Folder});
    // The reason is a part of the message expected on the failure panel. Both cuts fall in the
    // gzip trailer, which is 8 bytes long, so the compressed data itself arrives whole and only
    // its checksum and length are short or absent.
    struct Case {
        std::string name;
        LocalHttpServer::Route route;
        std::string reason;
    } cases[] = {
        // The last bytes of the gzip trailer never arrive: the library gives no reason of its own.
        {"trailer 1 byte short", LocalHttpServer::Route::Cut(good, good.size() - 1), "ends early or is damaged"},
        {"trailer 8 bytes short", LocalHttpServer::Route::Cut(good, good.size() - 8), "ends early or is damaged"},
        // Folders pass no file cap, but each costs a header to read.
        {"a flood of folders", {200, MakeBundle(folders)}, "more than 4000 entries"},
        // 3.8 KB that would decode to a gigabyte of pixels.
        {"a huge picture",
         {200, BundleWith("sprites/ui/banner.png", PngHeader(16000, 16000) + std::string(3000, 'x'))},
         "16000x16000"},
    };
    // The route's path and so its cache name stay the same from case to case; the fresh data
    // folder keeps one case from meeting an archive of another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Add("/b.bundle", c.route);
        auto dir = FreshDataDir("hostile-bundle");
        DriverSession game(dir, Args(server.Url("/b.bundle")));
        EXPECT_EQ(game.AdvanceUntil("active Canvas/FailPanel", "1"), "1") << game.StderrText();
        const std::string message = game.Ask("text Canvas/FailPanel/Message");
        EXPECT_TRUE(Has(message, c.reason)) << message;
        // The refusal leaves the player on the start scene, with the panel, and not halfway into
        // the next one.
        EXPECT_EQ(game.Ask("scene"), "Start");
        EXPECT_EQ(game.Close(), 0) << game.StderrText();
        // Looked at after Close(), so an archive written while the game shuts down would be found
        // as well.
        EXPECT_FALSE(fs::exists(CachedArchive(dir, server.Url("/b.bundle"))));
    }
}

// The damaged archive is planted before the game starts, under the name the game will look for.
// The server holds the good one, which a retry can fetch.
TEST(HostileBundles, ABrokenCachedCopyIsDroppedAndARetryDownloadsTheBundleAgain) {
    LocalHttpServer server;
    const std::string good = BundleWith("scenes/Extra.scene", "object Extra\n");
    server.Add("/b.bundle", {200, good});
    auto dir = FreshDataDir("hostile-cached");
    const fs::path cached = CachedArchive(dir, server.Url("/b.bundle"));
    fs::create_directories(cached.parent_path());
    // Four bytes short, in the middle of the gzip trailer.
    std::ofstream(cached, std::ios::binary) << good.substr(0, good.size() - 4);
    DriverSession game(dir, Args(server.Url("/b.bundle")));
    EXPECT_EQ(game.AdvanceUntil("active Canvas/FailPanel", "1"), "1") << game.StderrText();
    const std::string message = game.Ask("text Canvas/FailPanel/Message");
    EXPECT_TRUE(Has(message, "ends early or is damaged")) << message;
    // Must come before the retry, which writes a new archive to this same path.
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_EQ(game.Ask("tap Canvas/FailPanel/RetryButton"), "ok");
    EXPECT_EQ(game.AdvanceUntil("scene", "MainScene"), "MainScene") << game.StderrText();
    // One hit in all: the failed start used the cached copy and the retry alone went to the
    // server.
    EXPECT_EQ(server.Hits("/b.bundle"), 1);
    std::ifstream in(cached, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good);
}

// The game starts without bundles, and the location arrives later by the host's callAbPath.
// Finding both its head and its tail in a message under 600 bytes shows that the middle of the
// 100000 letters was left out.
TEST(HostileBundles, TheFailurePanelQuotesALongLocationInPart) {
    const std::string location = "file:///" + std::string(100000, 'a') + "/end.bundle";
    DriverSession game(FreshDataDir("hostile-location"), "--seed 7 --bundles none");
    EXPECT_EQ(game.Ask("frames 2"), "ok");
    EXPECT_EQ(game.Ask("host callAbPath [\"" + location + "\"]"), "ok");
    EXPECT_EQ(game.AdvanceUntil("active Canvas/FailPanel", "1"), "1");
    const std::string text = game.Ask("text Canvas/FailPanel/Message");
    EXPECT_TRUE(Has(text, "file:///aaa")) << text.substr(0, 300);
    EXPECT_TRUE(Has(text, "aaa/end.bundle")) << text.substr(0, 300);
    EXPECT_TRUE(Has(text, "only http and https")) << text.substr(0, 300);
    EXPECT_LT(text.size(), 600u);
}

// A bundle's scene that does not load gives way to the game's own, and the
// bundle is dropped so that the next start asks for it again.
TEST(HostileBundles, ABundlesBrokenSceneFallsBackToTheGamesOwnAndTheBundleIsAskedForAgain) {
    // The texts fail in different ways: words that are no scene, an empty file, an unknown
    // component and an object without a name.
    struct Case {
        std::string scene, text;
        bool kitchen;  // reached through the loading scene from the menu
    } cases[] = {
        {"MainScene", "this is not a scene\n", false},
        {"MainScene", "", false},
        {"Launch", "object Broken\n  + NoSuchComponent\n", false},
        {"Splash", "object\n", false},
        {"GamePlay", "not a scene either\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene + ": " + c.text);
        // A new server for each case starts the hit count at zero, which the count of 2 at the end
        // relies on.
        LocalHttpServer server;
        server.Add("/b.bundle", {200, BundleWith("scenes/" + c.scene + ".scene", c.text)});
        auto dir = FreshDataDir("hostile-scene");
        {
            DriverSession game(dir, Args(server.Url("/b.bundle")));
            ASSERT_EQ(game.AdvanceUntil("scene", "MainScene"), "MainScene") << game.StderrText();
            // Start-up does not pass through GamePlay, so this case has to go there before the
            // broken scene is met.
            if (c.kitchen) {
                EXPECT_EQ(game.Ask("set GlobalVariables.SceneToLoad 1"), "ok");
                EXPECT_EQ(game.Ask("load LoadingGamePlayScene"), "ok");
                EXPECT_EQ(game.AdvanceUntil("scene", "GamePlay"), "GamePlay");
                EXPECT_EQ(game.Ask("wait 2"), "ok");  // the goal pop-up opens
            }
            // A scene name alone would not show that the fallback was built; buttons on the screen
            // do.
            EXPECT_NE(game.Ask("buttons"), "") << "no button to press";
            const std::string log = game.LogUntil("does not load");
            EXPECT_TRUE(Has(log, "the bundle's scene \"" + c.scene + "\" does not load")) << log;
            EXPECT_EQ(game.Close(), 0);
        }
        EXPECT_FALSE(fs::exists(CachedArchive(dir, server.Url("/b.bundle"))));
        // The next start asks for the bundle again (a fixed one would be taken).
        DriverSession again(dir, Args(server.Url("/b.bundle")));
        EXPECT_EQ(again.AdvanceUntil("scene", "MainScene"), "MainScene") << again.StderrText();
        // One download for each start. Had the first archive been kept, the second start would
        // have used it and the count would be 1.
        EXPECT_EQ(server.Hits("/b.bundle"), 2);
    }
}

// Both leftovers are placed before the game starts: a temporary file named after a process that is
// gone, and an old archive too big for the cache. The new bundle must survive the clearing.
TEST(HostileBundles, TheCacheDropsWhatAKilledRunLeftAndOldBundlesPastItsCap) {
    LocalHttpServer server;
    server.Add("/b.bundle", {200, BundleWith("scenes/Extra.scene", "object Extra\n")});
    auto dir = FreshDataDir("hostile-prune");
    const fs::path cache = dir / "bundles";
    fs::create_directories(cache);
    pid_t dead = 0;
    // Signal 0 delivers nothing and just asks whether the process exists. ESRCH alone counts as
    // free: EPERM would mean a living process of another user, whose temporary file might still be
    // in use.
    for (pid_t pid = 4000000; pid > 1000 && !dead; --pid)
        if (::kill(pid, 0) != 0 && errno == ESRCH) dead = pid;
    ASSERT_NE(dead, 0);
    const fs::path half =
        cache / (AssetBundle::CacheKey(server.Url("/b.bundle"), 1) + ".bundle.tmp-" + std::to_string(dead) + "-0");
    std::ofstream(half) << "half an archive";
    // Nothing is fetched from this address; it serves to give the old archive a valid cache name
    // different from the new one's.
    const fs::path old = CachedArchive(dir, "http://127.0.0.1:1/old.bundle");
    std::ofstream(old) << "x";
    fs::resize_file(old, 80u << 20);  // sparse: past the cap alone
    DriverSession game(dir, Args(server.Url("/b.bundle")));
    EXPECT_EQ(game.AdvanceUntil("scene", "MainScene"), "MainScene") << game.StderrText();
    EXPECT_FALSE(fs::exists(half));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(CachedArchive(dir, server.Url("/b.bundle"))));
}

TEST(HostileBundles, AnAdvertPictureTooLargeToDrawIsRefusedUnread) {
    LocalHttpServer server;
    server.Add("/huge.png", {200, PngHeader(16000, 16000) + std::string(2000, 'x')});
    // The adjacent raw strings join without line breaks, so the payload stays on one line with the
    // host command.
    const std::string payload = R"({"code":200,"adList":[{"adId":"ad-1","title":"t","source":"s",)"
                                R"("creativeType":2,"imgUrlList":[")" +
        server.Url("/huge.png") + R"("]}]})";
    DriverSession game(FreshDataDir("hostile-advert"), "--seed 7");
    ASSERT_EQ(game.AdvanceUntil("scene", "MainScene"), "MainScene") << game.StderrText();
    EXPECT_EQ(game.Ask("host callNaviteData " + payload), "ok");
    const std::string log = game.LogUntil("refused unread");
    EXPECT_TRUE(Has(log, "a picture refused unread: 16000x16000 pixels")) << log;
    // The picture was downloaded once, so the refusal rests on the size read from its header and
    // not on a failed request.
    EXPECT_EQ(server.Hits("/huge.png"), 1);
    // rfind with position 0 matches at the start only, so npos means that the advert does not show
    // a downloaded picture.
    EXPECT_EQ(game.Ask("sprite AdImage").rfind("downloaded/", 0), std::string::npos);
}

// The server has no route for the picture, so the request ends in a 404.
TEST(HostileBundles, TheIconAdvertsFailedPictureIsLoggedAsAnError) {
    LocalHttpServer server;
    const std::string payload = R"({"code":200,"adList":[{"adId":"ad-2","title":"t","source":"s","creativeType":2,)"
                                R"("icon":")" +
        server.Url("/missing.png") +
        R"(","imgUrlList":[]}],)"
        R"("icon":{"type":2}})";
    DriverSession game(FreshDataDir("hostile-icon"), "--seed 7");
    ASSERT_EQ(game.AdvanceUntil("scene", "MainScene"), "MainScene") << game.StderrText();
    EXPECT_EQ(game.Ask("host callIconNaviteData " + payload), "ok");
    EXPECT_EQ(game.Ask("active Icon_miniAD"), "1");
    // Called for the wait, not for its result: closing earlier could end the game before the
    // answer has come in.
    game.LogUntil("HTTP 404");
    EXPECT_EQ(server.Hits("/missing.png"), 1);
    EXPECT_EQ(game.Close(), 0);
    // Standard error shows warnings and errors only.
    EXPECT_TRUE(Has(game.StderrText(), "HTTP 404-----------------")) << game.StderrText();
}

}  // namespace
