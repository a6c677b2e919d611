#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "local/service/OfferedRewards.h"
#include "local/service/ServiceBoard.h"
#include "local/service/ServicePlayers.h"

class Clock;
class RequestForm;

/// The local service's leaderboards. Every player is on one live board of each mode; a board opens when someone needs
/// one, and a player whose board has ended is paid and moved on at their next request. Their reward is offered in
/// initialise and refresh replies until a request names a board that shows the game to have it, as OfferedRewards
/// tells.
class LeaderboardService {
public:
    struct Setup {
        Preferences& store;
        const Clock& clock;
        int gameId;
        float rewardMultiplier;  ///< The one that the client shows the rewards with.
    };

    explicit LeaderboardService(const Setup& setup) : _setup(setup), _players(setup.store), _rewards(setup.store) {}

    /// What a request does to the store, and its reply. Like TrackerService's, each method reads its request first.
    using Answer = std::function<Json()>;

    /// The members "leaderboards" and "rewards" of an initialise reply.
    Json Introduce(std::int64_t playerId);
    Answer Refresh(const RequestForm& form);
    Answer GetRankings(const RequestForm& form);
    Answer IncreaseScore(const RequestForm& form);

private:
    Json AddScore(std::int64_t playerId, const std::vector<int>& ids, std::int64_t delta);
    std::int64_t Now() const;
    std::optional<ServiceBoard> LoadBoard(int id);
    void SaveBoard(const ServiceBoard& board);

    /// One of each mode, after rolling over those that have ended.
    std::vector<ServiceBoard> LiveBoards(std::int64_t playerId);
    /// Those of them that have one of these ids.
    std::vector<ServiceBoard> LiveBoards(std::int64_t playerId, const std::vector<int>& ids);
    ServiceBoard Join(std::int64_t playerId, int mode, int level);
    /// Grants the player's reward and gives their next level.
    int Settle(std::int64_t playerId, ServiceBoard board);

    Json Describe(const std::vector<ServiceBoard>& boards) const;
    Json RankingOf(const ServiceBoard& board) const;

    Setup _setup;
    ServicePlayers _players;
    OfferedRewards _rewards;
};
