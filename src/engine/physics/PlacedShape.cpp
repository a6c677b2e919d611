/*
 * Answers ray, sweep, overlap and nearest-point questions about one shape at a fixed pose. Raycast
 * and Sweep first clip the path against the world bounds with PassageThrough, then hand Bullet
 * only the Stretch that is left; a box hit by a ray is solved without Bullet. Overlaps and
 * ClosestPoint both rest on GapBetween, which measures convex shapes directly and a mesh triangle
 * by triangle. Distances along a ray count in lengths of its direction, so callers pass a unit
 * vector.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <functional>
#include <limits>

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

/// The stretch of a ray that lies within a box.
struct Passage {
    float enter = -kFar;  ///< Negative for a ray that starts inside.
    float leave = kFar;
    Vec3 normal{0};  ///< Of the face it enters by.
};

// Intersects the stretches in which the ray is between each pair of faces. From (-2, 0.5, 0.5)
// along +x, a box from 0 to 1 on every axis gives enter 2, leave 3 and normal (-1, 0, 0).
std::optional<Passage> PassageThrough(const Bounds& box, const Ray& ray, float maxDistance) {
    // Leaving no later than maxDistance makes a box that is entered beyond it fail the final test.
    Passage passage{.leave = maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float speed = ray.direction[axis];
        // Dividing by zero could give NaN for an origin on a face. A ray parallel to the faces is
        // between them for its whole length or not at all.
        if (speed == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return {};
            continue;
        }
        const float enter = ((speed > 0 ? box.min : box.max)[axis] - origin) / speed;
        passage.leave = std::min(passage.leave, ((speed > 0 ? box.max : box.min)[axis] - origin) / speed);
        // The last pair of faces to be entered is where the ray gets into the box, so its normal
        // stands.
        if (enter > passage.enter) {
            passage.enter = enter;
            passage.normal = Vec3(0);
            passage.normal[axis] = speed > 0 ? -1 : 1;
        }
    }
    // A negative leave means the box lies behind the ray. An enter still at -kFar means the
    // direction was zero on every axis.
    const bool passes = passage.enter <= passage.leave && passage.leave >= 0 && passage.enter > -kFar;
    return passes ? std::optional(passage) : std::nullopt;
}

/// The box in its own space, if the shape is one. Boxes are measured exactly, without Bullet's rounded edges.
std::optional<Bounds> AsBox(const ColliderShape& shape) {
    if (shape.Geometry().getShapeType() != BOX_SHAPE_PROXYTYPE) return {};
    // Bullet keeps a box's half extents less its margin, so the margin is added back for the full
    // size.
    const Vec3 half = FromBullet(static_cast<const btBoxShape&>(shape.Geometry()).getHalfExtentsWithMargin());
    return Bounds{-half, half};
}

struct Gap {
    float width = 0;  ///< 0 for shapes that overlap.
    btVector3 pointOnFirst{0, 0, 0};
};

Gap GapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), cores)) return {};
    // Distance measures the cores, without margins. With cores 0.5 apart and margins of 0.04 and
    // 0.06 the width is 0.4, and the first surface lies 0.04 / 0.5 = 0.08 of the way between the
    // witnesses.
    const float width = cores.distance - a.getMargin() - b.getMargin();
    if (width <= 0) return {};
    return {width, cores.witnesses[0].lerp(cores.witnesses[1], a.getMargin() / cores.distance)};
}

/// The least gap from a shape to a convex one. Of a mesh, only triangles within `reach` of the convex one count.
Gap GapBetween(const PlacedShape& placed, const btConvexShape& convex, const btTransform& pose, float reach) {
    const btCollisionShape& geometry = placed.shape->Geometry();
    if (geometry.isConvex()) return GapBetween(static_cast<const btConvexShape&>(geometry), placed.pose, convex, pose);

    struct Visitor : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override { visit({corners[0], corners[1], corners[2]}); }
        std::function<void(btTriangleShape&&)> visit;
    } visitor;
    // Stays infinite when no triangle is in reach, which Overlaps reads as apart.
    Gap least{kFar};
    visitor.visit = [&](btTriangleShape&& triangle) {
        // Bullet's default margin would thicken the flat triangle.
        triangle.setMargin(0);
        // The walk over the triangles can't be stopped, so once an overlap is found the rest skip
        // the costly measurement.
        const Gap gap = least.width > 0 ? GapBetween(triangle, placed.pose, convex, pose) : least;
        if (gap.width < least.width) least = gap;
    };
    btVector3 min, max;
    // Triangles are looked up in the mesh's own space, so the convex shape's box is taken there
    // too.
    convex.getAabb(placed.pose.inverseTimes(pose), min, max);
    const btVector3 around(reach, reach, reach);
    static_cast<const btConcaveShape&>(geometry).processAllTriangles(&visitor, min - around, max + around);
    return least;
}

/// The part of a cast that can meet a shape. Bullet's casts lose precision over long distances.
struct Stretch {
    // Widens the passage by kSlack at both ends, but never to before the ray's origin: 5 to 7
    // becomes a start of 4.9 and a length of 2.2.
    Stretch(const Passage& passage, const Ray& ray)
        : start(std::max(0.0f, passage.enter - kSlack)),
          length(passage.leave + kSlack - start),
          from(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(start))),
          to(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(start + length))) {}

    static constexpr float kSlack = 0.1f;
    // The order matters: length is computed from start, and the two transforms from both.
    float start, length;
    btTransform from, to;
};

}  // namespace

PlacedShape::PlacedShape(ColliderShape::Pointer shape, const Transform& transform)
    : PlacedShape(shape, shape->PoseOn(transform)) {}

// Bounds are worked out once, here. Changing pose or shape afterwards leaves them behind, so a
// move calls for a new PlacedShape.
PlacedShape::PlacedShape(ColliderShape::Pointer shape, const btTransform& pose)
    : shape(shape), pose(pose), bounds(shape->BoundsAt(pose)) {}

std::optional<PlacedShape::Hit> PlacedShape::Raycast(const Ray& ray, float maxDistance) const {
    const auto near = PassageThrough(bounds, ray, maxDistance);
    if (!near) return {};

    if (const auto box = AsBox(*shape)) {
        // A vector times the basis is turned by its inverse. Turning keeps lengths, so distances
        // found in box space hold in the world.
        const Ray local{FromBullet(pose.invXform(ToBullet(ray.origin))),
                        FromBullet(ToBullet(ray.direction) * pose.getBasis())};
        const auto passage = PassageThrough(*box, local, maxDistance);
        if (!passage || passage->enter < 0) return {};
        return Hit{ray.PointAt(passage->enter), FromBullet(pose.getBasis() * ToBullet(passage->normal)),
                   passage->enter};
    }
    // ClosestPoint hands back the very point it was given when that is inside, so exact equality
    // is a sound test. A mesh has no inside to start from.
    if (near->enter < 0 && shape->IsConvex() && ClosestPoint(ray.origin) == ray.origin) return {};

    const Stretch stretch(*near, ray);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(stretch.from.getOrigin(), stretch.to.getOrigin());
    btCollisionWorld::rayTestSingle(stretch.from, stretch.to, &object, &shape->Geometry(), pose, result);
    // The fraction is of the stretch, not of the ray: 0.5 of a stretch from 4.9 with length 2.2 is
    // 6.
    const float distance = stretch.start + stretch.length * result.m_closestHitFraction;
    // The slack lets the cast run a little past maxDistance.
    if (!result.hasHit() || distance > maxDistance) return {};
    return Hit{ray.PointAt(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<PlacedShape::Hit> PlacedShape::Sweep(const PlacedShape& mover, Vec3 direction, float maxDistance) const {
    // The mover shrinks to its origin and the bounds grow by its size: a target 2 wide and a mover
    // 1 wide make a box 3 wide. This counts on the mover's bounds being centred on its origin.
    const Ray ray{FromBullet(mover.pose.getOrigin()), direction};
    const auto near =
        PassageThrough(Bounds::Around(bounds.Center(), bounds.Size() + mover.bounds.Size()), ray, maxDistance);
    if (!near || Overlaps(mover)) return {};

    Stretch stretch(*near, ray);
    // The same rotation at both ends makes the mover slide without turning.
    stretch.from.setBasis(mover.pose.getBasis());
    stretch.to.setBasis(mover.pose.getBasis());
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(stretch.from.getOrigin(), stretch.to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(&mover.shape->Geometry()), stretch.from,
                                        stretch.to, &object, &shape->Geometry(), pose, result, 0);
    const float distance = stretch.start + stretch.length * result.m_closestHitFraction;
    if (!result.hasHit() || distance > maxDistance) return {};
    // The point is where the surfaces meet, while the distance is how far the mover has slid.
    return Hit{FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

bool PlacedShape::Overlaps(const PlacedShape& convex) const {
    // The cheap bounds test spares most measurements. Comparing with 0 is exact because GapBetween
    // returns a plain 0 for overlap.
    return BoundsTouch(bounds, convex.bounds) &&
           GapBetween(*this, static_cast<const btConvexShape&>(convex.shape->Geometry()), convex.pose, 0).width == 0;
}

Vec3 PlacedShape::ClosestPoint(Vec3 point) const {
    if (const auto box = AsBox(*shape)) {
        const Vec3 local = FromBullet(pose.invXform(ToBullet(point)));
        return box->Contains(local) ? point : FromBullet(pose * ToBullet(glm::clamp(local, box->min, box->max)));
    }
    // Reaches past the far side of the bounds, so a mesh's nearest triangle is always among those
    // visited.
    const float reach = glm::distance(point, bounds.Center()) + glm::length(bounds.Extents());
    const Gap gap =
        GapBetween(*this, btSphereShape(0), btTransform(btMatrix3x3::getIdentity(), ToBullet(point)), reach);
    return gap.width > 0 ? FromBullet(gap.pointOnFirst) : point;
}
