/*
 * Counts a timer down in steps scaled by a speed modifier and raises an event at the end.
 */
#include "game/foundation/Cooldown.h"

Cooldown::Cooldown(float duration, bool startRunning, float modifier)
    : _timer(startRunning ? duration : 0),
      _cooldownTime(duration),
      _cooldownModifier(modifier),
      _onCooldown(startRunning),
      _evaluate(startRunning) {}

void Cooldown::StartCooldown() {
    _evaluate = true;
    _timer = _cooldownTime;
}

void Cooldown::FinishCooldown() {
    // Cleared before the event, so a listener can restart the count-down.
    _evaluate = false;
    OnCooldownFinished.Raise(*this);
}

float Cooldown::Update(float deltaTime) {
    if (!_evaluate) return _timer;
    // Tested before the subtraction: 1 second in steps of 0.5 finishes in the fourth step.
    _onCooldown = _timer >= 0;
    _timer -= _cooldownModifier * deltaTime;
    if (!_onCooldown) FinishCooldown();
    return _timer;
}
