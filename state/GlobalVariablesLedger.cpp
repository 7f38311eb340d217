// The star ledger of GlobalVariables: "AllLevels" holds, per world, one entry
// per level ("-1" locked, "0" open, "1".."3" the best win's stars), entries
// joined by "!" and worlds by "%".

#include <charconv>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"

namespace {

// The parts are views into text, so the string behind it must outlive them; ReadLevels keeps it in
// a local. Touching separators give an empty part, and an empty text gives one empty part, not
// none: "0!!2" gives "0", "" and "2".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Entries are normalised on reading, so this only meets "-1" and "0".."3".
int StarsOf(const std::string& entry) {
    // "-1" comes back as -1, below any win, so sums over a world must skip locked entries.
    int v = 0;
    std::from_chars(entry.data(), entry.data() + entry.size(), v);
    return v;
}

// A ledger entry in its written form, or false when the text is not an
// integer. Integers outside -1..3 are brought into range.
bool NormalEntry(std::string_view text, std::string& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int v = 0;
    // from_chars moves end past all the digits even when the number overflows an int. The end
    // check thus turns away "2x" but lets a huge number through, and its sign then decides:
    // "99999999999" becomes 3, "-99999999999" becomes -1.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) v = text.front() == '-' ? -1 : 3;
    else if (ec != std::errc()) return false;
    out = std::to_string(v < -1 ? -1 : v > 3 ? 3 : v);
    return true;
}

std::string Join(const std::vector<std::string>& entries, char separator) {
    std::string s;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) s += separator;
        s += entries[i];
    }
    return s;
}

}  // namespace

// Each world gets "0" and then 59 times "!-1", which makes 60 entries. The next world's "0" is
// written together with the "%" before it, so nothing follows the last world.
std::string GlobalVariables::InitialLedger() {
    std::string ledger = "0";
    for (int w = 0; w < kWorlds; ++w) {
        for (int i = 1; i < kLevelsPerWorld; ++i) ledger += "!-1";
        if (w < kWorlds - 1) ledger += "%0";
    }
    return ledger;
}

// The third world goes by 0 here, while the arrays in ReadLevels run 0..2 for worlds 1 to 3. Other
// numbers give null, which ChangeStarsOnWorld takes as nothing to change. MaxLevel must know the
// same numbers, because its result is dereferenced after this one alone was checked.
std::vector<std::string>* GlobalVariables::WorldStars(int world) {
    switch (world) {
        case 1: return &world1Stars;
        case 2: return &world2Stars;
        case 0: return &world3Stars;
        default: return nullptr;
    }
}

int* GlobalVariables::MaxLevel(int world) {
    switch (world) {
        case 1: return &maxLevelWorld1;
        case 2: return &maxLevelWorld2;
        case 0: return &maxLevelWorld3;
        default: return nullptr;
    }
}

// The store has to be written first, since ReadLevels takes the lists, totals and highest levels
// from there.
void GlobalVariables::InitializeLevels() {
    Store::Current().SetString(StoredKey::AllLevels, InitialLedger());
    Store::Current().Save();
    ReadLevels();
}

