#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonFwd.h"
#include "engine/routines/Routine.h"
#include "game/data/Singleton.h"
#include "game/leaderboard/service/LeaderboardDTO.h"

/// Speaks to the service's three leaderboard paths, and takes a run's first boards from the initialise reply.
///
/// Each request is a routine that answers its callback with the records, or with nothing on any failure. A callback
/// that throws on a good reply is called once more, with nothing.
class NimbGmLeaderboard : public Singleton<NimbGmLeaderboard>, public Tracked {
public:
    template <class Record>
    using Reply = std::optional<std::vector<Record>>;
    template <class Record>
    using Callback = std::function<void(const Reply<Record>&)>;

    /// Hands the first boards to the controller as soon as they are there, which may be at once. This is not the
    /// constructor's work, because whoever hears of those boards may ask for Instance.
    void Connect();
    void DoAfterInitialized(Owner owner, std::function<void(const LeaderboardCollectionDTO&)> action);
    static Event<const LeaderboardCollectionDTO&>& Initialized() { return Instance()._initialized; }

    Routine RefreshLeaderboardData(Callback<LeaderboardInfoDTO> onRefresh, std::vector<int> leaderboardIds);
    Routine GetRankingList(Callback<LeaderboardRankingDTO> onDataLoad, std::vector<int> leaderboardIds);
    Routine IncreaseScore(Callback<IncreaseScoreDTO> onRankChange, std::int64_t deltaScore,
                          std::vector<int> leaderboardIds);

    /// "12,15,20".
    static std::string GetUpdateIdRequest(const std::vector<int>& leaderboardIds);

private:
    void TakeFirstBoards(const Json& parameters);

    std::optional<LeaderboardCollectionDTO> _leaderboardCollectionInfo;  ///< No request is sent without it.
    Event<const LeaderboardCollectionDTO&> _initialized;
};
