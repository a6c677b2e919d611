#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ContactReporter.h"
#include "engine/physics/PhysicsEntries.h"

class Simulation;

/// The run's enabled colliders and bodies, and the fixed step that moves them.
///
/// The components are the truth, and only the step copies from them to the simulation and back. That is why they can
/// be changed at any moment, and why an inactive one costs nothing.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    /// All of them, where they are now.
    const std::vector<ColliderEntry>& Colliders();
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

private:
    void Step();
    Contacts Simulate();
    Contacts FindOverlaps();

    std::vector<ColliderEntry> _colliders;
    std::vector<BodyEntry> _bodies;
    PhysicsId _lastId = 0;
    std::uint64_t _treeRevision = 0;          ///< At which the colliders' bodies were looked up.
    std::unique_ptr<Simulation> _simulation;  ///< Only while there is a dynamic body.
    ContactReporter _reporter;
};
