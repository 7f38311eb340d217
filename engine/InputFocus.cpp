#include "engine/InputFocus.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Button.hpp"
#include "engine/ClassBinder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/ScrollRect.hpp"
#include "engine/Store.hpp"
#include "engine/Text.hpp"
#include "engine/backend/Pointer.hpp"
#include "engine/backend/SceneWalk.hpp"

namespace {

// Points of a button tried for a tap, as fractions of its rectangle: its
// middle first; a button partly covered is still reachable by the rest.
constexpr float kProbe[][2] = {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};

// Whether a tap there would land on the button, were it switched on: the
// nearest button over the picture hit is this one.
bool ReachedAt(const std::vector<VisualNode>& nodes, const Button* b, const Rect& r) {
    for (auto& p : kProbe) {
        const PointerHit hit = HitTest(nodes, r.x + r.w * p[0], r.y + r.h * p[1]);
        for (GameObject* o = hit.object; o; o = o->parent())
            if (auto* on = o->GetComponent<Button>(); on && on->enabled) {
                if (on == b) return true;
                break;
            }
    }
    return false;
}

ScrollRect* ScrollAbove(const std::vector<VisualNode>& nodes, int i) {
    for (int k = nodes[size_t(i)].parent; k >= 0; k = nodes[size_t(k)].parent)
        if (auto* s = nodes[size_t(k)].object->GetComponent<ScrollRect>(); s && s->enabled) return s;
    return nullptr;
}

void CollectButtons(GameObject* o, std::vector<GameObject*>& out) {
    if (o->pendingDestroy) return;
    if (o->GetComponent<Button>()) out.push_back(o);
    for (auto& c : o->children()) CollectButtons(c.get(), out);
}

// What a key cap shows: the arrow keys as arrows, which fit a cap as their
// names do not.
std::string CapText(const KeyChord& key) {
    static const std::pair<const char*, const char*> kArrows[] = {
        {"Left", "\u2190"}, {"Up", "\u2191"}, {"Right", "\u2192"}, {"Down", "\u2193"}};
    for (auto [name, arrow] : kArrows)
        if (key.key == name && !key.ctrl && !key.shift && !key.alt) return arrow;
    return key.Text();
}
}  // namespace

InputFocus* InputFocus::InScene() {
    if (!Engine::Exists()) return nullptr;
    InputFocus* found = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        if (!found && !c->gameObject()->pendingDestroy)
            if (auto* f = dynamic_cast<InputFocus*>(c); f && !f->duplicate_ && f->IsActiveAndEnabled()) found = f;
    });
    return found;
}

void InputFocus::Awake() {
    if (InputFocus* live = InScene(); live && live != this) {
        // Two would each take every key.
        duplicate_ = true;
        return;
    }
    const std::string file = Engine::Current().AssetPath(table);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) Log::Warning("key bindings: " + file + " cannot be read: no keys but the back key");
    LoadTable(text.str(), table);
    HideRing();
}

void InputFocus::LoadTable(std::string_view xml, std::string_view file) {
    std::vector<std::string> why;
    bindings_.Parse(xml, file, why);
    // A broken entry costs that key alone; the rest still play.
    for (auto& w : why) Log::Warning("key bindings: " + w);
    capsFor_.clear();
}

bool InputFocus::KeyCapsShown() const { return capsSetting.empty() || Store::Current().GetInt(capsSetting, 1) != 0; }

void InputFocus::ToggleKeyCaps() {
    if (capsSetting.empty()) return;
    const bool show = !KeyCapsShown();
    Store::Current().SetInt(capsSetting, show ? 1 : 0);
    Store::Current().Save();
    for (uint64_t id : caps_)
        if (Component* c = Engine::Current().ComponentById(id)) c->gameObject()->SetActive(show);
}

