#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/PhysicsEntries.h"

/// One body of the simulation, which is in Bullet's world for as long as it exists: either a dynamic `Rigidbody` with
/// all its solid colliders, or a single collider that physics does not move. When its parts change it is made anew.
class Solid {
public:
    using Colliders = std::span<const ColliderEntry* const>;

    struct Part {
        PhysicsId id = 0;
        Ref<Collider> collider;
        ColliderShape::Pointer shape;
        btTransform offset;  ///< From the body's object.
    };

    /// `body` is null for a collider that physics does not move.
    Solid(btDynamicsWorld& world, Rigidbody* body, Colliders colliders);
    Solid(const Solid&) = delete;
    ~Solid();

    static const Solid& Of(const btCollisionObject& object);

    bool IsMadeOf(Colliders colliders) const;
    /// The part that a contact's index names.
    const Part& PartAt(int index) const;
    Bounds WorldBounds() const;
    bool IsDynamic() const { return !_bullet->isStaticObject(); }
    /// Units a second.
    float Speed() const { return _bullet->getLinearVelocity().length(); }

    /// Takes over what the game has changed since the last step. Returns whether it was moved.
    bool ReadFromScene(Colliders colliders);
    /// Hands the step's result to the body and its transform.
    void WriteToScene();
    void Wake() { _bullet->activate(); }

private:
    btCollisionShape& AssembleShape();
    bool ReadBody();
    void Teleport(const btTransform& pose);
    void Brake();
    void SettleIfStill();

    btDynamicsWorld& _world;
    Rigidbody* _body;
    std::vector<Part> _parts;
    std::unique_ptr<btCollisionShape> _assembly;  ///< The shape, unless that is a single part's.
    std::unique_ptr<btRigidBody> _bullet;
    btTransform _centerOfMass = btTransform::getIdentity();  ///< From the body's object.
    btTransform _stillPose = btTransform::getIdentity();     ///< Where it was when it last stirred.

    // The transform as the last step left it, by which a write from outside is known.
    Vec3 _position{0};
    Quat _rotation{0, 0, 0, 0};
};
