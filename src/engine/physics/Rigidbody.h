#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Lets physics move an object, as one body with the colliders on it and below it. Every body has a mass of 1.
/// Writing its transform teleports it and keeps its velocity. Everything here may change at any time.
class Rigidbody : public Component {
public:
    struct Setup {
        bool isKinematic = false;  ///< Moved only by code and by its parent, but still met by triggers.
        bool useGravity = true;
        float bounciness = 0.2f;  ///< The share of its speed that it keeps when it lands.
        float friction = 0.6f;
    };

    Rigidbody() = default;
    explicit Rigidbody(Setup setup) : _setup(setup) {}

    bool IsKinematic() const { return _setup.isKinematic; }
    /// Physics is moving it: it is active, enabled and not kinematic.
    bool IsDynamic() const { return !IsKinematic() && IsActiveAndEnabled(); }
    /// Becoming kinematic stops it.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return _setup.useGravity; }
    void SetUseGravity(bool useGravity) { _setup.useGravity = useGravity; }
    bool IsRotationFrozen() const { return _rotationFrozen; }
    void SetRotationFrozen(bool frozen);
    float Bounciness() const { return _setup.bounciness; }
    float Friction() const { return _setup.friction; }

    /// Units a second: exactly zero at rest, and always for a kinematic body.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    /// Pushes for the length of one physics step. The velocity shows it at once.
    void AddForce(Vec3 force);

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    bool _rotationFrozen = false;
};
