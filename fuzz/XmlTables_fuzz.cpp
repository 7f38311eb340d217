// Level and customer table text: every record the reader reports is in the
// table, and a second reading of the same text reads the same records.
#include "fuzz/FuzzTarget.hpp"
#include "state/CharacterParser.hpp"
#include "state/LevelsParser.hpp"

BURGER_FUZZ_TARGET(XmlTables) {
    if (size > 64 * 1024) return 0;
    fuzz::Kitchen k;
    const std::string text(fuzz::Text(data, size));
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
    const int levels = LevelsParser::ParseText(text);
    FUZZ_CHECK(levels >= 0 && size_t(levels) == LevelsParser::ListOfLevels.size(), "level records miscounted");
    const int customers = CharacterParser::ParseText(text);
    FUZZ_CHECK(customers >= 0 && size_t(customers) == CharacterParser::ListOfCharacters.size(),
               "customer records miscounted");
    auto firstLevels = LevelsParser::ListOfLevels;
    LevelsParser::ListOfLevels.clear();
    FUZZ_CHECK(LevelsParser::ParseText(text) == levels, "a second reading read another number of levels");
    for (size_t i = 0; i < firstLevels.size(); ++i)
        FUZZ_CHECK(firstLevels[i].levelGoal == LevelsParser::ListOfLevels[i].levelGoal &&
                       firstLevels[i].levelNumber == LevelsParser::ListOfLevels[i].levelNumber,
                   "a second reading read another level");
    LevelsParser::ListOfLevels.clear();
    CharacterParser::ListOfCharacters.clear();
    fuzz::TakeLog();
    return 0;
}
