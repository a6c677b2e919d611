#pragma once

#include <vector>

#include "game/data/InventoryItem.h"
#include "game/data/PropData.h"

/// Props that are given together. It points into the catalogue, so a copy is cheap and lasts for the run.
class PropPack {
public:
    PropPack(Guid id, std::vector<const PropData*> props) : _id(id), _props(std::move(props)) {}

    Guid ID() const { return _id; }
    const std::vector<const PropData*>& Definitions() const { return _props; }

    /// A fresh inventory entry for each prop, locked as the prop is or else unlocked.
    std::vector<InventoryItem> GetProps(bool useDefaultItemType) const;
    std::vector<InventoryItem> Props() const { return GetProps(true); }
    /// Copies of the definitions, for display.
    std::vector<PropData> GetPropsData() const;

private:
    Guid _id;
    std::vector<const PropData*> _props;
};

/// The packs of one progression, in the order they are given.
struct PackOrder {
    std::vector<const PropPack*> Packs;
};
