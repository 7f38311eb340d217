// The rush's easier shift on the goal pop-up: offered once a level has been
// lost three times in a row; taken, it plays that level as the easier shift
// (the model's own tests cover its patience and arrivals).

#include "KitchenFixture.hpp"
#include "kitchen/RushKitchen.hpp"
#include "state/RushProgress.hpp"
#include "state/RushTable.hpp"

namespace {

constexpr const char* kContent = "PopUpGoal/AnimationHolder/Body/ContentHolder/";

class RushEasierShift : public KitchenTest {
protected:
    void OpenRush(int level, int lostTries) {
        beforeLoad = [level, lostTries] {
            GlobalVariables::rushLevel = level;
            std::string tries;
            for (int i = 1; i <= 30; ++i) tries += (i > 1 ? "," : "") + std::to_string(i == level ? lostTries : 0);
            Store::Current().SetString("rushLostTries", tries);
        };
        ASSERT_NO_FATAL_FAILURE(Open({3, 1}));
        rush = RushKitchen::InScene();
        ASSERT_NE(rush, nullptr);
        ASSERT_NE(rush->shift(), nullptr);
        t->engine->Advance(2);  // the goal pop-up comes in
    }
    bool Shown(const std::string& path) const {
        GameObject* o = Obj(path);
        return o && o->activeInHierarchy();
    }
    RushKitchen* rush = nullptr;
};

}  // namespace

TEST_F(RushEasierShift, OfferedAfterThreeLostTriesAndTakenWithALowerGoal) {
    const int after = RushTable::Get().easierAfter;
    for (int tries : {0, after - 1, after, after + 4}) {
        SCOPED_TRACE(std::to_string(tries) + " lost tries");
        ASSERT_NO_FATAL_FAILURE(OpenRush(6, tries));
        const bool offered = tries >= after;
        EXPECT_EQ(Shown(std::string(kContent) + "EasierShift"), offered);
        EXPECT_FALSE(Shown(std::string(kContent) + "EasierTaken"));
        const int goal = rush->shift()->goal(1);
        EXPECT_EQ(TextOf("StartGoalText"), std::to_string(goal));
        if (!offered) {
            rush->TakeEasierShift();  // as a stale tap would: nothing changes
            EXPECT_FALSE(rush->shift()->easier());
            continue;
        }
        ASSERT_TRUE(Press(std::string(kContent) + "EasierShift"));
        ASSERT_TRUE(rush->shift()->easier());
        EXPECT_LT(rush->shift()->goal(1), goal);
        EXPECT_EQ(TextOf("StartGoalText"), std::to_string(rush->shift()->goal(1)));
        EXPECT_FALSE(Shown(std::string(kContent) + "EasierShift"));
        EXPECT_TRUE(Shown(std::string(kContent) + "EasierTaken"));
    }
}
