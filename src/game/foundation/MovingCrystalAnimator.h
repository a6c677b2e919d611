#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Pays a crystal reward. The crystals do not fly: both callbacks run at once.
class MovingCrystalAnimator : public Component {
public:
    struct Setup {
        std::vector<Ref<GameObject>> crystals;
        Ref<Transform> targetPosition;
        float duration = 1;  ///< Seconds.
    };

    explicit MovingCrystalAnimator(Setup setup) : _setup(std::move(setup)) {}

    float GetDuration() const { return _setup.duration; }
    void SetTargetPosition(const Transform& target);
    void Move(const Action& onFirstCrystalCollected = {}, const Action& onLastCrystalCollected = {});
    void ResetCrystals();

private:
    Setup _setup;
};
