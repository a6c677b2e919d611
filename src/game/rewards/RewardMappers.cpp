/*
 * Turns a stored reward record into a decoded model and back; the source type selects how the JSON
 * text is read, and both halves of the id pass through unchanged.
 */
#include "game/rewards/RewardMappers.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/rewards/LeagueReward.h"

std::shared_ptr<CustomRewardBase> RewardMapper::Map(const RewardDTO& source) const {
    // The source type decides the shape of the text, so it is checked before parsing. A null
    // result makes RewardModel::Validate false.
    if (source.sourceType != RewardSourceType::kLeaderboard) return nullptr;
    const std::optional<LeagueReward> reward = JsonRecord::Parse<LeagueReward>(source.reward);
    return reward ? std::make_shared<LeagueReward>(*reward) : nullptr;
}

RewardModel RewardDTOMapper::Map(const RewardDTO& source) const {
    Log::Info("source : " + source.ToString());
    Log::Info("source.SourceType : " + ToText(source.sourceType));
    Log::Info("source.SourceId : " + ToText(source.sourceId));
    return {source.sourceType, source.sourceId, NimbTypeMapper::Map<std::shared_ptr<CustomRewardBase>>(source)};
}

// A model with null content keeps its id and gets an empty reward text.
RewardDTO RewardDTOReverseMapper::Map(const RewardModel& source) const {
    return {source.SourceType, source.SourceId, source.CustomReward ? source.CustomReward->ToJson() : ""};
}
