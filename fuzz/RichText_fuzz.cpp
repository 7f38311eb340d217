// Label text with rich-text tags: plain text comes back as it is, tags only
// ever take characters away, and sizes stay drawable.
#include "engine/backend/RichText.hpp"
#include "fuzz/FuzzTarget.hpp"

BURGER_FUZZ_TARGET(RichText) {
    if (size > 64 * 1024) return 0;
    const std::string_view text = fuzz::Text(data, size);
    auto runs = ParseRichText(text, {0.2f, 0.2f, 0.2f, 1}, 40, false);
    size_t length = 0;
    for (auto& r : runs) {
        length += r.text.size();
        FUZZ_CHECK(!r.text.empty(), "an empty run");
        FUZZ_CHECK(r.size >= 1 && r.size <= 400, "a run of size " + std::to_string(r.size));
    }
    FUZZ_CHECK(length <= text.size(), "runs longer than the text");
    if (text.find('<') == std::string_view::npos) {
        FUZZ_CHECK(text.empty() ? runs.empty() : runs.size() == 1 && runs[0].text == text, "plain text changed");
    }
    FUZZ_CHECK(StripRichText(text).size() == length, "stripped text differs from the runs");
    return 0;
}
