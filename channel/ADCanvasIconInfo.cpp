/*
 * Fills the icon advert view from a payload and shows it. showNativeAD first empties the view
 * through infoNative, then accepts only an answer with code 200 and at least one advert, and uses
 * the first. It then places both the mini and the regular panel, fills and activates one of them,
 * and activates the surrounding group last. Only an advert that got that far has its id stored and
 * its showing reported.
 */
#include "channel/ADCanvasIconInfo.hpp"

#include "channel/NativeAdCanvasBinding.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"

namespace {
// The icon.type that selects the single-picture panel; every other value takes the regular
// layouts.
constexpr int32_t kMiniAdvert = 2;

// Keeps a coordinate within the screen's extent on that axis.
float Limit(float v, float extent, float half) {
    // The bound is the extent less half the object's size, on either side of zero: with extent
    // 1280 and half 100, 1300 becomes 1180 and -1300 becomes -1180.
    if (v > 0 && v > extent - half) return extent - half;
    if (v <= 0 && -v > extent - half) return -(extent - half);
    return v;
}
}  // namespace

// The payload's number is a margin from the named edge, and half the object's size is added to it.
// An object 200 wide at "left" with 20 gets anchor 0 and x = 100 + 20 = 120; at "right" it gets
// anchor 1 and x = -120. Any other word keeps the centre anchor and uses the number as a signed
// offset.
void ADCanvasIconInfo::positionAssay(GameObject* object, const NvkIconAd& icon, float width, float height) {
    if (!object) return;
    const float halfW = object->rect.sizeDelta.x / 2, halfH = object->rect.sizeDelta.y / 2;
    float ax = 0.5f, x = float(icon.horizontal_num);
    if (icon.horizontal == "left") ax = 0, x = halfW + float(icon.horizontal_num);
    else if (icon.horizontal == "right") ax = 1, x = -(halfW + float(icon.horizontal_num));
    float ay = 0.5f, y = float(icon.vertical_num);
    // The vertical anchor is 1 at the top, so the offset down from there is negative.
    if (icon.vertical == "top") ay = 1, y = -(halfH + float(icon.vertical_num));
    else if (icon.vertical == "bottom") ay = 0, y = halfH + float(icon.vertical_num);
    object->rect.anchorMin = object->rect.anchorMax = {ax, ay};
    object->rect.anchoredPosition = {Limit(x, width, halfW), Limit(y, height, halfH)};
}

void ADCanvasIconInfo::setIconShow(bool show) { SetActive(Icon_NativeGroup.get(), show); }

// Hides both panels and every layout but leaves Icon_NativeGroup as it is, so a payload refused
// after this call shows no remains of the previous advert.
void ADCanvasIconInfo::infoNative() {
    SetActive(Icon_miniAD.get(), false);
    ClearPicture(Icon_miniAdImage.get());
    SetActive(Icon_NativeAd.get(), false);
    SetActive(Icon_AdImageGroup.get(), false);
    SetActive(Icon_AdSmallGroup.get(), false);
    SetActive(Icon_AdThreeGroup.get(), false);
    SetActive(Icon_AdVideoGroup.get(), false);
    AdTextGroupBtn = false;
    AdCloseIconBtn = false;
    SetLabel(Icon_AdSourceText.get(), "");
    SetLabel(Icon_AdTitle.get(), "");
    ClearPicture(Icon_Advideo.get());
    ClearPicture(Icon_AdImage.get());
    ClearPicture(Icon_AdSmallImage.get());
    for (auto& image : Icon_AdThreeImages) ClearPicture(image.get());
}

