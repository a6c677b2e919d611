/*
 * Puts a board's rows in order of score and finds where its rank numbers break off.
 */
#include "game/leaderboard/model/LeaderboardProfile.h"

#include <algorithm>

#include "sdk/gamemaster/ZorbGm.h"

bool LeaderboardProfile::IsPlayer() const {
    return playerId == ZorbGm::PlayerId();
}

// The ranks are noted by row before the sort and dealt out again after it. Ranks 1, 2, 50 with
// scores 10, 30, 20 end as scores 30, 20, 10, still numbered 1, 2, 50.
void LeaderboardSort::Sort(std::vector<LeaderboardProfileUlmar>& profiles) {
    std::vector<std::uint32_t> ranks;
    for (const LeaderboardProfile& profile : profiles) ranks.push_back(profile.rank);
    std::ranges::stable_sort(profiles, std::greater(), &LeaderboardProfile::score);
    for (std::size_t row = 0; row < profiles.size(); ++row) profiles[row].rank = ranks[row];
}

int LeaderboardSort::SeparationIndex(const LeaderboardRankingData& ranking) {
    const auto isGap = [](const LeaderboardProfile& above, const LeaderboardProfile& below) {
        return below.rank - above.rank > 1;
    };
    const auto above = std::ranges::adjacent_find(ranking.Players, isGap);
    // Ranks 1, 2, 3, 50 match at index 2, the row above the gap, so the result is 3.
    return above == ranking.Players.end() ? -1 : static_cast<int>(above - ranking.Players.begin()) + 1;
}
