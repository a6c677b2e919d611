#pragma once

#include <optional>

#include "engine/physics/ColliderShape.h"

/// A shape at a place in the world, and what can be measured of it there.
struct PlacedShape {
    struct Hit {
        Vec3 point{0};
        Vec3 normal{0};
        float distance = 0;
    };

    PlacedShape() = default;
    PlacedShape(ColliderShape::Pointer shape, const Transform& transform);
    PlacedShape(ColliderShape::Pointer shape, const btTransform& pose);

    /// Misses when the ray starts inside.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;
    /// Where the convex `mover` meets it when slid along `direction`. Misses when they overlap from the start.
    std::optional<Hit> Sweep(const PlacedShape& mover, Vec3 direction, float maxDistance) const;
    bool Overlaps(const PlacedShape& convex) const;
    Vec3 ClosestPoint(Vec3 point) const;

    ColliderShape::Pointer shape;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
};
