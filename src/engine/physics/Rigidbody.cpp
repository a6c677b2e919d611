/*
 * Keeps a body's velocities in line with its kinematic and frozen states, and lists it in the
 * physics world while it is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Slot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

void Rigidbody::SetKinematic(bool kinematic) {
    _setup.isKinematic = kinematic;
    if (kinematic) _velocity = _angularVelocity = Vec3(0);
}

void Rigidbody::SetRotationFrozen(bool frozen) {
    _rotationFrozen = frozen;
    if (frozen) _angularVelocity = Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!IsKinematic()) _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!IsKinematic() && !_rotationFrozen) _angularVelocity = velocity;
}

void Rigidbody::AddForce(Vec3 force) {
    // With a mass of 1, force times time is the change in velocity: 50 over a step of 0.02 seconds
    // adds 1. SetVelocity ignores it for a kinematic body.
    SetVelocity(_velocity + force * Time::kFixedStep);
}

void Rigidbody::OnEnable() {
    Slot<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    Slot<PhysicsWorld>().Remove(*this);
}
