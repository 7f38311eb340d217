/*
 * Adds the PersistentState scene part to an engine twice and checks that the second copy changes
 * nothing. The first add creates the GlobalVariables instance, writes the initial ledger and fills
 * the level and character lists. Those lists are static, so the test empties them before and
 * after.
 */
#include <gtest/gtest.h>

#include "TestScene.hpp"
#include "engine/Resources.hpp"
#include "state/CharacterParser.hpp"
#include "state/GlobalVariables.hpp"
#include "state/LevelsParser.hpp"

namespace {

// The start scene's part that holds the game state: loaded once, then again
// as if its scene came back.
TEST(PersistentState, PartLoadsTheStateAndTablesOnceForTheProcess) {
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
    TestEngine t;
    auto text = Resources::ReadFile(t.engine->AssetPath("scenes/parts/PersistentState.scene"));
    ASSERT_TRUE(text.has_value());

    auto first = t.Add(*text);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->surviveLoads);
    // Runs a frame so that the new object's components come to life before they are looked at.
    t.engine->Frames(1);
    GlobalVariables* gv = GlobalVariables::Instance();
    ASSERT_NE(gv, nullptr);
    EXPECT_EQ(gv->gameObject(), first[0]);
    EXPECT_TRUE(gv->loaded());
    EXPECT_EQ(t.store->GetString("AllLevels"), GlobalVariables::InitialLedger());
    EXPECT_EQ(LevelsParser::ListOfLevels.size(), 60u);
    EXPECT_EQ(CharacterParser::ListOfCharacters.size(), 7u);

    t.Add(*text);
    t.engine->Frames(1);
    int states = 0;
    // Adds 1 for each GlobalVariables component in the engine, so a duplicate that stayed would
    // give 2.
    t.engine->ForEachComponent([&](Component* c) { states += dynamic_cast<GlobalVariables*>(c) != nullptr; });
    EXPECT_EQ(states, 1);
    EXPECT_EQ(GlobalVariables::Instance(), gv);
    EXPECT_EQ(LevelsParser::ListOfLevels.size(), 60u);
    EXPECT_EQ(CharacterParser::ListOfCharacters.size(), 7u);
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
}

}  // namespace
