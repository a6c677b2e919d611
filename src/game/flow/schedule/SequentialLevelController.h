#pragma once

#include <memory>
#include <vector>

#include "game/flow/schedule/BaseLevelController.h"
#include "game/flow/schedule/SequentialLevelInfo.h"

/// Plays the default level unless another entry is due. It stores nothing: its counters follow from the player level.
class SequentialLevelController : public BaseLevelController {
public:
    using Infos = std::vector<std::unique_ptr<SequentialLevelInfo>>;

    /// The schedule of the current remote settings.
    static std::unique_ptr<SequentialLevelController> CreateWithLevelInfos();

    SequentialLevelController(bool forceDefaultBetweenOthers, int playerLevel, Infos infos);

    /// Each call advances the schedule.
    std::string GetNextLevel(int playerLevel) override;
    /// Has the counters derived again at the next pick.
    void LateInitialized() { _performLateInitialize = true; }

private:
    SequentialLevelInfo* FirstDue(int playerLevel) const;
    std::string DefaultLevelName() const;

    Infos _sequentialLevelInfos;
    std::unique_ptr<SequentialLevelInfo> _defaultLevelInfo;  ///< The second order type has none.
    bool _forceDefaultBetweenOthers;
    bool _forceDefault = false;
    bool _miniGameEnabled;
    bool _performLateInitialize = false;
};

/// Gathers the entries of a schedule.
class SequentialLevelControllerBuilder {
public:
    SequentialLevelControllerBuilder& AddLevel(std::string name);
    SequentialLevelControllerBuilder& AddLevelMany(std::vector<std::string> names);
    SequentialLevelControllerBuilder& AddLevelManyRemote(const RemoteString& remoteNames, int initializeLevel,
                                                         int interval);
    std::unique_ptr<SequentialLevelController> Build(bool forceDefault);

private:
    SequentialLevelController::Infos _sequentialLevelInfos;
};
