/*
 * Reads state machines from text and plays them on a scene object. Parse builds and checks a
 * controller, LoadAnimController keeps the parsed ones by name for sharing, and an Animator holds
 * one of them plus its own bools, state and time. Changes of state go through Enter, whether they
 * come from Play, a bool, a finished state or the default; Advance moves the time on, sends the
 * events it crosses and poses the tracks. An event can change the state or destroy the animator
 * itself, so both methods check for that after each message.
 */
#include "engine/Animator.hpp"
#include "engine/TextUtil.hpp"

#include <cmath>
#include <map>
#include <mutex>

#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace {
// Guards the cache below, which LoadAnimController reads and writes under separate locks.
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const AnimController>> cache;

// The names must match the branches in Apply. Parse also uses this list to tell whether the first
// word of a track is a property or the path of a child.
bool KnownProperty(const std::string& p) {
    return p == "x" || p == "y" || p == "scale" || p == "scaleX" || p == "scaleY" || p == "rotation" || p == "alpha" ||
        p == "active";
}

// Looks for states the machine could enter one after another without end in
// a single call: a transition taken on entry that leads back round, or a state
// that plays itself (or a state leading back) from an event at time 0. From a
// state the first transition whose bool holds is taken, so each path carries
// the bool values it assumes. Returns the line that closes such a cycle, or 0.
class CycleSearch {
public:
    CycleSearch(const AnimController& c, const std::vector<int>& transitionLines,
                const std::vector<std::vector<std::pair<std::string, int>>>& playsOnEntry)
        : c_(c), transitionLines_(transitionLines), playsOnEntry_(playsOnEntry) {}

    // Tries every state as the start, with a clean path and no assumed bools. On success cycle
    // holds the names walked, with the state that closes the round repeated at the end.
    int Find(std::vector<std::string>& cycle) {
        for (size_t s = 0; s < c_.states.size(); ++s) {
            onPath_.assign(c_.states.size(), false);
            path_.clear();
            assumed_.clear();
            if (int line = Visit(int(s))) {
                cycle = path_;
                return line;
            }
            if (budget_ <= 0) break;  // too large to see through; the animator bounds it while playing
        }
        return 0;
    }

private:
    // Gives -1 for an unknown name, which Follow takes as a dead end; a "Play" event may carry
    // such a name, and Animator::Play then stays in its state.
    int Index(const std::string& name) const {
        for (size_t i = 0; i < c_.states.size(); ++i)
            if (c_.states[i].name == name) return int(i);
        return -1;
    }
    int Follow(int to, int line) {
        if (to < 0) return 0;
        if (onPath_[size_t(to)]) {
            path_.push_back(c_.states[size_t(to)].name);
            return line;
        }
        return Visit(to);
    }
    // Returning 0 when the budget or the depth runs out means "none found", not "none there". On a
    // find the state stays on path_, since Find copies the path for the error message.
    int Visit(int s) {
        if (--budget_ <= 0 || path_.size() > 256) return 0;
        onPath_[size_t(s)] = true;
        path_.push_back(c_.states[size_t(s)].name);
        int found = FromTransition(s, 0);
        if (!found) {
            path_.pop_back();
            onPath_[size_t(s)] = false;
        }
        return found;
    }
    // Transitions of state s from index i on, the ones before i not taken.
    int FromTransition(int s, size_t i) {
        const std::string& name = c_.states[size_t(s)].name;
        for (; i < c_.transitions.size(); ++i) {
            const AnimTransition& t = c_.transitions[i];
            // This also passes over "*" transitions: Enter checks with no changed bool, and they
            // need one to fire.
            if (t.from != name) continue;
            auto known = assumed_.find(t.parameter);
            if (known != assumed_.end()) {
                // A bool settled earlier on the path keeps its value. With "when a true from A to
                // B" and "when a false from B to A", reaching B assumes a is true, so the way back
                // is closed and there is no cycle; with true in both lines there is one.
                if (known->second == t.value) return Follow(Index(t.to), transitionLines_[i]);
                continue;
            }
            assumed_[t.parameter] = t.value;
            int found = Follow(Index(t.to), transitionLines_[i]);
            assumed_.erase(t.parameter);
            if (found || budget_ <= 0) return found;
            // Second branch: the bool has the other value, so this transition is not taken and the
            // search goes on with those after it. Each assumption is erased afterwards so that it
            // does not leak into other paths.
            assumed_[t.parameter] = !t.value;
            found = FromTransition(s, i + 1);
            assumed_.erase(t.parameter);
            return found;
        }
        // No transition taken: the entry events fire, the first "Play" enters its state.
        const auto& plays = playsOnEntry_[size_t(s)];
        return plays.empty() ? 0 : Follow(Index(plays.front().first), plays.front().second);
    }

