// Scene text: read, built, woken and run for a few frames through the engine's
// own load. A root built alone is exactly the objects counted; a scene the
// load refuses says why and leaves nothing behind.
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
}  // namespace

BURGER_FUZZ_TARGET(SceneFile) {
    if (size > 64 * 1024) return 0;
    fuzz::Kitchen k;
    const std::string text(fuzz::Text(data, size));
    std::string error;
    auto desc = ParseScene(text, "fuzz.scene", error);
    if (!desc) {
        FUZZ_CHECK(!error.empty(), "a scene refused without a reason");
        return 0;
    }
    for (auto& root : desc->roots) {
        const size_t counted = CountObjects(*desc, root);
        auto obj = BuildObject(*desc, root, error);
        if (!obj) {
            FUZZ_CHECK(!error.empty(), "an object refused without a reason");
            return 0;
        }
        FUZZ_CHECK(Objects(*obj) == counted,
                   "built " + std::to_string(Objects(*obj)) + " objects, counted " + std::to_string(counted));
    }
    const size_t before = k.engine->roots().size();
    k.engine->AddSceneText(text, "fuzz.scene", error);
    if (!error.empty()) {
        FUZZ_CHECK(k.engine->roots().size() == before, "a refused scene left objects behind: " + error);
        return 0;
    }
    k.engine->Frames(3);
    fuzz::TakeLog();
    return 0;
}
