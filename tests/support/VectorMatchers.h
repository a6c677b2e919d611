/*
 * Compares vectors by the length of their difference, so the tolerance is a radius around the
 * expected point, not a limit for each axis.
 */
#pragma once

#include <gmock/gmock.h>

#include <glm/gtx/io.hpp>

#include "engine/core/Math.h"

/// `EXPECT_THAT(position, IsNear({1, 2, 0}))`
inline testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [=](Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}
