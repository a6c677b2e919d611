#pragma once

#include <memory>
#include <string>

#include "sdk/runtime/SerializableDictionary.h"

class Texture;

/// Flags by country code.
struct CountryFlagsContainer {
    /// In any letter case. An unknown code gets the default flag.
    std::shared_ptr<const Texture> GetFlag(std::string countryCode) const;
    std::string GetRandomCountryCode() const;

    std::shared_ptr<const Texture> DefaultFlag;
    SerializableDictionary<std::string, std::shared_ptr<const Texture>> Flags;  ///< Codes are in lower case.
};
