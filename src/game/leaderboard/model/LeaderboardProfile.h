#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A player as one board shows them.
struct LeaderboardProfile {
    bool IsPlayer() const;

    std::int64_t playerId = 0;
    std::uint32_t rank = 0;  ///< 1 is the top.
    std::uint64_t score = 0;
    std::string playerName;  ///< Written by a stranger: never to be read as rich text.
    int playerLevel = 0;
    std::string region;  ///< A country code.
};

struct LeaderboardProfileUlmar : LeaderboardProfile {
    int profilePicture = 0;  ///< An index of the avatar catalogue, perhaps out of its range.
};

struct LeaderboardRankingData {
    int Id = 0;
    std::vector<LeaderboardProfileUlmar> Players;  ///< Best first.
    int PreviousRank = 0;                          ///< The player's, before their last increase; 0 for none.
};

struct LeaderboardSort {
    /// Best first, equal scores in their old order. The rank numbers stay with the positions.
    static void Sort(std::vector<LeaderboardProfileUlmar>& profiles);
    /// The first row whose rank does not follow on from the row above it, or -1.
    static int SeparationIndex(const LeaderboardRankingData& ranking);
};
