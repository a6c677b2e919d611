#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the service's leaderboard paths answer. An absent member reads as zero or empty; one of the wrong kind throws.

/// One period of one board.
struct LeaderboardInfoDTO {
    int Id = 0;
    std::int64_t ExpiresOn = 0;  ///< Unix milliseconds.
    std::uint32_t Level = 0;
    std::uint32_t GameId = 0;
    std::uint32_t Mode = 0;
    std::string Region;
    std::string TotalReward;  ///< JSON text.
    int RewardedPlayerCount = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};

/// One row of a ranking.
struct LeaderboardProfileDTO {
    std::int64_t PlayerId = 0;
    std::uint32_t Rank = 0;
    std::uint64_t Score = 0;
    std::string PlayerProfile;  ///< JSON text, as that player sent it.
};

struct LeaderboardRankingDTO {
    int LeaderBoardId = 0;
    std::vector<LeaderboardProfileDTO> Players;
};

struct IncreaseScoreDTO : LeaderboardRankingDTO {
    int PreviousRank = 0;
};

/// One record for each board.
template <class Record>
struct LeaderboardRecords {
    /// Reads the text of an array. Throws JsonShapeError.
    static LeaderboardRecords FromArrayText(const std::string& text);

    std::vector<Record> Leaderboards;
};

using LeaderboardCollectionDTO = LeaderboardRecords<LeaderboardInfoDTO>;
using LeaderboardRankingCollectionDTO = LeaderboardRecords<LeaderboardRankingDTO>;
using IncreaseScoreResponseDTO = LeaderboardRecords<IncreaseScoreDTO>;
