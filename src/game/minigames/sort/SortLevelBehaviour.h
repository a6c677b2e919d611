#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/flow/LevelBehaviour.h"

class SortContainerJobBehaviour;
class VacuumableItemBehaviour;

/// The mini-game in which green and red toys are vacuumed into the trays of their colours.
class SortLevelBehaviour : public LevelBehaviour {
public:
    /// The two shapes of one play: templates with a VacuumableItemBehaviour.
    struct Props {
        Template first;
        Template second;
    };

    struct Setup {
        Ref<SortContainerJobBehaviour> sortContainerJob;
        std::vector<Props> propList;
        Ref<Transform> firstGroupSpawnPoint;
        Ref<Transform> secondGroupSpawnPoint;
    };

    static constexpr int kTotalPropCount = 20;

    explicit SortLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    void Configure() override;
    void Complete(bool isSuccess, float delayTime) override;

private:
    std::vector<Ref<VacuumableItemBehaviour>> CreateGroup(const Props& props, const Transform& spawnPoint);

    Setup _setup;
};
