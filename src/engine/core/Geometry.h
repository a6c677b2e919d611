/*
 * Provides rectangles, boxes and rays as plain values; shapes are kept as their two corners, and
 * centre and size are worked out on demand.
 */
#pragma once

#include "engine/core/Math.h"

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // of two neighbours is in just one.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Where the two do not meet, min ends up beyond max, which IsEmpty reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    // The default box is the point at the origin, and Include keeps that point in; start from a
    // first point instead.
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box that holds this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const {
        // With absolute axes each size adds to the reach whatever its sign: a unit cube turned 45
        // degrees about z becomes about 1.414 wide.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(matrix * Vec4(Center(), 1), reach * Size());
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
