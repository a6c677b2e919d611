/*
 * Swaps the material of one renderer when its step is applied; it needs nothing from the
 * controller and starts nothing that must be stopped.
 */
#pragma once

#include "engine/visuals/MeshRenderer.h"
#include "game/meta/upgrades/IUpgradeBehaviour.h"

/// An upgrade step that gives a surface a new material, with no effect.
class MaterialUpgradeBehaviour final : public IUpgradeBehaviour {
public:
    struct Setup {
        int upgradeLevel = 1;
        UpgradeZone upgradeZone = UpgradeZone::Wall;
        Ref<MeshRenderer> targetRenderer;
        Material material;
    };

    explicit MaterialUpgradeBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(UpgradeController&) override {}
    int UpgradeLevel() const override { return _setup.upgradeLevel; }
    UpgradeZone Zone() const override { return _setup.upgradeZone; }
    // The flag is ignored, so a replay of saved levels and a fresh purchase give the same result.
    void Upgrade(bool /*isEffectEnabled*/) override { _setup.targetRenderer->SetMaterial(_setup.material); }
    void Dispose() override {}

private:
    Setup _setup;
};
