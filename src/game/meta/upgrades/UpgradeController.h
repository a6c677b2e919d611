#pragma once

#include <vector>

#include "game/meta/ParticleController.h"
#include "game/meta/upgrades/IUpgradeBehaviour.h"

class Upgradable;
class UpgradeButtonsController;

/// Rebuilds the room from the three saved zone levels, and knows how far each zone goes.
class UpgradeController : public Component {
public:
    struct Setup {
        Template particle;
        Ref<Transform> wallParticlePoint;
        Ref<Transform> groundParticlePoint;
        Ref<UpgradeButtonsController> upgradeButtonsController;
    };

    explicit UpgradeController(Setup setup) : _setup(std::move(setup)), _particleController(_setup.particle) {}

    ParticleController& Particles() { return _particleController; }
    const Transform& WallParticlePoint() const { return *_setup.wallParticlePoint; }
    const Transform& GroundParticlePoint() const { return *_setup.groundParticlePoint; }

    int MaxWallUpgradeLevel() const { return HighestLevel(UpgradeZone::Wall); }
    int MaxInteriorUpgradeLevel() const { return HighestLevel(UpgradeZone::Interior); }
    int MaxGroundUpgradeLevel() const { return HighestLevel(UpgradeZone::Ground); }

private:
    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    /// 1 for a zone without steps.
    int HighestLevel(UpgradeZone zone) const;
    void Restore(UpgradeZone zone, int level);

    Setup _setup;
    ParticleController _particleController;
    std::vector<Ref<Upgradable>> _upgradeBehaviours;  ///< Empty until the game is initialised.
};