void ADCanvasIconInfo::showNativeAD(const NvkNaviteAdData& data) {
    infoNative();
    // Must stay ahead of front(), which is undefined on an empty list.
    if (data.code != 200 || data.adList.empty()) return;
    const NvkNaviteAdItem& item = data.adList.front();
    SetLabel(Icon_AdSourceText.get(), item.source);
    SetLabel(Icon_AdTitle.get(), item.title);
    const float w = float(Engine::Current().screenWidth), h = float(Engine::Current().screenHeight);
    positionAssay(Icon_NativeAd.get(), data.icon, w, h);
    positionAssay(Icon_miniAD.get(), data.icon, w, h);
    if (data.icon.type == kMiniAdvert) {
        SetUpCloseArea(Icon_miniAdCloseBtn.get(), data.config);
        // The advert's own icon is preferred, then its first listed picture; with neither, the
        // address passed on is empty.
        const std::string first = item.imgUrlList.empty() ? std::string() : item.imgUrlList.front();
        LoadPicture(Icon_miniAdImage.get(), item.icon.empty() ? first : item.icon);
        SetActive(Icon_miniAD.get(), true);
    } else {
        SetUpCloseArea(Icon_AdCloseBtn.get(), data.config);
        Groups g{Icon_AdImageGroup.get(),    Icon_AdImage.get(),      Icon_AdVideoGroup.get(), Icon_Advideo.get(),
                 Icon_AdSmallGroup.get(),    Icon_AdSmallImage.get(), Icon_AdThreeGroup.get(), nullptr,
                 Objects(Icon_AdThreeImages)};
        // A refused layout leaves the regular panel hidden, the old adId in place and nothing
        // reported.
        if (!ShowLayout(item, g)) return;
        SetActive(Icon_NativeAd.get(), true);
    }
    SetActive(Icon_NativeGroup.get(), true);
    adId = item.adId;
    Report("reportAdShow", adId);
}

BURGER_COMPONENT(ADCanvasIconInfo) {
    b.Field("Icon_NativeGroup", &ADCanvasIconInfo::Icon_NativeGroup);
    b.Field("Icon_miniAD", &ADCanvasIconInfo::Icon_miniAD);
    b.Field("Icon_miniAdImage", &ADCanvasIconInfo::Icon_miniAdImage);
    b.Field("Icon_miniAdCloseBtn", &ADCanvasIconInfo::Icon_miniAdCloseBtn);
    b.Field("Icon_miniAdCloseIcon", &ADCanvasIconInfo::Icon_miniAdCloseIcon);
    b.Field("Icon_NativeAd", &ADCanvasIconInfo::Icon_NativeAd);
    b.Field("Icon_AdImageGroup", &ADCanvasIconInfo::Icon_AdImageGroup);
    b.Field("Icon_AdImage", &ADCanvasIconInfo::Icon_AdImage);
    b.Field("Icon_AdTextGroup", &ADCanvasIconInfo::Icon_AdTextGroup);
    b.Field("Icon_AdSmallGroup", &ADCanvasIconInfo::Icon_AdSmallGroup);
    b.Field("Icon_AdSmallImage", &ADCanvasIconInfo::Icon_AdSmallImage);
    b.Field("Icon_AdThreeGroup", &ADCanvasIconInfo::Icon_AdThreeGroup);
    b.Field("Icon_AdThreeImages", &ADCanvasIconInfo::Icon_AdThreeImages);
    b.Field("Icon_AdVideoGroup", &ADCanvasIconInfo::Icon_AdVideoGroup);
    b.Field("Icon_Advideo", &ADCanvasIconInfo::Icon_Advideo);
    b.Field("Icon_AdCloseBtn", &ADCanvasIconInfo::Icon_AdCloseBtn);
    b.Field("Icon_AdCloseIcon", &ADCanvasIconInfo::Icon_AdCloseIcon);
    b.Field("Icon_AdSourceText", &ADCanvasIconInfo::Icon_AdSourceText);
    b.Field("Icon_AdTitle", &ADCanvasIconInfo::Icon_AdTitle);
    BindNativeAdCanvas(b);
    // The one command bound by name here; the full view has no counterpart to it.
    b.Operation("setIconShow", &ADCanvasIconInfo::setIconShow);
}
