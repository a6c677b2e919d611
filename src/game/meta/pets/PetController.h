#pragma once

#include <vector>

#include "game/data/PetData.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Knows every pet, offers the next that the player lacks, and records those that are taken in.
class PetController : public SingletonBehaviour<PetController> {
public:
    struct Setup {
        std::vector<PetData> allPets;  ///< In the order they are offered.
    };

    explicit PetController(Setup setup) : _setup(std::move(setup)) {}

    static Event<PetName>& PetOpened();
    /// Pets are told apart by name, not by id.
    static bool IsUnlocked(const PetData& pet);
    static void AddPlayerPet(const PetData& pet);

    /// Does nothing when every pet is owned.
    void ShowPopUp();
    /// Searches on from the pet offered last, so a declined one comes again. Null when every pet is owned.
    const PetData* FindNextPetDataForShow();

private:
    void OnAwake() override {}

    Setup _setup;
};
