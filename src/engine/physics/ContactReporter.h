#pragma once

#include "engine/physics/PhysicsEntries.h"

/// Compares each step's contacts with those of the step before, and tells the listeners on both sides.
class ContactReporter {
public:
    void Report(Contacts collisions, Contacts overlaps);
    /// Drops the contacts of a collider that has left the world, without telling anyone.
    void Forget(PhysicsId collider);

private:
    Contacts _collisions;
    Contacts _overlaps;
};
