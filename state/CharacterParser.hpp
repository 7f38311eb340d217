#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

// Reads the customer table (resource "Characters/Characters") into
// ListOfCharacters when it starts; position k is customer type k.
class CharacterParser : public Component {
public:
    struct CharacterStruct {
        std::string characterName;
        int maxTip = 0;  // the tip a served customer of this type leaves
        int patience = 0;  // kept from the table; patience itself is fixed
    };

    static constexpr const char* kResource = "Characters/Characters";
    static std::vector<CharacterStruct> ListOfCharacters;

    // Reads the table unless an earlier start already did.
    void Start() override;
    // Appends the records of the table resource.
    void ParseXML();
    // Appends the records of a table text up to the first record that does
    // not read (logged); returns the number appended.
    static int ParseText(std::string_view xml, std::string_view file = kResource);
    // The record of customer type index, or the nearest one (logged) when
    // index is outside the table; reads the table first if needed.
    static CharacterStruct Character(int index);

private:
    static void ReadTable();
};
