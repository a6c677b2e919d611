/*
 * Converts a PetItem to and from JSON; a key absent on reading gets the struct's own default:
 * empty text, Dog or Locked.
 */
#include "game/data/PetData.h"

#include "engine/core/Json.h"

void to_json(Json& json, const PetItem& pet) {
    json = {{"GuidString", pet.GuidString}, {"Name", pet.Name}, {"UnlockState", pet.UnlockState}};
}

void from_json(const Json& json, PetItem& pet) {
    pet.GuidString = json.value("GuidString", "");
    pet.Name = json.value("Name", PetName::Dog);
    pet.UnlockState = json.value("UnlockState", PetUnlockState::Locked);
}
