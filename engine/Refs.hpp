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
// dangles. A path starting with "./" or "../" is relative: it is followed from
// the owner object (the one whose component holds the reference), so a part
// built several times finds its own objects; any other path is looked up in
// the whole scene, the first match winning.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(std::string path) : path_(std::move(path)) {}
    ObjectRef(std::string path, const GameObject* owner);
    ObjectRef(GameObject* object);
    GameObject* get() const;
    // The object a relative path starts from (set when a scene field is read).
    void SetOwner(const GameObject* owner);
    bool relative() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    const std::string& path() const { return path_; }
    bool isSet() const { return !path_.empty() || id_ != 0; }

private:
    std::string path_;
    uint64_t owner_ = 0;
    mutable uint64_t id_ = 0;
};
