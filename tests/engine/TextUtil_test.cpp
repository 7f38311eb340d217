/*
 * Checks that shortened text keeps both ends, stays within a limit counted in characters rather
 * than bytes, and never splits a UTF-8 sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TextUtil.hpp"

namespace {

// Characters (code points) of a UTF-8 text.
size_t Chars(const std::string& s) {
    size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so only lead bytes count: the three-byte ellipsis
    // adds 1.
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}

TEST(Abridged, KeepsTheStartAndEndOfALongTextWithinTheCountAndNeverCutsALetter) {
    // The ellipsis uses one place: max 10 leaves nine letters, five in front and four behind.
    struct Case {
        std::string text;
        size_t max;
        std::string expected;
    } cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"abcdefghijklmnopqrstuvwxyz", 11, "abcde\u2026vwxyz"},
        {"abcdefghijklmnopqrstuvwxyz", 10, "abcde\u2026wxyz"},
        // Chinese letters are three bytes each: counted and kept whole.
        {"\u8d44\u6e90\u5305\u52a0\u8f7d\u5931\u8d25\u4e86\u554a", 5, "\u8d44\u6e90\u2026\u4e86\u554a"},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string got = Abridged(c.text, c.max);
        EXPECT_EQ(got, c.expected);
        EXPECT_LE(Chars(got), c.max);
    }
    const std::string huge(1u << 20, 'a');
    EXPECT_EQ(Chars(Abridged(huge, 80)), 80u);
}

}  // namespace
