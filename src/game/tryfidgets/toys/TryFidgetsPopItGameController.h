#pragma once

#include "game/tryfidgets/toys/BaseTryFidgetsGameController.h"

class TryFidgetPopItPlayerBehaviour;

/// Keeps a pop-it going for ever: a board that is fully popped shakes, perhaps turns over, and fills again.
class TryFidgetsPopItGameController : public BaseTryFidgetsGameController {
public:
    void Initialize() override;
    void CreateFidget(const BaseObjectData& item, Vec3 spawnPosition) override;
    void Dispose() override;
    void DestroyFidget() override;

private:
    /// Turns the toy back to how it first lay, and then lets it be pressed. Unless forced, it yields to other motion.
    void AdjustFidgetRotation(bool force = false);
    void RespawnLastFidget();
    void TurnOver();

    Ref<Transform> _lastSpawnedFidget;
    Ref<TryFidgetPopItPlayerBehaviour> _cachedPopItPlayerBehaviour;
    Quat _cachedFidgetQuaternion = kNoRotation;
};
