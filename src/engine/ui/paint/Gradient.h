#pragma once

#include "engine/core/Color.h"

/// A colour that changes from top to bottom. A plain colour converts to one.
struct Gradient {
    constexpr Gradient(Color solid = kWhite) : top(solid), bottom(solid) {}
    constexpr Gradient(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}

    Color top;
    Color bottom;
};
