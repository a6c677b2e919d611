#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/gamemaster/RemoteVariables.h"

/// When an entry of the schedule is due: after its initial level, then every so many levels.
struct LevelCadence {
    int priority = 0;  ///< The higher wins between equal intervals.
    int initialLevel = 0;
    int interval = 0;  ///< Below 1 counts as 1.
};

/// Runs the action once the game is initialised, and only if it started without the game-master service, when the
/// service answers after all.
void DoWhenSettingsArriveLate(Owner owner, Action action);

/// One entry of the schedule.
class SequentialLevelInfo : public Tracked {
public:
    virtual ~SequentialLevelInfo() = default;

    virtual std::string GetLevelName() = 0;
    /// Puts the counters where a run from the first level would have them.
    virtual void InitializeIntervalLeft(int playerLevel);
    void ResetIntervalLeft() { _intervalLeft = Interval(); }
    void DecreaseIntervalLeft() { --_intervalLeft; }

    bool IsDefaultLevel() const { return _isDefaultLevel; }
    int Priority() const { return _cadence.priority; }
    int InitialLevel() const { return _cadence.initialLevel; }
    int Interval() const { return _cadence.interval; }
    bool IsDue(int playerLevel) const { return InitialLevel() < playerLevel && _intervalLeft <= 0; }

protected:
    explicit SequentialLevelInfo(LevelCadence cadence, bool isDefaultLevel = false);

private:
    LevelCadence _cadence;
    bool _isDefaultLevel;
    std::int64_t _intervalLeft = 0;
};

/// An entry with one fixed name.
class SequentialMonoLevelInfo : public SequentialLevelInfo {
public:
    /// "Trade" is the default level, and only "PopIt" keeps the cadence given.
    static std::unique_ptr<SequentialMonoLevelInfo> CreateLevelInfoWithLevelName(std::string levelName,
                                                                                 LevelCadence cadence);

    SequentialMonoLevelInfo(std::string levelName, LevelCadence cadence, bool isDefaultLevel)
        : SequentialLevelInfo(cadence, isDefaultLevel), _levelName(std::move(levelName)) {}

    std::string GetLevelName() override { return _levelName; }

private:
    std::string _levelName;
};

/// An entry that rotates through a list, passing over names that have no template.
class SequentialManyLevelInfo : public SequentialLevelInfo {
public:
    SequentialManyLevelInfo(std::vector<std::string> levelNames, LevelCadence cadence)
        : SequentialLevelInfo(cadence), _levelList(std::move(levelNames)) {}

    std::string GetLevelName() override;
    void InitializeIntervalLeft(int playerLevel) override;

protected:
    std::vector<std::string> _levelList;

private:
    std::int64_t _order = -1;  ///< Of the last name handed out.
};

/// A rotating entry whose list is a remote text, read again if fresh settings come late.
class SequentialManyRemoteLevelInfo : public SequentialManyLevelInfo {
public:
    SequentialManyRemoteLevelInfo(const RemoteString& levelNames, LevelCadence cadence);
};
