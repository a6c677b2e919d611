#pragma once

#include "engine/core/Math.h"

/// The largest centred part of a window that has the shape of the logical screen.
struct Letterbox {
    explicit Letterbox(glm::ivec2 windowSize) {
        const Vec2 room = Vec2(windowSize) / kScreenSize;
        size = glm::max(glm::round(kScreenSize * std::min(room.x, room.y)), 1.0f);
        corner = (windowSize - size) / 2;
    }

    /// From a point of the window, y down. A point on the bars lies outside the screen.
    Vec2 ToScreen(Vec2 point) const {
        const Vec2 share = (point - Vec2(corner)) / Vec2(size);
        return Vec2(share.x, 1 - share.y) * kScreenSize;
    }

    glm::ivec2 corner;
    glm::ivec2 size;
};
