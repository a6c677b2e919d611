/*
 * Supplies the zone-specific answers that UpgradeButton needs for its purchase: which zone it
 * serves, the saved level, the maximum and where to store a new level. The classes keep no level
 * of their own, so PlayerData remains the single source. The overrides within a class must agree
 * on the zone, or a press would store one zone's level and apply another's steps.
 */
#pragma once

#include "game/data/PlayerData.h"
#include "game/meta/upgrades/UpgradeButton.h"
#include "game/meta/upgrades/UpgradeController.h"

// Each binds the upgrade button to one zone and its saved level.

class WallUpgradeButton : public UpgradeButton {
public:
    using UpgradeButton::UpgradeButton;

    UpgradeZone Zone() const override { return UpgradeZone::Wall; }
    int CurrentUpgradeLevel() const override { return PlayerData::WallUpgradeLevel(); }

private:
    int MaxUpgradeLevel(const UpgradeController& room) const override { return room.MaxWallUpgradeLevel(); }
    // Receives a level that UpgradeButton has already limited to the maximum, so it is passed on
    // unchanged.
    void StoreUpgradeLevel(int level) override { PlayerData::SetWallUpgradeLevel(level); }
};

class InteriorUpgradeButton : public UpgradeButton {
public:
    using UpgradeButton::UpgradeButton;

    UpgradeZone Zone() const override { return UpgradeZone::Interior; }
    int CurrentUpgradeLevel() const override { return PlayerData::InteriorUpgradeLevel(); }

private:
    int MaxUpgradeLevel(const UpgradeController& room) const override { return room.MaxInteriorUpgradeLevel(); }
    void StoreUpgradeLevel(int level) override { PlayerData::SetInteriorUpgradeLevel(level); }
};

class GroundUpgradeButton : public UpgradeButton {
public:
    using UpgradeButton::UpgradeButton;

    UpgradeZone Zone() const override { return UpgradeZone::Ground; }
    int CurrentUpgradeLevel() const override { return PlayerData::GroundUpgradeLevel(); }

private:
    int MaxUpgradeLevel(const UpgradeController& room) const override { return room.MaxGroundUpgradeLevel(); }
    void StoreUpgradeLevel(int level) override { PlayerData::SetGroundUpgradeLevel(level); }
};
