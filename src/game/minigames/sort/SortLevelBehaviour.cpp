/*
 * Builds one round of the sorting game. The play count picks a pair of shapes, two groups are
 * spawned from it, and the job takes over from there until it reports the end through the
 * callback. The groups differ only in where they appear, since the job hands out the colours.
 */
#include "game/minigames/sort/SortLevelBehaviour.h"

#include "engine/core/Random.h"
#include "game/data/PlayerData.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/sort/SortContainerJobBehaviour.h"
#include "game/minigames/sort/VacuumableItemBehaviour.h"

void SortLevelBehaviour::Configure() {
    LevelBehaviour::Configure();
    const Props& props = ListExtensions::Cycle(_setup.propList, PlayerData::SortPlayCount());
    const auto firstGroup = CreateGroup(props, *_setup.firstGroupSpawnPoint);
    const auto secondGroup = CreateGroup(props, *_setup.secondGroupSpawnPoint);
    _setup.sortContainerJob->Initialize(firstGroup, secondGroup, [this](bool isSuccess) { Complete(isSuccess, 0); });
    PlayOpeningHint(TutorialType::DragToMatch, "Drag to Sort", false);
    MoveMenuUpwardWhenShown();
}

void SortLevelBehaviour::Complete(bool isSuccess, float delayTime) {
    LevelBehaviour::Complete(isSuccess, delayTime);
    // The count rises whatever the result, so the next round asks for the next pair in the list.
    PlayerData::SetSortPlayCount(TruncateToInt(PlayerData::SortPlayCount() + 1.0));
}

std::vector<Ref<VacuumableItemBehaviour>> SortLevelBehaviour::CreateGroup(const Props& props,
                                                                          const Transform& spawnPoint) {
    const Placement place{.parent = GetTransform(), .position = spawnPoint.Position(), .rotation = kNoRotation};
    std::vector<Ref<VacuumableItemBehaviour>> group;
    // Half of the total for each of the two groups: 20 / 2 = 10 items.
    for (int i = 0; i < kTotalPropCount / 2; ++i) {
        // Drawn anew for each item, so the mix of shapes varies between groups.
        const Template& shape = Random::Range(0, 2) == 0 ? props.first : props.second;
        group.push_back(Scene::Instantiate("Item", shape, place).Get<VacuumableItemBehaviour>());
    }
    return group;
}
