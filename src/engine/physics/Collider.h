#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

class ColliderShape;
class Rigidbody;

/// The shape by which rays, triggers and bodies know an object, while it is active and enabled. It follows the object's
/// world scale, and belongs to the `Rigidbody` on the object or the nearest above it; without one it is static.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports what is inside it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    /// Empty for a static collider.
    Ref<Rigidbody> AttachedBody() const;
    /// The object of its body, or else its own.
    GameObject& WholeObject() const;
    /// The box around it, in the world.
    Bounds WorldBounds() const;
    /// The nearest point of the collider, which for a point inside is the point itself.
    Vec3 ClosestPoint(Vec3 point) const;

    /// For the physics world: the shape at the present world scale, the same object for as long as that lasts.
    const std::shared_ptr<const ColliderShape>& Shape() const;

protected:
    explicit Collider(bool isTrigger) : _isTrigger(isTrigger) {}

    /// No part of `scale` is zero.
    virtual std::shared_ptr<const ColliderShape> MakeShape(Vec3 scale) const = 0;
    /// Whether a shape made earlier is still of the right kind.
    virtual bool Suits(const ColliderShape& /*shape*/) const { return true; }
    void DiscardShape() { _cache = {}; }

private:
    struct Cache {
        std::shared_ptr<const ColliderShape> shape;
        Vec3 scale{0};
        std::uint32_t transformRevision = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger;
    mutable Cache _cache;
};
