/*
 * Keeps the pet objects in the room in step with the player's list. Enabling it schedules one full
 * refresh and subscribes to PetOpened, so a pet that is taken in later appears by itself, with a
 * scale effect and particles. Disabling it ends the subscription.
 */
#include "game/meta/pets/PetUpgradeBehaviour.h"

#include "game/data/PlayerData.h"
#include "game/meta/pets/PetController.h"
#include "game/meta/upgrades/ScaleEffect.h"
#include "game/meta/upgrades/UpgradeController.h"
#include "sdk/runtime/CoroutineController.h"

void PetUpgradeBehaviour::ActivateUpgradedPets() {
    // All are hidden first, so that only pets on the player's list are left showing.
    for (const auto& [name, object] : _setup.upgradeablePets) object->SetActive(false);
    for (const PetItem& pet : PlayerData::PlayerPets()) {
        if (const Ref<GameObject> object = ObjectOf(pet.Name)) object->SetActive(true);
    }
}

void PetUpgradeBehaviour::OpenPet(PetName name) {
    const Ref<GameObject> object = ObjectOf(name);
    if (!object) return;
    ScaleEffect::Show(*object);
    _upgradeController->Particles().PlayParticle(object->GetTransform().Position());
}

void PetUpgradeBehaviour::Awake() {
    // OpenPet plays its particles through this reference, so it has to be found before the first
    // event arrives.
    _upgradeController = Scene::Find<UpgradeController>();
}

void PetUpgradeBehaviour::OnEnable() {
    CoroutineController::DoAfterFixedUpdate(this, [this] { ActivateUpgradedPets(); });
    PetController::PetOpened().Subscribe(this, &PetUpgradeBehaviour::OpenPet);
}

void PetUpgradeBehaviour::OnDisable() {
    PetController::PetOpened().UnsubscribeAll(this);
}

// Null for a pet that has no object in the room. Both callers check for that and skip the pet.
Ref<GameObject> PetUpgradeBehaviour::ObjectOf(PetName name) const {
    const auto found = _setup.upgradeablePets.find(name);
    return found == _setup.upgradeablePets.end() ? nullptr : found->second;
}
