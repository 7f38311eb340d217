/*
 * Takes the host's answers as text and completes the callbacks that ClientIdeSystem stored here
 * before it sent the commands. A callback is moved out of its slot before it runs, so it can start
 * a new command of the same kind. Channel requests wait in a queue, while the other kinds have one
 * slot in which a newer callback replaces the older. Channel information stays in the fields and
 * is handed out as a ChannelObj copy. Advert payloads are parsed here and passed to the view of
 * the matching kind.
 */
#include "channel/ClientIdeMessage.hpp"

#include <nlohmann/json.hpp>

#include "channel/ClientIde.hpp"
#include "channel/ClientIdeSystem.hpp"
#include "channel/HostActivity.hpp"
#include "channel/HostJson.hpp"
#include "channel/NativeAdView.hpp"
#include "channel/NvkNaviteAdData.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

using nlohmann::json;

ClientIdeMessage* ClientIdeMessage::Instance = nullptr;

ClientIdeMessage::~ClientIdeMessage() {
    // Only the registered receiver clears the pointer; a duplicate being destroyed must leave the
    // first one reachable.
    if (Instance == this) Instance = nullptr;
}

void ClientIdeMessage::Awake() {
    if (Instance && Instance != this) {
        Debug("销毁自身");
        // The whole object goes, not just this component. Returning here also keeps a duplicate
        // from sending a second Ready to the host.
        Destroy(gameObject());
        return;
    }
    Debug("赋值自身instance");
    // Set before Ready is sent below, so that whatever the command sets off already finds its
    // receiver.
    Instance = this;
    if (gameObject()) gameObject()->surviveLoads = true;

    initChannel = Channel::Null;
    mail = "";
    showLogout = false;
    showMail = false;
    moreGames = false;
    ysclBtn = false;
    showAdIcon = false;
    platform = Platform::Null;

    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::Update() {
    // The host's answers are handed over here, on the main thread, so that
    // none arrives inside the command that asked for it.
    if (Instance != this) return;
    if (HostActivity* host = HostActivity::Current()) host->DeliverAnswers();
}

void ClientIdeMessage::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ClientIdeMessage::callMsg(std::string text) {
    Debug("接收成功");
    // An empty text does not count as success: the callback stays pending for a later callMsg or
    // callFail. callFail has no such test and completes on any text.
    if (text.empty() || !Action) return;
    // Cleared before the call, so that a video started by the callback keeps
    // its own result callback.
    auto callback = std::move(Action);
    // A moved-from std::function is left in an unspecified state, so only this assignment makes
    // the emptiness test above reliable next time.
    Action = nullptr;
    callback(true);
}

void ClientIdeMessage::callFail(std::string text) {
    Debug("err：" + text);
    if (!Action) return;
    auto callback = std::move(Action);
    Action = nullptr;
    callback(false);
}

namespace {

// Where reading a key of the channel information stopped, or empty.
struct KeyReader {
    // Held by reference, so the document must outlive the reader.
    const json& doc;
    std::string error;

    // A missing key sets the field to absent and counts as success, but a key present with null
    // fails as not a text. Numbers are accepted only in text form: "5" is parsed, a bare 5 is
    // refused.
    template <class E> bool Member(const char* key, E& field, E absent, bool (*parse)(std::string_view, E&)) {
        auto it = doc.find(key);
        if (it == doc.end()) {
            field = absent;
            return true;
        }
        if (!it->is_string()) return Fail(key, "not a text");
        const auto& name = it->template get_ref<const std::string&>();
        if (!parse(name, field)) return Fail(key, "no member named \"" + name + "\"");
        return true;
    }
    bool Text(const char* key, std::string& field) {
        auto it = doc.find(key);
        if (it == doc.end()) {
            field.clear();
            return true;
        }
        if (!it->is_string()) return Fail(key, "not a text");
        field = it->get<std::string>();
        return true;
    }
    bool Flag(const char* key, bool& field) {
        auto it = doc.find(key);
        if (it == doc.end()) {
            field = false;
            return true;
        }
        // Only JSON true and false pass; 1 or "true" stops the reading.
        if (!it->is_boolean()) return Fail(key, "not a boolean: " + HostJson::Describe(*it));
        field = it->get<bool>();
        return true;
    }
    bool Fail(const char* key, const std::string& why) {
        error = std::string("\"") + key + "\" " + why;
        return false;
    }
};

}  // namespace

// Returns false when the text is no JSON object or a key is bad, which tells callChannel to leave
// the waiting requests alone.
bool ClientIdeMessage::ReadChannelInformation(const std::string& text) {
    std::string why;
    json doc = HostJson::Parse(text, why);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug("Channel information is not a JSON object" + (why.empty() ? "" : " (" + why + ")") +
              ", no channel request answered: " + HostJson::Quote(text));
        return false;
    }
    // Key by key in this order; a bad key stops here and the fields before it
    // keep their new values.
    KeyReader r{doc, {}};
    // The chain stops at the first false. With a bad showMail, for example, the fields from
    // initChannel to ysclBtn are already new, while showMail and those after it keep their old
    // values.
    bool ok = r.Member("channelName", initChannel, Channel::Null, &ParseChannel) && r.Text("mail", mail) &&
        r.Flag("moreGames", moreGames) && r.Flag("ysclBtn", ysclBtn) && r.Flag("showMail", showMail) &&
        r.Flag("showAdIcon", showAdIcon) && r.Flag("showExit", showExit) && r.Flag("showLogout", showLogout) &&
        r.Member("platform", platform, Platform::Null, &ParsePlatform);
    if (!ok) Debug("Channel information rejected at " + r.error + ", no channel request answered");
    return ok;
}

