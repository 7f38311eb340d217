// Animation controller text: read, then every state played and every bool
// set at ordinary and absurd speeds. The machine is always in a state of its
// controller, at a time within that state's length.
#include <cmath>
#include <limits>
#include <set>

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {
void CheckPlace(const Animator& a, const AnimController& c) {
    const AnimState* st = c.FindState(a.currentState());
    FUZZ_CHECK(st, "in a state the controller does not have: " + a.currentState());
    const float t = a.stateTime();
    // The upper bound is inclusive, so a state of length 0 passes only at time 0; the finite test
    // also rejects an infinite time when the length itself is infinite.
    FUZZ_CHECK(std::isfinite(t) && t >= 0 && t <= st->length,
               "state " + st->name + " at time " + std::to_string(t) + " of " + std::to_string(st->length));
}
}  // namespace

BURGER_FUZZ_TARGET(AnimationFile) {
    if (size > 16 * 1024) return 0;
    fuzz::Kitchen k;
    std::string error;
    auto ctrl = ParseAnimController(std::string(fuzz::Text(data, size)), "Fuzz", error);
    if (!ctrl) {
        // rfind from position 0 is a prefix test: the name given to the parser must open the
        // error, followed by a colon.
        FUZZ_CHECK(error.rfind("animations/Fuzz.anim:", 0) == 0, "a refusal that names no line: " + error);
        return 0;
    }
    auto holder = std::make_unique<GameObject>("Fuzzed");
    auto* anim = holder->AddComponent<Animator>();
    GameObject* obj = k.engine->AddRoot(std::move(holder));
    anim->UseController(ctrl);
    CheckPlace(*anim, *ctrl);
    std::set<std::string> bools;
    // A set, so a parameter shared by several transitions is flipped once per state.
    for (auto& t : ctrl->transitions) bools.insert(t.parameter);
    // Play is not called again between speeds, so each one starts from the place the previous one
    // left.
    const float speeds[] = {
        1, 1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e-30f, -1};
    size_t played = 0;
    for (auto& st : ctrl->states) {
        if (++played > 16) break;
        anim->Play(st.name);
        for (float speed : speeds) {
            anim->SetSpeed(speed);
            k.engine->Frames(1);
            // A frame may remove the object, and anim with it, so this comes before anim is read
            // again.
            if (!k.engine->ObjectById(obj->id())) return 0;
            CheckPlace(*anim, *ctrl);
        }
        // Otherwise the last speed, -1, would still be set during the flips.
        anim->SetSpeed(1);
        size_t set = 0;
        for (auto& b : bools) {
            if (++set > 16) break;
            // Flips carry over to the next state played.
            anim->SetBool(b, !anim->GetBool(b));
            CheckPlace(*anim, *ctrl);
        }
    }
    fuzz::TakeLog();
    return 0;
}