    const AnimController& c_;
    const std::vector<int>& transitionLines_;
    const std::vector<std::vector<std::pair<std::string, int>>>& playsOnEntry_;
    std::vector<bool> onPath_;
    std::vector<std::string> path_;
    std::map<std::string, bool> assumed_;
    int budget_ = 20000;
};

std::shared_ptr<AnimController> Parse(const std::string& text, const std::string& name, std::string& error) {
    auto ctrl = std::make_shared<AnimController>();
    std::vector<int> transitionLines;
    std::vector<std::vector<std::pair<std::string, int>>> playsOnEntry;  // per state: "Play" events at time 0
    ctrl->name = name;
    AnimState* st = nullptr;
    int lineNo = 0;
    size_t pos = 0;
    // Captures lineNo by reference, so a message names the line being read at that moment. The
    // null it returns becomes Parse's empty result.
    auto fail = [&](const std::string& why) {
        error = "animations/" + name + ".anim:" + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        auto line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        auto w = SplitWords(line);
        if (w[0] == "state") {
            if (w.size() < 2) return fail("state without a name");
            ctrl->states.push_back({});
            // Grows together with states, since CycleSearch looks up both by the same index.
            playsOnEntry.emplace_back();
            // Taken anew after every push_back, because growing the vector may move the states and
            // leave an older pointer dangling.
            st = &ctrl->states.back();
            st->name = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "default") ctrl->defaultState = st->name;
                else if (w[i] == "loop") st->loop = true;
                else if (w[i] == "length" && i + 1 < w.size()) {
                    if (!codec::Parse(w[++i], st->length).empty()) return fail("bad length");
                } else if (w[i] == "next" && i + 1 < w.size()) st->next = w[++i];
                else return fail("unknown state option \"" + w[i] + "\"");
            }
            if (!std::isfinite(st->length) || st->length < 0)
                return fail("length must be a number of seconds, zero or more");
            // Advance wraps a loop by taking off its length, which needs a length above zero to
            // get anywhere.
            if (st->loop && st->length <= 0) return fail("looping state " + st->name + " needs a length above zero");
        } else if (w[0] == "track") {
            if (!st) return fail("track outside a state");
            AnimTrack tr;
            size_t i = 1;
            // "track Arm x 0:0 1:50" moves the child Arm and "track x 0:0 1:50" the object itself,
            // as does "." for the path. An empty path stands for the own object in Apply.
            if (w.size() >= 3 && !KnownProperty(w[1])) tr.path = w[i++] == "." ? "" : w[1];
            if (i >= w.size() || !KnownProperty(w[i])) return fail("unknown track property");
            tr.property = w[i++];
            for (; i < w.size(); ++i) {
                auto colon = w[i].find(':');
                if (colon == std::string::npos) return fail("keys are time:value");
                AnimKey k{};
                if (!codec::Parse(std::string_view(w[i]).substr(0, colon), k.time).empty() ||
                    !codec::Parse(std::string_view(w[i]).substr(colon + 1), k.value).empty())
                    return fail("bad key \"" + w[i] + "\"");
                tr.keys.push_back(k);
            }
            // Sample reads the first and last key without checking that there is one.
            if (tr.keys.empty()) return fail("track without keys");
            st->tracks.push_back(std::move(tr));
        } else if (w[0] == "event") {
            if (!st) return fail("event outside a state");
            if (w.size() < 3) return fail("event needs a time and an operation");
            AnimEvent ev;
            if (!codec::Parse(w[1], ev.time).empty()) return fail("bad event time");
            ev.operation = w[2];
            // The argument is the rest of the line after the operation.
            auto opAt = line.find(w[2], line.find(w[1]) + w[1].size());
            auto rest = Trim(line.substr(opAt + w[2].size()));
            ev.argument = std::string(rest);
            // Uses the same test on the time as Enter, so the search sees the events that Enter
            // would fire at once.
            if (ev.operation == "Play" && ev.time <= 0) playsOnEntry.back().push_back({ev.argument, lineNo});
            st->events.push_back(std::move(ev));
        } else if (w[0] == "when") {
            // when PARAM true|false from STATE|* to STATE
            if (w.size() != 7 || w[3] != "from" || w[5] != "to")
                return fail("expected: when PARAM true|false from STATE to STATE");
            AnimTransition t;
            t.parameter = w[1];
            if (!codec::Parse(w[2], t.value).empty()) return fail("bad bool");
            t.from = w[4];
            t.to = w[6];
            ctrl->transitions.push_back(std::move(t));
            // Kept in step with ctrl->transitions, so that a cycle can be reported at the line of
            // the transition that closes it.
            transitionLines.push_back(lineNo);
        } else {
            return fail("unknown line \"" + std::string(line) + "\"");
        }
    }
    if (ctrl->states.empty()) return fail("no states");
    if (ctrl->defaultState.empty()) ctrl->defaultState = ctrl->states.front().name;
    // Names are checked after the whole text is read, so a state may be named before the line that
    // declares it.
    for (auto& s : ctrl->states)
        if (!s.next.empty() && !ctrl->FindState(s.next)) return fail("state " + s.name + " goes to unknown " + s.next);
    for (auto& t : ctrl->transitions)
        if (!ctrl->FindState(t.to) || (t.from != "*" && !ctrl->FindState(t.from)))
            return fail("transition names an unknown state");
    std::vector<std::string> cycle;
    if (int line = CycleSearch(*ctrl, transitionLines, playsOnEntry).Find(cycle)) {
        // Points the message at the line that closes the cycle instead of the last line read.
        lineNo = line;
        std::string round;
        for (auto& c : cycle) round += (round.empty() ? "" : " -> ") + c;
        return fail("states enter one another without end (" + round + ")");
    }
    return ctrl;
}
}  // namespace