Button* InputFocus::Focused() const {
    if (!keyboardMode_ || !focusId_) return nullptr;
    // A button switched off for a moment (the kitchen's slots between two
    // orders) keeps the focus; a press does nothing then.
    auto* b = dynamic_cast<Button*>(Engine::Current().ComponentById(focusId_));
    GameObject* o = b ? b->gameObject() : nullptr;
    return o && b->enabled && !o->pendingDestroy && o->activeInHierarchy() ? b : nullptr;
}

bool InputFocus::RingShown() const {
    GameObject* ring = gameObject()->TryFind("Ring");
    return ring && ring->activeSelf();
}

std::vector<InputFocus::Target> InputFocus::Targets() {
    std::vector<VisualNode> nodes;
    WalkScene(Engine::Current(), nodes);
    const auto& e = Engine::Current();
    std::vector<Target> out;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const VisualNode& n = nodes[i];
        auto* b = n.object->GetComponent<Button>();
        if (!b || !b->Tappable() || !b->focusable || n.alpha <= 0.02f) continue;
        const Rect r = n.Bounds();
        const float mx = r.x + r.w / 2, my = r.y + r.h / 2;
        Target t{b, r, nullptr};
        if (n.clipped && !n.clip.Contains(mx, my)) {
            // Scrolled out of its area: reachable once scrolled to, when the
            // area itself can be reached.
            ScrollRect* s = ScrollAbove(nodes, int(i));
            if (!s) continue;
            const PointerHit hit = HitTest(nodes, n.clip.x + n.clip.w / 2, n.clip.y + n.clip.h / 2);
            bool inArea = false;  // not under a pop-up
            for (GameObject* o = hit.object; o && !inArea; o = o->parent()) inArea = o == s->gameObject();
            if (!inArea) continue;
            t.scroll = s;
        } else if (mx < 0 || my < 0 || mx > float(e.screenWidth) || my > float(e.screenHeight)) {
            continue;  // past the screen's edge
        } else if (!ReachedAt(nodes, b, r)) {
            continue;
        } else if (n.clipped) {
            t.scroll = ScrollAbove(nodes, int(i));
        }
        out.push_back(t);
    }
    return out;
}

bool InputFocus::FocusReachable(std::vector<VisualNode>& nodes) {
    Button* b = Focused();
    if (!b) return false;
    WalkScene(Engine::Current(), nodes);
    for (const VisualNode& n : nodes)
        if (n.object == b->gameObject()) {
            const Rect r = n.Bounds();
            if (n.clipped && !n.clip.Contains(r.x + r.w / 2, r.y + r.h / 2)) return false;
            if (!ReachedAt(nodes, b, r)) return false;
            ringAt_ = r;
            return true;
        }
    return false;
}

void InputFocus::Focus(const Target& t) {
    focusId_ = t.button->id();
    guessed_ = false;
    ringAt_ = t.rect;
    if (t.scroll) {
        // Bring it into its area's view, with a margin.
        std::vector<VisualNode> nodes;
        WalkScene(Engine::Current(), nodes);
        for (const VisualNode& n : nodes) {
            if (n.object != t.scroll->gameObject()) continue;
            const Rect area = n.Bounds();
            const float m = ringMargin * 2;
            float dx = 0, dy = 0;
            if (t.rect.y < area.y + m) dy = area.y + m - t.rect.y;
            else if (t.rect.y + t.rect.h > area.y + area.h - m) dy = area.y + area.h - m - (t.rect.y + t.rect.h);
            if (t.rect.x < area.x + m) dx = area.x + m - t.rect.x;
            else if (t.rect.x + t.rect.w > area.x + area.w - m) dx = area.x + area.w - m - (t.rect.x + t.rect.w);
            const Vec2 moved = ScrollContent(t.scroll, dx, dy);
            ringAt_.x += moved.x;
            ringAt_.y += moved.y;
            break;
        }
    }
    PlaceRing();
}

