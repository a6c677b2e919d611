#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <span>

#include "engine/physics/BulletMath.h"

class TriangleTree;

/// A collider's geometry at one scale, in world units. A convex one is centred on its own origin, which a body made of
/// it alone can then use as its centre of mass.
class ColliderShape {
public:
    using Pointer = std::shared_ptr<const ColliderShape>;

    static Pointer Box(Vec3 size, Vec3 center);
    static Pointer Sphere(float radius, Vec3 center);
    /// Of many points, only a few dozen outermost ones are used.
    static Pointer Hull(std::span<const Vec3> points, Vec3 scale);
    static Pointer Triangles(std::shared_ptr<TriangleTree> tree, Vec3 scale);

    ColliderShape(std::unique_ptr<btCollisionShape> shape, Vec3 center, std::shared_ptr<TriangleTree> tree = {});

    btCollisionShape& Geometry() const { return *_shape; }
    /// The geometry with its faces worked out, by which it rests on all its corners from the first touch on.
    btCollisionShape& SolidGeometry() const;
    bool IsConvex() const { return _shape->isConvex(); }

    /// Where the geometry is when its collider is on `transform`.
    btTransform PoseOn(const Transform& transform) const;
    Bounds BoundsAt(const btTransform& pose) const;

private:
    std::shared_ptr<TriangleTree> _tree;
    std::unique_ptr<btCollisionShape> _shape;
    Vec3 _center;
};
