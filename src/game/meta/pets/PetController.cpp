/*
 * Picks the next pet to offer and records the one that is accepted. ShowPopUp takes a pet from
 * FindNextPetDataForShow and registers a popup for it. The popup's close callback leads to
 * AddPlayerPet, which stores the pet and raises PetOpened for listeners such as
 * PetUpgradeBehaviour.
 */
#include "game/meta/pets/PetController.h"

#include "engine/core/Slot.h"
#include "game/data/PlayerData.h"
#include "game/flow/PopupPriorityController.h"
#include "game/meta/pets/PetPopup.h"

namespace {

struct PetEvents {
    Event<PetName> petOpened;
};

}  // namespace

Event<PetName>& PetController::PetOpened() {
    return Slot<PetEvents>().petOpened;
}

bool PetController::IsUnlocked(const PetData& pet) {
    const PetItem owned = PlayerData::PlayerPets().Find([&](const PetItem& item) { return item.Name == pet.Name; });
    return owned.UnlockState == PetUnlockState::Unlocked;
}

void PetController::AddPlayerPet(const PetData& pet) {
    // Stored before the event is raised, so a listener that reads the player's pets finds the new
    // one.
    PlayerData::PlayerPets().Add({pet.Id, pet.Name, PetUnlockState::Unlocked});
    PetOpened().Raise(pet.Name);
}

void PetController::ShowPopUp() {
    const PetData* pet = FindNextPetDataForShow();
    if (!pet) return;
    // The pointer leads into _setup.allPets, so that list must stay as it is until the popup has
    // closed.
    const auto onClosed = [pet](bool accepted) {
        if (accepted) AddPlayerPet(*pet);
    };
    PopupPriorityController::Instance()->Register(std::make_shared<PetPopupParams>(*pet, this, onClosed), 0);
}

const PetData* PetController::FindNextPetDataForShow() {
    // Two passes: with five pets and a last index of 3, it looks at 3 and 4, then at 0 to 4. A
    // negative index counts as 0.
    for (const int first : {std::max(0, PlayerData::LastPetIndex()), 0}) {
        for (int index = first; index < std::ssize(_setup.allPets); ++index) {
            if (IsUnlocked(_setup.allPets[index])) continue;
            PlayerData::SetLastPetIndex(index);
            return &_setup.allPets[index];
        }
    }
    return nullptr;
}
