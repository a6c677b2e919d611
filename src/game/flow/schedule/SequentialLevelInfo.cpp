/*
 * Implements the entries of a level schedule, which pair a cadence with one name or a rotating
 * list of names. A list from remote text is split at construction and read again if the settings
 * arrive late.
 */
#include "game/flow/schedule/SequentialLevelInfo.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/flow/schedule/BaseLevelController.h"
#include "game/foundation/LateInitializeHelper.h"
#include "sdk/gamemaster/ZorbGm.h"

namespace {

std::vector<std::string> SplitNames(const RemoteString& levelNames) {
    return Split(Trim(levelNames.Value()), ',');
}

}  // namespace

void DoWhenSettingsArriveLate(Owner owner, Action action) {
    GameController::DoAfterInitialized(owner, [=] {
        if (ZorbGm::Status() != ZorbGm::InitializationStatus::Initialized)
            LateInitializeHelper::DoAfterLateInitialize(owner, action);
    });
}

SequentialLevelInfo::SequentialLevelInfo(LevelCadence cadence, bool isDefaultLevel)
    : _cadence(cadence), _isDefaultLevel(isDefaultLevel) {
    // Interval() is a divisor when the counters are set, so it must not be 0.
    _cadence.interval = std::max(_cadence.interval, 1);
}

void SequentialLevelInfo::InitializeIntervalLeft(int playerLevel) {
    if (InitialLevel() < playerLevel) _intervalLeft = (std::int64_t{playerLevel} - InitialLevel() - 1) % Interval();
}

std::unique_ptr<SequentialMonoLevelInfo> SequentialMonoLevelInfo::CreateLevelInfoWithLevelName(std::string levelName,
                                                                                               LevelCadence cadence) {
    const bool isDefault = levelName == kTradeLevel;
    if (levelName != "PopIt") cadence = isDefault ? LevelCadence{.priority = 100, .interval = 1} : LevelCadence{};
    return std::make_unique<SequentialMonoLevelInfo>(std::move(levelName), cadence, isDefault);
}

std::string SequentialManyLevelInfo::GetLevelName() {
    // One try per name ends the search when none has a template, and an empty list never reaches
    // the modulo. With _order at 0 in a list of three, a missing second name moves it on to 2, the
    // third.
    for (std::size_t tries = 0; tries < _levelList.size(); ++tries) {
        const std::string& name = _levelList[++_order % _levelList.size()];
        if (InGameController::GetLevelToLoad(name)) return name;
    }
    return kTradeLevel;
}

void SequentialManyLevelInfo::InitializeIntervalLeft(int playerLevel) {
    SequentialLevelInfo::InitializeIntervalLeft(playerLevel);
    const std::int64_t levelsSinceFirstPick = std::int64_t{playerLevel} - InitialLevel() - 1;
    // With initial level 3 and interval 4, level 9 gives 5, then (5 - 1) / 4 = 1, the second name.
    // At level 4 the result is -1, so the next pick is the first name.
    _order = levelsSinceFirstPick > 0 ? (levelsSinceFirstPick - 1) / Interval() : -1;
}

SequentialManyRemoteLevelInfo::SequentialManyRemoteLevelInfo(const RemoteString& levelNames, LevelCadence cadence)
    : SequentialManyLevelInfo(SplitNames(levelNames), cadence) {
    // The action holds the remote variable by reference, so that variable must outlive this entry.
    DoWhenSettingsArriveLate(this, [this, &levelNames] {
        _levelList = SplitNames(levelNames);
        InitializeIntervalLeft(PlayerData::PlayerLevel() - 1);
    });
}
