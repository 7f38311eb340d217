#pragma once

#include <deque>
#include <string>

#include "channel/ChannelObj.hpp"
#include "engine/Component.hpp"

// The one receiver of the host's callbacks. It holds the callbacks that bridge
// commands leave behind and the latest channel information, and it hands
// native advert payloads to the advert views. The first one made lives to the
// end of the process; a later copy (its scene loaded again) destroys its own
// object.
class ClientIdeMessage : public Component {
public:
    // The scene object's name, under which the host addresses the receiver.
    static inline const char* const ObjectName = "ClientIdeMessage";

    static ClientIdeMessage* Instance;

    FlagCallback Action;
    std::deque<ChannelCallback> ActionCh;  // oldest first
    TextCallback ActionString;
    ListCallback ActionAb;

    Channel initChannel = Channel::Null;
    std::string mail;
    bool showMail = false;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    Platform platform = Platform::Null;

    ~ClientIdeMessage() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Host callbacks.
    void callMsg(std::string text);
    void callFail(std::string text);
    void callChannel(std::string text);
    void callYSVal(std::string text);
    void callAbPath(std::string list);  // a JSON array of texts
    void abMask(std::string text);
    void callNaviteData(std::string text);
    void hideNavite();
    void callIconNaviteData(std::string text);
    void hideIconNavite();
    void IconSetActive(std::string text);

    ChannelObj CurrentChannel() const;

private:
    bool ReadChannelInformation(const std::string& text);
};
