/*
 * Keeps the list of boards in step with the service and hands their rows to callers. The first
 * refresh answer creates the boards; after that Update counts them down, and one that runs out
 * sets off a refresh, tried again later if a board is still expired. Rankings and score increases
 * travel in two further routines, which mark their boards with BeginRequest and EndRequest, while
 * GetLeaderboardData waits on the boards themselves. The routines hold plain pointers to boards
 * across their waits, so a board must not move or be removed meanwhile.
 */
#include "game/leaderboard/NimbLeaderboardController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/service/NimbTypeMapper.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"LeaderboardControllerUlmar", DebugLevels::Debug};
// A routine's key tells whether it is already running. The last two differ: one is the refresh
// request itself, the other the wait before the next try.
constexpr char kUpdateRankingsRoutineKey[] = "UpdateRankingListsRoutine";
constexpr char kIncreaseScoreRoutineKey[] = "IncreaseScoreRoutine";
constexpr char kRefreshKey[] = "RefreshLeaderboards";
constexpr char kRetryRefreshKey[] = "TryRefreshLeaderboards";

// Held in a slot and reached through static methods, so that others can subscribe without having a
// controller at hand.
struct LeaderboardSignals {
    bool isInitialized = false;
    Event<> initialized;
    Event<const Leaderboard&> expired;
    Event<> refreshed;
};

std::vector<LeaderboardInfo> ToInfos(const std::vector<LeaderboardInfoDTO>& records) {
    std::vector<LeaderboardInfo> infos;
    for (const LeaderboardInfoDTO& record : records) infos.push_back(NimbTypeMapper::Map<LeaderboardInfo>(record));
    return infos;
}

std::vector<int> IdsOf(const std::vector<Leaderboard*>& boards) {
    std::vector<int> ids;
    for (const Leaderboard* board : boards) ids.push_back(board->LeaderboardId());
    return ids;
}

bool HasEnded(const Leaderboard* board) {
    return board->State() == LeaderboardState::Expired;
}

/// By the board's present id, so that an answer about its last period is not taken for this one.
template <class Record>
std::optional<LeaderboardRankingData> RankingFor(const Leaderboard& board,
                                                 const NimbGmLeaderboard::Reply<Record>& records) {
    // No reply at all and a reply without this board both give nothing here; a caller that needs
    // to tell them apart must look at the records itself.
    if (!records) return std::nullopt;
    const auto record = std::ranges::find(*records, board.LeaderboardId(), &Record::LeaderBoardId);
    if (record == records->end()) return std::nullopt;
    return NimbTypeMapper::Map<LeaderboardRankingData>(*record);
}

void OnUpdateRankingList(Leaderboard& board, const NimbGmLeaderboard::Reply<LeaderboardRankingDTO>& records) {
    std::optional<LeaderboardRankingData> ranking = RankingFor(board, records);
    if (!ranking) return board.ExpireRankingData();
    // Carried over from the board, so that merely fetching the list does not disturb the rank that
    // a climb is measured against.
    ranking->PreviousRank = board.PlayerPreviousRank();
    board.UpdateRanking(std::move(*ranking));
}

void OnIncreaseScore(Leaderboard& board, const NimbGmLeaderboard::Reply<IncreaseScoreDTO>& records) {
    if (std::optional<LeaderboardRankingData> ranking = RankingFor(board, records)) {
        board.UpdateRanking(std::move(*ranking));
        kLog.Debug(fmt::format("<color=yellow>Player new rank for {}: {}</color>", static_cast<int>(board.Data().Mode),
                               board.GetPlayerIndexById(ZorbGm::PlayerId()) + 1));
        return;
    }
    // Reached when the answer holds nothing under this board's present id. Only a missing or empty
    // answer also makes the board look at its state again; one that covers just other boards does
    // not.
    board.MarkIncreasedWithNoChange();
    if (!records || records->empty()) board.RefreshStateInfo();
}

}  // namespace

bool NimbLeaderboardController::IsInitialized() {
    return Slot<LeaderboardSignals>().isInitialized;
}
Event<>& NimbLeaderboardController::Initialized() {
    return Slot<LeaderboardSignals>().initialized;
}
Event<const Leaderboard&>& NimbLeaderboardController::LeaderboardExpired() {
    return Slot<LeaderboardSignals>().expired;
}
Event<>& NimbLeaderboardController::LeaderboardsRefreshed() {
    return Slot<LeaderboardSignals>().refreshed;
}

