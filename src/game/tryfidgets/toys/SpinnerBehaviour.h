#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// A spinner that runs down from the speed it is given, ticking in the hand.
class SpinnerBehaviour : public Component {
public:
    struct Setup {
        Ref<Transform> rotatingTransform;
        Vec3 angularVelocity{0, 100, 0};     ///< Degrees a second at speed 1.
        float rotateDurationMultiplier = 2;  ///< Seconds of running down for each unit of speed.
        float hapticInterval = 0.5f;         ///< Seconds.
    };

    static constexpr float kMinHapticInterval = 0.1f;
    static constexpr float kMaxHapticInterval = 0.5f;

    explicit SpinnerBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// With the reward bar's share for a moment of spinning.
    static Event<float>& Spinned();

    /// Degrees a second; nothing while it stands still.
    Vec3 AngularVelocity() const { return _isSpinning ? _setup.angularVelocity * _spinSpeed : Vec3(0); }

    /// The sign is the direction.
    void Spin(float speed);
    void Stop() { _isSpinning = false; }
    void Dispose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetAngularDrag();
    void SetHapticInterval();

    Setup _setup;
    Tween _angularDragTweener;
    float _spinSpeed = 0;
    float _untilTick = 0;  ///< Seconds, as is the next.
    float _untilHaptic = 0;
    bool _isSpinning = false;
};
