/*
 * Enters a collider in the physics world while it is enabled, and keeps the shape that all
 * geometric questions go through. Bounds and nearest point place that shape by the present
 * transform, so they need no physics step first.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Slot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr float kLeastScale = 1e-4f;
/// The world scale of an object that merely turns wavers by rounding, which is no reason for a new shape.
constexpr float kScaleTolerance = 1e-4f;

}  // namespace

Ref<Rigidbody> Collider::AttachedBody() const {
    return GetObject().GetInParents<Rigidbody>();
}

GameObject& Collider::WholeObject() const {
    const Ref<Rigidbody> body = AttachedBody();
    return body ? body->GetObject() : GetObject();
}

Bounds Collider::WorldBounds() const {
    return PlacedShape(Shape(), GetTransform()).bounds;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return PlacedShape(Shape(), GetTransform()).ClosestPoint(point);
}

const std::shared_ptr<const ColliderShape>& Collider::Shape() const {
    const bool isUsable = _cache.shape && Suits(*_cache.shape);
    const std::uint32_t revision = GetTransform().Revision();
    if (isUsable && revision == _cache.transformRevision) return _cache.shape;

    Vec3 scale = GetTransform().WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Zero and tiny factors, negative ones included, become a small positive one, which keeps
        // the promise made to `MakeShape`.
        if (std::abs(scale[axis]) < kLeastScale) scale[axis] = kLeastScale;
    }
    // The tolerance is relative: at scale (1, 1, 1) a difference above about 0.00017 makes a new
    // shape. `_cache.scale` stays that of the last shape made, so slow changes add up until they
    // count.
    if (!isUsable || glm::distance(scale, _cache.scale) > kScaleTolerance * glm::length(scale)) {
        _cache = {MakeShape(scale), scale};
    }
    _cache.transformRevision = revision;
    return _cache.shape;
}

void Collider::OnEnable() {
    Slot<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Slot<PhysicsWorld>().Remove(*this);
}
