#pragma once

#include <vector>

#include "game/data/InventoryItem.h"

/// Builds the inventory at launch, and converts it when the layout or the progression was switched remotely.
struct InventorySetup {
    static void ForFirstPlay();
    static void ForReturningPlayer();

    /// Stores a new inventory. Entries that the catalogue does not know stay, for the version that does.
    static void Replace(std::vector<InventoryItem> props);
};
