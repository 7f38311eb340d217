#pragma once

struct NvkNaviteAdData;

// What the receiver needs of a native advert view: a component that draws
// adverts pushed by the host also derives from this, and the receiver finds
// it among the scene's components.
class NativeAdView {
public:
    enum class Kind { Full, Icon };

    virtual ~NativeAdView() = default;
    virtual Kind viewKind() const = 0;
    virtual void showNativeAD(const NvkNaviteAdData& data) = 0;
    // Closed by the host: hides the advert without a report.
    virtual void onCallNativeClose() = 0;

    // The first view of that kind in hierarchy order, or null (not logged).
    static NativeAdView* Find(Kind kind);
};
