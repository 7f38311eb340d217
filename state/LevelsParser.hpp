#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

// Reads the level table (resource "Levels/Levels") into ListOfLevels when it
// starts; level n of every world is the record at position n - 1.
class LevelsParser : public Component {
public:
    struct LevelStruct {
        int levelNumber = 0;  // as written in the table; not used for lookup
        int levelGoal = 0;
        int levelUnlockedItem = 0;  // 0 nothing, k the world's k-th unlock picture
        std::string levelUnlockedTitleWorld1, levelUnlockedMessageWorld1;
        std::string levelUnlockedTitleWorld2, levelUnlockedMessageWorld2;
        std::string levelUnlockedTitleWorld3, levelUnlockedMessageWorld3;
    };

    static constexpr const char* kResource = "Levels/Levels";
    static std::vector<LevelStruct> ListOfLevels;

    // Reads the table unless an earlier start already did: the list is
    // process-wide and only ever read from the front.
    void Start() override;
    // Appends the records of the table resource.
    void ParseXML();
    // Appends the records of a table text, in document order, up to the first
    // record that does not read (logged with file, record number and reason).
    // Returns the number of records appended.
    static int ParseText(std::string_view xml, std::string_view file = kResource);
    // The record at index, or the nearest one (logged) when index is outside
    // the table; reads the table first if nothing has read it yet.
    static LevelStruct Level(int index);

private:
    static void ReadTable();
};
