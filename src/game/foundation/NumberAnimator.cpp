/*
 * Moves a shown number in a straight line from where it stood at the last update to its target.
 */
#include "game/foundation/NumberAnimator.h"

#include <algorithm>

void NumberAnimator::InitializeValue(int value) {
    _currentValue = _startValue = _targetValue = static_cast<float>(value);
}

void NumberAnimator::UpdateValue(int value, float duration) {
    _targetValue = static_cast<float>(value);
    _startValue = _currentValue;
    _duration = duration;
}

void NumberAnimator::Step(float deltaTime) {
    if (deltaTime <= 0) return;
    if (_targetValue <= _currentValue || _duration <= 0) {
        _currentValue = _targetValue;
    } else {
        // From 0 to 100 in 0.5 s, a step of 0.1 s adds 20.
        _currentValue = std::min(_targetValue, _currentValue + (_targetValue - _startValue) * deltaTime / _duration);
    }
}
