#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.hpp"
#include "engine/Routine.hpp"

class GameObject;
struct ComponentClass;

// Base of every component. The engine calls, in this order over a component's
// life: Awake (created with its scene or template), Start (before its first
// Update, once its object is active), Update (every frame while active and
// enabled), OnApplicationPause / OnApplicationQuit, and OnDestroy.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return object_; }
    const ComponentClass* klass() const { return class_; }
    uint64_t id() const { return id_; }
    bool enabled = true;
    bool IsActiveAndEnabled() const;

    // Calls one of this component's operations by name, as a bound control
    // does. Unknown names are logged and return false.
    bool Call(std::string_view operation, const Arg& arg = {});

    // Delayed calls by operation name, run by the engine's frame loop.
    void Invoke(std::string_view operation, float seconds);
    void InvokeRepeating(std::string_view operation, float seconds, float repeatRate);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    // Timed routines. A routine runs at once up to its first wait. Several may
    // run under one name; stopping a name stops all of them.
    void StartCoroutine(std::string_view name, const Arg& arg = {});
    void StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    int RunningCoroutines(std::string_view name) const;

    // Engine use.
    void Attach(GameObject* object, const ComponentClass* cls);
    bool started = false;
    bool awoken = false;

private:
    friend class Engine;
    GameObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    uint64_t id_;
};
