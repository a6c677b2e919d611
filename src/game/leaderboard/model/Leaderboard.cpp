/*
 * Tracks one board's period, ranking and open requests. UpdateLeaderboard starts a period and
 * CountDown ends it; UpdateRanking stores the rows and sees that a timer is running to mark them
 * as out of date. Requests are counted, and callers waiting through DoAfterRankingUpdate are
 * answered when the count returns to zero.
 */
#include "game/leaderboard/model/Leaderboard.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"Leaderboard", DebugLevels::Debug};

double SecondsUntil(DateTime time) {
    return (time - ZorbGm::ServerTimeNow()).TotalSeconds();
}

}  // namespace

bool Leaderboard::IsExpired(DateTime dateTime) {
    return SecondsUntil(dateTime) < 0;
}

void Leaderboard::UpdateLeaderboard(const LeaderboardInfo& data) {
    _data = data;
    _remainingSeconds = SecondsUntil(data.ExpiresOn);
    if (IsExpired(data.ExpiresOn)) {
        _state = LeaderboardState::Expired;
        InitiallyExpired.Raise();
    } else if (_state == LeaderboardState::Expired) {
        // The old rows belong to the period that ended, so they are dropped here. New data for a
        // board that is still live keeps its ranking.
        _state = LeaderboardState::Live;
        _rankingState = RankingState::NotInitialized;
        _rankingData.reset();
    }
}

bool Leaderboard::CountDown(float seconds) {
    // Frames alone would miss the time that the device slept, and scores would go to a board that is over.
    _remainingSeconds = std::min(_remainingSeconds - seconds, SecondsUntil(_data.ExpiresOn));
    // The state check makes later calls answer false, so the end of a period is reported once.
    if (_remainingSeconds > 0 || _state == LeaderboardState::Expired) return false;
    _state = LeaderboardState::Expired;
    return true;
}

void Leaderboard::UpdateRanking(LeaderboardRankingData rankingData) {
    _rankingData = std::move(rankingData);
    _rankingState = RankingState::Updated;
    RefreshStateInfo();
}

void Leaderboard::ExpireRankingData() {
    if (_rankingState != RankingState::NotInitialized) _rankingState = RankingState::DataExpired;
}

void Leaderboard::RefreshStateInfo() {
    // The key is per mode, not per id, so a timer can outlast a period, and a ranking that arrives
    // meanwhile does not restart it.
    const std::string key = fmt::format("ExpireLeaderboardRankingData_{}", static_cast<int>(_data.Mode));
    if (CoroutineController::IsCoroutineRunning(key)) return;
    CoroutineController::DoAfterGivenTime(this, LeaderboardConfig::Instance().LeaderboardDataExpireDuration(),
                                          [this] { ExpireRankingData(); }, {.key = key});
}

void Leaderboard::IncreaseScoreLocal(std::int64_t delta, std::int64_t playerId) {
    const int index = GetPlayerIndexById(playerId);
    if (index < 0) {
        kLog.Error(fmt::format("<color=yellow>Can not find player ({}) in leaderboard with id {}.</color>", playerId,
                               _data.Id));
        return;
    }
    std::uint64_t& score = _rankingData->Players[index].score;
    const float sum = static_cast<float>(score) + std::abs(static_cast<float>(delta));
    // A float of 2^64 or more has no defined conversion to this type, so such a sum becomes the
    // largest score instead.
    score = sum < 0x1p64f ? static_cast<std::uint64_t>(sum) : UINT64_MAX;
    // The rank is read from the position, so the new score counts for it only after this sort. The
    // index found above may then mean another row.
    LeaderboardSort::Sort(_rankingData->Players);
}

int Leaderboard::GetPlayerIndexById(std::int64_t playerId) const {
    if (!_rankingData) {
        kLog.Debug("<color=yellow>Ranking data doesn't initialized</color>");
        // IncreaseScoreLocal relies on this -1 to stop before it touches the ranking.
        return -1;
    }
    const auto& players = _rankingData->Players;
    const auto row = std::ranges::find(players, playerId, &LeaderboardProfile::playerId);
    return row == players.end() ? -1 : static_cast<int>(row - players.begin());
}

int Leaderboard::GetPlayerRank() const {
    if (!_rankingData) {
        Log::Warning("<color=yellow>Ranking data is not initialized</color>");
        return -1;
    }
    const int index = GetPlayerIndexById(ZorbGm::PlayerId());
    if (index < 0) Log::Warning("<color=yellow>Player not found in the ranking data</color>");
    return index < 0 ? -1 : index + 1;
}

void Leaderboard::EndRequest() {
    // With two requests under way, the first to end leaves the count at 1 and raises nothing.
    if (--_pendingRequests == 0) AfterPending.Raise(_data.Id, _rankingState, _state);
}

void Leaderboard::DoAfterRankingUpdate(Owner owner, std::function<void(RankingState, LeaderboardState)> action) {
    // Here the action runs before this method returns; otherwise it gets the states as they are
    // when the last request ends.
    if (!Pending()) return action(_rankingState, _state);
    AfterPending.SubscribeOnce(owner,
                               [action](int, RankingState ranking, LeaderboardState state) { action(ranking, state); });
}
