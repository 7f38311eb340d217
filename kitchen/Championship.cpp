/*
 * Builds the player's championship plate tap by tap, then draws the result. Burger items and side
 * dishes share one list in the order they were tapped, side dishes shifted by kSideFoodMark, and a
 * counter for each kind has to change together with that list. Judge does not look at the plate:
 * the place comes from a single random draw, and the rivals' plates from further ones.
 */
#include "kitchen/Championship.hpp"

#include "engine/Random.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "state/ChampionshipCooldown.hpp"
#include "state/StoredKeys.hpp"

namespace {
constexpr int kLowerBun = KitchenIds::LowerBun;
constexpr int kUpperBun = KitchenIds::UpperBun;

struct Place {
    const char* holder;
    float upTo;  // the draw's share ends here
    int prize;
    const char* names[Championship::kPlaces];
};
// Shares 60 %, 25 % and 15 %; the names of "Name1".."Name3" with the player as "你".
constexpr Place kPlaceTable[Championship::kPlaces] = {
    {"FirstPlaceHolder", 0.6f, 500, {N_("你"), N_("宙斯"), N_("汤姆")}},
    {"SecondPlaceHolder", 0.85f, 100, {N_("伊丽莎白"), N_("你"), N_("谢尔顿")}},
    {"ThirdPlaceHolder", 1.0f, 50, {N_("霍华德"), N_("大卫"), N_("你")}},
};
}  // namespace

Championship::Tap Championship::TapIngredient(int k) {
    if (submitted_) return {};
    if (championshipEndOrder) return {Tap::Closed};
    const int onPlate = championshipMainOrderIndex;
    // The burger's frame: the lower bun first, the upper bun as the tenth item at the latest.
    const int required = onPlate == 0 ? kLowerBun : onPlate == kBurgerRows - 1 ? kUpperBun : 0;
    if (required != 0 && k != required) return {Tap::WrongFrame, required};
    // An upper bun placed above the first item closes the burger early. Later ingredient taps then
    // return Closed, while side dishes do not depend on this flag.
    if (k == kUpperBun && onPlate > 0) championshipEndOrder = true;
    championshipallMealsOrder.push_back(k);
    ++championshipMainOrderIndex;
    return {Tap::Placed};
}

bool Championship::TapSideDish(int slot) {
    if (submitted_) return false;
    // The shifted number keeps a side dish apart from the ingredients in the shared list and lets
    // the loop refuse one that is already there.
    const int mark = slot + kSideFoodMark;
    for (int v : championshipallMealsOrder)
        if (v == mark) return false;
    championshipallMealsOrder.push_back(mark);
    ++championshipSideOrderIndex;
    return true;
}

// Removes the last entry whatever item says; item just selects the counter, so the caller has to
// pass the entry placed last.
void Championship::TakeBack(int item) {
    if (championshipallMealsOrder.empty()) return;
    championshipallMealsOrder.pop_back();
    if (item >= kSideFoodMark) --championshipSideOrderIndex;
    else --championshipMainOrderIndex;
}

// The limits are cumulative and inclusive: 0.6 gives place 0, 0.7 gives 1 and 0.9 gives 2. The
// last place needs no comparison.
int Championship::PlaceForDraw(float r) {
    for (int place = 0; place < 2; ++place)
        if (r <= kPlaceTable[place].upTo) return place;
    return 2;
}

const char* Championship::PlaceHolder(int place) { return kPlaceTable[place].holder; }

Championship::Verdict Championship::Judge() {
    Verdict verdict;
    verdict.place = PlaceForDraw(Random::value());
    verdict.prize = kPlaceTable[verdict.place].prize;
    for (int n = 0; n < kPlaces; ++n) verdict.names[size_t(n)] = kPlaceTable[verdict.place].names[n];

    // Rival sizes are drawn for both rivals first, the better-placed one first.
    const int size1 = Random::Range(5, 9), size2 = Random::Range(5, 9);
    const int count1 = Random::Range(0, 5), count2 = Random::Range(0, 5);
    int rival = 0;
    for (int place = 0; place < kPlaces; ++place) {
        if (place == verdict.place) continue;
        Rival& r = verdict.rivals[size_t(rival)];
        const int x = rival == 0 ? size1 : size2;
        r.place = place;
        r.sideDishes = rival == 0 ? count1 : count2;
        // The entries 0 and 1 enclose x - 1 drawn ones, so an x of 5 makes a burger of six.
        r.burger.push_back(0);
        for (int i = 1; i < x; ++i) r.burger.push_back(Random::Range(2, 11));
        r.burger.push_back(1);
        ++rival;
    }
    return verdict;
}

void Championship::StoreRest() {
    Store& store = Store::Current();
    ChampionshipCooldown::StoreRest(ChampionshipCooldown::kRestSeconds);
    store.SetInt(StoredKey::ChefPlayed, 1);
    store.Save();
}
