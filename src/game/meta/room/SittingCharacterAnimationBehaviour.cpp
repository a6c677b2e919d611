/*
 * Drives a spectator's animator. The Idle routine waits for the idle state, lets the interval pass
 * and then picks a random fidget, while each press of an upgrade button can set off a clap.
 */
#include "game/meta/room/SittingCharacterAnimationBehaviour.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/meta/room/CyclingAnimationBehaviour.h"
#include "game/meta/upgrades/UpgradeButton.h"

void SittingCharacterAnimationBehaviour::Awake() {
    _animator = GetObject().Get<Animator>();
    UpgradeButton::UpgradeButtonPressed().Subscribe(this, &SittingCharacterAnimationBehaviour::OnUpgrade);
}

Routine SittingCharacterAnimationBehaviour::Idle() {
    // Five clips leave three fidgets, numbered 0 to 2. The lower bound keeps the count from going
    // negative.
    const int fidgets = std::max(0, _animator->ClipCount() - 2);  // All but idling and clapping.
    while (true) {
        co_await Wait::Until(this, &SittingCharacterAnimationBehaviour::IsIdle);
        co_await Wait::Seconds(_setup.randomAnimationInterval);
        // Asked again because a clap may have begun during the wait.
        if (IsIdle()) _animator->SetInteger(CyclingAnimationBehaviour::kRandomValue, Random::Range(0, fidgets));
    }
}

bool SittingCharacterAnimationBehaviour::IsIdle() const {
    return _animator->IsInState(kIdle);
}

void SittingCharacterAnimationBehaviour::OnUpgrade() {
    // A press during a clap is dropped, so that claps do not queue up.
    if (!_animator->IsInState(kClap)) _animator->SetTrigger(kClapTrigger);
}
