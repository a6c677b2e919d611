/*
 * Ties one Bullet body to a Rigidbody and its colliders, or to a lone collider that stays put.
 * ReadFromScene runs before a step and WriteToScene after it; each compares or copies exact
 * values, so that only writes from outside count as changes. Bullet places a body by its centre of
 * mass and the scene by its object, and _centerOfMass converts between the two.
 */
#include "engine/physics/Solid.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kMass = 1;
constexpr float kTopSpeed = 40;
/// The share of its spin that a body loses in a second. It stands in for rolling resistance, so that balls stop.
constexpr float kSpinDamping = 0.9f;

// Below these speeds a body keeps only a share of them each step. The solver's friction alone lets a heap creep.
constexpr float kCreepSpeed = 0.15f;
constexpr float kCreepSpin = 0.8f;
// Applied once a step, so a creeping speed of 0.1 falls to 0.05 and then 0.025.
constexpr float kCreepKept = 0.5f;

// A body goes to sleep, and its velocity to zero, once it has kept this close to one pose for that long. Speed would be
// the wrong measure: a body in a heap can tremble for ever, and one that is being eased out of another has none.
constexpr float kStillDistance = 0.015f;
constexpr float kStillRadians = 0.07f;
constexpr float kStillSeconds = 0.3f;

bool AreAlike(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-3f;
    const auto close = [](const btVector3& u, const btVector3& v) { return u.distance2(v) < kTolerance * kTolerance; };
    // Two rows are enough, as they determine the third row of a rotation.
    return close(a.getOrigin(), b.getOrigin()) && close(a.getBasis()[0], b.getBasis()[0]) &&
           close(a.getBasis()[1], b.getBasis()[1]);
}

btTransform OffsetOf(const ColliderEntry& entry, const Rigidbody* body) {
    // Scenery needs no offset, because it is placed by its collider's own pose.
    return body ? BulletPose(body->GetTransform()).inverseTimes(entry.placed.pose) : btTransform::getIdentity();
}

}  // namespace

Solid::Solid(btDynamicsWorld& world, Rigidbody* body, Colliders colliders) : _world(world), _body(body) {
    for (const ColliderEntry* entry : colliders) {
        _parts.push_back({entry->id, entry->collider, entry->placed.shape, OffsetOf(*entry, body)});
    }
    // AssembleShape reads _parts and sets _centerOfMass, so it has to run after the loop above and
    // before the start transform below. A mass of 0 makes the body static.
    btRigidBody::btRigidBodyConstructionInfo info(body ? kMass : 0, nullptr, &AssembleShape());
    // Bullet multiplies the two sides' values, so against the scenery a body's own hold.
    info.m_friction = body ? body->Friction() : 1;
    info.m_restitution = body ? body->Bounciness() : 1;
    info.m_angularDamping = kSpinDamping;
    // Bullet's count of still seconds then runs until the body is woken.
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = BT_LARGE_FLOAT;
    info.m_startWorldTransform = body ? BulletPose(body->GetTransform()) * _centerOfMass : colliders[0]->placed.pose;
    if (body) info.m_collisionShape->calculateLocalInertia(kMass, info.m_localInertia);

    _bullet = std::make_unique<btRigidBody>(info);
    // Of finds its way back through this pointer, so a Solid must stay at one address.
    _bullet->setUserPointer(this);
    // Keeps the world from overwriting the gravity that ReadBody sets for each body.
    _bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (_parts.empty()) {
        // In no group and with an empty mask it meets nothing, but it still falls and moves.
        _world.addRigidBody(_bullet.get(), /*group=*/0, /*mask=*/0);
    } else {
        _world.addRigidBody(_bullet.get());
    }
}

Solid::~Solid() {
    // The world holds a bare pointer, so it must let go before _bullet is destroyed.
    _world.removeRigidBody(_bullet.get());
}

const Solid& Solid::Of(const btCollisionObject& object) {
    return *static_cast<const Solid*>(object.getUserPointer());
}

bool Solid::IsMadeOf(Colliders colliders) const {
    // Parts are compared in order, and a different count is a mismatch. A collider on the body's
    // own object moves with it, so its offset is not checked; scenery that has moved is left to
    // ReadFromScene.
    return std::ranges::equal(_parts, colliders, [this](const Part& part, const ColliderEntry* entry) {
        return part.id == entry->id && part.shape == entry->placed.shape &&
               (!_body || &entry->collider->GetObject() == &_body->GetObject() ||
                AreAlike(part.offset, OffsetOf(*entry, _body)));
    });
}

const Solid::Part& Solid::PartAt(int index) const {
    // Bullet gives -1 for a shape that is not a compound, and a mesh may give a triangle's number;
    // with a single part both come out as 0. There must be a part, which holds for anything that
    // can touch.
    return _parts[std::clamp(index, 0, static_cast<int>(_parts.size()) - 1)];
}

