#include "channel/HostJson.hpp"

namespace HostJson {

namespace {
// The deepest nesting of lists and objects, counted outside strings; stops
// counting once past the limit.
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > kMaxDepth) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

nlohmann::json Parse(std::string_view text, std::string& why) {
    if (Depth(text) > kMaxDepth) {
        why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    why = doc.is_discarded() ? "not JSON" : "";
    return doc;
}

std::string Quote(std::string_view text) {
    if (text.size() <= kQuoteLength) return std::string(text);
    size_t cut = kQuoteLength;
    // Back off to the start of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string Describe(const nlohmann::json& value) {
    if (value.is_structured()) return std::string("a JSON ") + value.type_name();
    return Quote(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace HostJson
