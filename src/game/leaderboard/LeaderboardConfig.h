#pragma once

#include "game/data/Singleton.h"
#include "sdk/gamemaster/RemoteVariables.h"

/// The leaderboard's remote settings. Durations are real seconds.
class LeaderboardConfig : public Singleton<LeaderboardConfig> {
public:
    /// The remote switch and the service's game settings agree. So it is off until the service has been heard.
    bool LeaderboardEnabled() const;
    /// The remote switch is on and the player has come far enough.
    bool LeaderboardActiveAndEnabled() const;

    RemoteFloat LeaderboardInitialLevel{"leaderboardInitialLevel", 2};
    RemoteFloat ExpiredLeaderboardRefreshInterval{"expiredLeaderboardRefreshInterval", 60};
    RemoteFloat LeaderboardDataExpireDuration{"leaderboardDataExpireDuration", 60};
    RemoteFloat LeaderboardDataReceiveTimeout{"leaderboardDataReceiveTimeout", 5};
    RemoteFloat ProgressShowCooldown{"leaderboardProgressShowCooldown", 60};
    RemoteBool LeaderboardProgressPopupEnabled{"leaderboardProgressPopupEnabled", true};
    RemoteFloat LeaderboardRewardMultiplier{"leaderboardRewardMultiplier", 1};
    RemoteBool LeaderboardProgressPopupOnLevelStart{"leaderboardProgressPopupOnLevelStart", true};

private:
    RemoteBool _leaderboardEnabled{"leaderboardEnabled", false};
};
