/*
 * Turns an advert item into visible objects: creativeType picks a layout, ShowLayout activates
 * that layout's group and starts its picture downloads, and each download runs as a coroutine that
 * sets the sprite when it ends. The click and close handlers report to the host through Report
 * under adId. SetUpCloseArea must run before the background and text clicks matter, since it
 * copies the flags that those handlers test.
 */
#include "channel/NativeAdCanvas.hpp"

#include <algorithm>

#include "channel/ClientIdeSystem.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Pictures.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/TextUtil.hpp"

namespace {
// Opacity of the close area when the payload says isTest, about 0.47; otherwise SetUpCloseArea
// sets it to 0 and the area cannot be seen.
constexpr float kCloseTestAlpha = 120.0f / 255.0f;
const Color kCloseTint{0, 1, 34.0f / 255.0f, 0};
}  // namespace

// A code and the same code plus 100 share a layout: 3 and 103 both give BigPicture. Codes outside
// the table, including the 0 of an absent key, fall to TextOnly.
NativeAdCanvas::Layout NativeAdCanvas::LayoutOf(int32_t t) {
    switch (t) {
        case 2:
        case 3:
        case 4:
        case 102:
        case 103:
        case 104: return Layout::BigPicture;
        case 6:
        case 9:
        case 106:
        case 109: return Layout::Video;
        case 7:
        case 107: return Layout::SmallPicture;
        case 8:
        case 108: return Layout::ThreePictures;
        default: return Layout::TextOnly;
    }
}

void NativeAdCanvas::Report(const char* name, const std::string& id) {
    // The prefix goes in front of the name, so a view whose prefix is "icon_" sends
    // "icon_reportAdClick".
    ClientIdeSystem::Control(std::string(ReportPrefix()) + name, id);
}

void NativeAdCanvas::clickNativeBtn() {
    Debug("点击广告");
    if (!adId.empty()) Report("reportAdClick", adId);
}

void NativeAdCanvas::onNativeDownload() {
    Debug("点击下载按钮");
    if (!adId.empty()) Report("startDownload", adId);
}

void NativeAdCanvas::onNativeClose() {
    Debug("关闭广告");
    SetActive(Root(), false);
    infoNative();
    Report("reportAdclose", adId);
}

void NativeAdCanvas::onCallNativeClose() {
    SetActive(Root(), false);
    infoNative();
}

void NativeAdCanvas::clickNativeCloseBg() {
    Debug("点击关闭");
    // A tap on the close background counts as an advert click only when the payload set
    // closeBgBtn; otherwise it does nothing beyond the log line.
    if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdCanvas::clickNativeTextGroup() {
    Debug("点击文字");
    if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdCanvas::Func() {
    // This build plays no advert video: the video layout shows its still picture.
    Debug("advert video: shown as its still picture");
}

void NativeAdCanvas::SetUpCloseArea(GameObject* closeArea, const NvkADConfig& c) {
    if (closeArea) {
        closeArea->rect.sizeDelta = {float(c.closeBtnWidth), float(c.closeBtnHeight)};
        // The payload's vertical offset is negated: closePosY 40 becomes an anchored y of -40.
        closeArea->rect.anchoredPosition = {float(c.closePosX), -float(c.closePosY)};
        Color tint = kCloseTint;
        tint.a = c.isTest ? kCloseTestAlpha : 0;
        Tint(closeArea, tint);
    }
    // Copied even when there is no close area object, because the click handlers depend on these
    // flags.
    AdTextGroupBtn = c.isTextBtn;
    AdCloseIconBtn = c.closeBgBtn;
}

bool NativeAdCanvas::ShowLayout(const NvkNaviteAdItem& item, const Groups& g) {
    const std::string first = item.imgUrlList.empty() ? std::string() : item.imgUrlList.front();
    switch (LayoutOf(item.creativeType)) {
        case Layout::BigPicture:
            // A picture layout without a picture stops here, before a download starts or a group
            // is shown.
            if (first.empty()) return false;
            LoadPicture(g.image, first);
            SetActive(g.imageGroup, true);
            return true;
        case Layout::Video:
            if (first.empty()) return false;
            LoadPicture(g.video, first);
            SetActive(g.videoGroup, true);
            return true;
        case Layout::SmallPicture:
            if (first.empty()) return true;  // shown with its texts only
            Debug("[host] 加载SmallImage");
            LoadPicture(g.smallImage, first);
            SetActive(g.smallGroup, true);
            return true;
        case Layout::ThreePictures: {
            if (item.imgUrlList.empty()) return false;
            if (g.threeGroupImage) LoadPicture(g.threeGroupImage, first);
            // Bounded by both lists: with two addresses and three image objects, only the first
            // two objects get a download and the third keeps what it had.
            const size_t n = std::min(item.imgUrlList.size(), g.threeImages.size());
            for (size_t i = 0; i < n; ++i) LoadPicture(g.threeImages[i], item.imgUrlList[i]);
            SetActive(g.threeGroup, true);
            return true;
        }
        case Layout::TextOnly: return true;
    }
    return true;
}

void NativeAdCanvas::LoadPicture(GameObject* image, const std::string& location) {
    if (!image) return;
    // The coroutine gets the object's id, not its pointer, since the object may be gone by the
    // time the download ends.
    StartCoroutine(DonwoladPic(image->id(), location), "DonwoladPic");
}

// The location is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first suspension.
Routine NativeAdCanvas::DonwoladPic(uint64_t imageObject, std::string location) {
    ++num;
    if (logsPictures()) {
        Debug("开始加载图片" + location);
        Debug("请求中");
    }
    // The download belongs to this routine: a view that goes (its scene
    // unloaded) drops it, which cancels it.
    DownloadResult got = co_await DownloadFinished(Download::Start(location, pictureLimits));
    // An empty sprite name means the bytes arrived but were not accepted as a picture. Both that
    // and a failed download end below without touching the image.
    std::string sprite = got.ok ? Pictures::Add(std::move(got.body)) : std::string();
    if (!got.ok || sprite.empty()) {
        const std::string line =
            (got.ok ? "not a picture: " + Abridged(location, 200) : got.error) + "-----------------";
        if (picturesFailAsErrors()) Log::Warning(line);
        else Debug(line);
        co_return;
    }
    GameObject* image = Engine::Current().ObjectById(imageObject);
    // The image object was unloaded during the download, so there is nothing left to draw on.
    if (!image) co_return;
    SetSprite(image, Sprite{sprite});
    if (logsPictures()) Debug("图片加载完成" + sprite);
}

void NativeAdCanvas::ClearPicture(GameObject* image) { SetSprite(image, Sprite{}); }

std::vector<GameObject*> NativeAdCanvas::Objects(const std::vector<ObjectRef>& refs) {
    std::vector<GameObject*> out;
    // Null references keep their place in the list, so picture i still goes to slot i; LoadPicture
    // skips the null ones.
    for (const auto& r : refs) out.push_back(r.get());
    return out;
}
