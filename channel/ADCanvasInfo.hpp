#pragma once

#include <vector>

#include "channel/CoveringScreen.hpp"
#include "channel/NativeAdCanvas.hpp"

// The full native advert view: a large advert with its texts, a picture
// layout chosen by creativeType, an action button and a close area, on a
// 1024 x 576 reference canvas.
//
// Scene: NativeAd, AdImageGroup, AdImage, AdTextGroup, AdSmallGroup,
// AdSmallImage, AdThreeGroup, AdThreeImages (list), AdVideoGroup, Advideo,
// AdCloseBtn, AdCloseIcon, AdBtn, AdBtnText, AdSourceText, AdTitle (objects);
// controls call clickNativeBtn, onNativeDownload, onNativeClose,
// clickNativeCloseBg, clickNativeTextGroup, Func.
// The advert covers the screen while it is shown: the back key closes it
// first, as the player's close.
class ADCanvasInfo : public NativeAdCanvas, public CoveringScreen {
public:
    ObjectRef NativeAd;
    ObjectRef AdImageGroup, AdImage;
    ObjectRef AdTextGroup;
    ObjectRef AdSmallGroup, AdSmallImage;
    ObjectRef AdThreeGroup;
    std::vector<ObjectRef> AdThreeImages;
    ObjectRef AdVideoGroup, Advideo;
    ObjectRef AdCloseBtn, AdCloseIcon;
    ObjectRef AdBtn, AdBtnText;
    ObjectRef AdSourceText, AdTitle;

    void Start() override;

    Kind viewKind() const override { return Kind::Full; }
    void showNativeAD(const NvkNaviteAdData& data) override;
    void infoNative() override;

    bool covering() const override;
    void closeFromBackKey() override { onNativeClose(); }

protected:
    const char* ReportPrefix() const override { return ""; }
    GameObject* Root() override { return NativeAd.get(); }
    bool logsPictures() const override { return true; }
    bool picturesFailAsErrors() const override { return false; }
};
