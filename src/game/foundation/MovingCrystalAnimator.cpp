/*
 * Settles a crystal reward within a single call: the crystals are put back and hidden first, then
 * the callbacks run in order, and either of them may be empty.
 */
#include "game/foundation/MovingCrystalAnimator.h"

#include "engine/scene/GameObject.h"

void MovingCrystalAnimator::SetTargetPosition(const Transform& target) {
    _setup.targetPosition->SetPosition(target.Position());
}

void MovingCrystalAnimator::Move(const Action& onFirstCrystalCollected, const Action& onLastCrystalCollected) {
    ResetCrystals();
    if (onFirstCrystalCollected) onFirstCrystalCollected();
    if (onLastCrystalCollected) onLastCrystalCollected();
}

void MovingCrystalAnimator::ResetCrystals() {
    for (const Ref<GameObject>& crystal : _setup.crystals) {
        crystal->GetTransform().SetLocalPosition(Vec3(0)).SetLocalScale(1);
        crystal->SetActive(false);
    }
}
