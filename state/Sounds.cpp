/*
 * Forwards each operation to one registered function pointer; while none is set, it is dropped.
 */
#include "state/Sounds.hpp"

namespace {
Sounds::Player player = nullptr;
}

namespace Sounds {

void Do(std::string_view operation) {
    if (player) player(operation);
}

void SetPlayer(Player p) { player = p; }

}  // namespace Sounds