void InputFocus::Show() {
    keyboardMode_ = true;
    std::vector<Target> targets = Targets();
    if (targets.empty()) {
        HideRing();
        return;
    }
    // Back where it was before a pop-up covered it; else a screen's own
    // first button (a pop-up's start or OK), else the one nearest to where
    // the focus last was, else the first in reading order.
    if (coveredId_) {
        const uint64_t back = std::exchange(coveredId_, 0);
        for (const Target& t : targets)
            if (t.button->id() == back) return Focus(t);
        // Still covered: come back to it later.
        if (auto* b = dynamic_cast<Button*>(Engine::Current().ComponentById(back)); b && b->Tappable())
            coveredId_ = back;
    }
    if (FocusFirst(targets)) return;
    std::vector<Rect> rects;
    for (auto& t : targets) rects.push_back(t.rect);
    const int i = focusId_ ? FocusNavigator::Nearest(rects, ringAt_) : FocusNavigator::Along(rects, -1, 1);
    Focus(targets[size_t(std::max(0, i))]);
    // A screen's first button may come a moment later (the kitchen's slots
    // once the shift has started): it takes the focus while the player has
    // not moved it.
    firstWatch_ = kFirstWatchFrames;
    guessed_ = true;
}

bool InputFocus::FocusFirst(const std::vector<Target>& targets) {
    for (const std::string& first : bindings_.firstFocus)
        for (const Target& t : targets)
            if (PathEndsWith(t.button->gameObject()->Path(), first)) {
                Focus(t);
                return true;
            }
    return false;
}

void InputFocus::MoveFocus(FocusNavigator::Direction d) {
    std::vector<Target> targets = Targets();
    std::vector<Rect> rects;
    for (auto& t : targets) rects.push_back(t.rect);
    const int i = FocusNavigator::Toward(rects, ringAt_, d);
    if (i >= 0) Focus(targets[size_t(i)]);
}

void InputFocus::StepFocus(int step) {
    std::vector<Target> targets = Targets();
    if (targets.empty()) return;
    std::vector<Rect> rects;
    int current = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        rects.push_back(targets[i].rect);
        if (targets[i].button->id() == focusId_) current = int(i);
    }
    Focus(targets[size_t(FocusNavigator::Along(rects, current, step))]);
}

FocusNavigator::Direction InputFocus::DirectionOf(InputAction a) {
    switch (a) {
        case InputAction::Up: return FocusNavigator::Direction::Up;
        case InputAction::Down: return FocusNavigator::Direction::Down;
        case InputAction::Left: return FocusNavigator::Direction::Left;
        default: return FocusNavigator::Direction::Right;
    }
}

bool InputFocus::Act(InputAction action, bool repeat) {
    auto& e = Engine::Current();
    const bool moves = action == InputAction::Up || action == InputAction::Down || action == InputAction::Left ||
        action == InputAction::Right || action == InputAction::Next || action == InputAction::Previous;
    if (repeat && !moves) return false;
    switch (action) {
        case InputAction::None: return false;
        case InputAction::Back: e.backKeyDown = true; return true;
        case InputAction::Fullscreen:
            if (fullscreen) fullscreen();
            else Log::Line("fullscreen key: no window");
            return true;
        case InputAction::Quit: e.Quit(); return true;
        default: break;
    }
    // The first arrow, Tab or Enter shows the ring where it stands.
    if (!Focused()) {
        Show();
        return true;
    }
    std::vector<VisualNode> nodes;
    if (!FocusReachable(nodes)) {
        Show();
        return true;
    }
    firstWatch_ = 0;
    if (action == InputAction::Press) {
        Button* b = Focused();
        e.RunExternal([b] { b->Press(); });
    } else if (action == InputAction::Next || action == InputAction::Previous) {
        StepFocus(action == InputAction::Next ? 1 : -1);
    } else {
        MoveFocus(DirectionOf(action));
    }
    return true;
}

