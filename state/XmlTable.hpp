#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// Reading helpers shared by the level and customer tables.
namespace XmlTable {
// A table nests three or four elements deep; one nested deeper than this is
// refused as a whole, so no reader walks far down.
constexpr int kMaxDepth = 32;

// A value from the table as a message quotes it: in double quotes, a long one
// by its start and end around "…", so a hostile table cannot fill the log.
constexpr size_t kQuotedChars = 80;
std::string Quoted(std::string_view value);
// The element's text content, all text below it joined.
std::string InnerText(pugi::xml_node node);
// A decimal integer with optional sign and surrounding blanks.
std::optional<int> Integer(std::string_view text);
// Loads a table resource; on failure logs why (as reader) and returns false.
bool Load(std::string_view resource, std::string_view reader, pugi::xml_document& doc, std::string& file);
bool Parse(std::string_view text, std::string_view file, std::string_view reader, pugi::xml_document& doc);
}  // namespace XmlTable
