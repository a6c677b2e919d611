#pragma once

#include <map>
#include <span>

#include "engine/physics/Solid.h"

/// Bullet's world, kept as a mirror of the scene's solid colliders and dynamic bodies.
class Simulation {
public:
    Simulation();

    /// Moves the dynamic bodies on by one fixed step, and returns what touched in it.
    Contacts Step(std::span<const ColliderEntry> colliders, std::span<const BodyEntry> bodies);

private:
    /// Eases overlapping bodies apart at a walking pace, however deep they are in each other.
    class GentleWorld : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void solveConstraints(btContactSolverInfo& info) override;
    };

    struct Mirrored {
        std::unique_ptr<Solid> solid;
        bool isWanted = false;
    };

    void MirrorScene(std::span<const ColliderEntry> colliders, std::span<const BodyEntry> bodies);
    void Mirror(PhysicsId id, Rigidbody* body, Solid::Colliders colliders);
    /// For those that rested on something which has gone or moved.
    void WakeWithin(const Bounds& bounds);
    int SubstepCount() const;
    void CollectContacts(Contacts& contacts);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    GentleWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::map<PhysicsId, Mirrored> _solids;
};