void NimbLeaderboardController::OnAwake() {
    // RefreshLeaderboards gives up without a connection and plans no new try, so the return of the
    // connection has to start it again for boards that ended meanwhile.
    InternetConnectionController::StatusChanged().Subscribe(this, [this](bool isConnected) {
        if (isConnected && HasExpiredBoard()) RefreshLeaderboards();
    });
    NimbGmLeaderboard::Instance().Connect();
}

// The action may run before this returns, or once later, when the first boards arrive.
void NimbLeaderboardController::DoAfterInitialized(Owner owner, Action action) {
    if (IsInitialized()) {
        action();
    } else {
        Initialized().SubscribeOnce(owner, std::move(action));
    }
}

void NimbLeaderboardController::SetLeaderboardCollection(const std::vector<LeaderboardInfoDTO>& records) {
    const std::vector<LeaderboardInfo> infos = ToInfos(records);
    auto& leagueIds = LeaderboardDataUlmar::Instance().LeagueIds();
    leagueIds.Clear();
    std::vector<int> ids;
    for (const LeaderboardInfo& info : infos) {
        leagueIds.Set(info.Mode, info.Id);
        ids.push_back(info.Id);
        Leaderboard& board = _leaderboards.emplace_back();
        // Subscribed before the first update, as an event raised during that update would
        // otherwise go unheard and no retry would be planned.
        board.InitiallyExpired.Subscribe(this, &NimbLeaderboardController::RetryRefreshLater);
        board.UpdateLeaderboard(info);
    }
    // The ids are copied because the list is local and the fetch runs later. Listeners to
    // Initialized should therefore not count on rankings being there.
    CoroutineController::DoAfterFixedUpdate(this, [this, ids] { UpdateRankingList(ids); });

    // Set before the event is raised, so that a listener which calls DoAfterInitialized has its
    // action run at once.
    Slot<LeaderboardSignals>().isInitialized = true;
    Initialized().Raise();
}

Leaderboard* NimbLeaderboardController::GetLeaderboardByMode(LeaderboardMode mode) {
    const auto found =
        std::ranges::find(_leaderboards, mode, [](const Leaderboard& board) { return board.Data().Mode; });
    return found == _leaderboards.end() ? nullptr : &*found;
}

int NimbLeaderboardController::GetLeaderboardId(LeaderboardMode mode) {
    const Leaderboard* board = GetLeaderboardByMode(mode);
    return board ? board->LeaderboardId() : -1;
}

// An unknown id is logged and left out, so the result can be shorter than the ids;
// GetLeaderboardParams compares the two sizes for that reason.
NimbLeaderboardController::Boards NimbLeaderboardController::GetLeaderboards(const std::vector<int>& ids) {
    Boards boards;
    for (const int id : ids) {
        const auto found = std::ranges::find(_leaderboards, id, &Leaderboard::LeaderboardId);
        if (found == _leaderboards.end()) {
            kLog.Error(fmt::format("Leaderboard {} does not exits!!", id));
        } else {
            boards.push_back(&*found);
        }
    }
    return boards;
}

void NimbLeaderboardController::Update() {
    for (Leaderboard& board : _leaderboards) {
        // Unscaled time, as a board's period runs in real seconds whatever the game's speed.
        if (!board.CountDown(Time::UnscaledDelta())) continue;
        LeaderboardExpired().Raise(board);
        // While a wait is running, RetryRefreshLater does nothing. Ending it here lets this
        // refresh, should it fail, start a full interval of its own.
        if (CoroutineController::IsCoroutineRunning(kRetryRefreshKey))
            CoroutineController::StopCoroutine(kRetryRefreshKey);
        RefreshLeaderboards();
    }
}

void NimbLeaderboardController::RefreshLeaderboards() {
    if (!LeaderboardConfig::Instance().LeaderboardEnabled() || !InternetConnectionController::HasConnection()) return;
    if (CoroutineController::IsCoroutineRunning(kRefreshKey)) return;

    const auto onRefresh = [this](const auto& records) { OnRefreshLeaderboards(records); };
    const std::vector<int> ids = LeaderboardDataUlmar::Instance().LeagueIds().Values();
    CoroutineController::StartCoroutine(this, NimbGmLeaderboard::Instance().RefreshLeaderboardData(onRefresh, ids),
                                        kRefreshKey);
}