bool InputFocus::FocusUnder(std::string_view pathEnd) const {
    Button* b = Focused();
    if (!b) return true;  // no ring: the key acts as it says
    for (GameObject* o = b->gameObject(); o; o = o->parent())
        if (PathEndsWith(o->Path(), pathEnd)) return true;
    return false;
}

bool InputFocus::PressBound(const std::vector<const InputBinding*>& entries) {
    std::vector<Target> targets;
    bool looked = false;
    for (const InputBinding* b : entries) {
        if (b->button.empty()) continue;
        if (!b->whileFocusUnder.empty() && !FocusUnder(b->whileFocusUnder)) continue;
        if (!looked) targets = Targets(), looked = true;
        for (const Target& t : targets)
            if (PathEndsWith(t.button->gameObject()->Path(), b->button)) {
                Button* pressed = t.button;
                Engine::Current().RunExternal([pressed] { pressed->Press(); });
                return true;
            }
    }
    return false;
}

bool InputFocus::Key(const KeyChord& key, bool repeat) {
    // Without a table the back key still works.
    if (bindings_.entries.empty() && !repeat && (key.key == "Escape" || key.key == "AC Back"))
        return Act(InputAction::Back, false);
    auto entries = bindings_.ForKey(key);
    if (!repeat && PressBound(entries)) return true;
    for (const InputBinding* b : entries)
        if (b->action != InputAction::None) return Act(b->action, repeat);
    return false;
}

bool InputFocus::PadDown(std::string_view button) {
    auto entries = bindings_.ForPad(button);
    if (PressBound(entries)) return true;
    for (const InputBinding* b : entries)
        if (b->action != InputAction::None) {
            const bool used = Act(b->action, false);
            if (b->action != InputAction::Press && b->action != InputAction::Back) {
                padHeldButton_ = std::string(button);
                StopCoroutine("PadRepeat");
                // A routine on the game's clock: a window resting on a still
                // screen wakes for it.
                StartCoroutine(PadRepeat(b->action), "PadRepeat");
            }
            return used;
        }
    return false;
}

void InputFocus::PadUp(std::string_view button) {
    if (button != padHeldButton_) return;
    padHeldButton_.clear();
    StopCoroutine("PadRepeat");
}

Routine InputFocus::PadRepeat(InputAction action) {
    co_await Seconds(padRepeatDelay);
    for (;;) {
        Act(action, true);
        co_await Seconds(padRepeatEvery);
    }
}

void InputFocus::PadStick(float x, float y) {
    // Past half way it pushes, back under a third it lets go: a stick
    // resting near the threshold does not flicker.
    std::string push;
    const float ax = std::abs(x), ay = std::abs(y);
    if (std::max(ax, ay) >= 0.5f) push = ax >= ay ? (x > 0 ? "dpright" : "dpleft") : (y > 0 ? "dpdown" : "dpup");
    else if (!stickHeld_.empty() && std::max(ax, ay) >= 0.33f) push = stickHeld_;
    if (push == stickHeld_) return;
    if (!stickHeld_.empty()) PadUp(stickHeld_);
    stickHeld_ = push;
    if (!push.empty()) PadDown(push);
}

void InputFocus::PadGone() {
    stickHeld_.clear();
    padHeldButton_.clear();
    StopCoroutine("PadRepeat");
}

void InputFocus::PointerUsed() {
    keyboardMode_ = false;
    firstWatch_ = 0;
    HideRing();
}

void InputFocus::HideRing() {
    if (GameObject* ring = gameObject()->TryFind("Ring")) ring->SetActive(false);
}

