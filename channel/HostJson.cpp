/*
 * Bounds a text before nlohmann::json sees it, and shortens texts for log lines. Parse checks the
 * byte count first, so the single pass in Measure is bounded too, then the depth and value counts;
 * only a text within all three limits is parsed.
 */
#include "channel/HostJson.hpp"

namespace HostJson {

namespace {
struct Shape {
    int deepest = 0;  // the deepest nesting of lists and objects
    size_t values = 0;  // values in lists and objects, at least
};

// Measured outside strings, without parsing; stops once past a limit.
Shape Measure(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character: in "a\"[" the middle quote does not end
            // the string, so the bracket is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > shape.deepest && (shape.deepest = depth) > kMaxDepth) return shape;
            // Opening brackets and commas stand in for values: [1,2,3] counts 3, and an empty list
            // 1.
            if (++shape.values > kMaxItems) return shape;
        } else if (c == ',') {
            if (++shape.values > kMaxItems) return shape;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets must not take depth below zero, or they would hide later
            // nesting from the limit.
            --depth;
        }
    }
    return shape;
}
}  // namespace

nlohmann::json Parse(std::string_view text, std::string& why) {
    const auto refused = nlohmann::json(nlohmann::json::value_t::discarded);
    if (text.size() > kMaxBytes) {
        why = std::to_string(text.size()) + " bytes, more than " + std::to_string(kMaxBytes);
        return refused;
    }
    const Shape shape = Measure(text);
    if (shape.deepest > kMaxDepth) {
        why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return refused;
    }
    if (shape.values > kMaxItems) {
        why = "more than " + std::to_string(kMaxItems) + " values";
        return refused;
    }
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    why = doc.is_discarded() ? "not JSON" : "";
    return doc;
}

std::string Quote(std::string_view text) {
    if (text.size() <= kQuoteLength) return std::string(text);
    // A three-byte character starting at byte 159 moves the cut from 160 back to 159.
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
