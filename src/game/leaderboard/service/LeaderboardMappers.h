#pragma once

#include "game/leaderboard/model/LeaderboardInfo.h"
#include "game/leaderboard/model/LeaderboardProfile.h"
#include "game/leaderboard/service/LeaderboardDTO.h"
#include "game/leaderboard/service/NimbTypeMapper.h"

struct LeaderboardInfoMapper : ObjectMapper<LeaderboardInfoDTO, LeaderboardInfo> {
    LeaderboardInfo Map(const LeaderboardInfoDTO& source) const override;
};

/// Leaves out the rows whose profile is unreadable.
struct LeaderboardRankingMapperUlmar : ObjectMapper<LeaderboardRankingDTO, LeaderboardRankingData> {
    LeaderboardRankingData Map(const LeaderboardRankingDTO& source) const override;
};

struct IncreaseScoreMapperUlmar : ObjectMapper<IncreaseScoreDTO, LeaderboardRankingData> {
    LeaderboardRankingData Map(const IncreaseScoreDTO& source) const override;
};

/// A profile's text holds neither id nor rank nor score: those belong to the row that carries it.
struct LeaderboardProfileMapperUlmar : ObjectMapper<std::string, LeaderboardProfileUlmar> {
    LeaderboardProfileUlmar Map(const std::string& source) const override;
};

struct LeaderboardProfileUnmapperUlmar : ObjectMapper<LeaderboardProfileUlmar, std::string> {
    std::string Map(const LeaderboardProfileUlmar& source) const override;
};

// For a game whose profiles have no avatars. None of these is registered.

struct LeaderboardRankingMapper : ObjectMapper<LeaderboardRankingDTO, LeaderboardRankingData> {
    LeaderboardRankingData Map(const LeaderboardRankingDTO& source) const override;
};

struct IncreaseScoreMapper : ObjectMapper<IncreaseScoreDTO, LeaderboardRankingData> {
    LeaderboardRankingData Map(const IncreaseScoreDTO& source) const override;
};

struct LeaderboardProfileUnmapper : ObjectMapper<LeaderboardProfile, std::string> {
    std::string Map(const LeaderboardProfile& source) const override;
};

using LeaderboardProfileMapper = LeaderboardProfileUnmapper;
