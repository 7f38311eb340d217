/*
 * Turns a table resource into a parsed document and offers helpers for reading its values. Load
 * finds and reads the text, then hands it to Parse, which accepts it only if it is well formed and
 * not nested too deep. Both log a failure under the reader's name and return false.
 */
#include "state/XmlTable.hpp"

#include <charconv>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/TextUtil.hpp"

namespace XmlTable {

namespace {
// Recurses once per element level, joining text in document order; the depth limit in Parse bounds
// this for documents that came through it.
void Collect(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node c : node.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        else if (c.type() == pugi::node_element) Collect(c, out);
    }
}
}  // namespace

std::string Quoted(std::string_view value) { return "\"" + Abridged(value, kQuotedChars) + "\""; }

std::string InnerText(pugi::xml_node node) {
    std::string s;
    Collect(node, s);
    return s;
}

std::optional<int> Integer(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "12a" stops at the a and gives no value, as do an empty text
    // and a number past int's range.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

namespace {
// Walks the tree without recursion: true when no element is deeper than max.
bool WithinDepth(const pugi::xml_node& root, int max) {
    int depth = 0;
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.first_child()) {
            // Counts each step down, text nodes included: <a><b>5</b></a> reaches depth 2.
            if (++depth > max) return false;
            n = n.first_child();
            continue;
        }
        // From a last child, climbs until some ancestor has a next sibling; arriving back at root
        // means the whole tree has been walked.
        while (n && !n.next_sibling()) {
            n = n.parent();
            --depth;
            if (n == root) return true;
        }
        if (n) n = n.next_sibling();
    }
    return true;
}
}  // namespace

bool Parse(std::string_view text, std::string_view file, std::string_view reader, pugi::xml_document& doc) {
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (r && !WithinDepth(doc, kMaxDepth)) {
        // Empties the document, so a caller finds no records in it after the refusal.
        doc.reset();
        Debug(std::string(reader) + ": " + std::string(file) + " nests elements deeper than " +
              std::to_string(kMaxDepth) + " levels; no records read");
        return false;
    }
    if (r) return true;
    Debug(std::string(reader) + ": " + std::string(file) + " is not readable XML (" + r.description() + " at byte " +
          std::to_string(r.offset) + "); no records read");
    return false;
}

bool Load(std::string_view resource, std::string_view reader, pugi::xml_document& doc, std::string& file) {
    // Set before reading, so the caller has a name for its messages even on failure.
    file = Resources::Find(resource).value_or(std::string(resource));
    auto text = Resources::LoadText(resource);
    if (!text) {
        Debug(std::string(reader) + ": cannot read the table " + std::string(resource) + "; no records read");
        return false;
    }
    return Parse(*text, file, reader, doc);
}

}  // namespace XmlTable