void GlobalVariables::ReadLevels() {
    // A menu whose first frame runs before ours reads the ledger through the
    // whole start-up load, which ends by reading it.
    if (!loaded_ && !duplicate_) {
        // The state must count as loaded before LoadProgress calls back here, or the two would
        // call each other without end.
        LoadProgress();
        return;
    }
    Store& store = Store::Current();
    const std::string text = store.GetString(StoredKey::AllLevels);
    std::vector<std::string> repairs;
    const bool stored = store.HasKey(StoredKey::AllLevels);
    if (!stored) repairs.push_back("no ledger stored");

    // A ledger that is cut short, edited by hand or garbled keeps every entry
    // that still reads; the rest become locked, with each world's first level
    // open, and the repaired text is stored so the damage is reported once.
    auto parts = text.empty() ? std::vector<std::string_view>{} : Split(text, '%');
    // An empty stored text counts as 0 parts, where Split would have given one. Parts past the
    // third are dropped.
    if (stored && parts.size() != size_t(kWorlds))
        repairs.push_back(std::to_string(parts.size()) + " world parts instead of " + std::to_string(kWorlds));
    std::vector<std::string>* worlds[kWorlds] = {&world1Stars, &world2Stars, &world3Stars};
    allLevels.clear();
    for (int w = 0; w < kWorlds; ++w) {
        auto entries = w < int(parts.size()) ? Split(parts[w], '!') : std::vector<std::string_view>{};
        if (entries.size() != size_t(kLevelsPerWorld) && w < int(parts.size()))
            repairs.push_back("world " + std::to_string(w + 1) + " has " + std::to_string(entries.size()) +
                              " entries instead of " + std::to_string(kLevelsPerWorld));
        std::vector<std::string>& stars = *worlds[w];
        // All levels start out locked, so entries missing from a short world stay locked, and
        // those past the 60th are ignored.
        stars.assign(kLevelsPerWorld, "-1");
        int unreadable = 0, changed = 0;
        for (int i = 0; i < kLevelsPerWorld && i < int(entries.size()); ++i) {
            if (!NormalEntry(entries[i], stars[i])) {
                stars[i] = "-1";
                ++unreadable;
            } else if (stars[i] != entries[i]) {
                ++changed;
            }
        }
        if (unreadable)
            repairs.push_back("world " + std::to_string(w + 1) + ": " + std::to_string(unreadable) +
                              " unreadable entries locked");
        if (changed)
            repairs.push_back("world " + std::to_string(w + 1) + ": " + std::to_string(changed) +
                              " entries brought into -1..3");
        // Level 1 ends up open whatever the cause. It is reported here just for an exact "-1"; a
        // missing, unreadable or rewritten entry was already noted above.
        if (stars[0] == "-1") {
            stars[0] = "0";
            if (w < int(parts.size()) && !entries.empty() && entries[0] == "-1")
                repairs.push_back("world " + std::to_string(w + 1) + ": level 1 was locked");
        }
        allLevels.push_back(Join(stars, '!'));
    }
    if (!repairs.empty()) {
        std::string what;
        for (auto& r : repairs) what += (what.empty() ? "" : "; ") + r;
        Debug("GlobalVariables: the stored star ledger was damaged (" + what +
              "); kept every readable entry and stored the repaired ledger");
        // The Save at the end of the method covers this write too.
        store.SetString(StoredKey::AllLevels, Join(allLevels, '%'));
    }

    currentStars = 0;
    int totals[kWorlds] = {0, 0, 0};
    // Highest levels are zero-based, and the last entry that is not "-1" wins, even past a locked
    // gap. Entry 0 is open by now, so all three are set afresh. A world of "3", "2", "0" and then
    // locked entries gives a total of 5 and a highest level of 2.
    int* maxLevels[kWorlds] = {&maxLevelWorld1, &maxLevelWorld2, &maxLevelWorld3};
    for (int i = 0; i < kLevelsPerWorld; ++i)
        for (int w = 0; w < kWorlds; ++w)
            if ((*worlds[w])[i] != "-1") {
                *maxLevels[w] = i;
                totals[w] += StarsOf((*worlds[w])[i]);
            }
    currentStarsWorld1 = totals[0];
    currentStarsWorld2 = totals[1];
    currentStarsWorld3 = totals[2];
    currentStars = totals[0] + totals[1] + totals[2];

    // Stars only open worlds; a count kept from before never goes down.
    if (currentStars >= kStarsForWorld3) numberOfWorldUnlocked = 3;
    else if (currentStars >= kStarsForWorld2 && numberOfWorldUnlocked < 2) numberOfWorldUnlocked = 2;

    store.SetInt(StoredKey::MaxLevelWorld1, maxLevelWorld1);
    store.SetInt(StoredKey::MaxLevelWorld2, maxLevelWorld2);
    store.SetInt(StoredKey::MaxLevelWorld3, maxLevelWorld3);
    store.SetInt(StoredKey::NumberOfWorldUnlocked, numberOfWorldUnlocked);
    store.Save();
    Debug("Ukupno ima zvezdica " + std::to_string(currentStars));
}

// Each refusal clears stars instead of returning, so the unchanged ledger is still written at the
// end. The star totals are not updated here; ReadLevels derives them from the ledger.
void GlobalVariables::ChangeStarsOnWorld(int numberOfWorldSelected, int newStars) {
    if (world1Stars.size() != size_t(kLevelsPerWorld) || world2Stars.size() != size_t(kLevelsPerWorld) ||
        world3Stars.size() != size_t(kLevelsPerWorld))
        ReadLevels();

    const int c = currentLevel;
    std::vector<std::string>* stars = WorldStars(numberOfWorldSelected);
    if (stars && (c < 1 || c > kLevelsPerWorld)) {
        Debug("ChangeStarsOnWorld: currentLevel " + std::to_string(c) + " is not a level 1.." +
              std::to_string(kLevelsPerWorld) + "; the ledger stays as it is");
        stars = nullptr;
    }
    if (stars && (newStars < 1 || newStars > 3)) {
        Debug("ChangeStarsOnWorld: " + std::to_string(newStars) + " stars is not a win; the ledger stays as it is");
        stars = nullptr;
    }
    if (stars) {
        std::vector<std::string>& w = *stars;
        // currentLevel counts from 1, so w[c - 1] is the level just won. A replay keeps the best
        // result: 2 stars leave a "3" alone.
        if (newStars >= StarsOf(w[c - 1])) w[c - 1] = std::to_string(newStars);
        if (numberOfWorldSelected == 1)
            Debug("currentLevel " + std::to_string(c) + " maxLevelWorld1 " + std::to_string(maxLevelWorld1));
        // w[c] is the level after the one won. Winning level 5 opens entry 5, which is level 6,
        // and makes 5 the highest level; an entry already open keeps its stars. Level 60 has no
        // next entry, hence the bound.
        if (c < kLevelsPerWorld && w[c] == "-1") {
            w[c] = "0";
            *MaxLevel(numberOfWorldSelected) = c;
        }
    }

    allLevels = {Join(world1Stars, '!'), Join(world2Stars, '!'), Join(world3Stars, '!')};
    Store::Current().SetString(StoredKey::AllLevels, Join(allLevels, '%'));
    Store::Current().Save();
}
