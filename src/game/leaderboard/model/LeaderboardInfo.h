#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

/// General is the world board.
enum class LeaderboardMode { General, Regional, League };

enum class LeaderboardState { Live, Expired };

/// How fresh a board's ranking is. Only an Updated one is not asked for again.
enum class RankingState { NotInitialized, DataExpired, Updated, IncreasedWithNoChange };

/// The pot that a board's paid ranks share.
struct TotalReward {
    int Soft = 0;  ///< Coins.
};

/// One period of one board.
struct LeaderboardInfo {
    int Id = 0;
    DateTime ExpiresOn;
    std::uint32_t Level = 0;  ///< The league; 1 is the lowest.
    std::uint32_t GameId = 0;
    LeaderboardMode Mode = LeaderboardMode::General;
    std::string Region;
    ::TotalReward TotalReward;
    int RewardedPlayerCount = 0;
    int PromotionRank = 0;  ///< Like the next, the row at which the zone's line is drawn; -1 for no zone.
    int RelegationRank = 0;
};
