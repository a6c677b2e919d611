/*
 * Once the game is initialised, finds the scene's Upgradables, replays the saved zone levels on
 * them and then starts the buttons. The order matters: HighestLevel searches the lists that the
 * Upgradables fill in Initialize, and both the replay and the buttons depend on its answer.
 */
#include "game/meta/upgrades/UpgradeController.h"

#include <algorithm>

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/meta/upgrades/Upgradable.h"
#include "game/meta/upgrades/UpgradeButtonsController.h"

void UpgradeController::Awake() {
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

void UpgradeController::OnDestroy() {
    for (const Ref<Upgradable>& upgradable : _upgradeBehaviours) {
        if (upgradable) upgradable->Dispose();
    }
}

void UpgradeController::Initialize() {
    _particleController.Initialize(GetTransform());
    // Inactive objects are included, so that parts hidden at the start take part as well.
    _upgradeBehaviours = Scene::FindAll<Upgradable>(Search::IncludeInactive);
    for (const Ref<Upgradable>& upgradable : _upgradeBehaviours) upgradable->Initialize(*this);

    Restore(UpgradeZone::Wall, PlayerData::WallUpgradeLevel());
    Restore(UpgradeZone::Interior, PlayerData::InteriorUpgradeLevel());
    Restore(UpgradeZone::Ground, PlayerData::GroundUpgradeLevel());
    _setup.upgradeButtonsController->Initialize(*this);
}

int UpgradeController::HighestLevel(UpgradeZone zone) const {
    int highest = 1;
    for (const Ref<Upgradable>& upgradable : _upgradeBehaviours) {
        for (const IUpgradeBehaviour* step : upgradable->Upgrades()) {
            if (step->Zone() == zone) highest = std::max(highest, step->UpgradeLevel());
        }
    }
    return highest;
}

void UpgradeController::Restore(UpgradeZone zone, int level) {
    // If a zone's steps end at level 4, a saved 6 replays 1 to 4; the saved value itself is not
    // changed.
    const int lastLevel = std::min(level, HighestLevel(zone));
    for (const Ref<Upgradable>& upgradable : _upgradeBehaviours) upgradable->LoadUpgrades(zone, lastLevel);
}
