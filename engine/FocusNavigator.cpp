/*
 * Picks rectangles by index, working from their middles. Toward and Nearest scan all of them and
 * keep the best score, where a tie stays with the lower index. Along builds on ReadingOrder, which
 * it computes afresh on each call, so nothing is kept between calls.
 */
#include "engine/FocusNavigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FocusNavigator {
namespace {
float MidX(const Rect& r) { return r.x + r.w / 2; }
float MidY(const Rect& r) { return r.y + r.h / 2; }
// How far apart two spans are along one axis: 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) { return std::max(0.f, std::max(a0, b0) - std::min(a1, b1)); }
}  // namespace

int Toward(const std::vector<Rect>& rects, const Rect& from, Direction d) {
    const bool across = d == Direction::Left || d == Direction::Right;
    // Makes along positive in the arrow's direction; y grows downwards, so Down is positive.
    const float sign = (d == Direction::Right || d == Direction::Down) ? 1.f : -1.f;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        const float along = sign * (across ? MidX(r) - MidX(from) : MidY(r) - MidY(from));
        // Also drops the rectangle the focus is on, whose distance is 0.
        if (along <= 1) continue;  // not that way
        // Off to the side: the gap between the spans across the arrow.
        const float side =
            across ? Gap(r.y, r.y + r.h, from.y, from.y + from.h) : Gap(r.x, r.x + r.w, from.x, from.x + from.w);
        // From {0,0,40,20} going Right, {100,0,40,20} scores 100. {60,40,40,20} is only 60 along
        // but has a gap of 20, so it scores 60 + 3 * 20 = 120 and loses.
        const float score = along + 3 * side;
        if (score < bestScore) bestScore = score, best = int(i);
    }
    return best;
}

std::vector<int> ReadingOrder(const std::vector<Rect>& rects) {
    std::vector<int> byTop(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) byTop[i] = int(i);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](int a, int b) { return MidY(rects[size_t(a)]) < MidY(rects[size_t(b)]); });
    std::vector<int> order;
    std::vector<int> row;
    float rowMid = 0, rowHeight = 0;
    auto flush = [&] {
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return MidX(rects[size_t(a)]) < MidX(rects[size_t(b)]); });
        order.insert(order.end(), row.begin(), row.end());
        row.clear();
    };
    for (int i : byTop) {
        const Rect& r = rects[size_t(i)];
        // With heights of 40, middles at 100 and 115 share a row (15 < 20), while 125 starts a new
        // one (25 >= 20). A height of 0 makes the limit 0, so such a rectangle starts its own row.
        if (!row.empty() && std::abs(MidY(r) - rowMid) >= std::min(rowHeight, r.h) / 2) flush();
        // Set by the row's first rectangle and then kept, so a slanting line of buttons can't
        // stretch the row step by step.
        if (row.empty()) rowMid = MidY(r), rowHeight = r.h;
        row.push_back(i);
    }
    // The last row has no successor to close it.
    flush();
    return order;
}

int Along(const std::vector<Rect>& rects, int current, int step) {
    if (rects.empty()) return -1;
    std::vector<int> order = ReadingOrder(rects);
    auto at = std::find(order.begin(), order.end(), current);
    if (at == order.end()) return step >= 0 ? order.front() : order.back();
    const long n = long(order.size());
    // Only the sign of step counts, and 0 goes forward. Adding n keeps the value from going
    // negative: at position 0 of 4, a step back gives (0 - 1 + 4) % 4 = 3.
    const long i = ((at - order.begin()) + (step >= 0 ? 1 : -1) + n) % n;
    return order[size_t(i)];
}

int Nearest(const std::vector<Rect>& rects, const Rect& to) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        const float d = std::hypot(MidX(rects[i]) - MidX(to), MidY(rects[i]) - MidY(to));
        if (d < bestDistance) bestDistance = d, best = int(i);
    }
    return best;
}
}  // namespace FocusNavigator
