#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Refs.hpp"
#include "kitchen/RushShift.hpp"
#include "kitchen/ShiftReport.hpp"

class Animator;
class CharacterChanger;
class GameObject;
class Image;
class Text;

// The rush on screen, on the scene object "RushKitchen" of "GamePlay": it
// holds the rush's shift (RushShift), passes it the player's taps, lets game
// time pass for it while the shift is not held, and shows each stool, the
// grill, the tray and the door queue from it every frame. The shift
// controller sets it up for the level and starts it; the ingredient and
// side-dish buttons reach it through the shift controller.
class RushKitchen : public Component {
public:
    static constexpr int kStools = 3;
    static constexpr int kGrillSlots = 3;
    static constexpr int kTrayPlaces = 4;
    static constexpr int kBurgerRows = 8;
    static constexpr int kSideRows = 2;
    static constexpr int kQueuePlaces = 3;

    // The selected customer's order bubble turns this gold.
    Color selectedBubble{1, 0.93f, 0.62f, 1};
    Color builtLayer{1, 1, 1, 0.35f};
    // A wrong tap reddens the order's bubble this long.
    Color wrongBubble{1, 0.55f, 0.5f, 1};
    float wrongSeconds = 0.4f;

    // The rush kitchen of the loaded scene, or null (not logged: other modes have none).
    static RushKitchen* InScene();

    // The shift of this level (the rush's own level number) is made and shown,
    // still waiting for its start.
    void SetUp(int level, bool easier = false);
    // The goal pop-up's offer after lost tries: the same level as its easier
    // shift (longer patience, fewer customers, a lower goal, one star at most).
    void TakeEasierShift();
    // The start control: from now on the shift runs whenever the kitchen's shift does.
    void Begin();
    bool running() const { return running_; }
    const RushShift* shift() const { return shift_.get(); }

    void Update() override;

    // ---- Taps (scene controls and the kitchen's buttons).
    void Select(int counter);
    void TapIngredient(int id);
    void TapSide(int id);
    void TapGrillSlot(int slot);
    void TapTrayPlace(int place);
    void CollectTip(int counter);

    // The result pop-up, filled from the finished shift.
    void ShowResult();
    // The running shift for the driver's "shift" line.
    std::optional<ShiftReport> Report() const;

private:
    struct StoolView {
        GameObject* root = nullptr;
        GameObject* select = nullptr;
        GameObject* glow = nullptr;
        GameObject* arrow = nullptr;
        GameObject* figure = nullptr;
        CharacterChanger* look = nullptr;
        Animator* face = nullptr;
        GameObject* patience = nullptr;
        Image* patienceFill = nullptr;
        GameObject* kind = nullptr;
        Image* kindBadge = nullptr;
        Text* kindText = nullptr;
        GameObject* bubble = nullptr;
        std::array<Image*, kBurgerRows> orderRows{};
        std::array<Image*, kSideRows> orderSides{};
        GameObject* plate = nullptr;
        std::array<Image*, kBurgerRows> plateRows{};
        std::array<Image*, kSideRows> plateSides{};
        GameObject* tip = nullptr;
        Text* tipValue = nullptr;
        GameObject* closed = nullptr;
        // What is shown, so that a frame changes only what changed.
        bool seated = false;
        float leftAt = -100;  // game time the last customer left (their departure plays)
        float wrongAt = -100;  // game time of the last wrong tap for this customer
        int lookWorn = -1;
        Image* bubbleImage = nullptr;
        std::string face_;
    };
    struct SlotView {
        GameObject* root = nullptr;
        GameObject* patty = nullptr;
        Image* pattyImage = nullptr;
        GameObject* bar = nullptr;
        Image* barImage = nullptr;
        Text* label = nullptr;
    };
    struct WaitingView {
        GameObject* root = nullptr;
        Image* head = nullptr;
        Image* bar = nullptr;
    };

    void FindViews();
    void Refresh();
    void RefreshStool(int i);
    void RefreshGrill();
    void RefreshTray();
    void RefreshQueue();
    void RefreshHeader();
    void PlayEvents();
    void Finish();
    // Plays a tap's verdict: its sound, and the wrong tap's shake.
    void Answer(RushShift::Verdict verdict);
    const Sprite& IngredientPicture(int id) const;
    const Sprite& SidePicture(int id) const;
    int LookFor(int counter);
    // The stools this level has (two, or three from the level the third opens).
    int Stools() const;

    std::unique_ptr<RushShift> shift_;
    bool running_ = false;
    bool finished_ = false;
    std::array<StoolView, kStools> stools_{};
    std::array<SlotView, kGrillSlots> grill_{};
    std::array<SlotView, kTrayPlaces> tray_{};
    std::array<WaitingView, kQueuePlaces> waiting_{};
    GameObject* grillHolder_ = nullptr;
    GameObject* trayHolder_ = nullptr;
    Text* combo_ = nullptr;
    Text* queueText_ = nullptr;
    std::vector<Sprite> ingredients_, sides_;
    // The look of each customer waiting at the door, front first: the one who
    // steps up to a stool wears it there.
    std::vector<int> queueLooks_;
    int looks_ = 0;
};
