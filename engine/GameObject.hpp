#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <typeindex>

#include "engine/Arg.hpp"
#include "engine/Math.hpp"

class Component;
struct ComponentClass;

// Rectangle transform of a scene object, with the usual UI anchoring: the
// object's rectangle spans from anchorMin to anchorMax of its parent's
// rectangle, widened by offsetMin / offsetMax. Units are reference pixels,
// y pointing up; the pivot is where position, scale and rotation apply.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    float z = 0;
    Vec3 localScale{1, 1, 1};
    float rotation = 0;  // degrees, counter-clockwise

    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
};

// A named node of the scene tree.
class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void Rename(std::string name) { name_ = std::move(name); }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return active_; }
    // Remembered until any object is switched on or off or moved (the frame
    // loop asks it for every component, every frame).
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    // Logs and returns null when there is no such child.
    GameObject* GetChild(int index) const;
    // Path of child names below this object ("AnimationHolder/Body"); logs a
    // miss and returns null. TryFind does not log.
    GameObject* Find(std::string_view path) const;
    GameObject* TryFind(std::string_view path) const;
    int GetSiblingIndex() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::string Path() const;

    GameObject* AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void SetParent(GameObject* parent);

    // Components.
    Component* AddComponent(std::string_view typeName);
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(std::type_index(typeid(T)))); }
    Component* AddComponent(std::type_index type);
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren() const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponentInstance(std::unique_ptr<Component> c, const ComponentClass* cls);

    // Calls the operation on every component of this object that has it (what
    // animation key frames do). Returns whether any had it.
    bool SendMessage(std::string_view operation, const Arg& arg = {});

    RectTransform rect;
    float alpha = 1;  // multiplies the alpha of this subtree when drawn
    bool surviveLoads = false;  // kept across scene loads
    bool offScreen = false;  // this subtree is meant to stand partly past the screen's edges
    bool backdrop = false;  // this subtree is meant to have other things drawn over it
    bool pendingDestroy = false;
    std::string sceneName;

private:
    std::string name_;
    uint64_t id_;
    bool active_ = true;
    mutable uint64_t activeEpoch_ = 0;
    mutable bool activeRemembered_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* GameObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->GetComponentInChildren<T>()) return t;
    return nullptr;
}

// Null-safe lookups for game code. Each logs one line naming what is missing
// and returns null; the caller returns without effect.
GameObject* Find(std::string_view nameOrPath);
GameObject* FindIn(GameObject* root, std::string_view path);
GameObject* ChildOf(GameObject* parent, int index);
void SetActive(GameObject* object, bool active);
void LogMissingComponent(const GameObject* object, std::type_index type);

template <class T> T* Get(GameObject* object) {
    if (!object) return nullptr;
    T* c = object->GetComponent<T>();
    if (!c) LogMissingComponent(object, typeid(T));
    return c;
}

// "the component of the scene object LevelTimer"
template <class T> T* FindComponent(std::string_view nameOrPath) { return Get<T>(Find(nameOrPath)); }

// Destroys the object at the end of the frame.
void Destroy(GameObject* object);
