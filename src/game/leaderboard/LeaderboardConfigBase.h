#pragma once

/// The leaderboard's settings for a game that does not tune them. Durations are real seconds.
class LeaderboardConfigBase {
public:
    virtual ~LeaderboardConfigBase() = default;

    virtual bool LeaderboardEnabled() const { return true; }
    /// Whether the player's levels count towards the boards.
    virtual bool LeaderboardActiveAndEnabled() const { return false; }
    virtual float LeaderboardInitialLevel() const { return 2; }
    virtual float ExpiredLeaderboardRefreshInterval() const { return 10; }
    virtual float LeaderboardDataExpireDuration() const { return 60; }
    virtual float LeaderboardDataReceiveTimeout() const { return 5; }
};
