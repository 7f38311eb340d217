#include "MenuFixture.hpp"

#include "menus/SplashScene.hpp"

using namespace menutest;

namespace {

TEST(LaunchCounter, CountsEachSplashWithoutSaving) {
    MenuEngine t;
    t.Load("Splash");
    EXPECT_EQ(t.store->GetInt("appStartedNumber"), 1);
    EXPECT_EQ(t.engine->FindObjectOfType<SplashScene>()->appStartedNumber, 1);

    t.store->SetInt("appStartedNumber", 2);
    t.Load("Splash");
    EXPECT_EQ(t.store->GetInt("appStartedNumber"), 3);
}

// The progress is read before the frame runs, because the bar drawn in that frame shows the value
// from its start. Up to kBarStartsAfter the bar keeps the fill it had when the scene loaded.
TEST(SplashBar, StaysUntilTheLoadIsHalfDoneThenFollowsIt) {
    MenuEngine t;
    ASSERT_TRUE(t.engine->LoadScene("Splash"));
    Image* bar = FindComponent<Image>("ProgressBar");
    ASSERT_TRUE(bar);
    const float initial = bar->fillAmount();
    bool sawHalf = false;
    // The limit of 60 frames ends the test even if the load never finishes.
    for (int frame = 0; frame < 60 && t.engine->sceneName() == "Splash"; ++frame) {
        const float before = t.engine->loadProgress();
        t.engine->Frames(1);
        // The bar belongs to the splash, so it must not be read once another scene has taken over.
        if (t.engine->sceneName() != "Splash") break;
        SCOPED_TRACE("progress " + std::to_string(before));
        if (before > SplashScene::kBarStartsAfter) EXPECT_FLOAT_EQ(bar->fillAmount(), before);
        else EXPECT_FLOAT_EQ(bar->fillAmount(), initial);
        // 0.5 is exact in a float, so plain equality works. Without this flag the test could pass
        // without having met the half-way value.
        sawHalf |= before == 0.5f;
    }
    EXPECT_TRUE(sawHalf);
    EXPECT_EQ(t.engine->sceneName(), "MainScene");
}

TEST(MenuLoadScene, EmptyOrUnknownNamesStayOnTheScene) {
    MenuEngine t;
    t.AddGameState();
    t.Load("MainScene");
    Log::TakeRecent();
    Manager()->LoadScene("");
    EXPECT_TRUE(t.Logged("Can't load scene: Level name to set"));
    Manager()->LoadSceneAsync("");
    EXPECT_TRUE(t.Logged("Can't load scene: Level name to set"));
    Manager()->LoadScene("NoSuchScene");
    EXPECT_TRUE(t.Logged("Can't load scene: no scene named \"NoSuchScene\""));
    Manager()->LoadSceneAsync("NoSuchScene");
    // An unknown name must be turned down at once, not after a load has begun; the 30 frames then
    // show that nothing arrives late.
    EXPECT_FALSE(t.engine->loadingAsync());
    t.engine->Frames(30);
    EXPECT_EQ(t.engine->sceneName(), "MainScene");

    Manager()->LoadSceneAsync("Splash");
    EXPECT_TRUE(t.engine->loadingAsync());
    // Two frames are too few to finish an asynchronous load, so the menus are still there.
    t.engine->Frames(2);
    EXPECT_EQ(t.engine->sceneName(), "MainScene");
    t.engine->Frames(30);
    EXPECT_NE(t.engine->sceneName(), "MainScene");
}

TEST(MenuLoadScene, LoadsByName) {
    MenuEngine t;
    t.AddGameState();
    t.Load("MainScene");
    Manager()->LoadScene("LoadingGamePlayScene");
    EXPECT_EQ(t.engine->sceneName(), "LoadingGamePlayScene");
}

// 0.95 s is just short of the second and 0.95 + 0.1 = 1.05 s just past it. Targets 1 to 3 open the
// gameplay scene; 0 and the numbers outside that range, here 7 and -1, go to the main scene.
TEST(LoadingScene, OpensTheTargetAfterOneSecond) {
    OwnAssets assets;
    assets.CopyScene("LoadingGamePlayScene");
    assets.Scene("GamePlay", "object Kitchen\n");
    assets.Scene("MainScene", "object Menus\n");
    const std::pair<int, const char*> rows[] = {{0, "MainScene"}, {1, "GamePlay"},  {2, "GamePlay"},
                                                {3, "GamePlay"},  {7, "MainScene"}, {-1, "MainScene"}};
    for (auto [target, scene] : rows) {
        SCOPED_TRACE("SceneToLoad " + std::to_string(target));
        MenuEngine t(assets.dir());
        GlobalVariables::SceneToLoad = target;
        t.Load("LoadingGamePlayScene");
        t.engine->Advance(0.95);
        EXPECT_EQ(t.engine->sceneName(), "LoadingGamePlayScene");
        t.engine->Advance(0.1);
        EXPECT_EQ(t.engine->sceneName(), scene);
    }
}

TEST(StartChain, LoadingOpensBuildSceneOneAndAsksForTheStartAdvert) {
    OwnAssets assets;
    assets.Scene("First", "include parts/StartLoading\n");
    std::filesystem::copy_file(std::filesystem::path(RealAssets()) / "scenes/parts/StartLoading.scene",
                               std::filesystem::path(assets.dir()) / "scenes/parts/StartLoading.scene");
    assets.Scene("Second", "object Second\n");
    // The unnamed stream is closed at the end of this statement, so the list is on disk before the
    // engine starts. Counted from 0, its second line is scene one.
    std::ofstream(std::filesystem::path(assets.dir()) / "scenes/build.txt") << "First\nSecond\n";
    MenuEngine t(assets.dir());
    t.Load("First");
    EXPECT_EQ(t.engine->sceneName(), "Second");
    EXPECT_EQ(t.Sent(), "ADShowNative 102");
}

TEST(StartChain, IntroOpensTheSplash) {
    MenuEngine t;
    t.Load("Intro");
    t.engine->Advance(1.4);
    EXPECT_EQ(t.engine->sceneName(), "Intro");
    t.engine->Advance(0.2);
    EXPECT_EQ(t.engine->sceneName(), "Splash");
}

}  // namespace
