/*
 * Checks how three judges score a burger and how the board of three places is built around the
 * player's total. Tables of item lists, side dish counts and seconds go through Judges::Judge,
 * then totals, drawn places and rival totals go through Judges::Standings. No state passes between
 * the cases, so rows can be added in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/Judges.hpp"

namespace {

TEST(Judges, EachJudgeScoresWhatTheBurgerShows) {
    // order, layers and sidesAndTime are the expected values of scores[0], scores[1] and
    // scores[2].
    struct Case {
        const char* what;
        std::vector<int> items;
        int sides;
        float seconds;
        int order, layers, sidesAndTime;
        const char* orderReason;
    } const cases[] = {
        {"nothing at all", {}, 0, 10, 0, 0, 0, "盘里没有汉堡"},
        {"side dishes alone", {}, 2, 10, 0, 0, 8, "盘里没有汉堡"},
        {"a bun left open", {1, 3, 4}, 0, 10, 3, 4, 4, "汉堡没有盖上面包"},
        {"closed, one filling", {1, 3, 2}, 0, 10, 7, 2, 4, "馅料的种类太少"},
        {"a filling on itself", {1, 3, 3, 4, 5, 2}, 1, 30, 7, 8, 5, "同一种馅料叠在了一起"},
        {"five fillings, four sides, quick", {1, 3, 4, 5, 6, 7, 2}, 4, 15, 10, 10, 10, "面包、馅料，次序无可挑剔"},
        {"eight fillings, slow", {1, 3, 4, 5, 6, 7, 8, 9, 10, 2}, 0, 90, 10, 8, 1, "面包、馅料，次序无可挑剔"},
        {"the lower bun as a filling", {1, 1, 3, 4, 2}, 3, 45, 7, 6, 7, "同一种馅料叠在了一起"},
    };
    // In these rows the layers score is 2 per filling up to five, while eight fillings get 8. A
    // second lower bun counts as a filling: {1, 1, 3, 4, 2} has three and gets 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Judges::Verdict v = Judges::Judge(c.items, c.sides, c.seconds);
        EXPECT_EQ(v.scores[0].score, c.order);
        EXPECT_EQ(v.scores[1].score, c.layers);
        EXPECT_EQ(v.scores[2].score, c.sidesAndTime);
        EXPECT_EQ(v.total, c.order + c.layers + c.sidesAndTime);
        EXPECT_EQ(v.scores[0].reason, c.orderReason) << "the blue judge says why";
        for (const auto& s : v.scores) {
            EXPECT_GE(s.score, 0);
            EXPECT_LE(s.score, Judges::kMaxScore);
            EXPECT_FALSE(s.reason.empty());
        }
    }
    // The reasons quote the figures: without its two buns, {1, 3, 4, 5, 2} has 3 layers.
    EXPECT_EQ(Judges::Judge({1, 3, 4, 5, 2}, 2, 42).scores[2].reason, "2 份配菜，用时 42 秒");
    EXPECT_EQ(Judges::Judge({1, 3, 4, 5, 2}, 0, 0).scores[1].reason, "3 层馅料，再多几层更好");
}

TEST(Judges, TheStandingsKeepTheDrawnPlacesWhateverTheBurgers) {
    // place counts from 0, and the rivals take the other places in the order given. With {20, 1,
    // {15, 25}} the 15 stands ahead and is raised to 21, the 25 stands behind and is cut to 19.
    struct Case {
        int player, place;
        std::array<int, 2> rivals;
        std::array<int, 3> standing;
    } const cases[] = {
        {20, 0, {15, 10}, {20, 15, 10}},  // the rivals' own totals fit
        {20, 0, {25, 10}, {20, 19, 10}},  // a rival better than first is held below
        {20, 1, {15, 25}, {21, 20, 19}},  // both sides corrected
        {20, 2, {22, 21}, {22, 21, 20}}, {30, 1, {10, 10}, {30, 30, 10}},  // nobody passes the scale's top: a tie stays
        {0, 0, {5, 3}, {0, 0, 0}},  // nor its bottom
        {29, 2, {30, 30}, {30, 30, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " at place " + std::to_string(c.place));
        EXPECT_EQ(Judges::Standings(c.player, c.place, c.rivals), c.standing);
    }
    // Over every player total and place, the order of the board holds.
    for (int player = 0; player <= 30; ++player)
        for (int place = 0; place < 3; ++place)
            for (int a : {0, 12, 30})
                for (int b : {0, 17, 30}) {
                    const auto s = Judges::Standings(player, place, {a, b});
                    EXPECT_EQ(s[size_t(place)], player);
                    EXPECT_GE(s[0], s[1]);
                    EXPECT_GE(s[1], s[2]);
                }
}

}  // namespace
