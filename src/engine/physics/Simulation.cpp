/*
 * Steps Bullet's world and carries state between it and the scene. Each step first brings _solids
 * in line with the scene, since the number of substeps depends on the speeds found there, then
 * gathers contacts after every substep and finally writes poses and velocities back. A solid lives
 * in _solids from step to step, and is rebuilt only when its parts change.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"

namespace {

/// A step is divided until no body goes further than this in a part of it, so that none is seen to sink in on landing.
constexpr float kLongestStride = 0.04f;
// A body too fast for this many parts goes further than kLongestStride in each.
constexpr int kMostSubsteps = 3;
/// Units a second at which overlapping bodies part.
constexpr float kPartingSpeed = 1.5f;

/// Bullet's default pools take megabytes. Beyond these it allocates as it goes.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

Simulation::Simulation() : _configuration(SmallPools()) {
    // Bullet then refreshes only the boxes of active bodies, so Solid::Teleport has to refresh its
    // own.
    _world.setForceUpdateAllAabbs(false);
    // Every overlap is mended by moving the bodies, none by giving them speed.
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Contacts that close more slowly than this don't bounce, which lets bodies come to rest.
    _world.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

Contacts Simulation::Step(std::span<const ColliderEntry> colliders, std::span<const BodyEntry> bodies) {
    MirrorScene(colliders, bodies);
    Contacts contacts;
    const int substeps = SubstepCount();
    for (int substep = 0; substep < substeps; ++substep) {
        // With no substeps of its own, Bullet advances by exactly the time given, in one go.
        _world.stepSimulation(Time::kFixedStep / static_cast<float>(substeps), /*maxSubSteps=*/0);
        // Bullet holds only the current contacts, so a touch that ends within the step would
        // otherwise be missed.
        CollectContacts(contacts);
    }
    for (const auto& [id, mirrored] : _solids) mirrored.solid->WriteToScene();
    return contacts;
}

void Simulation::GentleWorld::solveConstraints(btContactSolverInfo& info) {
    // The solver parts bodies at depth * erp2 / time step, so this depth yields kPartingSpeed: at
    // 0.02 seconds and an erp2 of 0.2 it is -0.15. Capped distances stay negative, so
    // CollectContacts still counts them as pressing.
    const float deepest = -kPartingSpeed * info.m_timeStep / info.m_erp2;
    for (int index = 0; index < getDispatcher()->getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            btManifoldPoint& contact = manifold.getContactPoint(point);
            contact.setDistance(std::max(contact.getDistance(), deepest));
        }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

void Simulation::MirrorScene(std::span<const ColliderEntry> colliders, std::span<const BodyEntry> bodies) {
    std::unordered_map<const Rigidbody*, std::vector<const ColliderEntry*>> partsOf;
    for (const ColliderEntry& entry : colliders) {
        if (entry.collider->IsTrigger()) continue;
        if (entry.body && entry.body->IsDynamic()) {
            partsOf[entry.body.Get()].push_back(&entry);
        } else {
            Mirror(entry.id, nullptr, std::array{&entry});
        }
    }
    for (const auto& [id, body] : bodies) {
        // A body without colliders gets an empty list here, and is still simulated.
        if (body->IsDynamic()) Mirror(id, body, partsOf[body]);
    }

    for (auto entry = _solids.begin(); entry != _solids.end();) {
        // Clears the mark for the next step while testing it.
        if (std::exchange(entry->second.isWanted, false)) {
            ++entry;
        } else {
            // Must come before the erase, which takes the bounds away with the solid.
            WakeWithin(entry->second.solid->WorldBounds());
            entry = _solids.erase(entry);
        }
    }
}

void Simulation::Mirror(PhysicsId id, Rigidbody* body, Solid::Colliders colliders) {
    auto& [solid, isWanted] = _solids[id];
    isWanted = true;

    const std::optional<Bounds> before = solid ? std::optional(solid->WorldBounds()) : std::nullopt;
    const bool isNew = !solid || !solid->IsMadeOf(colliders);
    if (isNew) solid = std::make_unique<Solid>(_world, body, colliders);
    // Reading comes first in the test so that a new solid is read too: that is where it gets its
    // gravity and velocity. An unchanged one wakes nobody.
    if (!solid->ReadFromScene(colliders) && !isNew) return;

    // Wakes what rested on it at the old place, then what it meets at the new one.
    if (before) WakeWithin(*before);
    WakeWithin(solid->WorldBounds());
}

void Simulation::WakeWithin(const Bounds& bounds) {
    for (const auto& [id, mirrored] : _solids) {
        if (mirrored.solid->IsDynamic() && BoundsTouch(bounds, mirrored.solid->WorldBounds())) mirrored.solid->Wake();
    }
}

int Simulation::SubstepCount() const {
    float fastest = 0;
    for (const auto& [id, mirrored] : _solids) fastest = std::max(fastest, mirrored.solid->Speed());
    // At a step of 0.02 seconds, a speed of 5 covers 0.1, or 2.5 strides, and so takes 3 substeps.
    // A scene at rest takes 1.
    return std::clamp(CeilToInt(fastest * Time::kFixedStep / kLongestStride), 1, kMostSubsteps);
}

void Simulation::CollectContacts(Contacts& contacts) {
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            const Solid::Part& first = Solid::Of(*manifold.getBody0()).PartAt(point.m_index0);
            const Solid::Part& second = Solid::Of(*manifold.getBody1()).PartAt(point.m_index1);
            // Bullet also keeps points that are close but not touching; those count only if they
            // pushed.
            const bool isPressing = point.getDistance() <= 0 || point.getAppliedImpulse() > 0;

            // Ordering the ids gives a pair one entry, whichever body Bullet lists first.
            const auto [entry, isNew] = contacts.try_emplace(std::minmax(first.id, second.id));
            // The first pressing point replaces a merely close one and then stays, through later
            // substeps too.
            if (isNew || (isPressing && !entry->second.isPressing)) {
                entry->second = {first.collider, second.collider, FromBullet(point.getPositionWorldOnB()), isPressing};
            }
        }
    }
}
