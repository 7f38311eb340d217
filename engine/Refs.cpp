#include "engine/Refs.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

ObjectRef::ObjectRef(GameObject* object) : id_(object ? object->id() : 0) {
    if (object) path_ = object->name();
}

GameObject* ObjectRef::get() const {
    if (!Engine::Exists()) return nullptr;
    auto& e = Engine::Current();
    if (id_) {
        if (auto* o = e.ObjectById(id_)) return o;
        // The object is gone; a path may find its successor in a new scene.
        id_ = 0;
        if (path_.empty()) return nullptr;
    }
    if (path_.empty()) return nullptr;
    auto* o = e.FindObject(path_);
    if (o) id_ = o->id();
    return o;
}
