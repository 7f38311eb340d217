#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Arg.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"

class GameObject;
class Component;
class Store;
class Translator;
struct SceneDesc;
struct ObjectDesc;

struct EngineOptions {
    std::string assetsDir;  // empty: the source tree's assets/
    std::string assetsFrom;  // how assetsDir was chosen, for the log
    std::string dataDir;  // empty: the user's data folder (a temporary one without store and log)
    uint64_t seed = 0;  // 0: seeded from the wall clock
    bool openStore = true;
    bool logToFile = true;
    // The English catalog: empty looks for po/en.po in the assets folder,
    // then beside it (the source tree keeps po/ next to assets/).
    std::string catalog;
};

// The game clock, the scene tree and the frame loop. One engine is current
// at a time; tests make their own.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    static Engine& Current();
    static bool Exists();

    // Frame loop. One frame: time advances by dt (scaled by timeScale), then
    // Start for new components, Update, routines, delayed calls, animations,
    // end-of-frame destruction and any scene load requested during the frame.
    void Frame(double dtSeconds);
    void Frames(int n);  // frames of 1/60 s
    // Real seconds until a routine or a delayed call is due (at the time
    // scale of now): 0 when one looks on every frame or a scene load is
    // under way, a large number when nothing is scheduled. What components
    // do in Update is not counted.
    double SecondsToNextWake() const;
    void Advance(double seconds);  // frames of 1/60 s covering this span
    // Waits in real time, at most maxSeconds, until no worker job (WorkerJob:
    // downloads, bundle unpacks) is pending, running a frame of 1/60 s
    // whenever one has finished so that its result is taken (frames no faster
    // than real time). Returns what is still pending at the end, empty when
    // everything settled. Not from inside a frame.
    std::vector<std::string> Settle(double maxSeconds);

    // A wait of game time in whole microseconds, as the routines, delayed
    // calls and the driver take it: negative is no wait, and a wait that is
    // not a number or too long for the clock is logged (what says who asked)
    // and taken as none or as kMaxWaitSeconds.
    static constexpr double kMaxWaitSeconds = 1e9;  // about 31 years: never, in a game
    static int64_t WaitUs(double seconds, std::string_view what);

    int64_t timeUs() const { return timeUs_; }
    double time() const { return timeUs_ / 1e6; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    uint64_t frameCount() const { return frame_; }
    float timeScale = 1;
    bool insideFrame() const { return inFrame_; }

    // Scenes. Load replaces every object except those marked to survive.
    // A load asked for during a frame happens at the end of that frame.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    void LoadSceneAsync(std::string_view name);  // progress reported by loadProgress
    float loadProgress() const { return asyncProgress_; }
    bool loadingAsync() const { return asyncPending_; }
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const;
    std::vector<std::string> buildScenes() const;
    std::string lastLoadError() const { return lastLoadError_; }

    // Builds scene text and wakes it as a scene load does: the text is read,
    // counted, built and checked in full before anything is added, then its
    // objects join the loaded scene and are woken (a load or destruction
    // asked for while waking happens after). The loaded scene's name and
    // templates stay. Returns the roots still there; on any error nothing is
    // added, the result is empty and error names the file, line and object.
    std::vector<GameObject*> AddSceneText(const std::string& text, std::string_view file, std::string& error);

    // Instantiates a template of the loaded scene (or of any scene file
    // "Scene:Template") under parent.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent);
    GameObject* AddRoot(std::unique_ptr<GameObject> object);
    // Moves a root after every other one: it is drawn over them all.
    void RaiseRoot(GameObject* root);
    void Destroy(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Lookups over the loaded scenes in hierarchy order, inactive included.
    GameObject* FindObject(std::string_view nameOrPath) const;
    GameObject* ObjectById(uint64_t id) const;
    Component* ComponentById(uint64_t id) const;
    template <class T> T* FindObjectOfType() const;
    // Every component of that type, in hierarchy order.
    template <class T> std::vector<T*> FindObjectsOfType() const;
    void ForEachComponent(const std::function<void(Component*)>& fn) const;

    // Delayed calls and routines (Component forwards here).
    void Invoke(Component* c, std::string_view op, float seconds, float repeat = -1);
    void CancelInvoke(Component* c, std::string_view op);  // empty op: all
    bool IsInvoking(const Component* c, std::string_view op) const;
    void StartRoutine(Component* c, Routine routine, std::string name);
    void StopRoutines(Component* c, std::string_view name);  // empty: all
    int CountRoutines(const Component* c, std::string_view name) const;

    // Platform.
    bool backKeyDown = false;  // true for the frame in which the back key went down
    int screenWidth = 1920, screenHeight = 1080;
    int sleepTimeout = -2;  // -1 never sleep
    bool quitRequested = false;
    // Links the front end is to open, in order; each is logged as "opening LINK".
    std::vector<std::string> openedUrls;
    // Only web (http, https) and app-store (market, itms-apps) links are
    // taken; anything else is refused with a log line.
    bool OpenURL(std::string url);
    // In a desktop window (kept by the window's loop): that there is one,
    // whether it fills the screen, and a switch the game asks for, which the
    // loop makes before the next frame.
    bool inWindow = false;
    bool fullscreen = false;
    std::optional<bool> fullscreenWanted;
    void Quit();  // delivers OnApplicationQuit, then ends the loop
    // Starts the game again from build scene 0 after this frame, as a new
    // launch would: every object goes, those that survive loads too, and
    // class-level fields take their first values again.
    void RequestRestart() { restartPending_ = true; }
    void Pause(bool paused);  // delivers OnApplicationPause
    // For this frame only (asked again each frame, from an Update), animators
    // outside `keep` stand still: a paused shift holds under its pop-up while
    // the pop-up itself still animates.
    void HoldAnimationsOutside(const GameObject* keep) { animationsKeptUnder_ = keep; }

    const EngineOptions& options() const { return options_; }
    // The language shown and its catalog (Chinese until told otherwise).
    Translator& translator() { return *translator_; }
    // The data folder: --data, else $XDG_DATA_HOME/burger-kitchen, else
    // ~/.local/share/burger-kitchen. An engine given none that opens neither
    // the store nor the log file (a test's) gets a fresh temporary folder of
    // its own on first asking, removed with the engine ("" if none can be made).
    const std::string& dataDir() const;
    static std::string DefaultDataDir();
    // The English catalog of these options (see EngineOptions::catalog).
    static std::string CatalogPath(const EngineOptions& options);
    std::string AssetPath(std::string_view relative) const;
    // Folders laid over the assets folder for the rest of the run, the latest
    // mounted first: a file found in one is read in place of the assets' own.
    // A scene of an overlay that does not load (or builds nothing) takes the
    // overlay down: it is unmounted, broken() is called (to forget it for
    // good), and the scene loads from what is left.
    void MountOverlay(std::string folder, std::function<void()> broken = {});
    const std::vector<std::string>& overlays() const { return overlays_; }

    // Runs code from outside the frame loop (the driver, a host callback):
    // scene loads and destruction it asks for happen when it returns.
    void RunExternal(const std::function<void()>& fn);

    // Engine use: an object was switched on or off or moved. Remembered
    // activity (GameObject::activeInHierarchy) is asked again, and components
    // waiting in an inactive branch are looked at again before the next Starts.
    static void NoteActivity(bool switchedOn);
    static uint64_t ActivityEpoch() { return activityEpoch_; }

    // Engine use: component registry by id.
    void Track(Component* c);
    void Untrack(Component* c);
    void Track(GameObject* o);
    void Untrack(GameObject* o);

private:
    struct Delayed {
        uint64_t component;
        std::string op;
        int64_t atUs;
        int64_t repeatUs;
        uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineSlot {
        uint64_t component;
        std::string name;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };

    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunDelayed();
    void RunAnimators();
    void FlushDestroyed();
    bool DoLoad(const std::string& name);
    // The steps of every load, from the file or from text: counted, built
    // and checked without touching the scene in place (false with the reason)...
    bool Prepare(const SceneDesc& desc, std::vector<std::unique_ptr<GameObject>>& built, std::string& error);
    // ...then (replace) the objects of the loaded scene go and desc becomes
    // the loaded scene; what was built is added and woken; added gets its ids.
    void Place(const std::shared_ptr<SceneDesc>& desc, std::vector<std::unique_ptr<GameObject>> built, bool replace,
               std::vector<uint64_t>& added);
    // Runs a load asked for while a load or an outside call was running.
    bool RunPendingLoad();
    void DestroyNow(GameObject* o);
    void Teardown(GameObject* o);

    EngineOptions options_;
    std::unique_ptr<Translator> translator_;
    int64_t timeUs_ = 0;
    int64_t frameRemainderNum_ = 0;
    double scaledFraction_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    const GameObject* animationsKeptUnder_ = nullptr;
    uint64_t frame_ = 0;
    bool inFrame_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unordered_map<uint64_t, GameObject*> objects_;
    std::unordered_map<uint64_t, Component*> components_;
    std::vector<uint64_t> startQueue_;
    std::vector<uint64_t> dormantStarts_;  // held back only by an inactive branch
    bool activationSeen_ = true;
    static uint64_t activityEpoch_;
    std::vector<Delayed> delayed_;
    uint64_t delayedSeq_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<uint64_t> destroyQueue_;
    std::string sceneName_;
    std::string pendingLoad_;
    bool restartPending_ = false;
    void Restart();
    std::string pendingAsync_;
    int externalDepth_ = 0;
    bool asyncPending_ = false;
    float asyncProgress_ = 0;
    int asyncFramesLeft_ = 0;
    std::string lastLoadError_;
    std::shared_ptr<SceneDesc> currentScene_;
    mutable std::string dataDir_;
    mutable bool ownsDataDir_ = false;
    std::vector<std::string> overlays_;
    std::map<std::string, std::function<void()>> overlayBroken_;
    std::unique_ptr<Store> store_;
};

template <class T> T* Engine::FindObjectOfType() const {
    T* found = nullptr;
    ForEachComponent([&](Component* c) {
        if (!found) found = dynamic_cast<T*>(c);
    });
    return found;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachComponent([&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    });
    return found;
}

namespace Time {
inline float deltaTime() { return Engine::Current().deltaTime(); }
inline double time() { return Engine::Current().time(); }
}  // namespace Time
