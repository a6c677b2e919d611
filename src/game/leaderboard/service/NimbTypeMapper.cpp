/*
 * Fills and hands out the table of mapper factories, keyed by the pair of types they convert. The
 * registry's templates reach it through Mappers, which fills it from one fixed list on first use.
 */
#include "game/leaderboard/service/NimbTypeMapper.h"

#include <utility>

#include "engine/core/Slot.h"
#include "game/leaderboard/service/LeaderboardMappers.h"
#include "game/rewards/RewardMappers.h"

NimbTypeMapper::Factories& NimbTypeMapper::Mappers() {
    NimbTypeMapper& registry = Slot<NimbTypeMapper>();
    // The flag is set before filling because RegisterMapper calls Mappers itself; set afterwards,
    // the two would recurse without end.
    if (!std::exchange(registry._isPopulated, true)) PopulateMappers();
    return registry._mappersDictionary;
}

void NimbTypeMapper::PopulateMappers() {
    RegisterMapper<LeaderboardInfoDTO, LeaderboardInfo, LeaderboardInfoMapper>();
    RegisterMapper<LeaderboardRankingDTO, LeaderboardRankingData, LeaderboardRankingMapperUlmar>();
    RegisterMapper<IncreaseScoreDTO, LeaderboardRankingData, IncreaseScoreMapperUlmar>();
    RegisterMapper<std::string, LeaderboardProfileUlmar, LeaderboardProfileMapperUlmar>();
    RegisterMapper<LeaderboardProfileUlmar, std::string, LeaderboardProfileUnmapperUlmar>();
    RegisterMapper<RewardDTO, std::shared_ptr<CustomRewardBase>, RewardMapper>();
    RegisterMapper<RewardDTO, RewardModel, RewardDTOMapper>();
    RegisterMapper<RewardModel, RewardDTO, RewardDTOReverseMapper>();
}
