#pragma once

#include <vector>

#include "channel/NativeAdCanvas.hpp"

// The icon native advert view: a small advert that the payload places on the
// screen, in the regular layouts or as a single-picture mini advert. Its
// reports carry the "icon_" prefix.
//
// Scene: Icon_NativeGroup, Icon_miniAD, Icon_miniAdImage, Icon_miniAdCloseBtn,
// Icon_miniAdCloseIcon, Icon_NativeAd, Icon_AdImageGroup, Icon_AdImage,
// Icon_AdTextGroup, Icon_AdSmallGroup, Icon_AdSmallImage, Icon_AdThreeGroup,
// Icon_AdThreeImages (list), Icon_AdVideoGroup, Icon_Advideo, Icon_AdCloseBtn,
// Icon_AdCloseIcon, Icon_AdSourceText, Icon_AdTitle (objects); controls call
// clickNativeBtn, onNativeDownload, onNativeClose, clickNativeCloseBg,
// clickNativeTextGroup, Func, setIconShow.
class ADCanvasIconInfo : public NativeAdCanvas {
public:
    ObjectRef Icon_NativeGroup;
    ObjectRef Icon_miniAD, Icon_miniAdImage, Icon_miniAdCloseBtn, Icon_miniAdCloseIcon;
    ObjectRef Icon_NativeAd;
    ObjectRef Icon_AdImageGroup, Icon_AdImage;
    ObjectRef Icon_AdTextGroup;
    ObjectRef Icon_AdSmallGroup, Icon_AdSmallImage;
    ObjectRef Icon_AdThreeGroup;
    std::vector<ObjectRef> Icon_AdThreeImages;
    ObjectRef Icon_AdVideoGroup, Icon_Advideo;
    ObjectRef Icon_AdCloseBtn, Icon_AdCloseIcon;
    ObjectRef Icon_AdSourceText, Icon_AdTitle;

    Kind viewKind() const override { return Kind::Icon; }
    void showNativeAD(const NvkNaviteAdData& data) override;
    void infoNative() override;
    void setIconShow(bool show);

    // Anchors and places an object by the payload's icon record, kept within
    // a screen of width x height.
    static void positionAssay(GameObject* object, const NvkIconAd& icon, float width, float height);

protected:
    const char* ReportPrefix() const override { return "icon_"; }
    GameObject* Root() override { return Icon_NativeGroup.get(); }
    bool logsPictures() const override { return false; }
    bool picturesFailAsErrors() const override { return true; }
};
