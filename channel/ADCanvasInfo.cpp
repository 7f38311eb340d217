/*
 * Fills the full-size advert view from a payload and shows it. showNativeAD clears the old
 * content, takes the first advert of a successful answer, sets its texts and close area, and lets
 * ShowLayout pick the picture group. The root object is activated only after that succeeds, and
 * its active state is also what covering() reads.
 */
#include "channel/ADCanvasInfo.hpp"

#include "channel/CanvasScaling.hpp"
#include "channel/NativeAdCanvasBinding.hpp"
#include "engine/GameObject.hpp"
#include "engine/SceneHelpers.hpp"

void ADCanvasInfo::Start() { ScaleChannelCanvas(gameObject()); }

// Asks for the state in the hierarchy, so an advert under an inactive parent does not count as
// covering.
bool ADCanvasInfo::covering() const {
    GameObject* root = NativeAd.get();
    return root && root->activeInHierarchy();
}

// Resets the content and the two button flags only; NativeAd's own active state is not touched.
void ADCanvasInfo::infoNative() {
    SetActive(AdImageGroup.get(), false);
    SetActive(AdSmallGroup.get(), false);
    SetActive(AdThreeGroup.get(), false);
    SetActive(AdVideoGroup.get(), false);
    AdTextGroupBtn = false;
    AdCloseIconBtn = false;
    SetLabel(AdSourceText.get(), "");
    SetLabel(AdBtnText.get(), "");
    SetLabel(AdTitle.get(), "");
    ClearPicture(Advideo.get());
    ClearPicture(AdImage.get());
    ClearPicture(AdSmallImage.get());
    for (auto& image : AdThreeImages) ClearPicture(image.get());
}

void ADCanvasInfo::showNativeAD(const NvkNaviteAdData& data) {
    infoNative();
    // Any code but 200, or an empty list, ends here with the content already cleared.
    if (data.code != 200 || data.adList.empty()) return;
    const NvkNaviteAdItem& item = data.adList.front();
    SetLabel(AdSourceText.get(), item.source);
    SetLabel(AdBtnText.get(), item.clickBtnTxt);
    SetLabel(AdTitle.get(), item.title);
    SetUpCloseArea(AdCloseBtn.get(), data.config);
    Groups g{AdImageGroup.get(), AdImage.get(),      AdVideoGroup.get(), Advideo.get(),         AdSmallGroup.get(),
             AdSmallImage.get(), AdThreeGroup.get(), AdThreeGroup.get(), Objects(AdThreeImages)};
    // When no layout can be shown, the root is not activated, adId keeps its former value and no
    // showing is reported.
    if (!ShowLayout(item, g)) return;
    SetActive(NativeAd.get(), true);
    // Stored only now, so adId names the last advert that was really put up.
    adId = item.adId;
    Report("reportAdShow", adId);
}

BURGER_COMPONENT(ADCanvasInfo) {
    b.Field("NativeAd", &ADCanvasInfo::NativeAd);
    b.Field("AdImageGroup", &ADCanvasInfo::AdImageGroup);
    b.Field("AdImage", &ADCanvasInfo::AdImage);
    b.Field("AdTextGroup", &ADCanvasInfo::AdTextGroup);
    b.Field("AdSmallGroup", &ADCanvasInfo::AdSmallGroup);
    b.Field("AdSmallImage", &ADCanvasInfo::AdSmallImage);
    b.Field("AdThreeGroup", &ADCanvasInfo::AdThreeGroup);
    b.Field("AdThreeImages", &ADCanvasInfo::AdThreeImages);
    b.Field("AdVideoGroup", &ADCanvasInfo::AdVideoGroup);
    b.Field("Advideo", &ADCanvasInfo::Advideo);
    b.Field("AdCloseBtn", &ADCanvasInfo::AdCloseBtn);
    b.Field("AdCloseIcon", &ADCanvasInfo::AdCloseIcon);
    b.Field("AdBtn", &ADCanvasInfo::AdBtn);
    b.Field("AdBtnText", &ADCanvasInfo::AdBtnText);
    b.Field("AdSourceText", &ADCanvasInfo::AdSourceText);
    b.Field("AdTitle", &ADCanvasInfo::AdTitle);
    BindNativeAdCanvas(b);
}
