/*
 * Turns a spinner while its speed runs down to zero, giving haptic ticks and raising reward shares
 * on the way. Spin sets the speed and starts a tween that lowers it, and FixedUpdate applies the
 * rotation and counts down both timers. The spinner stops when the tween completes, when the
 * progress bar is full or when Stop is called.
 */
#include "game/tryfidgets/toys/SpinnerBehaviour.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameConfig.h"
#include "game/tryfidgets/panel/TryFidgetProgressBarBehaviour.h"
#include "sdk/runtime/ZorbVibrationController.h"

namespace {

constexpr float kInvokeTime = 0.1f;  ///< Seconds between the reward bar's shares.

}  // namespace

Event<float>& SpinnerBehaviour::Spinned() {
    // A local type sets this event apart from any other Event<float>.
    struct Tick : Event<float> {};
    return Slot<Tick>();
}

void SpinnerBehaviour::Spin(float speed) {
    _spinSpeed = speed;
    _isSpinning = true;
    _untilTick = kInvokeTime;
    SetAngularDrag();
    // Comes before the countdown is loaded, so that the first haptic tick already suits the new
    // speed.
    SetHapticInterval();
    _untilHaptic = _setup.hapticInterval;
}

void SpinnerBehaviour::Dispose() {
    Stop();
    // Stop just clears the flag and leaves the tween running, so it is ended here.
    _angularDragTweener.Kill();
}

void SpinnerBehaviour::OnEnable() {
    TryFidgetProgressBarBehaviour::FigdetProgressFull().Subscribe(this, &SpinnerBehaviour::Stop);
}

void SpinnerBehaviour::OnDisable() {
    TryFidgetProgressBarBehaviour::FigdetProgressFull().UnsubscribeAll(this);
}

void SpinnerBehaviour::FixedUpdate() {
    if (!_isSpinning) return;
    const float step = Time::Delta();
    SetHapticInterval();
    _setup.rotatingTransform->Rotate(AngularVelocity() * step);

    if ((_untilHaptic -= step) <= 0) {
        _untilHaptic = _setup.hapticInterval;
        ZorbVibrationController::StartSoftHaptic();
    }
    if ((_untilTick -= step) <= 0 && GameConfig::NewInterstitialSystemEnabled()) {
        _untilTick = kInvokeTime;
        // With a step of 0.02 seconds the share is 0.1 * 0.02 * 2 = 0.004.
        Spinned().Raise(kInvokeTime * step * 2);
    }
}

void SpinnerBehaviour::SetAngularDrag() {
    // Two tweens at once would both write _spinSpeed.
    _angularDragTweener.Kill();
    // The sign gives just the direction, so it is left out of the time. At the default multiplier
    // a speed of 3 or -3 runs down in 6 seconds.
    const float seconds = std::abs(_spinSpeed) * _setup.rotateDurationMultiplier;
    _angularDragTweener = Tweens::Value(this, _spinSpeed, 0.0f, seconds, [this](float speed) {
                              _spinSpeed = speed;
                          }).OnComplete(this, &SpinnerBehaviour::Stop);
}

void SpinnerBehaviour::SetHapticInterval() {
    // Faster spins tick more often: speed 50 gives 0.2 seconds, up to 20 gives the longest 0.5,
    // and from 100 on the shortest 0.1.
    if (_spinSpeed > 1) _setup.hapticInterval = std::clamp(10 / _spinSpeed, kMinHapticInterval, kMaxHapticInterval);
}
