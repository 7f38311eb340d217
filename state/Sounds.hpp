#pragma once

#include <string_view>

// The process's sound player, for the folders that stand below it (the clocks
// and the animation hooks): plays one of its operations by name
// ("Play_TimeCountDown"), honouring its switches. Quiet when none is loaded.
namespace Sounds {

void Do(std::string_view operation);

// The sound player sets this when it is linked in (menus/SoundManager.cpp).
using Player = void (*)(std::string_view operation);
void SetPlayer(Player player);

}  // namespace Sounds