// An empty text leaves the fields alone and answers with what they hold now. A rejected text
// answers nobody, so the request stays queued for the next answer. One call completes at most one
// request, the oldest.
void ClientIdeMessage::callChannel(std::string text) {
    if (!text.empty()) {
        if (!ReadChannelInformation(text)) return;
    } else {
        Debug("使用默认参数");
    }
    if (ActionCh.empty()) return;
    auto callback = std::move(ActionCh.front());
    // Removed before the call, so that a request made inside the callback joins the back of the
    // queue. An empty callback uses up its turn too, which keeps answers in step with requests.
    ActionCh.pop_front();
    if (callback) callback(CurrentChannel());
}

ChannelObj ClientIdeMessage::CurrentChannel() const {
    // The constructor takes platform second and then mail, unlike the order of the fields. The
    // flags are all bool, so two swapped ones would still compile.
    return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon, showLogout, showExit);
}

// Unlike callMsg, an empty text is only logged and still handed to the callback.
void ClientIdeMessage::callYSVal(std::string text) {
    if (text.empty()) Debug("没有接收到参数");
    if (!ActionString) return;
    auto callback = std::move(ActionString);
    ActionString = nullptr;
    callback(text);
}

void ClientIdeMessage::callAbPath(std::string list) {
    std::string why;
    json doc = HostJson::Parse(list, why);
    // An empty array is valid and gives the callback an empty list. One element that is not a text
    // rejects the whole list, and ActionAb then stays pending.
    bool ok = !doc.is_discarded() && doc.is_array();
    std::vector<std::string> paths;
    for (size_t i = 0; ok && i < doc.size(); ++i) {
        if (!doc[i].is_string()) ok = false;
        else paths.push_back(doc[i].get<std::string>());
    }
    if (!ok) {
        Debug("Bundle locations are not a JSON array of texts" + (why.empty() ? "" : " (" + why + ")") +
              ", not answered: " + HostJson::Quote(list));
        return;
    }
    if (!ActionAb) return;
    auto callback = std::move(ActionAb);
    ActionAb = nullptr;
    callback(paths);
}

void ClientIdeMessage::abMask(std::string text) {
    // The mask screen is found by its type's name: it lives in the menu scenes,
    // not next to the receiver.
    Component* mask = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        // The first match is kept; the null test skips the rest.
        if (!mask && c->klass() && c->klass()->name == "NADMask") mask = c;
    });
    if (!mask) {
        Debug("No NADMask in the scene: abMask ignored");
        return;
    }
    // Called by name, so this code needs no knowledge of the mask's type beyond its name and its
    // Show operation.
    mask->Call("Show", Arg(text));
}