Bounds Solid::WorldBounds() const {
    // This is the broadphase's box, as fresh as the last step or Teleport.
    const btBroadphaseProxy& proxy = *_bullet->getBroadphaseHandle();
    return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

bool Solid::ReadFromScene(Colliders colliders) {
    if (_body) return ReadBody();
    // Compared with the pose last taken over, so moves too small to count add up until they do.
    if (AreAlike(colliders[0]->placed.pose, _bullet->getWorldTransform())) return false;
    Teleport(colliders[0]->placed.pose);
    return true;
}

void Solid::WriteToScene() {
    if (!_body) return;
    if (!_bullet->isActive()) {
        // Sleeping bodies keep their transform untouched and report a velocity of exactly zero.
        _bullet->setLinearVelocity({0, 0, 0});
        _bullet->setAngularVelocity({0, 0, 0});
    } else {
        Brake();
        SettleIfStill();
        const btTransform pose = _bullet->getWorldTransform() * _centerOfMass.inverse();
        Transform& transform = _body->GetTransform();
        transform.SetPosition(FromBullet(pose.getOrigin())).SetRotation(FromBullet(pose.getRotation()));
        // Read back instead of kept from pose, since the transform may round what it stores and
        // ReadBody compares exactly.
        _position = transform.Position();
        _rotation = transform.Rotation();
    }
    _body->SetVelocity(FromBullet(_bullet->getLinearVelocity()));
    _body->SetAngularVelocity(FromBullet(_bullet->getAngularVelocity()));
}

btCollisionShape& Solid::AssembleShape() {
    if (_parts.size() == 1) {
        // A lone part's shape is used as it is, so its origin serves as the centre of mass.
        _centerOfMass = _parts.front().offset;
        return _parts.front().shape->SolidGeometry();
    }
    // The sphere only gives the body a shape and an inertia; the constructor keeps it from
    // touching anything.
    if (_parts.empty()) return *(_assembly = std::make_unique<btSphereShape>(1));

    Bounds bounds = _parts.front().shape->BoundsAt(_parts.front().offset);
    for (const Part& part : _parts) bounds.Include(part.shape->BoundsAt(part.offset));
    // The middle of the bounds stands in for the true centre of mass. For parts spanning 0 to 4 on
    // x it is 2, and a part at 3 becomes a child at 1.
    _centerOfMass.setOrigin(ToBullet(bounds.Center()));
    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Part& part : _parts) {
        // Children are added in the order of _parts, so a contact's child index also serves
        // PartAt.
        compound->addChildShape(_centerOfMass.inverseTimes(part.offset), &part.shape->SolidGeometry());
    }
    return *(_assembly = std::move(compound));
}

bool Solid::ReadBody() {
    const Transform& transform = _body->GetTransform();
    // A new solid's _rotation is all zeroes, which no real rotation equals, so its first read
    // always places it.
    const bool moved = transform.Position() != _position || transform.Rotation() != _rotation;
    if (moved) {
        _position = transform.Position();
        _rotation = transform.Rotation();
        Teleport(BulletPose(transform) * _centerOfMass);
    }

    const Vec3 gravity = _body->UsesGravity() ? -Physics::kGravity * kUp : Vec3(0);
    const Vec3 freedom(_body->IsRotationFrozen() ? 0 : 1);
    // Written only on a difference: Wake restarts the count of still seconds, so a body woken
    // every step would never sleep.
    if (moved || gravity != FromBullet(_bullet->getGravity()) || freedom != FromBullet(_bullet->getAngularFactor()) ||
        _body->Velocity() != FromBullet(_bullet->getLinearVelocity()) ||
        _body->AngularVelocity() != FromBullet(_bullet->getAngularVelocity())) {
        _bullet->setGravity(ToBullet(gravity));
        _bullet->setAngularFactor(ToBullet(freedom));
        _bullet->setLinearVelocity(ToBullet(_body->Velocity()));
        _bullet->setAngularVelocity(ToBullet(_body->AngularVelocity()));
        Wake();
    }
    // A change of velocity alone does not count as a move, so neighbours are not woken for it.
    return moved;
}

void Solid::Teleport(const btTransform& pose) {
    _bullet->setCenterOfMassTransform(pose);
    // Mirror reads WorldBounds right after this, and Bullet would not refresh a sleeping or static
    // body's box by itself.
    _world.updateSingleAabb(_bullet.get());
}

void Solid::Brake() {
    // Scaling keeps the direction: a speed of 80 is multiplied by 0.5.
    if (Speed() > kTopSpeed) _bullet->setLinearVelocity(_bullet->getLinearVelocity() * (kTopSpeed / Speed()));
    if (Speed() < kCreepSpeed && _bullet->getAngularVelocity().length() < kCreepSpin) {
        _bullet->setLinearVelocity(_bullet->getLinearVelocity() * kCreepKept);
        _bullet->setAngularVelocity(_bullet->getAngularVelocity() * kCreepKept);
    }
}

void Solid::SettleIfStill() {
    const btTransform& pose = _bullet->getWorldTransform();
    // Measured from _stillPose and not from the last step, so a slow slide adds up and keeps the
    // body awake, while trembling in place does not.
    if (pose.getOrigin().distance(_stillPose.getOrigin()) > kStillDistance ||
        pose.getRotation().angleShortestPath(_stillPose.getRotation()) > kStillRadians) {
        _stillPose = pose;
        Wake();
    } else if (_bullet->getDeactivationTime() > kStillSeconds) {
        // Bullet's own patience is a process-wide two seconds.
        _bullet->setDeactivationTime(gDeactivationTime + kStillSeconds);
    }
}
