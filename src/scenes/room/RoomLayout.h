#pragma once

#include "engine/core/Math.h"

/// The room is seen from the diagonal, looking into its corner, which is the origin. The left wall runs along -x and
/// the right one along -z.
struct RoomLayout {
    // Degrees about y that turn a model's front away from a wall, or towards the camera.
    static constexpr float kOnLeftWall = 0;
    static constexpr float kOnRightWall = 90;
    static constexpr float kFacingCamera = 45;

    static constexpr Vec3 kTable{-4.15f, 0, -4.15f};
    static constexpr Vec3 kSofa{-2.95f, 0, -0.85f};
    static constexpr Vec3 kCabinet{-0.65f, 0, -3.05f};
    static constexpr float kCabinetHeight = 1.4f;
};
