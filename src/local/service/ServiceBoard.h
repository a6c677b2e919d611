#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "local/service/Rivals.h"

/// One period of one leaderboard, as the local service stores it. Times are Unix milliseconds.
struct ServiceBoard {
    enum Mode { kWorld, kRegion, kLeague, kModeCount };
    static constexpr int kTopLeague = 3;
    static constexpr int kNoZone = -1;
    /// Where the service takes all its players to be.
    static constexpr char kCountryCode[] = "NL";

    struct Member {
        std::int64_t playerId = 0;
        std::int64_t score = 0;
    };

    std::int64_t ExpiresOn() const;
    /// Every seat has a real player.
    bool IsFull() const;
    /// What the client is told about the board.
    Json Description() const;
    /// Best first, rivals in the empty seats. A member's profile is left empty.
    std::vector<Standing> Ranking(std::int64_t now) const;
    /// 1 is the top.
    int RankOf(std::int64_t playerId, std::int64_t now) const;
    int RewardFor(int rank, float multiplier) const;
    /// The league in which a player who ends at this rank goes on.
    int NextLevel(int rank) const;

    Member* FindMember(std::int64_t playerId);

    int id = 0;
    int mode = kWorld;
    int level = 1;
    std::int64_t openedOn = 0;
    std::vector<Member> members;
    int membersSettled = 0;  ///< How many have had their result; the board is forgotten when all have.
};

void to_json(Json& json, const ServiceBoard& board);
void from_json(const Json& json, ServiceBoard& board);