namespace {

// The payload is read completely before a view is looked up, so a bad one never reaches the view.
// failLine is the message logged first, which tells the two kinds apart.
void ShowNative(NativeAdView::Kind kind, const std::string& text, const char* failLine) {
    NvkNaviteAdData data;
    std::string error;
    if (!ReadNvkNaviteAdData(text, data, error)) {
        Debug(failLine);
        Debug("advert payload rejected: " + error);
        return;
    }
    NativeAdView* view = NativeAdView::Find(kind);
    if (!view) {
        Debug(kind == NativeAdView::Kind::Full ? "No full native advert view (ADCanvasInfo): advert not shown"
                                               : "No icon native advert view (ADCanvasIconInfo): advert not shown");
        return;
    }
    view->showNativeAD(data);
}

void CloseNative(NativeAdView::Kind kind) {
    NativeAdView* view = NativeAdView::Find(kind);
    if (!view) {
        Debug(kind == NativeAdView::Kind::Full ? "No full native advert view (ADCanvasInfo): nothing to close"
                                               : "No icon native advert view (ADCanvasIconInfo): nothing to close");
        return;
    }
    view->onCallNativeClose();
}

}  // namespace

void ClientIdeMessage::callNaviteData(std::string text) {
    Debug("接受到调用命令================>");
    ShowNative(NativeAdView::Kind::Full, text, "原生加载失败");  // logged
}

void ClientIdeMessage::hideNavite() { CloseNative(NativeAdView::Kind::Full); }

void ClientIdeMessage::callIconNaviteData(std::string text) {
    ShowNative(NativeAdView::Kind::Icon, text, "原生ICON加载失败");  // logged
}

void ClientIdeMessage::hideIconNavite() { CloseNative(NativeAdView::Kind::Icon); }

void ClientIdeMessage::IconSetActive(std::string text) {
    GameObject* group = Find("Icon_NativeGroup");
    if (!group) return;
    // Only the exact text "true" shows the group; "True", "1" or an empty text hides it.
    group->SetActive(text == "true");
}

// DesktopHost queues its answers under these operation names as plain text, so a renamed operation
// has to be renamed there as well; the C++ compiler does not connect the two.
BURGER_COMPONENT(ClientIdeMessage) {
    b.Enum("initChannel", &ClientIdeMessage::initChannel, ChannelNames());
    b.Field("mail", &ClientIdeMessage::mail);
    b.Field("showMail", &ClientIdeMessage::showMail);
    b.Field("moreGames", &ClientIdeMessage::moreGames);
    b.Field("ysclBtn", &ClientIdeMessage::ysclBtn);
    b.Field("showAdIcon", &ClientIdeMessage::showAdIcon);
    b.Field("showLogout", &ClientIdeMessage::showLogout);
    b.Field("showExit", &ClientIdeMessage::showExit);
    b.Enum("platform", &ClientIdeMessage::platform, PlatformNames());
    b.Operation("callMsg", &ClientIdeMessage::callMsg);
    b.Operation("callFail", &ClientIdeMessage::callFail);
    b.Operation("callChannel", &ClientIdeMessage::callChannel);
    b.Operation("callYSVal", &ClientIdeMessage::callYSVal);
    b.Operation("callAbPath", &ClientIdeMessage::callAbPath);
    b.Operation("abMask", &ClientIdeMessage::abMask);
    b.Operation("callNaviteData", &ClientIdeMessage::callNaviteData);
    b.Operation("hideNavite", &ClientIdeMessage::hideNavite);
    b.Operation("callIconNaviteData", &ClientIdeMessage::callIconNaviteData);
    b.Operation("hideIconNavite", &ClientIdeMessage::hideIconNavite);
    b.Operation("IconSetActive", &ClientIdeMessage::IconSetActive);
}
