/*
 * Answers casts by trying the colliders one after another, at the places that
 * `PhysicsWorld::Colliders` brings up to date for the call. Rays and sliding boxes differ only in
 * the function given to `CastAtAll`, which filters by layer, collects and sorts. The cost grows
 * with the number of colliders.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace {

/// What `cast` finds on each collider of the mask's layers, nearest first.
template <class Cast>
std::vector<RaycastHit> CastAtAll(LayerMask mask, const Cast& cast) {
    std::vector<RaycastHit> hits;
    for (const ColliderEntry& entry : Slot<PhysicsWorld>().Colliders()) {
        // Layers are checked first, which spares the geometry test for those left out.
        if (!(mask & MaskOf(entry.collider->GetObject().GetLayer()))) continue;
        if (const auto hit = cast(entry.placed)) {
            hits.push_back({entry.collider, entry.collider->WholeObject(), hit->point, hit->normal, hit->distance});
        }
    }
    // A stable sort leaves hits at equal distance in the order their colliders were enabled, so
    // results repeat from run to run.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // Collects and sorts every hit to return one, so it costs as much as `RaycastAll`.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    // Makes the length of the given direction irrelevant: (0, 0, 2) casts like (0, 0, 1).
    const Ray unit{ray.origin, Normalized(ray.direction)};
    return CastAtAll(mask, [&](const PlacedShape& shape) { return shape.Raycast(unit, maxDistance); });
}

std::vector<RaycastHit> Physics::BoxCastAll(const Bounds& box, Vec3 direction, float maxDistance, LayerMask mask) {
    // The shape itself has no offset; the box's place is in the pose, which has no rotation, so it
    // slides aligned to the world axes.
    const PlacedShape mover(ColliderShape::Box(box.Size(), Vec3(0)),
                            btTransform(btMatrix3x3::getIdentity(), ToBullet(box.Center())));
    const Vec3 unit = Normalized(direction);
    return CastAtAll(mask, [&](const PlacedShape& shape) { return shape.Sweep(mover, unit, maxDistance); });
}

int Physics::BodyCount() {
    return Slot<PhysicsWorld>().BodyCount();
}

int Physics::ColliderCount() {
    return static_cast<int>(Slot<PhysicsWorld>().Colliders().size());
}
