#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A hand pose: where each fingertip goes, in the hand's own space.
struct FingerPointsSO {
    std::vector<Vec3> FingerLocalPositions;
};
