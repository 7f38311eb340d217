// Scene text: read, built, woken and run for a few frames. The objects built
// are exactly those counted before building.
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {
size_t Objects(const GameObject& o) {
    size_t n = 1;
    for (auto& c : o.children()) n += Objects(*c);
    return n;
}
void Wake(GameObject* o) {
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
    }
    for (size_t i = 0; i < o->children().size(); ++i) Wake(o->children()[i].get());
}
}  // namespace

BURGER_FUZZ_TARGET(SceneFile) {
    if (size > 64 * 1024) return 0;
    fuzz::Kitchen k;
    std::string error;
    auto desc = ParseScene(std::string(fuzz::Text(data, size)), "fuzz.scene", error);
    if (!desc) {
        FUZZ_CHECK(!error.empty(), "a scene refused without a reason");
        return 0;
    }
    std::vector<std::unique_ptr<GameObject>> built;
    std::vector<GameObject*> raw;
    for (auto& root : desc->roots) {
        const size_t counted = CountObjects(*desc, root);
        auto obj = BuildObject(*desc, root, error);
        if (!obj) {
            FUZZ_CHECK(!error.empty(), "an object refused without a reason");
            return 0;
        }
        FUZZ_CHECK(Objects(*obj) == counted, "built " + std::to_string(Objects(*obj)) + " objects, counted " +
                                                 std::to_string(counted));
        raw.push_back(obj.get());
        built.push_back(std::move(obj));
    }
    if (!ValidateScene(*desc, raw, error)) return 0;
    std::vector<uint64_t> ids;
    for (auto& b : built) ids.push_back(k.engine->AddRoot(std::move(b))->id());
    k.engine->RunExternal([&] {
        for (auto id : ids)
            if (GameObject* o = k.engine->ObjectById(id)) Wake(o);
    });
    k.engine->Frames(3);
    fuzz::TakeLog();
    return 0;
}
