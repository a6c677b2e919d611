#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/JsonFwd.h"

class Texture;

enum class PetName : std::int32_t { Dog };
enum class PetUnlockState : std::int32_t { Locked, Unlocked };

/// The definition of a pet.
struct PetData {
    std::string Id;  ///< A GUID.
    PetName Name = PetName::Dog;
    PetUnlockState UnlockState = PetUnlockState::Locked;
    std::shared_ptr<const Texture> Thumbnail;
};

/// A pet that the player owns. Saved under these field names.
struct PetItem {
    bool operator==(const PetItem&) const = default;

    std::string GuidString;
    PetName Name = PetName::Dog;
    PetUnlockState UnlockState = PetUnlockState::Locked;
};

void to_json(Json& json, const PetItem& pet);
void from_json(const Json& json, PetItem& pet);
