#pragma once

#include "engine/physics/Collider.h"

/// An area that catches dragged props, and says where in it one would be put down.
class ItemDropAreaBehaviour : public Component {
public:
    struct Setup {
        Ref<Collider> snapCollider;  ///< Without one, every point will do.
    };

    explicit ItemDropAreaBehaviour(Setup setup) : _setup(std::move(setup)) {}

    Vec3 GetClosestPoint(Vec3 point) const {
        return _setup.snapCollider ? _setup.snapCollider->ClosestPoint(point) : point;
    }

private:
    Setup _setup;
};
