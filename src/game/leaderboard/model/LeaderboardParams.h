#pragma once

#include <memory>
#include <vector>

#include "game/leaderboard/model/LeaderboardInfo.h"
#include "sdk/navigation/ContentParams.h"

class Texture;

/// One row of a list.
struct LeaderboardEntryModel {
    std::int64_t PlayerId = 0;
    std::string PlayerName;  ///< Never to be read as rich text.
    std::uint32_t PlayerRank = 0;
    float PlayerScore = 0;
};

struct LeaderboardEntryModelUlmar : LeaderboardEntryModel {
    int RankReward = 0;  ///< Coins.
    std::shared_ptr<const Texture> FlagSprite;
    std::shared_ptr<const Texture> ProfilePicture;
};

/// What the screens get to know of one board. Of one that is not available, only the first three fields.
struct LeaderboardParams {
    bool IsAvailable() const {
        return State == LeaderboardState::Live && RankingState != ::RankingState::NotInitialized;
    }

    LeaderboardMode Mode = LeaderboardMode::General;
    LeaderboardState State = LeaderboardState::Live;
    ::RankingState RankingState = ::RankingState::NotInitialized;

    std::uint32_t LeagueLevel = 0;
    DateTime ExpireDateTime;
    std::vector<LeaderboardEntryModelUlmar> LeaderboardEntryData;  ///< Best first.
    int PlayerIndex = -1;                                          ///< -1 when the player has no row.
    int PlayerPreviousRank = 0;                                    ///< 0 for none; it may lie beyond the last row.
    int PromotionRank = -1;
    int RelegationRank = -1;
};

/// Opens the popup that shows a climb in the league.
struct LeaderboardProgressPopupParams : PopupParams {
    static constexpr char kContentType[] = "LeaderboardProgressPopup";

    explicit LeaderboardProgressPopupParams(LeaderboardParams league = {})
        : PopupParams(kContentType), LeaderboardData(std::move(league)) {}

    LeaderboardParams LeaderboardData;
};
