// Comparing vectors and pixels within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace lark {

// The tolerance bounds the distance, not each axis: being .0008 off on all three gives about
// .0014, which fails by default.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

inline testing::AssertionResult Near(Color32 actual, Color expected, float tolerance = .02f) {
    if (glm::distance(Color::From(actual).ToVec4(), expected.ToVec4()) <= tolerance) return testing::AssertionSuccess();
    // The plus signs turn the channels into ints, which print as numbers and not as characters.
    return testing::AssertionFailure() << "it is " << +actual.r << ", " << +actual.g << ", " << +actual.b << ", "
                                       << +actual.a;
}

}  // namespace lark
