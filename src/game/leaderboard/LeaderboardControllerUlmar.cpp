/*
 * Puts this game's touches on the base controller: a gain in score goes to the boards, the
 * league's rows are then asked for, and a better place there leads to a popup. The base queues the
 * increase and calls back once the league board is ready; the callback checks for a climb and for
 * the cooldown before it shows anything. Separately, the base asks this class to dress each row
 * when it gathers them for display.
 */
#include "game/leaderboard/LeaderboardControllerUlmar.h"

#include "game/data/DefaultPopupPriorities.h"
#include "game/flow/PopupPriorityController.h"
#include "game/foundation/SaturatingMath.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/LeaderboardExtensions.h"
#include "game/meta/levelend/GameOverPanel.h"
#include "sdk/gamemaster/RankReward.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr char kProgressCooldownKey[] = "ProgressShowCooldownKey";

/// Both the row and the rank must be better: rows that were unreadable make the two differ.
bool HasClimbed(const LeaderboardParams& league, int previousRank) {
    // An increase that brought no new ranking for this board leaves the old rows in place, so they
    // prove nothing.
    if (!league.IsAvailable() || league.RankingState == RankingState::IncreasedWithNoChange) return false;
    // The index counts from 0 and ranks from 1: at index 4 the player is fifth, a climb only from
    // rank 6 or lower down. A negative index means that the player has no row.
    if (league.PlayerIndex < 0 || league.PlayerIndex + 1 >= league.PlayerPreviousRank) return false;
    return std::cmp_less(league.LeaderboardEntryData[league.PlayerIndex].PlayerRank, previousRank);
}

}  // namespace

Ref<LeaderboardControllerUlmar> LeaderboardControllerUlmar::Instance() {
    return NimbLeaderboardController::Instance().As<LeaderboardControllerUlmar>();
}

void LeaderboardControllerUlmar::IncreaseScore(std::int64_t deltaScore) {
    // The base makes the same checks, but returning here also skips the request for the league's
    // rows, which could otherwise lead to a popup without any new points.
    if (!InternetConnectionController::HasConnection() || deltaScore == 0 || !IsEnabled()) return;

    // Queued first, so that a league board still running already has its request open when its
    // rows are asked for below.
    NimbLeaderboardController::IncreaseScore(deltaScore, LeaderboardDataUlmar::Instance().LeagueIds().Values());
    if (const Leaderboard* league = GetLeaderboardByMode(LeaderboardMode::League)) {
        // No update is requested: the answer to the increase itself brings the new ranking.
        GetLeaderboardData(this, std::bind_front(&LeaderboardControllerUlmar::OnIncreaseResultReceived, this), false,
                           {league->LeaderboardId()});
    }
}

void LeaderboardControllerUlmar::OnIncreaseResultReceived(bool succeeded,
                                                          const std::vector<LeaderboardParams>& boards) {
    const LeaderboardConfig& config = LeaderboardConfig::Instance();
    if (!succeeded || !config.LeaderboardProgressPopupEnabled) return;
    if (CoroutineController::IsCoroutineRunning(kProgressCooldownKey)) return;
    // Success means one entry for each id asked for, and one id was asked for, so front() exists.
    if (!HasClimbed(boards.front(), GetLeaderboardByMode(LeaderboardMode::League)->PlayerPreviousRank())) return;

    // The empty action makes this a mere timer, whose running key is the cooldown. It starts only
    // when a popup is due, so gains without a climb do not use it up.
    CoroutineController::DoAfterGivenTime(this, config.ProgressShowCooldown, [] {}, {.key = kProgressCooldownKey});
    ShowProgressPopup(std::make_shared<LeaderboardProgressPopupParams>(boards.front()));
}

void LeaderboardControllerUlmar::ShowProgressPopup(std::shared_ptr<LeaderboardProgressPopupParams> popup) {
    GameOverPanel::ExecuteAfterClosing(this, [popup] {
        PopupPriorityController::Instance()->Register(popup, DefaultPopupPriorities::GetPriority(popup->ContentType));
    });
}

int LeaderboardControllerUlmar::GetReward(const Leaderboard& leaderboard, int rank) const {
    const LeaderboardInfo& info = leaderboard.Data();
    return RankReward(rank, info.RewardedPlayerCount, info.TotalReward.Soft,
                      LeaderboardConfig::Instance().LeaderboardRewardMultiplier);
}

LeaderboardEntryModelUlmar LeaderboardControllerUlmar::GetLeaderboardEntryParam(
    const Leaderboard& leaderboard, const LeaderboardProfileUlmar& profile) const {
    // The player's own row shows what they have chosen, even before the service has heard of it.
    const LeaderboardDataUlmar& own = LeaderboardDataUlmar::Instance();
    const PlayerIconContainer& icons = CharacterIcons();
    const bool ownChoice = profile.IsPlayer() && icons.Contains(profile.profilePicture);
    const int avatar = icons.ShownIndex(ownChoice ? own.ProfilePicture() : profile.profilePicture,
                                        LeaderboardExtensions::SeedOf(profile.playerId));

    // The base fills in the id, rank and score; the lines below add what this game shows besides.
    LeaderboardEntryModelUlmar entry = NimbLeaderboardController::GetLeaderboardEntryParam(leaderboard, profile);
    entry.PlayerName = profile.IsPlayer() ? own.PlayerName() : profile.playerName;
    entry.ProfilePicture = icons.Item(avatar);
    entry.FlagSprite = CountryFlags().GetFlag(profile.region);
    entry.RankReward = GetReward(leaderboard, SaturateToInt(profile.rank));
    return entry;
}
