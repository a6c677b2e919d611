/*
 * Builds Bullet geometry for a collider at one scale, and places it in the world. Boxes, spheres
 * and hulls are built around their own origin; their scaled offset is kept in `_center` and added
 * back by `PoseOn`. Triangle meshes have no offset and share a tree, which the shape keeps alive.
 */
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <vector>

#include "engine/physics/TriangleTree.h"

namespace {

constexpr float kThinnest = 0.002f;
constexpr size_t kMostHullPoints = 64;

/// Bullet rounds a shape by this much. Contacts that stay within the rounding are far cheaper than deeper ones.
float MarginFor(Vec3 halfSize) {
    // A box 0.04 thick has a half size of 0.02 and so a margin of 0.005. The cap of 0.02 is
    // reached at a half size of 0.08.
    return std::min(0.02f, std::min({halfSize.x, halfSize.y, halfSize.z}) / 4);
}

Vec3 HalfOf(Vec3 size) {
    // A negative scale can make sizes negative, and a flat side would be zero, so each half size
    // comes out as at least 0.001.
    return glm::max(glm::abs(size), kThinnest) / 2.0f;
}

/// The furthest point in each of an even spread of directions, taken as if the points filled a cube.
std::vector<Vec3> Outermost(std::span<const Vec3> points, Vec3 halfSize) {
    constexpr float kGoldenAngle = 2.3999632f;
    std::vector<Vec3> outermost;
    for (float i = 0; i < kMostHullPoints; ++i) {
        // Steps evenly from 1 down to -1, while the golden angle turns each direction away from
        // the last, so that they spiral over the whole sphere.
        const float y = 1 - 2 * i / (kMostHullPoints - 1);
        const float ring = std::sqrt(std::max(0.0f, 1 - y * y));
        // Dividing the direction by the half size has the same effect on the dot product as
        // dividing the points. Without it, the ends of a long, thin object would win nearly every
        // direction and its other corners would be lost.
        const Vec3 direction = Vec3(ring * std::cos(kGoldenAngle * i), y, ring * std::sin(kGoldenAngle * i)) / halfSize;
        const Vec3 point = std::ranges::max(points, {}, [&](Vec3 candidate) { return glm::dot(candidate, direction); });
        // One corner often wins several directions, so the result may hold far fewer than 64
        // points.
        if (std::ranges::find(outermost, point) == outermost.end()) outermost.push_back(point);
    }
    return outermost;
}

}  // namespace

ColliderShape::Pointer ColliderShape::Box(Vec3 size, Vec3 center) {
    auto box = std::make_unique<btBoxShape>(ToBullet(HalfOf(size)));
    box->setMargin(MarginFor(HalfOf(size)));
    return std::make_shared<ColliderShape>(std::move(box), center);
}

ColliderShape::Pointer ColliderShape::Sphere(float radius, Vec3 center) {
    return std::make_shared<ColliderShape>(std::make_unique<btSphereShape>(std::max(radius, kThinnest)), center);
}

ColliderShape::Pointer ColliderShape::Hull(std::span<const Vec3> points, Vec3 scale) {
    Bounds bounds;
    if (!points.empty()) bounds = {points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    const Vec3 size = glm::abs(bounds.Size() * scale);
    // Points that lie nearly in a plane enclose no volume worth a hull, so a thin box stands in
    // for them.
    if (std::min({size.x, size.y, size.z}) < kThinnest) return Box(size, bounds.Center() * scale);

    const std::vector<Vec3> corners = points.size() > kMostHullPoints ? Outermost(points, bounds.Extents())
                                                                      : std::vector(points.begin(), points.end());
    auto hull = std::make_unique<btConvexHullShape>();
    // The margin lies outside a hull's points, and is kept small because faces are matched without it.
    hull->setMargin(MarginFor(size / 2.0f) / 4);
    // `false` puts off the bounding box, which is then worked out once after the last point
    // instead of after each.
    for (const Vec3& corner : corners) hull->addPoint(ToBullet((corner - bounds.Center()) * scale), false);
    hull->recalcLocalAabb();
    return std::make_shared<ColliderShape>(std::move(hull), bounds.Center() * scale);
}

ColliderShape::Pointer ColliderShape::Triangles(std::shared_ptr<TriangleTree> tree, Vec3 scale) {
    // The scaled shape only points to the tree's shape and does not own it, which is why the tree
    // is handed over too.
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(&tree->Shape(), ToBullet(scale));
    return std::make_shared<ColliderShape>(std::move(scaled), Vec3(0), std::move(tree));
}

// `_tree` is declared before `_shape` and so destroyed after it. The scaled shape depends on that
// order.
ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> shape, Vec3 center, std::shared_ptr<TriangleTree> tree)
    : _tree(std::move(tree)), _shape(std::move(shape)), _center(center) {}

btCollisionShape& ColliderShape::SolidGeometry() const {
    if (_shape->isPolyhedral()) {
        auto& polyhedron = static_cast<btPolyhedralConvexShape&>(*_shape);
        // Worked out once and then kept in the Bullet shape. Spheres and triangle meshes are not
        // polyhedral and come back as they are.
        if (!polyhedron.getConvexPolyhedron()) polyhedron.initializePolyhedralFeatures();
    }
    return *_shape;
}

btTransform ColliderShape::PoseOn(const Transform& transform) const {
    btTransform pose = BulletPose(transform);
    // `_center` already contains the scale, so only turning and moving are left: a local centre of
    // (0, 1, 0) at scale 2 is stored as (0, 2, 0).
    pose.setOrigin(pose * ToBullet(_center));
    return pose;
}

Bounds ColliderShape::BoundsAt(const btTransform& pose) const {
    btVector3 min, max;
    _shape->getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}