std::shared_ptr<const AnimController> ParseAnimController(const std::string& text, const std::string& name,
                                                          std::string& error) {
    return Parse(text, name, error);
}

const AnimState* AnimController::FindState(const std::string& n) const {
    for (auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

std::shared_ptr<const AnimController> LoadAnimController(const std::string& name, std::string& error) {
    {
        // The lock covers the lookup but not the reading and parsing below. Two threads may
        // therefore parse the same file; the later one replaces the cache entry, and each caller
        // still holds a valid controller.
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(name); it != cache.end()) return it->second;
    }
    auto text = Resources::ReadFile(Engine::Current().AssetPath("animations/" + name + ".anim"));
    if (!text) {
        error = "no animation controller \"" + name + "\"";
        return nullptr;
    }
    auto ctrl = Parse(*text, name, error);
    // A failure is not cached, so the next request reads the file again.
    if (!ctrl) return nullptr;
    std::lock_guard lock(cacheMutex);
    cache[name] = ctrl;
    return ctrl;
}

void Animator::Awake() {
    // Without a name the animator stays idle until UseController hands it a controller.
    if (controller.empty()) return;
    std::string error;
    ctrl_ = LoadAnimController(controller, error);
    if (!ctrl_) {
        Log::Warning("animator on \"" + gameObject()->Path() + "\": " + error);
        return;
    }
    Enter(ctrl_->defaultState);
}

void Animator::UseController(std::shared_ptr<const AnimController> c) {
    ctrl_ = std::move(c);
    // The old state belongs to the old controller, which may be gone by now. Enter can return at
    // its chain limit before it sets a new one, so the pointer is cleared here.
    current_ = nullptr;
    if (ctrl_) Enter(ctrl_->defaultState);
}

bool Animator::HasState(const std::string& s) const { return ctrl_ && ctrl_->FindState(s); }

// A name that is not found leaves the current state running. Playing the current state again
// restarts it from time 0.
void Animator::Play(const std::string& s) {
    if (!ctrl_) {
        Log::Warning("animator on \"" + gameObject()->Path() + "\" has no controller to play \"" + s + "\"");
        return;
    }
    if (!ctrl_->FindState(s)) {
        Log::Line("animator \"" + controller + "\" on \"" + gameObject()->Path() + "\" has no state \"" + s + "\"");
        return;
    }
    Enter(s);
}

void Animator::SetBool(const std::string& p, bool v) {
    // The first set counts as a change even when the value is false, which an unset bool already
    // reads as, so a "*" transition waiting for false can fire then.
    bool changed = GetBool(p) != v || !bools_.count(p);
    bools_[p] = v;
    CheckTransitions(changed ? &p : nullptr);
}

bool Animator::GetBool(const std::string& p) const {
    auto it = bools_.find(p);
    return it != bools_.end() && it->second;
}

// Calls nest, because a transition or an event at time 0 can enter the next state before this call
// ends. The count restarts with the outermost call; past kMaxChainedEntries the new state is
// refused, and the first refusal is logged.
void Animator::Enter(const std::string& s) {
    if (entryDepth_ == 0) chainedEntries_ = 0;
    if (++chainedEntries_ > kMaxChainedEntries) {
        if (chainedEntries_ == kMaxChainedEntries + 1)
            Log::Line("animator \"" + controller + "\" on \"" + gameObject()->Path() +
                      "\": states keep entering one another; stopped in \"" + state_ + "\" instead of entering \"" + s +
                      "\"");
        return;
    }
    const uint64_t self = id();
    // Numbers this entry, so that the code below notices a newer one even if it led back into the
    // same state, which a comparison of names would miss.
    const uint64_t entry = ++entries_;
    ++entryDepth_;
    current_ = ctrl_ ? ctrl_->FindState(s) : nullptr;
    state_ = s;
    time_ = 0;
    // The first pose is set before transitions and events run, so they find the object as the
    // state starts it. A state entered from them then poses over it.
    Apply();
    CheckTransitions(nullptr);
    // Events at time 0 fire on entry, until one of them leaves the state.
    if (entries_ == entry && current_)
        for (auto& ev : current_->events)
            if (ev.time <= 0) {
                Arg a;
                if (!ev.argument.empty()) a = ev.argument;
                gameObject()->SendMessage(ev.operation, a);
                // The message may have destroyed this component. Nothing of it may be touched
                // after that, not even entryDepth_, so the method returns at once.
                if (!Engine::Current().ComponentById(self)) return;
                if (entries_ != entry) break;
            }
    --entryDepth_;
}

// Takes the first transition that fits, in file order, and stops, since Enter runs this check
// again for the new state. With changed null, those from "*" are left out.
void Animator::CheckTransitions(const std::string* changed) {
    if (!ctrl_) return;
    for (auto& t : ctrl_->transitions) {
        if (GetBool(t.parameter) != t.value) continue;
        if (t.from == "*") {
            // Any-state transitions fire when their bool changes.
            if (!changed || *changed != t.parameter || state_ == t.to) continue;
        } else if (t.from != state_) {
            continue;
        }
        Enter(t.to);
        return;
    }
}

// Holds the first value before the first key and the last value after the last, and goes in a
// straight line between two keys: 0:0 and 2:10 at t = 0.5 give 0 + 10 * 0.5 / 2 = 2.5. Two keys at
// one time make a jump: 0:0 1:5 1:9 gives 5 at t = 1 and 9 just after.
static float Sample(const AnimTrack& tr, float t) {
    if (t <= tr.keys.front().time) return tr.keys.front().value;
    for (size_t i = 1; i < tr.keys.size(); ++i)
        if (t <= tr.keys[i].time) {
            auto& a = tr.keys[i - 1];
            auto& b = tr.keys[i];
            float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
        }
    return tr.keys.back().value;
}

void Animator::Apply() {
    if (!current_) return;
    for (auto& tr : current_->tracks) {
        // Looked up by path on every call, so a child that is added or replaced later is picked
        // up, and a track whose child is missing is skipped.
        GameObject* o = tr.path.empty() ? gameObject() : gameObject()->TryFind(tr.path);
        if (!o) continue;
        float v = Sample(tr, time_);
        auto& r = o->rect;
        if (tr.property == "x") r.anchoredPosition.x = v;
        else if (tr.property == "y") r.anchoredPosition.y = v;
        else if (tr.property == "scale") r.localScale = {v, v, 1};
        else if (tr.property == "scaleX") r.localScale.x = v;
        else if (tr.property == "scaleY") r.localScale.y = v;
        else if (tr.property == "rotation") r.rotation = v;
        else if (tr.property == "alpha") o->alpha = v;
        else if (tr.property == "active") o->SetActive(v >= 0.5f);
    }
}

void Animator::Advance(float dt) {
    if (!current_) return;
    float step = dt * speed;
    if (!(step > 0)) return;  // also a speed that is not a number
    uint64_t self = id();
    const AnimState* st = current_;
    float before = time_;
    float after = time_ + step;
    float len = st->length;
    // Events crossed in (before, after], wrapping for looping states.
    auto fire = [&](float from, float to) {
        // The start is left out and the end taken in, so an event on the border of two frames
        // fires once, and those at time 0 are left to Enter.
        for (auto& ev : st->events)
            if (ev.time > from && ev.time <= to) {
                Arg a;
                if (!ev.argument.empty()) a = ev.argument;
                gameObject()->SendMessage(ev.operation, a);
                // Once the animator is gone or in another state, the rest of this step no longer
                // applies, and false makes Advance return without writing the time.
                if (!Engine::Current().ComponentById(self) || current_ != st) return false;
            }
        return true;
    };
    if (st->loop && len > 0) {
        // With length 1, time 0.9 and step 0.3 this fires the events in (0.9, 1], then the pass
        // below takes after down to 0.2 and fires those from 0 to 0.2. Its start just under zero
        // lets events at time 0 fire on each new round.
        if (!fire(before, std::min(after, len))) return;
        for (int pass = 0; after > len && pass < kMaxLoopPassesPerFrame; ++pass) {
            after -= len;
            if (!fire(-1e-6f, std::min(after, len))) return;
        }
        // Reached after a very long step: the remaining rounds are skipped without their events,
        // and an infinite time starts again at 0.
        if (after > len) after = std::isfinite(after) ? std::fmod(after, len) : 0;
        time_ = after;
        Apply();
        return;
    }
    if (!fire(before, after)) return;
    // The time stops at the length, so a state without a next one rests in its last pose, and an
    // event exactly at the end does not fire again.
    time_ = std::min(after, len);
    Apply();
    if (after >= len && !st->next.empty() && current_ == st) {
        // Time left over past the end is dropped, as the next state starts at 0. One such step is
        // taken per call, so states that lead round through "next" cannot loop within a frame, and
        // CycleSearch does not follow them.
        Enter(st->next);
    }
}

BURGER_COMPONENT(Animator) {
    b.Field("controller", &Animator::controller);
    b.Field("speed", &Animator::speed);
    b.Operation("Play", &Animator::Play);
    b.Operation("SetSpeed", &Animator::SetSpeed);
}
