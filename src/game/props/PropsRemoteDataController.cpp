/*
 * Writes a remote list into the catalogue's own definitions. The constructor fixes the text, and
 * SetRemoteUnlockTypes then indexes the entries' props by lower-case name and hands each matching
 * piece to Apply. A piece with no type or with an unlisted name changes nothing.
 */
#include "game/props/PropsRemoteDataController.h"

#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"
#include "game/props/ResourcesController.h"

namespace {

std::string TabLists() {
    return GameConfig::PopItPropsRemoteData().Value() + ',' + GameConfig::SpinnerPropsRemoteData().Value() + ',' +
           GameConfig::CutePropsRemoteData().Value() + ',' + GameConfig::TechPropsRemoteData().Value();
}

void Apply(const std::vector<std::string>& fields, PropData& prop) {
    // A type that does not parse leaves the old one, and the test below then goes by that.
    if (const std::optional<int> type = ParseInt(fields[1])) prop.SetType(static_cast<UnlockType>(*type));
    if (prop.GetUnlockType() == UnlockType::Rewarded && GameController::RewardedCountEnabled()) {
        // With exactly three fields the last is the count, so "name:type:5" gives 5. Two fields,
        // more than three, or a count that does not parse give 1.
        prop.SetMaxRewardedCount(fields.size() == 3 ? ParseInt(fields[2]).value_or(1) : 1);
    }
}

}  // namespace

PropsRemoteDataController::PropsRemoteDataController(bool isDefault)
    : _remoteDataString(isDefault ? GameConfig::DefaultPropsRemoteData().Value() : TabLists()) {}

void PropsRemoteDataController::SetRemoteUnlockTypes(const std::vector<InventoryItem>& entries) const {
    std::map<std::string, PropData*> propsByName;
    for (const InventoryItem& entry : entries) {
        PropData* prop = ResourcesController::Instance()->GetPropData(entry.Guid());
        // Of names that differ only in case, the first entry's prop is kept.
        if (prop) propsByName.emplace(ToLower(prop->NameText()), prop);
    }
    for (const std::string& piece : Split(_remoteDataString, ',')) {
        const std::vector<std::string> fields = Split(piece, ':');
        const auto found = propsByName.find(ToLower(fields[0]));
        if (fields.size() >= 2 && found != propsByName.end()) Apply(fields, *found->second);
    }
}
