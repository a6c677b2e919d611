#pragma once

#include "game/data/Singleton.h"
#include "game/leaderboard/LeaderboardConfigBase.h"
#include "sdk/gamemaster/RemoteVariables.h"

/// The leaderboard's remote settings. Durations are real seconds.
class LeaderboardConfig : public LeaderboardConfigBase, public Singleton<LeaderboardConfig> {
public:
    /// The remote switch and the service's game settings agree. So it is off until the service has been heard.
    bool LeaderboardEnabled() const override;
    /// The remote switch is on and the player has come far enough.
    bool LeaderboardActiveAndEnabled() const override;
    float LeaderboardInitialLevel() const override { return _leaderboardInitialLevel; }
    float ExpiredLeaderboardRefreshInterval() const override { return _expiredLeaderboardRefreshInterval; }
    float LeaderboardDataExpireDuration() const override { return _leaderboardDataExpireDuration; }
    float LeaderboardDataReceiveTimeout() const override { return _leaderboardDataReceiveTimeout; }

    RemoteFloat ProgressShowCooldown{"leaderboardProgressShowCooldown", 60};
    RemoteBool LeaderboardProgressPopupEnabled{"leaderboardProgressPopupEnabled", true};
    RemoteFloat LeaderboardRewardMultiplier{"leaderboardRewardMultiplier", 1};
    RemoteBool LeaderboardProgressPopupOnLevelStart{"leaderboardProgressPopupOnLevelStart", true};

private:
    RemoteBool _leaderboardEnabled{"leaderboardEnabled", false};
    RemoteFloat _leaderboardInitialLevel{"leaderboardInitialLevel", 2};
    RemoteFloat _expiredLeaderboardRefreshInterval{"expiredLeaderboardRefreshInterval", 60};
    RemoteFloat _leaderboardDataExpireDuration{"leaderboardDataExpireDuration", 60};
    RemoteFloat _leaderboardDataReceiveTimeout{"leaderboardDataReceiveTimeout", 5};
};
