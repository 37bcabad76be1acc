/*
 * Checks that LeastCoveringPlace takes the first place that covers nothing, or else the one with
 * the smallest overlap.
 */
#include <gtest/gtest.h>

#include "engine/ui/KeepClear.h"

namespace lark {
namespace {

TEST(KeepClear, ABoxTakesTheFirstFreePlaceOrElseTheOneThatCoversLeast) {
    const Vec2 size{100, 20}, places[] = {{50, 90}, {50, 50}, {50, 10}};
    const Rect top{0, 80, 100, 20}, halfOfMiddle{0, 40, 50, 20}, bottomCorner{0, 0, 10, 10};
    struct Case {
        std::vector<Rect> clear;
        Vec2 centre;
    };
    // With all three places touched, the overlaps are 2000, 1000 and 100, so the bottom wins; a
    // bottom covered in full leaves the middle.
    const Case cases[] = {
        {{}, {50, 90}},
        {{top}, {50, 50}},
        {{top, halfOfMiddle}, {50, 10}},
        {{top, halfOfMiddle, bottomCorner}, {50, 10}},
        {{top, halfOfMiddle, {0, 0, 100, 20}}, {50, 50}},
    };
    for (const auto& [clear, centre] : cases) {
        EXPECT_EQ(LeastCoveringPlace(size, places, clear), (Rect{centre.x - 50, centre.y - 10, 100, 20}));
    }
}

}  // namespace
}  // namespace lark
