#pragma once

#include <cstdint>
#include <map>

#include "engine/physics/PlacedShape.h"

class Collider;
class Rigidbody;

/// Counts up as colliders and bodies are enabled. Everything is ordered by it, never by address, so that a run repeats.
using PhysicsId = std::uint64_t;

/// An enabled collider as the world last saw it.
struct ColliderEntry {
    PhysicsId id = 0;
    Collider* collider = nullptr;
    Ref<Rigidbody> body;
    PlacedShape placed;
    std::uint32_t transformRevision = 0;
};

/// An enabled body.
struct BodyEntry {
    PhysicsId id = 0;
    Rigidbody* body = nullptr;
};

/// Two colliders that touch or overlap.
struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point{0};
    bool isPressing = true;  ///< Otherwise they are merely close, which keeps a contact up but begins none.
};

/// By the ids of the two colliders, the lower first.
using Contacts = std::map<std::pair<PhysicsId, PhysicsId>, Contact>;
