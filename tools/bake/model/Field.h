#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

// Arithmetic of signed distances, which are negative inside a solid.

inline constexpr float kFarAway = 1e9f;

/// The union of two solids, with a fillet of about `blend` where they meet.
inline float SmoothUnion(float a, float b, float blend) {
    if (blend <= 0.0f) return std::min(a, b);
    const float nearness = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - nearness * nearness * nearness * blend / 6.0f;
}

inline float SmoothIntersection(float a, float b, float blend) {
    return -SmoothUnion(-a, -b, blend);
}

/// The intersection of two solids whose surfaces meet squarely, with the edge rounded to `radius`.
inline float RoundedEdge(float a, float b, float radius) {
    const Vec2 beyond{a + radius, b + radius};
    return std::min(std::max(beyond.x, beyond.y), 0.0f) + glm::length(glm::max(beyond, 0.0f)) - radius;
}

inline float LargestOf(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

inline Vec3 DirectionOf(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-20f ? v / length : Vec3(0, 0, 1);
}

/// The way in which a distance grows, sampled at the corners of a tetrahedron of size `step`.
template <typename Distance>
Vec3 Gradient(const Distance& distance, Vec3 point, float step) {
    Vec3 sum{0.0f};
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1)}) {
        sum += corner * distance(point + corner * step);
    }
    return DirectionOf(sum);
}

/// A box along the axes; empty until it is given a point.
struct Extent {
    Vec3 low{kFarAway};
    Vec3 high{-kFarAway};

    void Include(Vec3 point, Vec3 margin = Vec3(0.0f)) {
        low = glm::min(low, point - margin);
        high = glm::max(high, point + margin);
    }
    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Size() const { return high - low; }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    float DistanceTo(Vec3 point) const { return glm::length(glm::max(glm::max(low - point, point - high), 0.0f)); }
};
