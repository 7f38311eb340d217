/*
 * Registers the fields and operations that the advert views inherit from NativeAdCanvas on the
 * binder of the concrete view. It is a template because each view has its own binder type.
 */
#pragma once

// Included only by the advert views' sources: binds what both views offer the
// scene and its controls.
#include "channel/NativeAdCanvas.hpp"
#include "engine/ClassBinder.hpp"

template <class View> void BindNativeAdCanvas(ClassBinder<View>& b) {
    using Op = void (View::*)();
    // The address of an inherited member has the type of a pointer into NativeAdCanvas. The casts
    // here and below turn it into a pointer into View, which the language allows as long as View
    // does not derive from the base virtually.
    b.Field("AdTextGroupBtn", static_cast<bool View::*>(&NativeAdCanvas::AdTextGroupBtn));
    b.Field("AdCloseIconBtn", static_cast<bool View::*>(&NativeAdCanvas::AdCloseIconBtn));
    b.Field("adId", static_cast<std::string View::*>(&NativeAdCanvas::adId));
    b.Field("num", static_cast<int View::*>(&NativeAdCanvas::num));
    b.Operation("clickNativeBtn", static_cast<Op>(&NativeAdCanvas::clickNativeBtn));
    b.Operation("onNativeDownload", static_cast<Op>(&NativeAdCanvas::onNativeDownload));
    b.Operation("onNativeClose", static_cast<Op>(&NativeAdCanvas::onNativeClose));
    b.Operation("onCallNativeClose", static_cast<Op>(&NativeAdCanvas::onCallNativeClose));
    b.Operation("clickNativeCloseBg", static_cast<Op>(&NativeAdCanvas::clickNativeCloseBg));
    b.Operation("clickNativeTextGroup", static_cast<Op>(&NativeAdCanvas::clickNativeTextGroup));
    b.Operation("Func", static_cast<Op>(&NativeAdCanvas::Func));
}
