#pragma once

#include "engine/core/Math.h"
#include "game/foundation/ScientificFloat.h"

/// Points for the leaderboard, and where in the world they were gained.
struct MergeData {
    ScientificFloat PointsGained;
    Vec3 MergePoint{0};
};
