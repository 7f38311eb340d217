/*
 * Turns a component's calls by name into work for the current engine. Operation and routine names
 * are looked up in the class record stored by Attach, while timers and routines go to
 * Engine::Current(), which keeps them under this component's id. Until Attach has run there is no
 * class record, so a lookup by name ends in a log line.
 */
#include "engine/Component.hpp"

#include <atomic>

#include "engine/ClassDb.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

namespace {
// Ids count up from 1 and are not handed out twice, so a queue that kept the id of a component now
// gone finds nothing instead of a newer component.
std::atomic<uint64_t> nextComponentId{1};
}

Component::Component() : id_(nextComponentId++) {}

Component::~Component() = default;

void Component::Attach(GameObject* object, const ComponentClass* cls) {
    object_ = object;
    class_ = cls;
}

// Both switches must be on: the component's own flag and the object's whole chain of parents. A
// component without an object counts as inactive.
bool Component::IsActiveAndEnabled() const { return enabled && object_ && object_->activeInHierarchy(); }

static std::string Where(const Component* c) {
    std::string s = c->klass() ? c->klass()->name : std::string("component");
    if (c->gameObject()) s += " on \"" + c->gameObject()->Path() + "\"";
    return s;
}

bool Component::Call(std::string_view operation, const Arg& arg) {
    const OperationInfo* op = class_ ? class_->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Line("no operation \"" + std::string(operation) + "\" on " + Where(this));
        return false;
    }
    op->call(this, arg);
    return true;
}

void Component::Invoke(std::string_view operation, float seconds) {
    // Checked while the caller is still known: when the call comes due, the engine skips an
    // operation it cannot find without logging.
    if (!class_ || !class_->FindOperation(operation)) {
        Log::Warning("cannot schedule unknown operation \"" + std::string(operation) + "\" on " + Where(this));
        return;
    }
    Engine::Current().Invoke(this, operation, seconds);
}

void Component::InvokeRepeating(std::string_view operation, float seconds, float repeatRate) {
    if (!class_ || !class_->FindOperation(operation)) {
        Log::Warning("cannot schedule unknown operation \"" + std::string(operation) + "\" on " + Where(this));
        return;
    }
    Engine::Current().Invoke(this, operation, seconds, repeatRate);
}

void Component::CancelInvoke(std::string_view operation) { Engine::Current().CancelInvoke(this, operation); }
// The empty name matches all of this component's delayed calls.
void Component::CancelInvoke() { Engine::Current().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view operation) const { return Engine::Current().IsInvoking(this, operation); }

void Component::StartCoroutine(std::string_view name, const Arg& arg) {
    const RoutineInfo* r = class_ ? class_->FindRoutine(name) : nullptr;
    if (!r) {
        Log::Line("no routine \"" + std::string(name) + "\" on " + Where(this));
        return;
    }
    Engine::Current().StartRoutine(this, r->start(this, arg), std::string(name));
}

void Component::StartCoroutine(Routine routine, std::string name) {
    Engine::Current().StartRoutine(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(std::string_view name) {
    // StopRoutines takes an empty name to mean all routines, so an empty name stops nothing here;
    // StopAllCoroutines is the call for that.
    if (name.empty()) return;
    Engine::Current().StopRoutines(this, name);
}
void Component::StopAllCoroutines() { Engine::Current().StopRoutines(this, {}); }
// The name is compared exactly, so an empty one counts the routines started without a name, not
// all of them.
int Component::RunningCoroutines(std::string_view name) const { return Engine::Current().CountRoutines(this, name); }
