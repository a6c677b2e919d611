#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// How a pop-it toy lies in relation to the spawn point.
class TryFidgetOffsetBehaviour : public Component {
public:
    struct Setup {
        Vec3 spawnPositionOffset{0};
        Vec3 spawnRotationEulerOffset{0};
    };

    explicit TryFidgetOffsetBehaviour(Setup setup) : _setup(setup) {}

    Vec3 SpawnPositionOffset() const { return _setup.spawnPositionOffset; }
    Vec3 SpawnRotationEulerOffset() const { return _setup.spawnRotationEulerOffset; }

private:
    Setup _setup;
};
