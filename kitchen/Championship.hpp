#pragma once

#include <array>
#include <vector>

#include "state/GameModes.hpp"

// The Chef Championship's burger and its verdict: one burger built freely
// within its frame (the lower bun first, the upper bun last, at most ten
// items) with side dishes, items taken back, the burger submitted once, and
// the judges' place against two rival chefs. A plain object held by the shift
// controller, which shows the burger, runs the undo and the judges' wait, and
// fills the leaderboard; a test can build and judge a burger without a scene.
//
// Ingredient ids are 1..14 (1 lower bun, 2 upper bun), side-dish slots 0..3.
class Championship {
public:
    static constexpr int kIngredientCount = KitchenIds::Ingredients;
    static constexpr int kSideFoodCount = KitchenIds::SideDishes;
    static constexpr int kBurgerRows = 10;
    // Side dishes go into the list as their slot plus this.
    static constexpr int kSideFoodMark = 20;
    static constexpr int kPlaces = 3;

    // ---- The burger (the names are those the scene files and the driver know).
    std::vector<int> championshipallMealsOrder;  // ingredient ids and marked side dishes, in tap order
    int championshipMainOrderIndex = 0;  // ingredients on the plate
    int championshipSideOrderIndex = 0;  // side dishes on the tray
    bool championshipEndOrder = false;  // the upper bun closed the burger
    // The judges' totals standing at the three places, first to third, once judged.
    std::vector<int> championshipScores;
    // Game time when the building began (the green judge counts from it).
    double startedAt = 0;

    // What an ingredient tap did.
    struct Tap {
        enum Kind { Ignored, Closed, WrongFrame, Placed } kind = Ignored;
        int required = 0;  // WrongFrame: the item the frame asks for here
    };
    Tap TapIngredient(int id);
    // Whether the side dish in slot 0..3 went onto the tray (each once).
    bool TapSideDish(int slot);
    // Takes the last entry off the burger, counted as `item`: the item an undo
    // began with, read before its departing animation.
    void TakeBack(int item);
    bool Empty() const { return championshipallMealsOrder.empty(); }
    // The burger went to the judges: no more building, one verdict.
    bool Submitted() const { return submitted_; }
    void Submit() { submitted_ = true; }

    // The judges' verdict, drawn once when the burger is submitted.
    struct Rival {
        int place = 0;
        std::vector<int> burger;  // picture entries, bottom first (0 lower bun, 1 upper bun)
        int sideDishes = 0;  // the first this many side-dish pictures
    };
    struct Verdict {
        int place = 0;  // the player's: 0 first, 1 second, 2 third
        int prize = 0;  // coins
        std::array<const char*, kPlaces> names{};  // the names standing at the three places
        std::array<Rival, kPlaces - 1> rivals;  // the better-placed one first
    };
    static Verdict Judge();
    // The player's place (0 first, 1 second, 2 third) for a draw r in [0, 1].
    static int PlaceForDraw(float r);
    // The leaderboard's holder of a place ("FirstPlaceHolder"...).
    static const char* PlaceHolder(int place);
    // After a verdict: the championship rests, and the player has played it (stored).
    static void StoreRest();

private:
    bool submitted_ = false;
};
