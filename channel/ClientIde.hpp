#pragma once

#include <string>

#include "engine/Component.hpp"

// The command names the game sends to the host activity, in the host's own
// spelling. Several are never sent but are part of the host's vocabulary.
// A component with no place in any scene: it exists so that its class-level
// names are bound by name like every other class-level field.
class ClientIde : public Component {
public:
    static inline std::string Interstitial = "ADInterstitial";
    static inline std::string Video = "ADShowVideo";
    static inline std::string NativeNt = "ADShowNativeNt";
    static inline std::string Native = "ADShowNative";
    static inline std::string iconNative = "showIconNavtive";
    static inline std::string HideNative = "ADHideNative";
    static inline std::string Quit = "ADShowQuit";
    static inline std::string MoreExciting = "ADShowMoreExciting";
    static inline std::string Yscl = "YinSiZhengCe";
    static inline std::string YsclVal = "YinSiZhengCeVal";
    static inline std::string Alert = "ADShowAlert";
    static inline std::string Toast = "ADShowTost";
    static inline std::string TestNative = "TestADShowNative";
    static inline std::string TestInterstitial = "TestADInterstitial";
    static inline std::string TestVideo = "TestADShowVideo";
    static inline std::string Ready = "onReady";
    static inline std::string ChannelInfo = "onChannelInfo";
    static inline std::string Logout = "onLogout";
    static inline std::string ABPath = "onAbPath";
    static inline std::string EnterGame = "onEnterGame";
};

// The moments the game names to the host with ADShowNative, in the host's own
// numbers; the host picks the advert for each (or none).
namespace AdvertMoment {
inline const std::string Launch = "102";  // the start chain's loading screen
inline const std::string Pause = "101";  // the settings opened, or a shift paused
inline const std::string ScreenChange = "108";  // a chooser, a shift starting, ending or left
}  // namespace AdvertMoment
