/*
 * Triggers a look to one side each time a randomly drawn interval has passed, then draws a new
 * interval, so the turns keep no fixed rhythm.
 */
#include "game/meta/pets/PetAnimationController.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/visuals/Animator.h"

void PetAnimationController::TurnRandomDirection() {
    Random::Range(0, 10) < 6 ? TurnLeft() : TurnRight();
}

void PetAnimationController::TurnLeft() {
    _animator->SetTrigger(kLookLeft);
}

void PetAnimationController::TurnRight() {
    _animator->SetTrigger(kLookRight);
}

float PetAnimationController::GetTurnInterval() const {
    return Random::Range(_setup.turnAnimationMinInterval, _setup.turnAnimationMaxInterval);
}

void PetAnimationController::Awake() {
    _animator = GetObject().Get<Animator>();
    SetTurnInterval();
}

void PetAnimationController::Update() {
    _time += Time::Delta();
    if (_time <= _turnInterval) return;
    TurnRandomDirection();
    SetTurnInterval();
    // Time beyond the interval is dropped, so one long frame gives a single turn and not several
    // in a row.
    _time = 0;
}
