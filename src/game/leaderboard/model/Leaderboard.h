#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "game/leaderboard/model/LeaderboardInfo.h"
#include "game/leaderboard/model/LeaderboardProfile.h"

/// The board of one mode. It lasts for the run, while period after period passes through it, each with its own id.
class Leaderboard : public Tracked {
public:
    const LeaderboardInfo& Data() const { return _data; }
    int LeaderboardId() const { return _data.Id; }
    LeaderboardState State() const { return _state; }
    double RemainingSeconds() const { return _remainingSeconds; }
    /// On the service's clock.
    static bool IsExpired(DateTime dateTime);

    void UpdateLeaderboard(const LeaderboardInfo& data);
    /// Tells whether the period ended just now.
    bool CountDown(float seconds);

    const std::optional<LeaderboardRankingData>& RankingData() const { return _rankingData; }
    RankingState GetRankingState() const { return _rankingState; }
    void UpdateRanking(LeaderboardRankingData rankingData);
    /// Leaves a ranking that never arrived as it is.
    void ExpireRankingData();
    void MarkIncreasedWithNoChange() { _rankingState = RankingState::IncreasedWithNoChange; }
    /// Has the ranking expire after a while, unless that is under way.
    void RefreshStateInfo();
    /// Raises a player's score by the size of the delta and sorts the rows again.
    void IncreaseScoreLocal(std::int64_t delta, std::int64_t playerId);

    /// Both give -1 without a ranking or a row. The rank is the position, counted from 1.
    int GetPlayerIndexById(std::int64_t playerId) const;
    int GetPlayerRank() const;
    int PlayerPreviousRank() const { return _rankingData ? _rankingData->PreviousRank : 0; }

    /// Whether a request about this board is under way. Each BeginRequest is followed by one EndRequest.
    bool Pending() const { return _pendingRequests > 0; }
    void BeginRequest() { ++_pendingRequests; }
    void EndRequest();
    /// At once, unless the board is pending.
    void DoAfterRankingUpdate(Owner owner, std::function<void(RankingState, LeaderboardState)> action);

    /// With the board's id.
    Event<int, RankingState, LeaderboardState> AfterPending;
    /// A description was applied that is past its end already.
    Event<> InitiallyExpired;

private:
    LeaderboardInfo _data;
    LeaderboardState _state = LeaderboardState::Live;
    double _remainingSeconds = 0;
    std::optional<LeaderboardRankingData> _rankingData;
    RankingState _rankingState = RankingState::NotInitialized;
    int _pendingRequests = 0;
};
