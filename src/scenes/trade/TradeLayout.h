#pragma once

#include "engine/core/Math.h"

/// Where things stand in a trading level. The player's half is -z, and the floor is at 0.
struct TradeLayout {
    static constexpr float kTableHeight = 2.2f;
    static constexpr Vec2 kTableSize{3.7f, 4.7f};  ///< Across and along.
    static constexpr float kToySize = 0.84f;
    static constexpr Vec3 kOpponentSeat{0, 0, 3.08f};

    static constexpr Vec3 kCameraPosition{0, 10, -9.08f};
    static constexpr float kCameraPitch = 41;
    static constexpr float kFieldOfView = 34;
    /// Degrees by which upright things lean back, so that the high camera sees their faces.
    static constexpr float kLean = 22;
};
