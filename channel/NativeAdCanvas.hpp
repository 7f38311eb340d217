#pragma once

#include <string>
#include <vector>

#include "channel/NativeAdView.hpp"
#include "channel/NvkNaviteAdData.hpp"
#include "engine/Component.hpp"
#include "engine/Download.hpp"
#include "engine/Refs.hpp"

class GameObject;

// What the two native advert views share: the layout table by creativeType,
// the close area, the picture downloads and the reports (the icon view's
// report names carry the "icon_" prefix).
class NativeAdCanvas : public Component, public NativeAdView {
public:
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;
    int num = 0;

    // A picture is fetched within these bounds.
    static inline DownloadLimits pictureLimits{4u << 20, 15.0};

    enum class Layout { BigPicture, Video, SmallPicture, ThreePictures, TextOnly };
    static Layout LayoutOf(int32_t creativeType);

    void onCallNativeClose() override;
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    void Func();

    // Starts a picture download into the image on `image`; the image keeps its
    // picture until (and unless) a good one arrives.
    void LoadPicture(GameObject* image, const std::string& location);
    Routine DonwoladPic(uint64_t imageObject, std::string location);

protected:
    // The objects one layout draws into.
    struct Groups {
        GameObject* imageGroup;
        GameObject* image;
        GameObject* videoGroup;
        GameObject* video;
        GameObject* smallGroup;
        GameObject* smallImage;
        GameObject* threeGroup;
        GameObject* threeGroupImage;  // null on the icon view
        std::vector<GameObject*> threeImages;
    };
    virtual const char* ReportPrefix() const = 0;
    virtual GameObject* Root() = 0;
    virtual void infoNative() = 0;
    virtual bool logsPictures() const = 0;
    // A failed picture download is an error line (shown on standard error) rather than an ordinary one.
    virtual bool picturesFailAsErrors() const = 0;

    void Report(const char* name, const std::string& id);
    // Sizes, places and tints the close area from the payload's config; copies its click flags.
    void SetUpCloseArea(GameObject* closeArea, const NvkADConfig& config);
    // False where the layout table says stop.
    bool ShowLayout(const NvkNaviteAdItem& item, const Groups& g);
    static void ClearPicture(GameObject* image);
    static std::vector<GameObject*> Objects(const std::vector<ObjectRef>& refs);
};
