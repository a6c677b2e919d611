#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/meta/upgrades/IUpgradeBehaviour.h"

/// An upgrade step that shows or hides objects.
class TransformUpgradeBehaviour final : public IUpgradeBehaviour {
public:
    enum class ActionType { Show, Hide };

    struct Setup {
        int upgradeLevel = 1;
        UpgradeZone upgradeZone = UpgradeZone::Wall;
        ActionType actionType = ActionType::Show;
        std::vector<Ref<GameObject>> targetObjects;
        bool scaleEffectEnabled = true;  ///< What it hides stays shrunk to nothing, and cannot be shown again.
    };

    explicit TransformUpgradeBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(UpgradeController& controller) override;
    int UpgradeLevel() const override { return _setup.upgradeLevel; }
    UpgradeZone Zone() const override { return _setup.upgradeZone; }
    void Upgrade(bool isEffectEnabled) override;
    void Dispose() override;

private:
    Vec3 EffectPosition(const GameObject& target) const;

    Setup _setup;
    Ref<UpgradeController> _upgradeController;
};
