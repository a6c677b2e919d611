#pragma once

#include <vector>

#include "engine/scene/Scene.h"

/// Sheds a crumb now and then from something that is being grated.
class ShreddedPieceSpawner {
public:
    struct Setup {
        std::vector<Template> pieces;
        float spawnChance = 0.2f;  ///< For each try.
        float ySpawnOffset = -0.2f;
    };

    explicit ShreddedPieceSpawner(Setup setup) : _setup(std::move(setup)) {}

    void Activate(Vec3 spawnPoint, Ref<Transform> parent);
    void TrySpawnPiece() const;

private:
    Setup _setup;
    Vec3 _spawnPoint{0};
    Ref<Transform> _parent;
};
