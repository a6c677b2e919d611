/*
 * Chooses the next level from a schedule whose entries become due by counters. The builder gathers
 * the entries, Build passes them on with the current player level, and the constructor sets their
 * counters and splits the default entry from the rest. While mini-games are enabled, GetNextLevel
 * picks at most one due entry and then moves the counters on, so a call is not a mere query.
 */
#include "game/flow/schedule/SequentialLevelController.h"

#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"

namespace {

constexpr int kMiniGamePriority = 5;

LevelCadence MiniGameCadence() {
    return {kMiniGamePriority, GameConfig::MiniGameInitial(), GameConfig::MiniGameInterval()};
}

}  // namespace

std::unique_ptr<SequentialLevelController> SequentialLevelController::CreateWithLevelInfos() {
    SequentialLevelControllerBuilder builder;
    if (GameConfig::LevelOrderType2Enabled()) {
        // This list is due on each level from 2 on, since an entry is due only above its initial
        // level, here 1; level 1 falls back to the trade level.
        return builder.AddLevelManyRemote(GameConfig::LevelOrderType2Order(), 1, 1).Build(false);
    }
    return builder.AddLevel(kTradeLevel)
        .AddLevelManyRemote(GameConfig::MiniGameOrder(), GameConfig::MiniGameInitial(), GameConfig::MiniGameInterval())
        .Build(true);
}

SequentialLevelController::SequentialLevelController(bool forceDefaultBetweenOthers, int playerLevel, Infos infos)
    : _forceDefaultBetweenOthers(forceDefaultBetweenOthers), _miniGameEnabled(GameConfig::MiniGameEnabled()) {
    DoWhenSettingsArriveLate(this, [this] { LateInitialized(); });
    for (auto& info : infos) {
        info->InitializeIntervalLeft(playerLevel);
        if (info->IsDefaultLevel()) {
            _defaultLevelInfo = std::move(info);
        } else {
            _sequentialLevelInfos.push_back(std::move(info));
        }
    }
}

std::string SequentialLevelController::GetNextLevel(int playerLevel) {
    const bool miniGameWasEnabled = std::exchange(_miniGameEnabled, GameConfig::MiniGameEnabled().Value());
    if (!_miniGameEnabled) return DefaultLevelName();
    // Counters stand still while mini-games are off, so they are derived afresh when the switch
    // comes back on or late settings have arrived. The exchange comes first so that the flag is
    // cleared even if both reasons hold.
    if (std::exchange(_performLateInitialize, false) || !miniGameWasEnabled) {
        for (const auto& info : _sequentialLevelInfos) info->InitializeIntervalLeft(playerLevel);
    }

    SequentialLevelInfo* pick = _forceDefault ? nullptr : FirstDue(playerLevel);
    // Reset before the common decrease: an interval of 3 goes to 3, then 2, and the entry is due
    // again on the third call after this one. A forced default counts as a step too.
    if (pick) pick->ResetIntervalLeft();
    for (const auto& info : _sequentialLevelInfos) info->DecreaseIntervalLeft();
    _forceDefault = _forceDefaultBetweenOthers && pick;
    return pick ? pick->GetLevelName() : DefaultLevelName();
}

SequentialLevelInfo* SequentialLevelController::FirstDue(int playerLevel) const {
    // The shortest interval wins, then the higher priority: (2, -5) ranks before (3, -100). The
    // strict comparison below keeps the earlier entry on a full tie.
    const auto rank = [](const SequentialLevelInfo& info) { return std::pair(info.Interval(), -info.Priority()); };
    SequentialLevelInfo* first = nullptr;
    for (const auto& info : _sequentialLevelInfos) {
        if (info->IsDue(playerLevel) && (!first || rank(*info) < rank(*first))) first = info.get();
    }
    return first;
}

std::string SequentialLevelController::DefaultLevelName() const {
    return _defaultLevelInfo ? _defaultLevelInfo->GetLevelName() : kTradeLevel;
}

SequentialLevelControllerBuilder& SequentialLevelControllerBuilder::AddLevel(std::string name) {
    _sequentialLevelInfos.push_back(
        SequentialMonoLevelInfo::CreateLevelInfoWithLevelName(std::move(name), MiniGameCadence()));
    return *this;
}

SequentialLevelControllerBuilder& SequentialLevelControllerBuilder::AddLevelMany(std::vector<std::string> names) {
    if (names.empty()) return *this;
    _sequentialLevelInfos.push_back(std::make_unique<SequentialManyLevelInfo>(std::move(names), MiniGameCadence()));
    return *this;
}

SequentialLevelControllerBuilder& SequentialLevelControllerBuilder::AddLevelManyRemote(const RemoteString& remoteNames,
                                                                                       int initializeLevel,
                                                                                       int interval) {
    const LevelCadence cadence{kMiniGamePriority, initializeLevel, interval};
    _sequentialLevelInfos.push_back(std::make_unique<SequentialManyRemoteLevelInfo>(remoteNames, cadence));
    return *this;
}

std::unique_ptr<SequentialLevelController> SequentialLevelControllerBuilder::Build(bool forceDefault) {
    // The exchange leaves the builder empty, so a second Build starts without these entries.
    return std::make_unique<SequentialLevelController>(forceDefault, PlayerData::PlayerLevel(),
                                                       std::exchange(_sequentialLevelInfos, {}));
}
