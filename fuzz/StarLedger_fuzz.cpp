// The stored star ledger "AllLevels" as any text: after reading, every world
// has sixty entries from -1 to 3 with its first level open, and the repaired
// ledger it stored reads back unchanged and without a repair.
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Store.hpp"
#include "fuzz/FuzzTarget.hpp"
#include "state/GlobalVariables.hpp"

namespace {
void CheckWorld(const std::vector<std::string>& stars, int world) {
    const std::string w = "world " + std::to_string(world) + ": ";
    FUZZ_CHECK(stars.size() == size_t(GlobalVariables::kLevelsPerWorld), w + std::to_string(stars.size()) + " entries");
    for (auto& s : stars) FUZZ_CHECK(s == "-1" || s == "0" || s == "1" || s == "2" || s == "3", w + "entry " + s);
    FUZZ_CHECK(!stars.empty() && stars[0] != "-1", w + "level 1 locked");
}
}  // namespace

BURGER_FUZZ_TARGET(StarLedger) {
    if (size > 16 * 1024) return 0;
    fuzz::Kitchen k;
    auto holder = std::make_unique<GameObject>("State");
    auto* gv = holder->AddComponent<GlobalVariables>();
    k.engine->AddRoot(std::move(holder));
    k.engine->RunExternal([&] {
        gv->awoken = true;
        gv->Awake();
    });
    k.engine->Frames(1);
    FUZZ_CHECK(gv->loaded(), "the game state did not load");
    k.store->SetString("AllLevels", fuzz::Text(data, size));
    gv->ReadLevels();
    CheckWorld(gv->world1Stars, 1);
    CheckWorld(gv->world2Stars, 2);
    CheckWorld(gv->world3Stars, 3);
    FUZZ_CHECK(GlobalVariables::currentStars >= 0 && GlobalVariables::currentStars <= 3 * 3 * 60, "star total");
    const std::string repaired = k.store->GetString("AllLevels");
    fuzz::TakeLog();
    gv->ReadLevels();
    FUZZ_CHECK(k.store->GetString("AllLevels") == repaired, "the repaired ledger changed on reading it again");
    for (auto& line : fuzz::TakeLog())
        FUZZ_CHECK(line.find("damaged") == std::string::npos, "the repaired ledger was repaired again: " + line);
    return 0;
}
