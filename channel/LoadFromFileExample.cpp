#include "channel/LoadFromFileExample.hpp"

#include <cstdio>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "engine/AssetBundle.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "engine/TextUtil.hpp"
#include "engine/Translator.hpp"
#include "state/LanguageChoice.hpp"

namespace {
// A cache folder that cannot be made is given this many frames before the
// loader reports it as a failure rather than wait for good.
constexpr int kCacheWaitFrames = 120;
// A location quoted on the failure panel keeps its start and end within this
// many characters: the host may name anything, of any length.
constexpr size_t kShownLocationChars = 80;

// Without a data folder (an engine that keeps nothing) there is no cache:
// never a folder at the root of the file system.
std::string CacheFolder() {
    const std::string& data = Engine::Current().dataDir();
    return data.empty() ? std::string() : data + "/bundles";
}
}  // namespace

void LoadFromFileExample::Awake() { LanguageChoice::Apply(); }

void LoadFromFileExample::Start() {
    SetActive(failPanel.get(), false);
    Debug("加载AB包");
    AskHost();
}

void LoadFromFileExample::AskHost() {
    // The receiver outlives this loader: the answer finds it again by id.
    const uint64_t self = id();
    ClientIdeSystem::Control(ClientIde::ABPath, ListCallback([self](std::vector<std::string> paths) {
                                 if (auto* loader =
                                         dynamic_cast<LoadFromFileExample*>(Engine::Current().ComponentById(self)))
                                     loader->TakePaths(std::move(paths));
                             }));
    Invoke("HostSilent", hostWaitSeconds);
}

void LoadFromFileExample::TakePaths(std::vector<std::string> paths) {
    CancelInvoke("HostSilent");
    if (paths.empty()) {
        ShowFailure(N_("没有资源包地址 (the host named no bundles)"));
        return;
    }
    PathArr = std::move(paths);
    StartCoroutine(LoadScene([this] { StartGame(); }), "LoadScene");
}

void LoadFromFileExample::HostSilent() { ShowFailure(N_("没有收到资源包地址 (the host has not answered)")); }

void LoadFromFileExample::StartGame() {
    Debug("AB包加载完成");
    StartCoroutine(OpenGame(), "OpenGame");
}

// The scenes after this one read the player's progress: while another
// program holds the save, the player stays here with a line that says so.
Routine LoadFromFileExample::OpenGame() {
    if (Store::Current().busy()) {
        Debug("存档被占用, 等待 (the save is busy)");
        SetActive(saveBusyText.get(), true);
        co_await Until([] { return !Store::Current().busy(); });
        SetActive(saveBusyText.get(), false);
        LanguageChoice::Apply();
    }
    Engine::Current().LoadScene(sceneName);
}

Routine LoadFromFileExample::LoadScene(std::function<void()> completion) {
    BundleCache cache(CacheFolder());
    for (int waited = 0; !cache.Ready(); ++waited) {
        if (waited >= kCacheWaitFrames) {
            ShowFailure(Languages::Fill(N_("资源包缓存不可用: {}"), {cache.folder()}));
            co_return;
        }
        co_await NextFrame();
    }
    // The cache keeps what this start names, and a bounded share of the rest.
    std::vector<std::pair<std::string, int>> named;
    for (const auto& location : PathArr)
        if (!location.empty()) named.emplace_back(location, kVersion);
    cache.Prune(named);
    const int total = int(PathArr.size());
    for (int n = 1; n <= total; ++n) {
        StartCoroutine(ImageUpdate(n, total), "ImageUpdate");
        const std::string location = PathArr[size_t(n - 1)];
        if (location.empty()) continue;
        for (int waited = 0; !cache.Ready(); ++waited) {
            Debug("加载失败");
            if (waited >= kCacheWaitFrames) {
                ShowFailure(Languages::Fill(N_("资源包缓存不可用: {}"), {cache.folder()}));
                co_return;
            }
            co_await NextFrame();
        }
        load_ = cache.Load(location, kVersion);
        // load_ keeps the load alive; the wait holds only a plain pointer to it.
        const BundleLoad* load = load_.get();
        co_await Until([load] { return load->Done(); });
        if (!load_->ok()) {
            Debug(load_->error());
            ShowFailure(Abridged(location, kShownLocationChars) + ": " + load_->error());
            load_.reset();
            co_return;
        }
        // A scene of the bundle that does not load drops the bundle from the
        // cache, so that the next start asks for it again.
        Engine::Current().MountOverlay(load_->folder(), [files = load_->folder()] { BundleCache::DropFolder(files); });
        Debug(std::string(load_->fromCache() ? "资源包取自缓存: " : "资源包已下载: ") + location);
        load_.reset();
    }
    completion();
}

Routine LoadFromFileExample::ImageUpdate(int n, int total) {
    float value = 0;
    const float ratio = float(n) / float(total);
    char ratioText[32];
    std::snprintf(ratioText, sizeof ratioText, "%g", double(ratio));
    Debug(std::to_string(n) + " " + std::to_string(total) + " " + ratioText);
    while (!(value > ratio)) {
        co_await Seconds(0.01);
        value += 0.05f;
        if (auto* image = Get<Image>(LodingImage.get())) image->SetFillAmount(value);
    }
}

void LoadFromFileExample::ShowFailure(const std::string& what) {
    Debug("资源包加载失败: " + what);
    SetLabel(failText.get(), Languages::Fill(N_("资源包加载失败\n{}"), {what}));
    SetActive(failPanel.get(), true);
}

void LoadFromFileExample::Retry() {
    StopCoroutine("LoadScene");
    load_.reset();
    SetActive(failPanel.get(), false);
    if (PathArr.empty()) {
        AskHost();
        return;
    }
    StartCoroutine(LoadScene([this] { StartGame(); }), "LoadScene");
}

void LoadFromFileExample::GoOnWithout() {
    StopCoroutine("LoadScene");
    CancelInvoke("HostSilent");
    load_.reset();
    Debug("不加载AB包, 继续");
    StopCoroutine("OpenGame");
    StartCoroutine(OpenGame(), "OpenGame");
}

BURGER_COMPONENT(LoadFromFileExample) {
    b.Field("PathArr", &LoadFromFileExample::PathArr);
    b.Field("sceneName", &LoadFromFileExample::sceneName);
    b.Field("LodingImage", &LoadFromFileExample::LodingImage);
    b.Field("failPanel", &LoadFromFileExample::failPanel);
    b.Field("failText", &LoadFromFileExample::failText);
    b.Field("saveBusyText", &LoadFromFileExample::saveBusyText);
    b.Field("hostWaitSeconds", &LoadFromFileExample::hostWaitSeconds);
    b.Operation("StartGame", &LoadFromFileExample::StartGame);
    b.Operation("Retry", &LoadFromFileExample::Retry);
    b.Operation("GoOnWithout", &LoadFromFileExample::GoOnWithout);
    b.Operation("HostSilent", &LoadFromFileExample::HostSilent);
}
