#include "channel/HostJson.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list of n empty texts, and the same with a comma inside each text.
std::string List(size_t n, const std::string& item = "\"\"") {
    std::string s = "[";
    for (size_t i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s + "]";
}

// The bounds are met before anything is parsed, and only what counts toward
// them counts: commas and brackets inside texts are text.
TEST(HostJson, SizeAndValueCountAreBoundedBeforeParsing) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;  // "" when read
    };
    const Case cases[] = {
        {"AtTheValueBound", List(HostJson::kMaxItems), ""},
        {"PastTheValueBound", List(HostJson::kMaxItems + 2), "more than 10000 values"},
        {"ObjectsCountToo", List(HostJson::kMaxItems, "{}"), "more than 10000 values"},
        {"CommasInsideTexts", "{\"mail\":\"" + std::string(50000, ',') + "[{\"}", ""},
        {"EscapedQuoteKeepsTheText", "[\"a\\\"" + std::string(20000, ',') + "\"]", ""},
        {"PastTheSize", "\"" + std::string(HostJson::kMaxBytes, 'x') + "\"", "1048578 bytes, more than 1048576"},
        {"Deep", std::string(40, '[') + std::string(40, ']'), "nested deeper than 32 levels"},
        {"NotJson", "[1,", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto doc = HostJson::Parse(c.text, why);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(doc.is_discarded(), *c.why != '\0');
    }
}

}  // namespace
