/*
 * Finds a prop's definition by name among the packs of the layout in force and reads what the
 * player holds of it, so that tests can compare a count and an unlock state in one go.
 */
#pragma once

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"
#include "play/PlayTest.h"

/// A test of the whole game that looks at the player's props.
class InventoryTest : public PlayTest {
protected:
    /// The definition of the layout in force.
    static const PropData& Prop(ItemName name) {
        for (const PropPack& pack : ResourcesController::Instance()->GetAllPropPacks()) {
            for (const PropData* prop : pack.Definitions()) {
                // An empty replacement ID marks a definition of the tab layout. One name can have
                // a definition in each layout, so the result depends on the setting at the time of
                // the call.
                const bool ofTabLayout = prop->ReplacementPropID().IsEmpty();
                if (prop->Name() == name && ofTabLayout == GameController::TabSystemEnabled()) return *prop;
            }
        }
        throw std::out_of_range("No pack holds the prop");
    }

    static PlayerPropController& Inventory() { return *PlayerPropController::Instance(); }
    static InventoryItem Owned(ItemName name) { return Inventory().GetProp(Prop(name).ID()); }

    using Holding = std::pair<int, UnlockType>;
    static Holding Held(ItemName name) { return {Owned(name).Count, Owned(name).UnlockStatus}; }
};
