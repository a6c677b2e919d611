#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/leaderboard/model/Leaderboard.h"
#include "game/leaderboard/model/LeaderboardParams.h"
#include "game/leaderboard/service/NimbGmLeaderboard.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// Owns the run's boards: counts their periods down, renews them, fetches their rankings, sends score increases and
/// prepares what the screens show. It sleeps until something first asks for Instance.
class NimbLeaderboardController : public SingletonBehaviour<NimbLeaderboardController> {
public:
    /// With one record for each id that was asked for, or with false and none.
    using DataCallback = std::function<void(bool succeeded, const std::vector<LeaderboardParams>&)>;

    /// Whether the first boards have arrived.
    static bool IsInitialized();
    bool IsEnabled() const { return IsInitialized(); }
    void DoAfterInitialized(Owner owner, Action action);

    /// Builds a board for each record. Throws JsonShapeError, and changes nothing, when one is unreadable.
    void SetLeaderboardCollection(const std::vector<LeaderboardInfoDTO>& records);
    /// Asks for the current period of each mode.
    void RefreshLeaderboards();

    /// Null when there is none.
    Leaderboard* GetLeaderboardByMode(LeaderboardMode mode);
    /// -1 when there is none.
    int GetLeaderboardId(LeaderboardMode mode);
    /// The coins for ending at this rank.
    virtual int GetReward(const Leaderboard& /*leaderboard*/, int /*rank*/) const { return 0; }

    /// Answers once none of the boards is pending, which may be at once; with tryUpdate, stale rankings are fetched
    /// first. An id that no board has is never answered, so screens keep a time-out of their own.
    void GetLeaderboardData(Owner owner, DataCallback callback, bool tryUpdate, const std::vector<int>& leaderboardIds);
    /// Nothing when one of the boards is gone, or lacks the ranking it should have.
    std::optional<std::vector<LeaderboardParams>> GetLeaderboardParams(const std::vector<int>& ids);

    static Event<>& Initialized();
    /// A period has run out during play.
    static Event<const Leaderboard&>& LeaderboardExpired();
    static Event<>& LeaderboardsRefreshed();

protected:
    void Awake() override {}
    void OnAwake() override;

    virtual LeaderboardEntryModelUlmar GetLeaderboardEntryParam(const Leaderboard& leaderboard,
                                                                const LeaderboardProfileUlmar& profile) const;
    /// Dropped without a connection. One that comes while another is in flight is sent after it.
    void IncreaseScore(std::int64_t deltaScore, const std::vector<int>& leaderboardIds);
    void UpdateRankingList(const std::vector<int>& leaderboardIds);

private:
    /// Requests hold on to the boards themselves, because an id can change while one is in flight.
    using Boards = std::vector<Leaderboard*>;

    struct ScoreIncrease {
        std::int64_t delta = 0;
        Boards boards;
    };

    void Update() override;
    /// Leaves out the ids that no board has.
    Boards GetLeaderboards(const std::vector<int>& ids);
    void FillRanking(const Leaderboard& board, LeaderboardParams& params) const;

    void OnRefreshLeaderboards(const NimbGmLeaderboard::Reply<LeaderboardInfoDTO>& records);
    void RetryRefreshLater();
    bool HasExpiredBoard() const;

    Routine UpdateRankingListsRoutine(Boards boards);
    Routine IncreaseScoreRoutine();

    std::deque<Leaderboard> _leaderboards;  ///< Never removed, so they keep their addresses.
    std::deque<ScoreIncrease> _unsentIncreases;
};
