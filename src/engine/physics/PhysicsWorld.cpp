/*
 * Lists the enabled colliders and bodies and runs the physics phase of the frame. A step
 * simulates, then looks for trigger overlaps, and last passes both results to the reporter, so
 * handlers run when nothing is left to compute. `Colliders` refreshes the entries on demand for
 * all who read them. New entries go to the end with a rising id, so both lists stay ordered by id.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

PhysicsWorld::PhysicsWorld() {
    Runtime::Current().Phase(FramePhase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back({++_lastId, &collider, collider.AttachedBody()});
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto entry = std::ranges::find(_colliders, &collider, &ColliderEntry::collider);
    if (entry == _colliders.end()) return;
    _reporter.Forget(entry->id);
    _colliders.erase(entry);
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back({++_lastId, &body});
    // Colliders enabled earlier may now belong to this body, so the reset makes the next
    // `Colliders` look up their bodies again.
    _treeRevision = 0;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase_if(_bodies, [&](const BodyEntry& entry) { return entry.body == &body; });
}

const std::vector<ColliderEntry>& PhysicsWorld::Colliders() {
    // Stores the present revision and compares the former one with it, so bodies are looked up
    // only after the tree has changed.
    const bool treeChanged = std::exchange(_treeRevision, Scene::TreeRevision()) != Scene::TreeRevision();
    for (ColliderEntry& entry : _colliders) {
        if (treeChanged) entry.body = entry.collider->AttachedBody();
        const Transform& transform = entry.collider->GetTransform();
        const auto& shape = entry.collider->Shape();
        // Both are compared, as a new mesh changes the shape without any movement, and a movement
        // usually keeps the shape.
        if (shape == entry.placed.shape && transform.Revision() == entry.transformRevision) continue;
        entry.placed = PlacedShape(shape, transform);
        entry.transformRevision = transform.Revision();
    }
    return _colliders;
}

void PhysicsWorld::Step() {
    // Kept as a statement of its own, so that the overlaps are searched after the simulation has
    // run.
    Contacts collisions = Simulate();
    _reporter.Report(std::move(collisions), FindOverlaps());
}

Contacts PhysicsWorld::Simulate() {
    if (std::ranges::none_of(_bodies, &Rigidbody::IsDynamic, &BodyEntry::body)) {
        _simulation.reset();
        return {};
    }
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    return _simulation->Step(Colliders(), _bodies);
}

Contacts PhysicsWorld::FindOverlaps() {
    Contacts overlaps;
    // With no bodies, each pair would fail the comparison of bodies below.
    if (_bodies.empty()) return overlaps;

    for (const ColliderEntry& trigger : Colliders()) {
        if (!trigger.collider->IsTrigger()) continue;
        // The outer loop has just refreshed the entries, so the list is read directly.
        for (const ColliderEntry& other : _colliders) {
            // Two triggers with ids 3 and 5 come up twice and count only when 3 is the outer one.
            // `<=` also keeps a trigger from meeting itself.
            const bool metAlready = other.collider->IsTrigger() && other.id <= trigger.id;
            // Equal bodies: both are static, or they are parts of one.
            if (metAlready || other.body == trigger.body || !other.placed.Overlaps(trigger.placed)) continue;
            // The key has the lower id first, but the contact has the trigger first: trigger 7 and
            // collider 4 are stored under (4, 7) with 7 as `first`.
            overlaps[std::minmax(trigger.id, other.id)] = {trigger.collider, other.collider};
        }
    }
    return overlaps;
}
