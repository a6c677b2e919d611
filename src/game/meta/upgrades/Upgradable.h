#pragma once

#include <vector>

#include "game/meta/upgrades/MaterialUpgradeBehaviour.h"
#include "game/meta/upgrades/TransformUpgradeBehaviour.h"

class UpgradeButton;

/// A part of the room that carries upgrade steps, and applies them as their levels are bought.
class Upgradable : public Component {
public:
    using Steps = std::vector<IUpgradeBehaviour*>;

    struct Setup {
        std::vector<MaterialUpgradeBehaviour> materialUpgrades;
        std::vector<TransformUpgradeBehaviour> objectUpgrades;
    };

    explicit Upgradable(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(UpgradeController& controller);
    void Dispose();

    /// The material steps, then the object steps: the order in which those of one level are applied.
    const Steps& Upgrades() const { return _upgrades; }
    Steps GetUpgrades(UpgradeZone zone, int level) const;
    /// Replays a zone's levels from the first, without effects.
    void LoadUpgrades(UpgradeZone zone, int lastUpgradeLevel);
    static void Upgrade(const Steps& steps, bool isEffectEnabled);

private:
    void OnUpgradeButtonPressed(UpgradeButton& button);

    Setup _setup;
    Steps _upgrades;
};
