/*
 * Finds the scene object behind a reference and remembers it by id, not by pointer. get() tries
 * the remembered id first and then the path: relative paths are walked from the owner, others are
 * searched in the whole scene. A hit stores its id for the next call, while a miss is tried again
 * on the next one.
 */
#include "engine/Refs.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

ObjectRef::ObjectRef(GameObject* object) : id_(object ? object->id() : 0) {
    if (object) path_ = object->name();
}

ObjectRef::ObjectRef(std::string path, const GameObject* owner) : path_(std::move(path)) { SetOwner(owner); }

void ObjectRef::SetOwner(const GameObject* owner) {
    owner_ = owner ? owner->id() : 0;
    // The remembered id may belong to the previous owner's surroundings, so it is dropped and the
    // path is followed anew.
    id_ = 0;
}

bool ObjectRef::relative() const { return path_.starts_with("./") || path_.starts_with("../") || path_ == "."; }

namespace {
// Follows "./a/b" or "../../a" from the owner; null when a step is missing.
GameObject* FollowFrom(GameObject* from, std::string_view path) {
    // "../../a" goes up two parents and then looks for "a" from the second.
    while (from && !path.empty()) {
        if (path == ".") return from;
        if (path.starts_with("./")) {
            path.remove_prefix(2);
        } else if (path == "..") {
            return from->parent();
        } else if (path.starts_with("../")) {
            from = from->parent();
            path.remove_prefix(3);
        } else {
            return from->TryFind(path);
        }
    }
    return from;
}
}  // namespace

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
    GameObject* o = nullptr;
    if (relative()) {
        GameObject* owner = owner_ ? e.ObjectById(owner_) : nullptr;
        o = owner ? FollowFrom(owner, path_) : nullptr;
        if (o && o->pendingDestroy) o = nullptr;
    } else {
        o = e.FindObject(path_);
    }
    if (o) id_ = o->id();
    return o;
}
