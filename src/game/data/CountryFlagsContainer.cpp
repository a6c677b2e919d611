/*
 * Turns a country code into a flag sprite, with a default for codes it does not know, and picks
 * random codes from the same table.
 */
#include "game/data/CountryFlagsContainer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/foundation/ListExtensions.h"

std::shared_ptr<const Texture> CountryFlagsContainer::GetFlag(std::string countryCode) const {
    if (countryCode.empty()) {
        Log::Warning("Country Code is NULL or EMPTY!!!");
        // Looked up as "nan" like any other code, so it ends at the default flag unless the table
        // lists it.
        countryCode = "NaN";
    }
    const auto* flag = Flags.TryGetValue(ToLower(countryCode));
    return Assets::GetSprite(flag ? *flag : DefaultFlag);
}

std::string CountryFlagsContainer::GetRandomCountryCode() const {
    return ListExtensions::GetRandomElement(Flags.Keys());
}
