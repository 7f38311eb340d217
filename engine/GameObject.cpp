/*
 * Builds and searches the scene tree. A parent owns its children and components through
 * unique_ptr, while parent_ and the pointers handed out are borrowed. Objects and components are
 * also registered with the Engine, if one exists, which is how SendMessage finds a component again
 * by id. Changes to the tree or to the active flags call Engine::NoteActivity, and
 * activeInHierarchy trusts its remembered answer as long as the Engine's epoch stays the same. The
 * free functions at the end wrap the methods for callers that may hold null.
 */
#include "engine/GameObject.hpp"

#include <atomic>

#include "engine/ClassDb.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {
// Counts from 1; being atomic, it gives distinct ids to objects made on different threads.
std::atomic<uint64_t> nextObjectId{1};

// For log lines: the object's own scene name, else the current scene's, else an empty string when
// there is no Engine.
std::string SceneOf(const GameObject* o) {
    if (o && !o->sceneName.empty()) return o->sceneName;
    return Engine::Exists() ? Engine::Current().sceneName() : std::string();
}
}  // namespace

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}
Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}
void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before sizeDelta changes, because it depends on it. The opposite edge stays put: with
    // pivot 0.5, size 100 and position 0 the edges are -50 and 50; setting the minimum to -30
    // gives size 80 and position 10, and the maximum is still 10 + 40 = 50.
    Vec2 mx = offsetMax();
    sizeDelta = {mx.x - v.x, mx.y - v.y};
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}
void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 mn = offsetMin();
    sizeDelta = {v.x - mn.x, v.y - mn.y};
    anchoredPosition = {mn.x + sizeDelta.x * pivot.x, mn.y + sizeDelta.y * pivot.y};
}

GameObject::GameObject(std::string name) : name_(std::move(name)), id_(nextObjectId++) {
    if (Engine::Exists()) Engine::Current().Track(this);
}

GameObject::~GameObject() {
    // Components leave the Engine's register before they are destroyed. Clearing both lists by
    // hand makes components go before children, and both while this object is still registered.
    if (Engine::Exists())
        for (auto& c : components_) Engine::Current().Untrack(c.get());
    components_.clear();
    children_.clear();
    if (Engine::Exists()) Engine::Current().Untrack(this);
}

bool GameObject::activeInHierarchy() const {
    // Tested outside the remembered value, which covers the parents alone.
    if (!active_) return false;
    const uint64_t epoch = Engine::ActivityEpoch();
    if (activeEpoch_ != epoch) {
        // The recursion fills in each active parent on the way up, so siblings asked later in the
        // same epoch stop at their shared parent.
        activeRemembered_ = !parent_ || parent_->activeInHierarchy();
        activeEpoch_ = epoch;
    }
    return activeRemembered_;
}

void GameObject::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Engine::NoteActivity(active);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) {
        Log::Warning("missing child " + std::to_string(index) + " of \"" + Path() + "\" in scene \"" + SceneOf(this) +
                     "\"");
        return nullptr;
    }
    return children_[size_t(index)].get();
}

GameObject* GameObject::TryFind(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B" equals "A/B", and an empty path returns this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                // The first child of that name wins, with no way back: if two are called "A" and
                // only the second has a "B", "A/B" is not found.
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::Find(std::string_view path) const {
    auto* o = TryFind(path);
    if (!o)
        Log::Warning("missing object \"" + std::string(path) + "\" under \"" + Path() + "\" in scene \"" +
                     SceneOf(this) + "\"");
    return o;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return int(i);
    return 0;
}

std::string GameObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    Engine::NoteActivity(true);
    // Only the child itself takes the name, not the objects below it, and a name it already has is
    // kept.
    if (child->sceneName.empty()) child->sceneName = sceneName;
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it)
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise destroy this object. The caller
            // now owns the subtree, and dropping the result destroys it.
            auto self = std::move(*it);
            sib.erase(it);
            parent_ = nullptr;
            Engine::NoteActivity(true);
            return self;
        }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent) {
    if (!parent || parent == parent_) return;
    // An object without a parent isn't owned by the tree, so Detach returns null and nothing
    // moves. Otherwise it becomes the new parent's last child.
    auto self = Detach();
    if (self) parent->AddChild(std::move(self));
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> c, const ComponentClass* cls) {
    // Attached before it is stored and registered, so the Engine gets a component that already has
    // its owner and class.
    c->Attach(this, cls);
    components_.push_back(std::move(c));
    Component* added = components_.back().get();
    if (Engine::Exists()) Engine::Current().Track(added);
    return added;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentClass* cls = ClassDb::Find(typeName);
    if (!cls) {
        Log::Warning("unknown component type \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return AddComponentInstance(cls->create(), cls);
}

Component* GameObject::AddComponent(std::type_index type) {
    const ComponentClass* cls = ClassDb::Find(type);
    if (!cls) {
        Log::Line(std::string("unregistered component type ") + type.name());
        return nullptr;
    }
    return AddComponentInstance(cls->create(), cls);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    // Compares the exact class name, unlike the template GetComponent, whose dynamic_cast also
    // accepts derived types.
    for (auto& c : components_)
        if (c->klass() && c->klass()->name == typeName) return c.get();
    return nullptr;
}

bool GameObject::SendMessage(std::string_view operation, const Arg& arg) {
    bool any = false;
    // Snapshot: an operation may add or remove components.
    std::vector<uint64_t> ids;
    for (auto& c : components_) ids.push_back(c->id());
    for (auto id : ids) {
        // Looked up again each time, so a component removed by an earlier operation is skipped;
        // one added meanwhile isn't called. The loop uses no member of this object.
        Component* c = Engine::Current().ComponentById(id);
        if (!c || !c->klass()) continue;
        if (auto* op = c->klass()->FindOperation(operation)) {
            op->call(c, arg);
            any = true;
        }
    }
    return any;
}

GameObject* Find(std::string_view nameOrPath) {
    auto* o = Engine::Current().FindObject(nameOrPath);
    if (!o)
        Log::Warning("missing object \"" + std::string(nameOrPath) + "\" in scene \"" + Engine::Current().sceneName() +
                     "\"");
    return o;
}

GameObject* FindIn(GameObject* root, std::string_view path) {
    // Silent, so that a chained lookup logs the first miss and not a second one for the null it
    // returned.
    if (!root) return nullptr;
    return root->Find(path);
}

GameObject* ChildOf(GameObject* parent, int index) {
    if (!parent) return nullptr;
    return parent->GetChild(index);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// object must not be null, as Path() is called on it; Get checks that first.
void LogMissingComponent(const GameObject* object, std::type_index type) {
    Log::Warning("missing component " + ClassDb::NameOf(type) + " on \"" + object->Path() + "\" in scene \"" +
                 SceneOf(object) + "\"");
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().Destroy(object);
}