void NimbLeaderboardController::OnRefreshLeaderboards(const NimbGmLeaderboard::Reply<LeaderboardInfoDTO>& records) {
    if (!records || records->empty()) return RetryRefreshLater();
    // The first answer creates the boards and then goes through the loop below like any later one.
    if (_leaderboards.empty()) SetLeaderboardCollection(*records);

    for (const LeaderboardInfo& info : ToInfos(*records)) {
        // Matched by mode and not by id, since a new period brings a new id. The board object
        // stays the same, so pointers to it held by running routines remain good, and the shared
        // id list follows the change.
        if (Leaderboard* board = GetLeaderboardByMode(info.Mode)) {
            board->UpdateLeaderboard(info);
            LeaderboardDataUlmar::Instance().LeagueIds().Set(info.Mode, info.Id);
        } else {
            Log::Warning(
                fmt::format("<color=yellow>Leaderboard with mode: {} is null!!!</color>", static_cast<int>(info.Mode)));
        }
    }
    // The answer may still describe a period that is over, so the service is asked again after the
    // interval.
    if (HasExpiredBoard()) RetryRefreshLater();
    LeaderboardsRefreshed().Raise();
}

void NimbLeaderboardController::RetryRefreshLater() {
    // One wait at a time: a further call neither adds a second nor puts the first one off.
    if (CoroutineController::IsCoroutineRunning(kRetryRefreshKey)) return;
    CoroutineController::DoAfterGivenTime(this, LeaderboardConfig::Instance().ExpiredLeaderboardRefreshInterval(),
                                          [this] { RefreshLeaderboards(); }, {.key = kRetryRefreshKey});
}

bool NimbLeaderboardController::HasExpiredBoard() const {
    return std::ranges::count(_leaderboards, LeaderboardState::Expired, &Leaderboard::State) > 0;
}

void NimbLeaderboardController::UpdateRankingList(const std::vector<int>& leaderboardIds) {
    if (!IsEnabled() || !InternetConnectionController::HasConnection()) return;
    // A call made while a fetch is under way is dropped, not queued.
    if (CoroutineController::IsCoroutineRunning(kUpdateRankingsRoutineKey)) return;

    Boards boards = GetLeaderboards(leaderboardIds);
    // Boards whose ranking is already up to date are left out, so a call for those alone sends
    // nothing.
    std::erase_if(boards, [](const Leaderboard* board) { return board->GetRankingState() == RankingState::Updated; });
    if (boards.empty()) return;
    // Marked before the routine starts, so that GetLeaderboardData, which registers with the
    // boards right after this call, finds the request open.
    for (Leaderboard* board : boards) board->BeginRequest();
    CoroutineController::StartCoroutine(this, UpdateRankingListsRoutine(boards), kUpdateRankingsRoutineKey);
}

Routine NimbLeaderboardController::UpdateRankingListsRoutine(Boards boards) {
    // The reference is to the routine's own parameter, which lives in its frame until the routine
    // ends, past the wait.
    const NimbGmLeaderboard::Callback<LeaderboardRankingDTO> apply = [&boards](const auto& records) {
        for (Leaderboard* board : boards) OnUpdateRankingList(*board, records);
    };
    co_await NimbGmLeaderboard::Instance().GetRankingList(apply, IdsOf(boards));
    // Closed only after the answer has been applied, and also when it held nothing, so that a
    // board is not left waiting.
    for (Leaderboard* board : boards) board->EndRequest();
}

void NimbLeaderboardController::IncreaseScore(std::int64_t deltaScore, const std::vector<int>& leaderboardIds) {
    if (!IsEnabled() || !InternetConnectionController::HasConnection() || deltaScore == 0) return;
    Boards boards = GetLeaderboards(leaderboardIds);
    std::erase_if(boards, HasEnded);
    if (boards.empty()) return;

    // Gains for the same boards join the last entry still waiting: 50 queued and 30 more become
    // one request for 80. That entry has already marked its boards, and its single EndRequest
    // closes them, so this path must not call BeginRequest again.
    if (!_unsentIncreases.empty() && _unsentIncreases.back().boards == boards) {
        std::int64_t& delta = _unsentIncreases.back().delta;
        // Added as doubles because overflow of a signed integer is undefined. Totals beyond 2^53
        // may lose their last digits.
        delta = TruncateToLong(static_cast<double>(delta) + static_cast<double>(deltaScore));
        return;
    }
    // Marked on queuing and not on sending, so that the boards count as busy while the entry waits
    // its turn.
    for (Leaderboard* board : boards) board->BeginRequest();
    _unsentIncreases.push_back({deltaScore, boards});
    // A running routine looks at the queue again after each answer and takes the new entry itself.
    if (!CoroutineController::IsCoroutineRunning(kIncreaseScoreRoutineKey)) {
        CoroutineController::StartCoroutine(this, IncreaseScoreRoutine(), kIncreaseScoreRoutineKey);
    }
}

