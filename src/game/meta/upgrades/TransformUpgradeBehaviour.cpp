/*
 * Applies one step to its target objects, either by switching them on or off at once or through
 * ScaleEffect. Initialize must come before an Upgrade with effects, because the particles and the
 * wall and ground points are reached through the stored controller.
 */
#include "game/meta/upgrades/TransformUpgradeBehaviour.h"

#include "engine/tween/Tweens.h"
#include "game/meta/upgrades/ScaleEffect.h"
#include "game/meta/upgrades/UpgradeController.h"

void TransformUpgradeBehaviour::Initialize(UpgradeController& controller) {
    _upgradeController = controller;
}

void TransformUpgradeBehaviour::Upgrade(bool isEffectEnabled) {
    const bool shows = _setup.actionType == ActionType::Show;
    for (const Ref<GameObject>& target : _setup.targetObjects) {
        if (isEffectEnabled) _upgradeController->Particles().PlayParticle(EffectPosition(*target));
        // A replay without effects goes straight to the final state. With effects but no scaling,
        // the switch is also immediate, though particles still play.
        if (!isEffectEnabled || !_setup.scaleEffectEnabled) {
            target->SetActive(shows);
        } else if (shows) {
            ScaleEffect::Show(*target);
        } else {
            ScaleEffect::Hide(*target);
        }
    }
}

void TransformUpgradeBehaviour::Dispose() {
    for (const Ref<GameObject>& target : _setup.targetObjects) {
        if (target) Tweens::Kill(target->GetTransform());
    }
}

Vec3 TransformUpgradeBehaviour::EffectPosition(const GameObject& target) const {
    // Interior particles appear at the target itself; wall and ground particles share one point,
    // whatever the target.
    switch (_setup.upgradeZone) {
        case UpgradeZone::Wall: return _upgradeController->WallParticlePoint().Position();
        case UpgradeZone::Interior: return target.GetTransform().Position();
        case UpgradeZone::Ground: return _upgradeController->GroundParticlePoint().Position();
    }
    return Vec3(0);
}
