/*
 * Turns the level records of an XML table into the process-wide ListOfLevels, from which Level
 * picks by index. ReadTable takes the game's resource and ParseText a given text, and both append
 * through Read. Nothing here clears the list, so reading a table twice doubles its records; Start
 * and Level therefore read just while the list is empty.
 */
#include "state/LevelsParser.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Log.hpp"
#include "state/XmlTable.hpp"

std::vector<LevelsParser::LevelStruct> LevelsParser::ListOfLevels;

BURGER_COMPONENT(LevelsParser) { b.Operation("ParseXML", &LevelsParser::ParseXML); }

namespace {

int Read(const pugi::xml_document& doc, std::string_view file) {
    int record = 0, added = 0;
    for (pugi::xml_node level : doc.child("xml").children("level")) {
        ++record;
        LevelsParser::LevelStruct r;
        std::string error;
        // Both helpers do nothing once error is set, so the first cause is the one logged. In the
        // calls below child runs before number, so a missing element is reported as missing and
        // not as a bad integer.
        auto number = [&](const char* what, std::string text, int& out) {
            if (!error.empty()) return;
            if (auto v = XmlTable::Integer(text)) out = *v;
            else error = std::string(what) + " " + XmlTable::Quoted(text) + " is not an integer";
        };
        auto child = [&](const char* name) -> std::string {
            if (!error.empty()) return {};
            pugi::xml_node c = level.child(name);
            if (!c) error = std::string("no element ") + name;
            return XmlTable::InnerText(c);
        };
        if (pugi::xml_attribute a = level.attribute("number")) number("number", a.value(), r.levelNumber);
        else error = "no attribute number";
        number("goal", child("goal"), r.levelGoal);
        number("unlockedItem", child("unlockedItem"), r.levelUnlockedItem);
        r.levelUnlockedTitleWorld1 = child("unlockedTitleWorld1");
        r.levelUnlockedMessageWorld1 = child("unlockedMessageWorld1");
        r.levelUnlockedTitleWorld2 = child("unlockedTitleWorld2");
        r.levelUnlockedMessageWorld2 = child("unlockedMessageWorld2");
        r.levelUnlockedTitleWorld3 = child("unlockedTitleWorld3");
        r.levelUnlockedMessageWorld3 = child("unlockedMessageWorld3");
        if (!error.empty()) {
            Debug("LevelsParser: " + std::string(file) + " record " + std::to_string(record) + ": " + error +
                  "; kept the " + std::to_string(added) + " records before it and stopped reading");
            // Records are found by position, so skipping a bad one would shift the rest: without
            // record 5, level 6 would be taken for level 5.
            break;
        }
        LevelsParser::ListOfLevels.push_back(std::move(r));
        ++added;
    }
    return added;
}

}  // namespace

void LevelsParser::Start() {
    if (ListOfLevels.empty()) ParseXML();
}

void LevelsParser::ParseXML() { ReadTable(); }

void LevelsParser::ReadTable() {
    pugi::xml_document doc;
    std::string file;
    if (XmlTable::Load(kResource, "LevelsParser", doc, file)) Read(doc, file);
}

// A text that does not parse returns 0 and leaves the list as it was.
int LevelsParser::ParseText(std::string_view xml, std::string_view file) {
    pugi::xml_document doc;
    return XmlTable::Parse(xml, file, "LevelsParser", doc) ? Read(doc, file) : 0;
}

LevelsParser::LevelStruct LevelsParser::Level(int index) {
    if (ListOfLevels.empty()) ReadTable();
    if (ListOfLevels.empty()) {
        Debug("LevelsParser: the level table is empty; level " + std::to_string(index + 1) + " has no goal");
        return {};
    }
    // An index outside the table is clamped: with 60 records, 75 gives record 59 and -2 gives
    // record 0.
    int last = int(ListOfLevels.size()) - 1;
    if (index < 0 || index > last) {
        int nearest = index < 0 ? 0 : last;
        Debug("LevelsParser: no record " + std::to_string(index) + " in the level table (0.." + std::to_string(last) +
              "); using record " + std::to_string(nearest));
        index = nearest;
    }
    return ListOfLevels[size_t(index)];
}
