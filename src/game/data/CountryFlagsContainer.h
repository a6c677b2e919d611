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

    // Names of sprites, which are loaded only for the countries that turn up.
    std::string DefaultFlag = "globe";
    SerializableDictionary<std::string, std::string> Flags;  ///< Codes are in lower case.
};
