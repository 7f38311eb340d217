/*
 * Plays the bundle loader end to end, with an engine on temporary folders, a recording host that
 * hands out bundle locations and a local HTTP server that answers the downloads. Launch builds the
 * engine and the loader scene, RunUntil steps frames until a condition holds, and the tests then
 * read the bar's fill, the fail panel, the overlays, the log and the server's hit counts. Launch
 * replaces the engine and the store but keeps the data folder, so a second Launch in one test
 * behaves like a restart with a filled cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BundleFiles.hpp"
#include "LocalHttpServer.hpp"
#include "TempFolder.hpp"
#include "TestScene.hpp"
#include "channel/HostActivity.hpp"
#include "channel/LoadFromFileExample.hpp"
#include "channel/RecordingHost.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"

namespace fs = std::filesystem;

namespace {

// The bar starts empty and the panel inactive, so a filled bar or a visible panel can only come
// from the loader. Both belong to this scene, not to Target.
const char* kLoaderScene = R"(object Bar
  + Image
    fillMethod = Horizontal
    fillAmount = 0
object FailPanel inactive
  object Message
    + Text
object Loader
  + LoadFromFileExample
    sceneName = Target
    LodingImage = Bar
    failPanel = FailPanel
    failText = FailPanel/Message
)";

// A bundle holding one scene; the last one loaded can stand in for Target.
std::string SceneBundle(const std::string& scene, const std::string& objectName) {
    // The manifest names the same path as the entry, and that path follows the layout of the
    // assets folder. SceneBundle("Target", "FromBundle") thus holds scenes/Target.scene with an
    // object that tells it apart from the assets' own Target, which has FromAssets.
    const std::string file = "scenes/" + scene + ".scene";
    return MakeBundle({ManifestOf({file}), {file, "object " + objectName + "\n"}});
}

// One temporary folder serves as assets and data root for a whole test. The host stays current
// between SetUp and TearDown, while engine and store exist only from Launch to Close.
class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets of our own: the receiver's part and the scene the loader moves on to.
        fs::create_directories(root / "assets/scenes/parts");
        fs::create_directories(root / "data");
        // Must be asked here, before Launch makes an engine whose assets folder is the temporary
        // one: the path has to lead to the real part, which is the source of the copy.
        std::string realAssets = Engine::Current().AssetPath("scenes/parts/PersistentChannel.scene");
        fs::copy_file(realAssets, root / "assets/scenes/parts/PersistentChannel.scene");
        std::ofstream(root / "assets/scenes/Target.scene") << "object FromAssets\n";
        std::ofstream(root / "assets/scenes/build.txt") << "Target\n";
        HostActivity::SetCurrent(&host);
    }
    // The engine goes down while the host is still current. The pointer is cleared afterwards,
    // because the host is a member and dies with the fixture.
    void TearDown() override {
        Close();
        HostActivity::SetCurrent(nullptr);
    }
    // A launch: an engine on the same data folder, the receiver, then the loader.
    void Launch(std::optional<std::vector<std::string>> locations, float hostWaitSeconds = 5) {
        Close();
        // Set before any scene loads, so the answer is in place when the loader asks. No value
        // means a host that never answers; an empty list means a host that answers with no
        // bundles.
        host.bundleLocations = std::move(locations);
        EngineOptions o;
        o.openStore = false;
        o.logToFile = false;
        o.assetsDir = (root / "assets").string();
        o.dataDir = (root / "data").string();
        engine = std::make_unique<Engine>(o);
        // The engine is told not to open a store, so this one is installed by hand before the
        // first scene loads.
        store = std::make_unique<Store>();
        Store::SetCurrent(store.get());
        ASSERT_TRUE(engine->LoadScene("parts/PersistentChannel")) << engine->lastLoadError();
        AddSceneText(*engine, kLoaderScene);
        // No frame has run since the loader was added, so the new limit is in place before it
        // starts waiting.
        loader()->hostWaitSeconds = hostWaitSeconds;
        // Lines from building the engine and the scenes are dropped, so that Logged sees what the
        // loader wrote while running. The lines already gathered in logs are not cleared here.
        Log::TakeRecent();
        fills.clear();
    }
    void Close() {
        // The engine goes first, while its objects can still reach the store, and the current
        // pointer is cleared before the store is freed. With nothing launched every step is
        // harmless, which lets Launch call this unconditionally.
        engine.reset();
        Store::SetCurrent(nullptr);
        store.reset();
    }
    LoadFromFileExample* loader() const { return engine->FindObjectOfType<LoadFromFileExample>(); }
    float fill() const {
        auto* bar = engine->FindObject("Bar");
        // The -1 lies below every share, so a wait for a minimum fill cannot end because the bar
        // has vanished with its scene.
        return bar ? bar->GetComponent<Image>()->fillAmount() : -1;
    }
    bool panelShown() const {
        auto* panel = engine->FindObject("FailPanel");
        return panel && panel->activeSelf();
    }
    std::string panelText() const { return engine->FindObject("FailPanel/Message")->GetComponent<Text>()->text; }
    // Frames of 1/60 s, with a little real time between them for the downloads,
    // until done() or the real-time limit; the fill is recorded every frame.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            // The limit counts real time while the engine advances 1/60 s a frame. The condition
            // is tested before the limit, so one that comes true in the last frame still succeeds.
            if (std::chrono::steady_clock::now() > until) return false;
            engine->Frame(1.0 / 60);
            // Frames without a bar are left out; otherwise the -1 from fill() would look like one
            // more restart when the scene changes.
            if (engine->FindObject("Bar")) fills.push_back(fill());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool InTarget() const { return engine->sceneName() == "Target"; }
    // Taking the recent lines empties the log, so Logged gathers them here. Questions can then be
    // asked in any order, and a line found once is found again.
    std::vector<std::string> logs;
    bool Logged(const std::string& part) {
        for (auto& l : Log::TakeRecent()) logs.push_back(l);
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared ahead of root, which is initialised from its path.
    TempFolder folder{"loader"};
    const fs::path root = folder.path;
    RecordingHost host;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Store> store;
    std::vector<float> fills;
};

TEST_F(Loader, ThreeBundlesFillTheBarInThirdsThenTheNextSceneComesFromTheLastBundle) {
    LocalHttpServer server;
    server.Add("/a", {200, SceneBundle("FromA", "A"), false, ""});
    server.Add("/b", {200, SceneBundle("FromB", "B"), false, ""});
    server.Add("/c", {200, SceneBundle("Target", "FromBundle"), false, ""});
    // Each answer waits until that bundle's share of the bar has filled, so
    // that the shares follow one another however slow the frames are.
    const std::pair<const char*, float> shares[] = {{"/a", 1 / 3.0f}, {"/b", 2 / 3.0f}, {"/c", 1.0f}};
    for (const auto& [path, share] : shares) server.Hold(path);
    Launch(std::vector<std::string>{server.Url("/a"), server.Url("/b"), server.Url("/c")});
    for (const auto& [path, share] : shares) {
        // The small margin proves the bar has passed the plain share: /a is released at about
        // 0.343 and /b at about 0.677. For /c the sum would be 1.01, which a full bar never
        // reaches, hence the cap at 1.
        ASSERT_TRUE(RunUntil([&] { return server.Hits(path) == 1 && fill() >= std::min(share + 0.01f, 1.0f); }))
            << path << " " << ::testing::PrintToString(fills);
        server.Release(path);
    }
    ASSERT_TRUE(RunUntil([&] { return InTarget(); })) << ::testing::PrintToString(logs);

    // The fill restarts from 0 for each bundle: the values just before each restart.
    std::vector<float> peaks;
    // A fall between neighbouring frames marks a new bundle. Values 0.34, 0.35, 0 give the peak
    // 0.35; three bundles give two falls, since nothing restarts after the last.
    for (size_t i = 1; i < fills.size(); ++i)
        if (fills[i] < fills[i - 1]) peaks.push_back(fills[i - 1]);
    ASSERT_EQ(peaks.size(), 2u) << ::testing::PrintToString(fills);
    // The bar stops slightly past the thirds. The tolerance accepts 0.339 to 0.361 here and 0.689
    // to 0.711 for the second peak.
    EXPECT_NEAR(peaks[0], 0.35f, 0.011f);
    EXPECT_NEAR(peaks[1], 0.70f, 0.011f);
    EXPECT_EQ(fills.back(), 1.0f);
    // The line holds the bundle's number, the count and their quotient: 1 of 3 is 0.333333.
    EXPECT_TRUE(Logged("1 3 0.333333"));
    EXPECT_TRUE(Logged("AB包加载完成"));
    // Every bundle stays laid over the assets; the scene loaded came from the last.
    EXPECT_EQ(engine->overlays().size(), 3u);
    // In the data folder's cache, which no other test shares.
    for (const auto& o : engine->overlays()) EXPECT_EQ(o.rfind((root / "data/bundles/").string(), 0), 0u) << o;
    // Both the assets and the last bundle have a Target scene; the object's name shows that the
    // bundle's copy won.
    EXPECT_NE(engine->FindObject("FromBundle"), nullptr);
    EXPECT_EQ(engine->FindObject("FromAssets"), nullptr);
    EXPECT_TRUE(engine->LoadScene("FromB")) << engine->lastLoadError();
    EXPECT_NE(engine->FindObject("B"), nullptr);
}

TEST_F(Loader, EmptyLocationsStillRunTheProgressAndMoveOnWithNoBundle) {
    Launch(std::vector<std::string>{"", "", ""});
    ASSERT_TRUE(RunUntil([&] { return InTarget(); }, 5));
    EXPECT_TRUE(Logged("1 3 0.333333"));
    EXPECT_TRUE(Logged("2 3 0.666667"));
    EXPECT_TRUE(Logged("3 3 1"));
    EXPECT_TRUE(engine->overlays().empty());
    EXPECT_NE(engine->FindObject("FromAssets"), nullptr);
    // The cache folder may be missing or empty. Existence is tested first because is_empty throws
    // for a path that is not there.
    EXPECT_FALSE(fs::exists(root / "data/bundles") && !fs::is_empty(root / "data/bundles"));
}

TEST_F(Loader, AFailingSecondBundleStopsTheLoaderUntilThePlayerRetriesOrGoesOn) {
    LocalHttpServer server;
    server.Add("/a", {200, SceneBundle("FromA", "A"), false, ""});
    server.Add("/c", {200, SceneBundle("FromC", "C"), false, ""});
    // Nothing was added for /b, so the server answers it with 404.
    Launch(std::vector<std::string>{server.Url("/a"), server.Url("/b"), server.Url("/c")});
    ASSERT_TRUE(RunUntil([&] { return panelShown(); }));
    EXPECT_NE(panelText().find("404"), std::string::npos) << panelText();
    EXPECT_TRUE(Logged("HTTP 404"));
    // Nothing further: no third request, no third share of the bar, no scene change.
    engine->Advance(2);
    EXPECT_EQ(engine->Settle(20), std::vector<std::string>{});
    EXPECT_EQ(server.Hits("/c"), 0);
    EXPECT_FALSE(Logged("3 3 1"));
    EXPECT_FALSE(InTarget());
    // The first bundle stays laid over the assets although the second failed.
    EXPECT_EQ(engine->overlays().size(), 1u);
    EXPECT_LE(fill(), 0.70f + 0.011f);

    // The server mends; a retry loads all three (the first from the cache).
    server.Add("/b", {200, SceneBundle("FromB", "B"), false, ""});
    // The panel must be gone as soon as Retry returns, before another frame. Afterwards /a still
    // counts one request, and three overlays rather than four show that the bundle from the first
    // try is not laid twice.
    loader()->Retry();
    EXPECT_FALSE(panelShown());
    ASSERT_TRUE(RunUntil([&] { return InTarget(); }));
    EXPECT_EQ(server.Hits("/a"), 1);
    EXPECT_EQ(engine->overlays().size(), 3u);
}

TEST_F(Loader, ACachedBundleLoadsWithoutADownload) {
    LocalHttpServer server;
    server.Add("/a", {200, SceneBundle("FromA", "A"), false, ""});
    Launch(std::vector<std::string>{server.Url("/a")});
    ASSERT_TRUE(RunUntil([&] { return InTarget(); }));
    EXPECT_TRUE(Logged("资源包已下载"));
    ASSERT_EQ(server.Hits("/a"), 1);

    // Clears the first launch's lines, so the cache message has to come from the second one, which
    // finds the same data folder.
    logs.clear();
    Launch(std::vector<std::string>{server.Url("/a")});
    ASSERT_TRUE(RunUntil([&] { return InTarget(); }));
    EXPECT_TRUE(Logged("资源包取自缓存"));
    EXPECT_EQ(server.Hits("/a"), 1);
    EXPECT_TRUE(engine->LoadScene("FromA"));
}

TEST_F(Loader, NoBundlesOrABadOneLeaveThePlayerAWayOn) {
    LocalHttpServer server;
    server.Add("/hostile", {200, MakeBundle({ManifestOf({"../x"}), {"../x", "escaped"}}), false, ""});
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> locations;
        std::string reason;
    } cases[] = {
        {"the host names none", std::vector<std::string>{}, "named no bundles"},
        {"the host never answers", std::nullopt, "has not answered"},
        {"a location that is not a web address", std::vector<std::string>{"file:///etc/passwd"}, "only http and https"},
        {"a bundle that climbs out", std::vector<std::string>{server.Url("/hostile")}, "leave the bundle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Half a second keeps the case of the silent host short; the other cases get their answer
        // without needing the limit.
        Launch(c.locations, 0.5f);
        ASSERT_TRUE(RunUntil([&] { return panelShown(); }, 10));
        EXPECT_NE(panelText().find(c.reason), std::string::npos) << panelText();
        EXPECT_FALSE(InTarget());
        loader()->GoOnWithout();
        // A single frame is enough for the scene change, and no overlay may remain, not even from
        // the refused bundle.
        engine->Frame(1.0 / 60);
        EXPECT_TRUE(InTarget());
        EXPECT_TRUE(engine->overlays().empty());
    }
    // An entry named ../x would land above its bundle, so the folders above the cache are searched
    // for it.
    EXPECT_FALSE(fs::exists(root / "data/x"));
    EXPECT_FALSE(fs::exists(root / "x"));
}

}  // namespace
