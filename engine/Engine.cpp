/*
 * Owns the object trees, timers and routines of the running game and moves them on one Frame at a
 * time. A frame advances the clock, runs starts, updates, routines, delayed calls and animators in
 * that order, and only then destroys objects and loads scenes. Destroy and LoadScene are merely
 * queued while inFrame_ is set or externalDepth_ is above zero, so the loops keep the objects they
 * are walking. The start, delayed-call and destroy queues hold ids instead of pointers, and an id
 * is looked up again just before use.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/Animator.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/ClassDb.hpp"
#include "engine/Component.hpp"
#include "engine/Download.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressFolder.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "engine/WallClock.hpp"
#include "engine/WorkerJob.hpp"

namespace {
// The engine last constructed; the destructor clears it only if it still points to the engine
// being destroyed.
Engine* current = nullptr;
// A third of a second at 60 frames per second. The scene is read in one go when the count runs
// out.
constexpr int kAsyncLoadFrames = 20;
// A store another program holds is tried again this often until it is read.
constexpr uint64_t kBusyStoreRetryFrames = 30;
// A failed save is tried again this often (about every five seconds), until one succeeds.
constexpr uint64_t kSaveRetryFrames = 300;

// Lists a branch with parents before their children, inactive objects included.
void Collect(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (auto& c : o->children()) Collect(c.get(), out);
}

// The objects active in the hierarchy, in hierarchy order: an inactive
// object's whole branch is skipped at once.
void CollectActive(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->activeSelf()) return;
    out.push_back(o);
    for (auto& c : o->children()) CollectActive(c.get(), out);
}
}  // namespace

std::string Engine::DefaultDataDir() { return ProgressFolder::Default(); }

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // Set first, so that anything below asking for Current() gets this engine instead of creating
    // the fallback.
    current = this;
    translator_ = std::make_unique<Translator>(CatalogPath(options_));
    Translator::SetCurrent(translator_.get());
    ClassDb::ResetShared();
    // A seed of 0 means that the clock picks one; a repeatable run needs another number.
    Random::Seed(options_.seed ? options_.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    // A data folder given is the data folder (the bundle cache lives there too),
    // also for an engine that keeps no store and no log file; such an engine
    // never falls back to the user's (see dataDir()).
    dataDir_ = options_.dataDir;
    if (options_.openStore || options_.logToFile) {
        if (dataDir_.empty()) dataDir_ = DefaultDataDir();
        std::error_code ec;
        // With an error code a failure does not throw: the engine goes on after a warning.
        std::filesystem::create_directories(dataDir_, ec);
        if (ec) Log::Warning("cannot create the data folder " + dataDir_ + ": " + ec.message());
        if (options_.logToFile) Log::OpenFile(dataDir_ + "/burger.log");
        if (!options_.assetsFrom.empty())
            Log::Line("game data from " + options_.assetsDir + " (" + options_.assetsFrom + ")");
        if (options_.openStore) {
            store_ = std::make_unique<Store>();
            store_->Open(dataDir_ + "/prefs.db");
            Store::SetCurrent(store_.get());
        }
    }
}

Engine::~Engine() {
    // OnDestroy runs on all the trees while they and the store still exist. The routines go next,
    // before the objects their code may refer to.
    for (auto& r : roots_) Teardown(r.get());
    routines_.clear();
    roots_.clear();
    Download::CancelAll();  // no download worker outlives the game
    if (store_) {
        // Unset before the store is freed, so Store::Current users are not left with a dangling
        // pointer.
        Store::SetCurrent(nullptr);
        store_.reset();
    }
    if (options_.logToFile) Log::CloseFile();
    if (Translator::Current() == translator_.get()) Translator::SetCurrent(nullptr);
    // Only a temporary folder made by dataDir() is removed; a given folder or the default one
    // stays.
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // A newer engine may have taken over in the meantime, and it must stay current.
    if (current == this) current = nullptr;
}

const std::string& Engine::dataDir() const {
    if (dataDir_.empty() && !ownsDataDir_) {
        // Set before the attempt, so a failure is not retried on later calls; they return the
        // empty path.
        ownsDataDir_ = true;
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "burger-data-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so pattern holds the real path
        // afterwards.
        if (!ec && mkdtemp(pattern.data())) dataDir_ = pattern;
        else Log::Warning("no data folder: cannot make a temporary one");
    }
    return dataDir_;
}

Engine& Engine::Current() {
    if (!current) {
        // Code that runs with no engine (a bare unit test) still gets one.
        static Engine* fallback = [] {
            // Without a store or a log file the fallback leaves the user's data folder alone.
            EngineOptions o;
            o.openStore = false;
            o.logToFile = false;
            return new Engine(o);
        }();
        // The constructor sets current only the first time. If another engine has come and gone
        // since, the existing fallback has to be put back here.
        current = fallback;
    }
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

// The game data's folder: the engine's option, else $BURGER_ASSETS, else the
// source tree's (a build's own), else "assets".
static std::string AssetsDir(const EngineOptions& options) {
    std::string dir = options.assetsDir;
    if (dir.empty()) {
        if (const char* env = std::getenv("BURGER_ASSETS")) dir = env;
    }
#ifdef BURGER_ASSETS_DIR
    if (dir.empty()) dir = BURGER_ASSETS_DIR;
#endif
    if (dir.empty()) dir = "assets";
    return dir;
}

std::string Engine::CatalogPath(const EngineOptions& options) {
    if (!options.catalog.empty()) return options.catalog;
    const std::string dir = AssetsDir(options);
    std::error_code ec;
    // Looked for inside the data folder first, then beside it. The second path is returned without
    // a check, so a missing catalogue shows up only when it is opened.
    const std::string inside = dir + "/po/en.po";
    return std::filesystem::is_regular_file(inside, ec) ? inside : dir + "/../po/en.po";
}

std::string Engine::AssetPath(std::string_view relative) const {
    if (!relative.empty()) {
        // Walked from the newest overlay to the oldest, so the last one mounted wins.
        for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
            std::string file = *it + "/" + std::string(relative);
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    // Returned whether or not the file exists; the caller finds out on opening it.
    return AssetsDir(options_) + "/" + std::string(relative);
}

void Engine::MountOverlay(std::string folder, std::function<void()> broken) {
    // Mounting a folder again moves it to the top instead of listing it twice, and replaces its
    // callback.
    std::erase(overlays_, folder);
    overlayBroken_[folder] = std::move(broken);
    overlays_.push_back(std::move(folder));
}

uint64_t Engine::activityEpoch_ = 1;

// The epoch is shared by all engines and rises on each call. The flag that makes RunStarts look at
// dormant components again is raised only for a switch-on.
void Engine::NoteActivity(bool switchedOn) {
    ++activityEpoch_;
    if (switchedOn && current) current->activationSeen_ = true;
}

// Registering also queues the component for its Start.
void Engine::Track(Component* c) {
    components_[c->id()] = c;
    startQueue_.push_back(c->id());
}
void Engine::Untrack(Component* c) { components_.erase(c->id()); }
void Engine::Track(GameObject* o) { objects_[o->id()] = o; }
void Engine::Untrack(GameObject* o) { objects_.erase(o->id()); }

GameObject* Engine::ObjectById(uint64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}
Component* Engine::ComponentById(uint64_t id) const {
    auto it = components_.find(id);
    return it == components_.end() ? nullptr : it->second;
}

// Searches depth first. An object that has the name but lacks the rest of the path does not end
// the search, so a later namesake can still match.
static GameObject* FindByName(GameObject* o, std::string_view name, std::string_view rest) {
    if (!o->pendingDestroy && o->name() == name) {
        if (rest.empty()) return o;
        if (auto* hit = o->TryFind(rest)) return hit;
    }
    for (auto& c : o->children())
        if (auto* hit = FindByName(c.get(), name, rest)) return hit;
    return nullptr;
}

// "/HUD/Bar/Fill" splits into "HUD" and "Bar/Fill" and tries only roots named HUD. Without the
// leading slash, a HUD at any depth may match. An empty first part finds nothing.
GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    auto first = nameOrPath.substr(0, slash);
    auto rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (auto& r : roots_) {
        if (fromRoot) {
            if (r->name() == first && !r->pendingDestroy) {
                if (rest.empty()) return r.get();
                if (auto* hit = r->TryFind(rest)) return hit;
            }
            continue;
        }
        if (auto* hit = FindByName(r.get(), first, rest)) return hit;
    }
    return nullptr;
}

// The objects are listed beforehand, but each component list is walked directly, so fn must not
// add or remove components on the object it is called for.
void Engine::ForEachComponent(const std::function<void(Component*)>& fn) const {
    std::vector<GameObject*> all;
    for (auto& r : roots_) Collect(r.get(), all);
    for (auto* o : all)
        for (auto& c : o->components()) fn(c.get());
}

// --- frame loop --------------------------------------------------------------

void Engine::Frames(int n) {
    for (int i = 0; i < n && !quitRequested; ++i) {
        // Frames of exactly 1/60 s on average, in whole microseconds: the
        // remainder carries so that 60 frames are exactly one second.
        frameRemainderNum_ += 1000000;
        // The first three frames are 16666, 16667 and 16667 microseconds, with 40, 20 and 0
        // carried on: together exactly 1/20 s.
        int64_t us = frameRemainderNum_ / 60;
        frameRemainderNum_ -= us * 60;
        Frame(us / 1e6);
    }
}

void Engine::Advance(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one and 0.008 s is none.
    const int64_t frames = (WaitUs(seconds, "Advance") * 60 + 500000) / 1000000;
    // Frames takes an int, so a longer wait is run in blocks.
    for (int64_t left = frames; left > 0 && !quitRequested; left -= INT_MAX)
        Frames(int(std::min<int64_t>(left, INT_MAX)));
}

// Waits in real time for background jobs, running frames only when a finished job has a result to
// be taken. Returns an empty list once no job is pending, or the names of those left when the time
// is up.
std::vector<std::string> Engine::Settle(double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    constexpr double kFrame = 1.0 / 60;
    const double limit = maxSeconds > 0 ? std::min(maxSeconds, kMaxWaitSeconds) : 0;  // nan: no wait
    const auto start = Clock::now();
    int64_t frames = 0;
    for (;;) {
        auto pending = WorkerJob::AllPending();
        if (pending.empty()) return {};
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        const bool resultWaits = std::any_of(pending.begin(), pending.end(), [](auto& p) { return p.finished; });
        // Keeps game time from running ahead of real time: after 0.105 s, which is 6.3 frames, at
        // most seven have been run. Inside a frame or after a quit no frames are run, and the loop
        // just waits for the limit.
        if (resultWaits && !inFrame_ && !quitRequested && double(frames) <= elapsed / kFrame) {
            Frames(1);
            ++frames;
            continue;
        }
        if (elapsed >= limit) {
            std::vector<std::string> left;
            for (auto& p : pending) left.push_back(p.what + (p.finished ? " (finished, not taken)" : " (running)"));
            return left;
        }
        // A change in a job ends the sleep early; otherwise it lasts one frame at most, and not
        // past the limit.
        WorkerJob::WaitForChange(std::min(kFrame, limit - elapsed));
    }
}

// Considers pending loads, delayed calls and routines; Update and animators play no part in the
// answer. 0 means that the next frame is needed at once.
double Engine::SecondsToNextWake() const {
    if (asyncPending_ || !pendingLoad_.empty()) return 0;
    int64_t at = INT64_MAX;
    for (const Delayed& d : delayed_)
        if (!d.cancelled) at = std::min(at, d.atUs);
    for (const auto& slot : routines_) {
        if (slot->stopped) continue;
        const int64_t wake = slot->routine.WakeAtUs();
        if (wake == Routine::kEveryFrame) return 0;
        at = std::min(at, wake);
    }
    // With nothing scheduled, or with game time standing still, no wake time can be worked out, so
    // the longest wait is returned.
    if (at == INT64_MAX || timeScale <= 0) return kMaxWaitSeconds;
    // Turns game time into real time: a wake one second ahead at timeScale 0.5 is two real seconds
    // away. An overdue wake gives 0, not a negative wait.
    return std::max<double>(0, double(at - timeUs_) / 1e6 / timeScale);
}

void Engine::Frame(double dtSeconds) {
    int64_t realUs = int64_t(dtSeconds * 1e6 + 0.5);
    // Scaled time keeps its fraction of a microsecond from frame to frame.
    double exact = double(realUs) * timeScale + scaledFraction_;
    // At timeScale 0.5 a frame of 16667 microseconds gives 8333.5: 8333 are used now and the half
    // is added to the next frame.
    int64_t scaledUs = int64_t(exact);
    scaledFraction_ = exact - double(scaledUs);
    timeUs_ += scaledUs;
    deltaTime_ = float(scaledUs / 1e6);
    unscaledDeltaTime_ = float(realUs / 1e6);
    ++frame_;
    // The wall clock moves by the unscaled time, so slowing or stopping the game does not hold it
    // back.
    WallClock::Advance(realUs);
    if (store_ && store_->busy() && frame_ % kBusyStoreRetryFrames == 0) store_->TryAgain();
    // Changes a failed save left in memory are tried again, whether or not more come.
    else if (store_ && store_->saveFailing() && frame_ % kSaveRetryFrames == 0) store_->Save();
    inFrame_ = true;
    // Starts come before updates, so a component ready at this point gets its Start and its first
    // Update in the same frame.
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunDelayed();
    RunAnimators();
    inFrame_ = false;
    // Cleared after all the steps above had a chance to see the key, so a press lasts one frame.
    backKeyDown = false;
    FlushDestroyed();
    // Counted down before the pending load is checked below, so the scene loads in the same frame
    // in which the count reaches zero.
    if (asyncPending_) {
        if (--asyncFramesLeft_ <= 0) {
            asyncPending_ = false;
            asyncProgress_ = 1;
            pendingLoad_ = pendingAsync_;
        } else {
            // With 15 frames left the progress is 0.25; with one left it would be 0.95 but is held
            // at 0.9, and 1 is reported only when the load is due.
            asyncProgress_ = std::min(0.9f, 1.0f - float(asyncFramesLeft_) / kAsyncLoadFrames);
        }
    }
    // A restart takes precedence over a requested load, which Restart discards.
    if (restartPending_) {
        Restart();
        return;
    }
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        // Emptied before loading, because code in the new scene may request yet another scene.
        pendingLoad_.clear();
        DoLoad(name);
    }
}

void Engine::Restart() {
    restartPending_ = false;
    pendingLoad_.clear();
    asyncPending_ = false;
    Log::Line("starting the game again from its first scene");
    // Raised so that Destroy or LoadScene called from an OnDestroy is queued and does not
    // interfere with this loop.
    ++externalDepth_;
    std::vector<GameObject*> all;
    // A copy, because DestroyNow erases from roots_. Objects that survive ordinary loads are
    // removed here too.
    for (auto& r : roots_) all.push_back(r.get());
    for (auto* o : all) DestroyNow(o);
    --externalDepth_;
    FlushDestroyed();
    // Done after the old components are gone and before the first scene builds new ones, so
    // neither works with a half-reset state.
    ClassDb::ResetShared();
    LoadScene(0);
}

void Engine::RunStarts() {
    std::vector<uint64_t> queue;
    // Swapped out, so components created by a Start land in startQueue_ and are looked at in the
    // next frame.
    queue.swap(startQueue_);
    std::vector<uint64_t> waiting, dormant;
    // Components held back only by an inactive branch (closed pop-ups, most
    // of the queue) are looked at again once something has been switched on
    // or moved.
    auto wake = [&] {
        if (!activationSeen_) return;
        activationSeen_ = false;
        queue.insert(queue.end(), dormantStarts_.begin(), dormantStarts_.end());
        dormantStarts_.clear();
    };
    wake();
    // By index, with the size read anew each time, because wake can append to the queue during the
    // walk.
    for (size_t i = 0; i < queue.size(); ++i) {
        const uint64_t id = queue[i];
        Component* c = ComponentById(id);
        if (!c || c->started) continue;
        GameObject* o = c->gameObject();
        // Not ready for a reason other than an inactive branch: these are simply tried again in
        // the next frame.
        if (!c->awoken || !c->enabled || !o || o->pendingDestroy) {
            waiting.push_back(id);
            continue;
        }
        if (!o->activeInHierarchy()) {
            dormant.push_back(id);
            continue;
        }
        c->started = true;
        c->Start();
        wake();
    }
    // Put in front, so components that have waited longer keep their place ahead of those created
    // during this pass.
    startQueue_.insert(startQueue_.begin(), waiting.begin(), waiting.end());
    dormantStarts_.insert(dormantStarts_.end(), dormant.begin(), dormant.end());
}

// Collects ids first and calls afterwards. An Update may disable or switch off what comes later in
// the list, so each component is checked again, and one that becomes active meanwhile waits for
// the next frame.
void Engine::RunUpdates() {
    std::vector<uint64_t> ids;
    std::vector<GameObject*> active;
    for (auto& r : roots_) CollectActive(r.get(), active);
    for (auto* o : active) {
        if (o->pendingDestroy) continue;
        for (auto& c : o->components())
            if (c->started && c->enabled) ids.push_back(c->id());
    }
    for (auto id : ids)
        if (Component* c = ComponentById(id); c && c->IsActiveAndEnabled()) c->Update();
}

void Engine::RunRoutines() {
    // Fixed at the start: a routine started by a step has already run to its first wait and gets
    // its first step in the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot* slot = routines_[i].get();
        if (slot->stopped || slot->routine.Done()) continue;
        // Tells StopRoutines that this routine's code is executing, so its frame must not be
        // destroyed yet.
        slot->running = true;
        slot->routine.Step(timeUs_, frame_);
        slot->running = false;
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) {
        return !s->running && (s->stopped || s->routine.Done());
    });
}

// Runs the calls that are due in order of their time, and those due at the same moment in the
// order they were scheduled. A call scheduled by one of them is not in the list and waits for the
// next frame.
void Engine::RunDelayed() {
    std::vector<size_t> due;
    for (size_t i = 0; i < delayed_.size(); ++i)
        if (!delayed_[i].cancelled && delayed_[i].atUs <= timeUs_) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (delayed_[a].atUs != delayed_[b].atUs) return delayed_[a].atUs < delayed_[b].atUs;
        return delayed_[a].seq < delayed_[b].seq;
    });
    // Indices stay valid: calls may add entries but nothing is erased here.
    for (auto i : due) {
        if (delayed_[i].cancelled) continue;  // cancelled by an earlier call this frame
        uint64_t component = delayed_[i].component;
        // Copied, because the call below may add entries, and the vector may then move them.
        std::string op = delayed_[i].op;
        // The next time is counted from the due time and not from now, so late frames do not make
        // a repeating call drift. An entry runs at most once per frame. A single call is marked
        // before it runs, so the operation can schedule itself afresh.
        if (delayed_[i].repeatUs > 0) delayed_[i].atUs += delayed_[i].repeatUs;
        else delayed_[i].cancelled = true;
        Component* c = ComponentById(component);
        if (!c || !c->klass()) continue;
        if (auto* info = c->klass()->FindOperation(op)) info->call(c, {});
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

void Engine::RunAnimators() {
    std::vector<uint64_t> ids;
    // The class of a registered component tells an animator without a cast.
    static const ComponentClass* animatorClass = ClassDb::Find(std::type_index(typeid(Animator)));
    auto isAnimator = [](Component* c) {
        // The dynamic cast serves when the component has no class record or Animator is not
        // registered.
        return c->klass() && animatorClass ? c->klass() == animatorClass : dynamic_cast<Animator*>(c) != nullptr;
    };
    std::vector<GameObject*> active;
    for (auto& r : roots_) CollectActive(r.get(), active);
    // Taken and cleared in one step, so the restriction holds for one frame and must be set again
    // for the next. While it holds, only that object and its descendants are animated.
    const GameObject* keep = std::exchange(animationsKeptUnder_, nullptr);
    auto held = [keep](const GameObject* o) {
        if (!keep) return false;
        for (; o; o = o->parent())
            if (o == keep) return false;
        return true;
    };
    for (auto* o : active) {
        if (o->pendingDestroy || held(o)) continue;
        for (auto& c : o->components())
            if (c->enabled && isAnimator(c.get())) ids.push_back(c->id());
    }
    for (auto id : ids)
        if (auto* a = static_cast<Animator*>(ComponentById(id)); a && a->IsActiveAndEnabled()) a->Advance(deltaTime_);
}

// --- delayed calls and routines ---------------------------------------------

int64_t Engine::WaitUs(double seconds, std::string_view what) {
    // Tested first: comparisons with nan are false, so it would pass both checks below and reach
    // the integer conversion.
    if (std::isnan(seconds)) {
        Log::Line(std::string(what) + ": a wait of nan seconds is taken as none");
        return 0;
    }
    if (seconds <= 0) return 0;
    // Infinity ends up here as well, which keeps the conversion below within range.
    if (seconds > kMaxWaitSeconds) {
        Log::Line(std::string(what) + ": a wait of " + codec::Format(seconds) + " seconds is cut to " +
                  codec::Format(kMaxWaitSeconds));
        seconds = kMaxWaitSeconds;
    }
    return int64_t(seconds * 1e6 + 0.5);
}

// Counts from the current game time, so timeScale stretches the delay. A delay of zero or less is
// due the next time delayed calls are collected, and a repeat of zero or less means a single call.
void Engine::Invoke(Component* c, std::string_view op, float seconds, float repeat) {
    Delayed d;
    d.component = c->id();
    d.op = std::string(op);
    d.atUs = timeUs_ + WaitUs(seconds, op);
    d.repeatUs = repeat > 0 ? WaitUs(repeat, op) : 0;
    d.seq = ++delayedSeq_;
    delayed_.push_back(std::move(d));
}

void Engine::CancelInvoke(Component* c, std::string_view op) {
    for (auto& d : delayed_)
        if (d.component == c->id() && (op.empty() || d.op == op)) {
            // Only marked, because RunDelayed may be walking the list by index; it erases marked
            // entries at its end.
            d.cancelled = true;
        }
}

bool Engine::IsInvoking(const Component* c, std::string_view op) const {
    for (auto& d : delayed_)
        if (!d.cancelled && d.component == c->id() && (op.empty() || d.op == op)) return true;
    return false;
}

void Engine::StartRoutine(Component* c, Routine routine, std::string name) {
    if (!routine.Valid()) return;
    auto slot = std::make_unique<RoutineSlot>();
    slot->component = c->id();
    slot->name = std::move(name);
    slot->routine = std::move(routine);
    RoutineSlot* raw = slot.get();
    // Stored before it begins, so the routine's own first stretch can already be counted or
    // stopped by name.
    routines_.push_back(std::move(slot));
    // The raw pointer stays good even if the routine starts others, since the vector moves only
    // the owning pointers and not the slots.
    raw->running = true;
    raw->routine.Begin();
    raw->running = false;
    // The routine stopped itself during its first stretch. It is no longer executing, so it can be
    // destroyed now.
    if (raw->stopped) raw->routine = Routine();
}

void Engine::StopRoutines(Component* c, std::string_view name) {
    for (auto& s : routines_)
        if (s->component == c->id() && (name.empty() || s->name == name) && !s->stopped) {
            s->stopped = true;
            // A routine stopping itself is destroyed once it has suspended.
            if (!s->running) s->routine = Routine();
        }
}

int Engine::CountRoutines(const Component* c, std::string_view name) const {
    int n = 0;
    for (auto& s : routines_)
        if (s->component == c->id() && s->name == name && !s->stopped && !s->routine.Done()) ++n;
    return n;
}

// --- objects and scenes ------------------------------------------------------

GameObject* Engine::AddRoot(std::unique_ptr<GameObject> object) {
    if (object->sceneName.empty()) object->sceneName = sceneName_;
    roots_.push_back(std::move(object));
    return roots_.back().get();
}

void Engine::RaiseRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
    if (it == roots_.end() || it + 1 == roots_.end()) return;
    // Moves the root to the end and keeps the order of the others: raising A in A, B, C gives B,
    // C, A.
    std::rotate(it, it + 1, roots_.end());
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy) return;
    // The mark hides the object from name searches and updates at once, and makes a second Destroy
    // do nothing.
    object->pendingDestroy = true;
    destroyQueue_.push_back(object->id());
    if (!inFrame_ && externalDepth_ == 0) FlushDestroyed();
}

// Children come before their parent, and a component's routines and delayed calls are stopped
// before its OnDestroy.
void Engine::Teardown(GameObject* o) {
    for (auto& c : o->children()) Teardown(c.get());
    for (auto& c : o->components()) {
        StopRoutines(c.get(), {});
        CancelInvoke(c.get(), {});
        c->OnDestroy();
    }
}

void Engine::DestroyNow(GameObject* o) {
    Teardown(o);
    if (o->parent()) {
        auto owned = o->Detach();
        owned.reset();
        return;
    }
    for (auto it = roots_.begin(); it != roots_.end(); ++it)
        if (it->get() == o) {
            // Taken out of the list before it is freed, so code run by the destructor does not
            // meet a half-erased root.
            auto owned = std::move(*it);
            roots_.erase(it);
            owned.reset();
            return;
        }
}

void Engine::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<uint64_t> q;
        // Swapped out before the walk, since destroying an object can queue more; the loop goes on
        // until none are left.
        q.swap(destroyQueue_);
        // An id may already be gone, for example together with a parent earlier in the list.
        for (auto id : q)
            if (auto* o = ObjectById(id)) DestroyNow(o);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) {
        return !s->running && (s->stopped || s->routine.Done());
    });
}

// Reads the list afresh on each call. Blank lines and lines starting with # are skipped, so a
// scene's build index is its place among the remaining lines; a missing file gives an empty list.
std::vector<std::string> Engine::buildScenes() const {
    std::vector<std::string> out;
    std::ifstream in(AssetPath("scenes/build.txt"));
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

int Engine::sceneBuildIndex() const {
    auto list = buildScenes();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == sceneName_) return int(i);
    return -1;
}

bool Engine::OpenURL(std::string url) {
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};
    bool ok = false;
    for (auto scheme : kSchemes) {
        bool same = url.size() > scheme.size();
        for (size_t i = 0; same && i < scheme.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
        ok = ok || same;
    }
    // Blanks and control characters have no place in a link, and could make
    // the desktop's opener read it as more than one.
    for (char c : url) ok = ok && static_cast<unsigned char>(c) > ' ' && c != 0x7f;
    if (!ok) {
        Log::Line("not opening \"" + url.substr(0, 200) + "\": only web and app-store links are opened");
        return false;
    }
    Log::Line("opening " + url);
    // Accepted links are only recorded here; this method does not open them itself.
    openedUrls.push_back(std::move(url));
    return true;
}

// Inside a frame or a guarded section, true means that the request was accepted, not that the
// scene has loaded. A later request replaces an earlier one still waiting.
bool Engine::LoadScene(std::string_view name) {
    if (!IsSceneName(name)) {
        // Refused at once, so that a caller inside a frame hears of it too.
        lastLoadError_ =
            "\"" + std::string(name.substr(0, 200)) + "\" is not a scene name (names inside the scenes folder only)";
        Log::Line("cannot load scene: " + lastLoadError_);
        return false;
    }
    if (inFrame_ || externalDepth_ > 0) {
        pendingLoad_ = std::string(name);
        return true;
    }
    return DoLoad(std::string(name));
}

bool Engine::LoadScene(int buildIndex) {
    auto list = buildScenes();
    if (buildIndex < 0 || buildIndex >= int(list.size())) {
        Log::Line("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(list[size_t(buildIndex)]);
}

void Engine::LoadSceneAsync(std::string_view name) {
    if (!IsSceneName(name)) {
        lastLoadError_ =
            "\"" + std::string(name.substr(0, 200)) + "\" is not a scene name (names inside the scenes folder only)";
        Log::Line("cannot load scene: " + lastLoadError_);
        return;
    }
    // A second call before the count runs out starts it again with the new name.
    asyncPending_ = true;
    asyncProgress_ = 0;
    asyncFramesLeft_ = kAsyncLoadFrames;
    pendingAsync_ = std::string(name);
}

// Runs fn as a guarded section. Sections may nest, and only the end of the outermost one carries
// out the queued destroys and the requested load. Outside a frame this gives fn the same delayed
// effects as code inside one.
void Engine::RunExternal(const std::function<void()>& fn) {
    ++externalDepth_;
    fn();
    --externalDepth_;
    if (externalDepth_ == 0) {
        FlushDestroyed();
        if (!pendingLoad_.empty()) {
            std::string name = std::move(pendingLoad_);
            pendingLoad_.clear();
            DoLoad(name);
        }
    }
}

// Wakes parents before children. The awoken flag limits each component to one Awake and is set
// before the call.
static void AwakeAll(GameObject* o) {
    std::vector<GameObject*> all;
    Collect(o, all);
    for (auto* x : all) {
        if (x->pendingDestroy) continue;
        // By index: an Awake may add components.
        for (size_t i = 0; i < x->components().size(); ++i) {
            Component* c = x->components()[i].get();
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
        }
    }
}

bool Engine::Prepare(const SceneDesc& desc, std::vector<std::unique_ptr<GameObject>>& built, std::string& error) {
    size_t objects = 0;
    // Held at one above the limit at each step, which is enough to see the excess and keeps the
    // sum from overflowing. Counting comes first, so an oversized scene is refused before anything
    // is built.
    for (auto& rd : desc.roots) objects = std::min(objects + CountObjects(desc, rd), kMaxObjectsPerLoad + 1);
    if (objects > kMaxObjectsPerLoad) {
        error = desc.file + ": would build more than " + std::to_string(kMaxObjectsPerLoad) + " objects";
        return false;
    }
    for (auto& rd : desc.roots) {
        auto obj = BuildObject(desc, rd, error);
        if (!obj) return false;
        built.push_back(std::move(obj));
    }
    std::vector<GameObject*> raw;
    for (auto& b : built) raw.push_back(b.get());
    // Nothing has been added to roots_ yet, so a failure here or above leaves the running scene in
    // place.
    return ValidateScene(desc, raw, error);
}

// Puts finished objects into the game: as a new scene with replace, or beside the existing ones
// without it. The ids of the new roots go into added, because an Awake may get some of them
// destroyed.
void Engine::Place(const std::shared_ptr<SceneDesc>& desc, std::vector<std::unique_ptr<GameObject>> built, bool replace,
                   std::vector<uint64_t>& added) {
    if (replace) {
        // Replace everything that does not survive loads.
        ++externalDepth_;
        std::vector<GameObject*> old;
        for (auto& r : roots_)
            if (!r->surviveLoads) old.push_back(r.get());
        for (auto* o : old) DestroyNow(o);
        --externalDepth_;
        // Set after the old objects are gone, so their OnDestroy still sees the old scene's name,
        // and before the new roots are given theirs.
        sceneName_ = desc->name;
        currentScene_ = desc;
    }
    for (auto& b : built) {
        b->sceneName = sceneName_;
        added.push_back(AddRoot(std::move(b))->id());
    }
    // An Awake may call Destroy or LoadScene; with the depth raised both wait until all the new
    // objects have been woken.
    ++externalDepth_;
    for (auto id : added)
        if (GameObject* o = ObjectById(id)) AwakeAll(o);
    --externalDepth_;
    if (!inFrame_ && externalDepth_ == 0) FlushDestroyed();
}

// Builds and checks the whole scene before touching the running one. A failure in an overlay drops
// that overlay and tries again; a failure in the game's own file is reported and the old scene
// stays.
bool Engine::DoLoad(const std::string& name) {
    std::string error;
    std::vector<std::unique_ptr<GameObject>> built;
    std::shared_ptr<SceneDesc> desc = LoadSceneFile(name, error);
    bool ready = desc && Prepare(*desc, built, error);
    // A bundle's scene that breaks (or holds nothing, which would leave the
    // player on an empty screen for good) gives way to the game's own.
    const std::string file = AssetPath("scenes/" + name + ".scene");
    // Finds the overlay the file came from. The added slash keeps a folder "packs/a" from claiming
    // "packs/ab/scenes/x.scene".
    auto owner = std::find_if(overlays_.begin(), overlays_.end(),
                              [&](const std::string& o) { return file.rfind(o + "/", 0) == 0; });
    if (owner != overlays_.end() && ready && built.empty()) {
        ready = false;
        error = file + ": the scene holds no objects";
    }
    if (!ready && owner != overlays_.end()) {
        // Copied, because erasing the entry below invalidates owner.
        const std::string folder = *owner;
        Log::Warning("the bundle's scene \"" + name + "\" does not load (" + error +
                     "): the game's own is loaded instead and the bundle " + folder + " is dropped");
        overlays_.erase(owner);
        // Taken out of the map before it is called, so the callback runs once and may mount the
        // folder anew.
        auto hook = overlayBroken_.extract(folder);
        if (!hook.empty() && hook.mapped()) hook.mapped()();
        // The dropped overlay is no longer searched, so the name now resolves to an older overlay
        // or to the game's own file.
        return DoLoad(name);
    }
    if (!ready) {
        lastLoadError_ = error;
        Log::Warning("cannot load scene \"" + name + "\": " + error);
        return false;
    }
    std::vector<uint64_t> added;
    Place(desc, std::move(built), true, added);
    // An Awake may have asked for another scene; the answer is then that of the scene loaded last.
    return RunPendingLoad();
}

std::vector<GameObject*> Engine::AddSceneText(const std::string& text, std::string_view file, std::string& error) {
    error.clear();
    auto desc = ParseScene(text, std::string(file), error);
    std::vector<std::unique_ptr<GameObject>> built;
    if (!desc || !Prepare(*desc, built, error)) return {};
    std::vector<uint64_t> added;
    Place(desc, std::move(built), false, added);
    // May replace the scene if an Awake asked for it, so the ids are looked up afterwards and only
    // objects that still exist are returned.
    RunPendingLoad();
    std::vector<GameObject*> out;
    for (auto id : added)
        if (GameObject* o = ObjectById(id)) out.push_back(o);
    return out;
}

// True also when there is nothing to load or when the load has to wait for the end of a frame or
// section.
bool Engine::RunPendingLoad() {
    if (pendingLoad_.empty() || externalDepth_ > 0 || inFrame_) return true;
    std::string next = std::move(pendingLoad_);
    pendingLoad_.clear();
    return DoLoad(next);
}

GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent) {
    std::shared_ptr<SceneDesc> scene = currentScene_;
    std::string tname(templateName);
    // "menu:Popup" takes the template Popup from the scene file menu; a name without a colon is
    // looked up in the current scene.
    if (auto colon = tname.find(':'); colon != std::string::npos) {
        std::string error;
        scene = LoadSceneFile(tname.substr(0, colon), error);
        tname = tname.substr(colon + 1);
        if (!scene) {
            Log::Warning("cannot instantiate \"" + std::string(templateName) + "\": " + error);
            return nullptr;
        }
    }
    if (!scene) {
        Log::Warning("cannot instantiate \"" + tname + "\": no scene loaded");
        return nullptr;
    }
    auto it = scene->templates.find(tname);
    if (it == scene->templates.end()) {
        Log::Warning("missing template \"" + tname + "\" in scene \"" + scene->name + "\"");
        return nullptr;
    }
    std::string error;
    auto obj = BuildObject(*scene, it->second, error);
    if (!obj) {
        Log::Warning("cannot instantiate \"" + tname + "\": " + error);
        return nullptr;
    }
    obj->sceneName = sceneName_;
    GameObject* placed = parent ? parent->AddChild(std::move(obj)) : AddRoot(std::move(obj));
    // Awake has run by the time the object is returned; Start follows in a later RunStarts, once
    // the object is active.
    AwakeAll(placed);
    return placed;
}

// Components hear of the quit before downloads are cancelled. The flag stops Frames before its
// next frame; one already running is completed.
void Engine::Quit() {
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
    Download::CancelAll();
    quitRequested = true;
}

void Engine::Pause(bool paused) {
    // Reaches inactive and disabled components as well, since the walk does not filter them.
    ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}
