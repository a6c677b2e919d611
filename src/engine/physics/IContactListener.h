#pragma once

#include "engine/core/Math.h"

class Collider;
class GameObject;

/// What a solid collider has begun to touch.
struct Collision {
    Collider& collider;
    GameObject& object;  ///< See `Collider::WholeObject`.
    Vec3 point;          ///< In the world.
};

/// A component that also derives from this hears what its object's colliders meet and, beside a `Rigidbody`, what any
/// collider of that body meets. Both sides are told, after the physics step, so a handler may change anything.
///
/// A collision needs a dynamic body on one side. A trigger needs a body of either kind on one side. A collider that
/// is destroyed or switched off inside a trigger leaves without an exit.
class IContactListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};
