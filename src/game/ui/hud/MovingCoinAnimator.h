#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Throws a handful of coins out of its own place and flies them to a target, usually the coin counter.
class MovingCoinAnimator : public Component {
public:
    struct Setup {
        std::vector<Ref<Transform>> coins;  ///< Children of this object.
        Ref<Transform> targetPosition;
        Vec3 targetPositionOffset{0};
    };

    explicit MovingCoinAnimator(Setup setup) : _setup(std::move(setup)) {}

    /// The callbacks, either of which may be empty, replace those of a flight that is under way.
    void Move(Action firstCoinCollected, Action lastCoinCollected);

    void SetTargetPosition(Ref<Transform> target) { _setup.targetPosition = std::move(target); }
    /// Moves the target itself.
    void SetTargetPosition(Vec3 position);
    bool HasTarget() const { return static_cast<bool>(_setup.targetPosition); }
    /// Seconds from a coin's resting place to the target.
    static constexpr float GetDuration() { return 1; }

private:
    void OnAttached() override;
    void Fly(std::size_t index);
    void Arrive(std::size_t index);

    Setup _setup;
    Action _firstCoinCollected;
    Action _lastCoinCollected;
};
