/*
 * Loads the customer table from XML into one static list and hands out its rows by index. Start,
 * ParseXML and Character load the resource through ReadTable, while ParseText takes the XML from
 * its caller; both routes end in Read. Records are appended in document order, so a row's position
 * in the list is its customer type.
 */
#include "state/CharacterParser.hpp"

#include "engine/ClassBinder.hpp"
#include "engine/Log.hpp"
#include "state/XmlTable.hpp"

std::vector<CharacterParser::CharacterStruct> CharacterParser::ListOfCharacters;

BURGER_COMPONENT(CharacterParser) { b.Operation("ParseXML", &CharacterParser::ParseXML); }

namespace {

// Adds to whatever the list already holds, which is why Start and Character check that it is empty
// before loading. Returns the number of records added by this call.
int Read(const pugi::xml_document& doc, std::string_view file) {
    int record = 0, added = 0;
    for (pugi::xml_node character : doc.child("xml").children("character")) {
        ++record;
        CharacterParser::CharacterStruct r;
        std::string error;
        auto number = [&](const char* name, int& out) {
            // Once an error is set, later fields are skipped, so the log names the first problem
            // of the record.
            if (!error.empty()) return;
            pugi::xml_node c = character.child(name);
            if (!c) {
                error = std::string("no element ") + name;
                return;
            }
            std::string text = XmlTable::InnerText(c);
            if (auto v = XmlTable::Integer(text)) out = *v;
            else error = std::string(name) + " " + XmlTable::Quoted(text) + " is not an integer";
        };
        if (pugi::xml_attribute a = character.attribute("name")) r.characterName = a.value();
        else error = "no attribute name";
        number("maxtip", r.maxTip);
        number("patience", r.patience);
        if (!error.empty()) {
            Debug("CharacterParser: " + std::string(file) + " record " + std::to_string(record) + ": " + error +
                  "; kept the " + std::to_string(added) + " records before it and stopped reading");
            // Stopping keeps the indexes true: skipping a bad third record would move the fourth
            // to index 2 and shift the types after it.
            break;
        }
        CharacterParser::ListOfCharacters.push_back(std::move(r));
        ++added;
    }
    return added;
}

}  // namespace

void CharacterParser::Start() {
    if (ListOfCharacters.empty()) ParseXML();
}

void CharacterParser::ParseXML() { ReadTable(); }

void CharacterParser::ReadTable() {
    pugi::xml_document doc;
    std::string file;
    if (XmlTable::Load(kResource, "CharacterParser", doc, file)) Read(doc, file);
}

int CharacterParser::ParseText(std::string_view xml, std::string_view file) {
    pugi::xml_document doc;
    return XmlTable::Parse(xml, file, "CharacterParser", doc) ? Read(doc, file) : 0;
}

CharacterParser::CharacterStruct CharacterParser::Character(int index) {
    // Loads on demand, so callers need not wait for Start; while the list stays empty, each call
    // tries the load again.
    if (ListOfCharacters.empty()) ReadTable();
    if (ListOfCharacters.empty()) {
        Debug("CharacterParser: the customer table is empty; customer type " + std::to_string(index) + " tips nothing");
        return {};
    }
    int last = int(ListOfCharacters.size()) - 1;
    // Out-of-range types go to the nearest end: with 8 rows, 12 becomes 7 and -1 becomes 0. The
    // row is returned by value, so changing the result leaves the table alone.
    if (index < 0 || index > last) {
        int nearest = index < 0 ? 0 : last;
        Debug("CharacterParser: no customer type " + std::to_string(index) + " in the customer table (0.." +
              std::to_string(last) + "); using type " + std::to_string(nearest));
        index = nearest;
    }
    return ListOfCharacters[size_t(index)];
}
