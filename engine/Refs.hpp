#pragma once

#include <cstdint>
#include <string>

class GameObject;

// A picture by name; the renderer finds its file, and the empty name draws nothing.
struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A reference to a scene object set in a scene file by path. It is looked up
// when first used and forgets the object once it is destroyed, so it never
// dangles.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::string path) : path_(std::move(path)) {}
    ObjectRef(GameObject* object);
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::string& path() const { return path_; }
    bool isSet() const { return !path_.empty() || id_ != 0; }

private:
    std::string path_;
    mutable uint64_t id_ = 0;
};
