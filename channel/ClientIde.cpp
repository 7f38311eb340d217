/*
 * Binds each host command name as a class-level field under its C++ member's own name. The strings
 * are not const, and both ClientIdeSystem and DesktopHost compare against them at the time of a
 * call, so a changed value is seen by the sender and the desktop host alike.
 */
#include "channel/ClientIde.hpp"

#include "engine/ClassBinder.hpp"

BURGER_COMPONENT(ClientIde) {
    b.Shared("Interstitial", &ClientIde::Interstitial);
    b.Shared("Video", &ClientIde::Video);
    b.Shared("NativeNt", &ClientIde::NativeNt);
    b.Shared("Native", &ClientIde::Native);
    b.Shared("iconNative", &ClientIde::iconNative);
    b.Shared("HideNative", &ClientIde::HideNative);
    b.Shared("Quit", &ClientIde::Quit);
    b.Shared("MoreExciting", &ClientIde::MoreExciting);
    b.Shared("Yscl", &ClientIde::Yscl);
    b.Shared("YsclVal", &ClientIde::YsclVal);
    b.Shared("Alert", &ClientIde::Alert);
    b.Shared("Toast", &ClientIde::Toast);
    b.Shared("TestNative", &ClientIde::TestNative);
    b.Shared("TestInterstitial", &ClientIde::TestInterstitial);
    b.Shared("TestVideo", &ClientIde::TestVideo);
    b.Shared("Ready", &ClientIde::Ready);
    b.Shared("ChannelInfo", &ClientIde::ChannelInfo);
    b.Shared("Logout", &ClientIde::Logout);
    b.Shared("ABPath", &ClientIde::ABPath);
    b.Shared("EnterGame", &ClientIde::EnterGame);
}
