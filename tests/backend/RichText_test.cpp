// Built with the window front end (SDL2 found).
#if BURGER_HAVE_SDL
#include <gtest/gtest.h>

#include "engine/backend/RichText.hpp"

namespace {
// Base colour handed to the parser; text outside any colour tag must come back with it, as the
// lone space in runs[2] does.
const Color kGrey{0.2f, 0.2f, 0.2f, 1};
}

TEST(RichTextRuns, TagsStyleTheirRunsAndAreNotShown) {
    auto runs = ParseRichText("得分 <color=red>120</color> <size=20>小</size><b>粗</b><i>斜</i>", kGrey, 40, false);
    // Six runs: the opening text, 120, the space between tags, then one character each for size,
    // bold and italic. Tags that touch leave no empty run between them. The assert stops the test
    // before a short list is indexed.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "得分 ");
    EXPECT_EQ(runs[1].text, "120");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_EQ(runs[2].color, kGrey);
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_TRUE(runs[4].bold);
    EXPECT_TRUE(runs[5].italic);
    EXPECT_EQ(StripRichText("<color=#ff0000ff>a</color><b>b</b>"), "ab");
}

TEST(RichTextRuns, NestedAndHexColours) {
    auto runs = ParseRichText("<color=#00ff00><b>x<color=#0000ff80>y</color></b>z</color>", kGrey, 30, false);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(runs[0].bold);
    // The last hex pair is alpha: 80 is 128, so about 0.502. Six digits, as in the outer tag, give
    // alpha 1.
    EXPECT_NEAR(runs[1].color.a, 128 / 255.f, 1e-4);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[2].bold);
    // Closing the inner colour returns to the enclosing green, not to the base grey.
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 1}));
}

TEST(RichTextRuns, MalformedTagsStayAsTyped) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a < b", "a < b"},           {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"x</b>", "x</b>"},           {"<size=abc>x", "<size=abc>x"},
        {"<size=-3>x", "<size=-3>x"}, {"<color=red>open", "open"},
        {"<unknown>t", "<unknown>t"},
    };
    // A valid tag left open is still hidden, but a closer whose opener was rejected stays visible
    // too.
    for (auto& c : cases) EXPECT_EQ(StripRichText(c.text), c.shown) << c.text;
}

TEST(RichTextRuns, ColourNamesOfTheLogHelpers) {
    for (const char* name :
         {"aqua",    "black",  "blue", "brown", "cyan",   "darkblue", "fuchsia", "green", "grey",  "lightblue", "lime",
          "magenta", "maroon", "navy", "olive", "purple", "red",      "silver",  "teal",  "white", "yellow"}) {
        Color c;
        EXPECT_TRUE(ParseRichColor(name, c)) << name;
    }
    Color c;
    // Upper-case hex digits are accepted as well.
    EXPECT_TRUE(ParseRichColor("#FF8000", c));
    EXPECT_NEAR(c.g, 128 / 255.f, 1e-4);
    EXPECT_FALSE(ParseRichColor("#ff80", c));
    EXPECT_FALSE(ParseRichColor("", c));
}

#endif
