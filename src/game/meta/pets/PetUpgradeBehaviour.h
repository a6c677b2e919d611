#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/data/PetData.h"

class UpgradeController;

/// Shows the player's pets in the room.
class PetUpgradeBehaviour : public Component {
public:
    struct Setup {
        std::map<PetName, Ref<GameObject>> upgradeablePets;
    };

    explicit PetUpgradeBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void ActivateUpgradedPets();
    /// Pops a pet into the room.
    void OpenPet(PetName name);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> ObjectOf(PetName name) const;

    Setup _setup;
    Ref<UpgradeController> _upgradeController;
};
