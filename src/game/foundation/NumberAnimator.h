#pragma once

/// A shown number that climbs to its target over time and falls to it at once.
class NumberAnimator {
public:
    float CurrentValue() const { return _currentValue; }

    void InitializeValue(int value);
    void UpdateValue(int value, float duration = 0.5f);
    void Step(float deltaTime);

private:
    float _currentValue = 0;
    float _targetValue = 0;
    float _startValue = 0;
    float _duration = 1;  ///< Seconds.
};
