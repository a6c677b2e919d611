#pragma once

#include "engine/core/Event.h"

/// A count-down that its owner steps. It finishes in the first step that begins below zero.
class Cooldown {
public:
    Cooldown() = default;
    Cooldown(float duration, bool startRunning, float modifier = 1);

    bool OnCooldown() const { return _onCooldown; }
    bool IsRunning() const { return _evaluate; }
    float CooldownTime() const { return _cooldownTime; }
    float RemainingTime() const { return _timer; }

    void StartCooldown();
    void ResetCooldown() { StartCooldown(); }
    void FinishCooldown();
    void TogglePause() { _evaluate = !_evaluate; }
    void ChangeModifier(float modifier) { _cooldownModifier = modifier; }
    void ChangeCooldownTime(float duration) { _cooldownTime = duration; }

    /// Gives the remaining time.
    float Update(float deltaTime);

    Event<Cooldown&> OnCooldownFinished;

private:
    float _timer = 0;             ///< Seconds.
    float _cooldownTime = 0;      ///< Seconds.
    float _cooldownModifier = 1;  ///< Speed.
    bool _onCooldown = false;
    bool _evaluate = false;
};
