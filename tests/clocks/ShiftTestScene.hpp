#pragma once

// A small kitchen for the clock, figure and sound tests: the real fragments
// (sound manager, clock, patience bar, customer figure, pop-ups) inside just
// enough of the kitchen for the clocks to find what they touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestScene.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"
#include "state/LevelsParser.hpp"

// Clips of one long, known length, so that play positions can be followed.
class LongClips : public AudioBackend {
public:
    float ClipLength(const std::string&) override { return 60; }
    int Play(const std::string&, float, bool, float) override { return ++next_; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}

private:
    int next_ = 0;
};

struct ScopedLongClips {
    ScopedLongClips() : before(AudioBackend::current) { AudioBackend::current = &clips; }
    ~ScopedLongClips() { AudioBackend::current = before; }
    LongClips clips;
    AudioBackend* before;
};

// The sound manager's source on its child of that name ("CustomerMad").
inline AudioSource* SoundSource(const std::string& child) {
    return FindComponent<AudioSource>("SoundManager/" + child);
}

// Replaces the level table for one test and puts the old one back.
struct ScopedLevelTable {
    explicit ScopedLevelTable(int goal, int unlockedItem = 0, int levels = 60) : saved(LevelsParser::ListOfLevels) {
        LevelsParser::ListOfLevels.clear();
        for (int i = 0; i < levels; ++i) {
            LevelsParser::LevelStruct l;
            l.levelNumber = i + 1;
            l.levelGoal = goal;
            l.levelUnlockedItem = unlockedItem;
            LevelsParser::ListOfLevels.push_back(l);
        }
    }
    ~ScopedLevelTable() { LevelsParser::ListOfLevels = saved; }
    std::vector<LevelsParser::LevelStruct> saved;
};

// Slots of an ingredient or side-dish panel: slot / button (with its hint
// arrow as child 0) / lock, as the kitchen lays them out.
inline std::string SlotPanel(const std::string& name, int slots, int indent) {
    std::string pad(size_t(indent) * 2, ' ');
    std::string s = pad + "object " + name + "\n";
    for (int i = 0; i < slots; ++i) {
        s += pad + "  object Slot" + std::to_string(i) + "\n";
        s += pad + "    object Button\n";
        s += pad + "      + Image\n";
        s += pad + "      + Button\n";
        s += pad + "      object Hint\n";
        s += pad + "    object Lock\n";
    }
    return s;
}

inline std::string ShiftSceneText() {
    return "include parts/PersistentSound\n"
           "object GlobalVariables\n"
           "  + GlobalVariables\n"
           "object Canvas\n"
           "  rect stretch\n"
           "  + MenuManager\n"
           "  object MainMenu\n"
           "    rect stretch\n"
           "    object AnimationHolder\n"
           "      rect stretch\n"
           "      object RestorantHolder\n"
           "        object Tips\n"
           "          object Slot0\n"
           "          object Tip\n"
           "            object Coins\n"
           "              + Animator\n"
           "                controller = Clock\n"
           "        object CustomerPlace\n"
           "          rect size=340,440\n"
           "          include parts/CustomerFigure\n"
           "        object PatiencePlace\n"
           "          rect size=300,40\n"
           "          include parts/GamePlayCustomerTimer\n"
           "      object HeaderHolder\n"
           "        object ClockPlace\n"
           "          rect size=320,110\n"
           "          include parts/GamePlayClock\n" +
        SlotPanel("IngredientsHolder", 14, 3) + SlotPanel("SideFoodsHolder", 4, 3) +
        "      object AddTimeImage\n"
        "        + Button\n"
        "      object StopTimeImage\n"
        "        + Button\n"
        "  object PopUps\n"
        "    rect stretch\n"
        "    include parts/GamePlayPopUps\n";
}

// Whether every kitchen button the time-up makes untappable is untappable.
inline bool KitchenButtonsTappable(bool expected) {
    auto check = [&](const char* holder, int n) {
        for (int i = 0; i < n; ++i)
            if (auto* b = Get<Button>(ChildOf(ChildOf(Find(holder), i), 0)); !b || b->interactable != expected)
                return false;
        return true;
    };
    auto single = [&](const char* name) {
        auto* b = FindComponent<Button>(name);
        return b && b->interactable == expected;
    };
    return check("IngredientsHolder", 14) && check("SideFoodsHolder", 4) && single("AddTimeImage") &&
        single("StopTimeImage");
}
