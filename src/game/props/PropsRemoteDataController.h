#pragma once

#include <string>
#include <vector>

#include "game/data/InventoryItem.h"

/// Applies a remote prop list, "name:unlock type[:videos],...", to the definitions for the rest of the run.
class PropsRemoteDataController {
public:
    /// Takes the classic layout's list, or else the four lists of the tabs.
    explicit PropsRemoteDataController(bool isDefault);

    /// Only the props of these entries are changed. What does not parse is skipped.
    void SetRemoteUnlockTypes(const std::vector<InventoryItem>& entries) const;

private:
    std::string _remoteDataString;
};
