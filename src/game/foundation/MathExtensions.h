/*
 * Finds where lines cross, blends matrices, converts lengths and tests layer masks, all without
 * state.
 */
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

struct MathExtensions {
    static constexpr float kCentimetresPerInch = 2.54f;

    /// Where two lines cross; nothing for parallel or skew ones.
    static std::optional<Vec3> TryGetIntersectionPoint(Vec3 origin1, Vec3 direction1, Vec3 origin2, Vec3 direction2) {
        constexpr float kTolerance = 0.0001f;
        const Vec3 normal = glm::cross(direction1, direction2);
        const Vec3 between = origin2 - origin1;
        const float normalSquared = glm::dot(normal, normal);
        // The first test rejects lines that share no plane, the second parallel ones. Directions
        // are not normalized, so very short ones also count as parallel.
        if (std::abs(glm::dot(between, normal)) >= kTolerance || normalSquared <= kTolerance) return std::nullopt;
        // The factor may be negative, for a crossing behind the origin. From zero along (1, 0, 0),
        // against (2, -1, 0) along (0, 1, 0), it is 2 / 1, giving (2, 0, 0).
        return origin1 + direction1 * (glm::dot(glm::cross(between, direction2), normal) / normalSquared);
    }

    static Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float t) { return Lerp(from, to, t); }
    static constexpr float InchesToCM(float inches) { return inches * kCentimetresPerInch; }
    static constexpr float CMToInches(float centimetres) { return centimetres / kCentimetresPerInch; }
};

/// Layer indices wrap at 32.
struct LayerMaskExtensions {
    // Index 33 asks about layer 1.
    static constexpr bool Contains(LayerMask mask, int layerIndex) { return mask & MaskOf(layerIndex & 31); }
    static constexpr bool LayerEquals(LayerMask mask, int layerIndex) { return mask == MaskOf(layerIndex & 31); }
};