Routine NimbLeaderboardController::IncreaseScoreRoutine() {
    while (!_unsentIncreases.empty()) {
        const ScoreIncrease increase = std::move(_unsentIncreases.front());
        // Taken off the queue before the wait, so that a later gain cannot be merged into a
        // request that has already gone out.
        _unsentIncreases.pop_front();
        const NimbGmLeaderboard::Callback<IncreaseScoreDTO> apply = [&increase](const auto& records) {
            for (Leaderboard* board : increase.boards) {
                // The local increase comes first: a ranking from the service then replaces it, and
                // without one for this board the player's row still shows the gain. In the other
                // order the points would be added on top of the service's own figures.
                if (records) board->IncreaseScoreLocal(increase.delta, ZorbGm::PlayerId());
                OnIncreaseScore(*board, records);
            }
        };
        co_await NimbGmLeaderboard::Instance().IncreaseScore(apply, increase.delta, IdsOf(increase.boards));
        for (Leaderboard* board : increase.boards) board->EndRequest();
    }
}

void NimbLeaderboardController::GetLeaderboardData(Owner owner, DataCallback callback, bool tryUpdate,
                                                   const std::vector<int>& leaderboardIds) {
    if (!IsEnabled() || leaderboardIds.empty()) return callback(false, {});
    if (tryUpdate) UpdateRankingList(leaderboardIds);

    // Each board gets its own copy of the function below, so the count has to be shared. With
    // three boards the first two answers bring it to 2 and 1, and the third makes the one
    // callback.
    const auto unanswered = std::make_shared<std::size_t>(leaderboardIds.size());
    const auto onBoardReady = [this, owner, callback, leaderboardIds, unanswered](RankingState, LeaderboardState) {
        // The owner may have gone during the wait, and the callback may rely on it, so it is then
        // not run.
        if (--*unanswered > 0 || !owner.IsAlive()) return;
        const auto params = GetLeaderboardParams(leaderboardIds);
        callback(params.has_value(), params.value_or(std::vector<LeaderboardParams>()));
    };
    for (Leaderboard* board : GetLeaderboards(leaderboardIds)) board->DoAfterRankingUpdate(this, onBoardReady);
}

// All or nothing: an unknown id, or an available board without a ranking, voids the whole result.
// A board that is not available still gets its entry, with mode and states only, so entries stay
// in the order of the ids.
std::optional<std::vector<LeaderboardParams>> NimbLeaderboardController::GetLeaderboardParams(
    const std::vector<int>& ids) {
    const Boards boards = GetLeaderboards(ids);
    if (boards.size() != ids.size()) return std::nullopt;

    std::vector<LeaderboardParams> all;
    for (const Leaderboard* board : boards) {
        LeaderboardParams& params = all.emplace_back(LeaderboardParams{
            .Mode = board->Data().Mode, .State = board->State(), .RankingState = board->GetRankingState()});
        if (!params.IsAvailable()) continue;
        if (!board->RankingData()) {
            Log::Warning(fmt::format("Leaderboard {} has no ranking to show", board->LeaderboardId()));
            return std::nullopt;
        }
        FillRanking(*board, params);
    }
    return all;
}

// The board must have a ranking, which the caller checks. Rows are added in the ranking's order,
// which is what lets PlayerIndex point into them. The virtual GetLeaderboardEntryParam lets a
// derived controller add to each row.
void NimbLeaderboardController::FillRanking(const Leaderboard& board, LeaderboardParams& params) const {
    const std::vector<LeaderboardProfileUlmar>& rows = board.RankingData()->Players;
    for (const LeaderboardProfileUlmar& row : rows)
        params.LeaderboardEntryData.push_back(GetLeaderboardEntryParam(board, row));
    params.PlayerIndex = board.GetPlayerIndexById(ZorbGm::PlayerId());
    params.PlayerPreviousRank = board.PlayerPreviousRank();
    params.LeagueLevel = board.Data().Level;
    params.ExpireDateTime = board.Data().ExpiresOn;
    params.PromotionRank = board.Data().PromotionRank;
    params.RelegationRank = board.Data().RelegationRank;
}

LeaderboardEntryModelUlmar NimbLeaderboardController::GetLeaderboardEntryParam(
    const Leaderboard& /*leaderboard*/, const LeaderboardProfileUlmar& profile) const {
    // A float holds whole numbers exactly only up to 16,777,216, so larger scores may be shown
    // rounded.
    return {
        {.PlayerId = profile.playerId, .PlayerRank = profile.rank, .PlayerScore = static_cast<float>(profile.score)}};
}