void InputFocus::PlaceRing() {
    GameObject* ring = gameObject()->TryFind("Ring");
    if (!ring) return;
    const auto& e = Engine::Current();
    const float W = float(e.screenWidth), H = float(e.screenHeight);
    // Around the button, and inside the screen even for a button at its edge.
    float x0 = std::max(0.f, ringAt_.x - ringMargin), y0 = std::max(0.f, ringAt_.y - ringMargin);
    float x1 = std::min(W, ringAt_.x + ringAt_.w + ringMargin), y1 = std::min(H, ringAt_.y + ringAt_.h + ringMargin);
    if (x1 <= x0 || y1 <= y0) return HideRing();
    ring->rect.anchorMin = ring->rect.anchorMax = ring->rect.pivot = {0, 0};
    ring->rect.anchoredPosition = {x0, H - y1};
    ring->rect.sizeDelta = {x1 - x0, y1 - y0};
    if (!ring->activeSelf()) ring->SetActive(true);
    if (e.roots().empty() || e.roots().back().get() != gameObject()) Engine::Current().RaiseRoot(gameObject());
}

void InputFocus::MakeCaps() {
    auto& e = Engine::Current();
    if (capsScene.empty() || (capsFor_ == e.sceneName() && (!capHost_ || e.ComponentById(capHost_)))) return;
    capsFor_ = e.sceneName();
    capHost_ = 0;
    caps_.clear();
    std::vector<GameObject*> buttons;
    for (auto& r : e.roots())
        if (r.get() != gameObject()) CollectButtons(r.get(), buttons);
    const bool shown = KeyCapsShown();
    for (GameObject* o : buttons) {
        const InputBinding* bound = nullptr;
        const std::string path = o->Path();
        for (const InputBinding& b : bindings_.entries)
            if (b.cap && PathEndsWith(path, b.button)) {
                bound = &b;
                break;
            }
        if (!bound || o->TryFind("KeyCap")) continue;
        GameObject* cap = e.Instantiate(capsScene + ":KeyCap", o);
        if (!cap) return;  // logged; no caps rather than a log line per button
        cap->Rename("KeyCap");
        // In the corner the table asks for, as far in from it as the template's own place.
        const Vec2 in = {std::abs(cap->rect.anchoredPosition.x), std::abs(cap->rect.anchoredPosition.y)};
        cap->rect.anchorMin = cap->rect.anchorMax = cap->rect.pivot = bound->capCorner;
        cap->rect.anchoredPosition = {bound->capCorner.x > 0 ? -in.x : in.x, bound->capCorner.y > 0 ? -in.y : in.y};
        if (auto* label = cap->GetComponentInChildren<Text>()) label->text = CapText(bound->key);
        if (auto* img = cap->GetComponent<Image>()) caps_.push_back(img->id());
        cap->SetActive(shown);
        if (!capHost_) capHost_ = o->GetComponent<Button>()->id();
    }
}

void InputFocus::Update() {
    if (duplicate_) {
        Destroy(gameObject());
        return;
    }
    MakeCaps();
    if (!keyboardMode_) return;
    // The ring follows its button; when the button goes (a pop-up over it, a
    // new screen), the focus moves to what the player can reach now.
    std::vector<VisualNode> nodes;
    if (firstWatch_ > 0 && --firstWatch_ % 6 == 0 && FocusFirst(Targets())) firstWatch_ = 0;
    if (FocusReachable(nodes)) return PlaceRing();
    // Still there to tap, only covered: the focus comes back when it shows.
    // (Not a button the ring only went to for want of a better one.)
    if (Button* b = Focused(); b && !coveredId_ && !guessed_) coveredId_ = b->id();
    Show();
}

BURGER_COMPONENT(InputFocus) {
    b.Field("table", &InputFocus::table);
    b.Field("capsScene", &InputFocus::capsScene);
    b.Field("capsSetting", &InputFocus::capsSetting);
    b.Field("ringMargin", &InputFocus::ringMargin);
    b.Field("padRepeatDelay", &InputFocus::padRepeatDelay);
    b.Field("padRepeatEvery", &InputFocus::padRepeatEvery);
    b.Operation("ToggleKeyCaps", &InputFocus::ToggleKeyCaps);
}
