/*
 * Activate sets the place and parent that later tries use; until then pieces would appear around
 * the origin with no parent.
 */
#include "game/effects/ShreddedPieceSpawner.h"

#include "engine/core/Random.h"
#include "game/foundation/ListExtensions.h"

void ShreddedPieceSpawner::Activate(Vec3 spawnPoint, Ref<Transform> parent) {
    _spawnPoint = spawnPoint;
    _parent = std::move(parent);
}

void ShreddedPieceSpawner::TrySpawnPiece() const {
    // At 0.2 about one try in five goes on.
    if (Random::Value() > _setup.spawnChance) return;
    // The circle's y becomes z, so pieces scatter sideways by up to 0.5.
    const Vec2 scatter = Random::InsideUnitCircle() * 0.5f;
    const Template& piece = ListExtensions::GetRandomElement(_setup.pieces);
    Scene::Instantiate("Piece", piece,
                       {.parent = _parent,
                        .position = _spawnPoint + Vec3(scatter.x, _setup.ySpawnOffset, scatter.y),
                        .rotation = Random::Rotation()});
}
