/*
 * Gathers both kinds of step into one list and applies those matching a zone and level, in a
 * replay or on a button press. Initialize must run once, before steps are looked up.
 */
#include "game/meta/upgrades/Upgradable.h"

#include "game/meta/upgrades/UpgradeButton.h"

void Upgradable::Initialize(UpgradeController& controller) {
    // These pointers refer to elements inside _setup's vectors, which must therefore not be
    // resized afterwards.
    for (IUpgradeBehaviour& step : _setup.materialUpgrades) _upgrades.push_back(&step);
    for (IUpgradeBehaviour& step : _setup.objectUpgrades) _upgrades.push_back(&step);
    UpgradeButton::UpgradeButtonPressed().Subscribe(this, &Upgradable::OnUpgradeButtonPressed);
    for (IUpgradeBehaviour* step : _upgrades) step->Initialize(controller);
}

void Upgradable::Dispose() {
    UpgradeButton::UpgradeButtonPressed().UnsubscribeAll(this);
    for (IUpgradeBehaviour* step : _upgrades) step->Dispose();
}

Upgradable::Steps Upgradable::GetUpgrades(UpgradeZone zone, int level) const {
    Steps steps = _upgrades;
    std::erase_if(steps, [&](const auto* step) { return step->Zone() != zone || step->UpgradeLevel() != level; });
    return steps;
}

void Upgradable::LoadUpgrades(UpgradeZone zone, int lastUpgradeLevel) {
    // A last level of 3 applies 1, 2 and 3 in turn, so later steps override earlier ones; 0
    // applies nothing.
    for (int level = 1; level <= lastUpgradeLevel; ++level) Upgrade(GetUpgrades(zone, level), false);
}

void Upgradable::Upgrade(const Steps& steps, bool isEffectEnabled) {
    for (IUpgradeBehaviour* step : steps) step->Upgrade(isEffectEnabled);
}

void Upgradable::OnUpgradeButtonPressed(UpgradeButton& button) {
    // The button has already stored its new level, so its current level is the one just bought.
    Upgrade(GetUpgrades(button.Zone(), button.CurrentUpgradeLevel()), true);
}
