/*
 * Converts rewards between the stored record, whose content is JSON text, and the decoded model,
 * where content that can not be decoded is a null CustomReward, not a failure.
 */
#pragma once

#include "game/leaderboard/service/NimbTypeMapper.h"
#include "game/rewards/RewardModel.h"

/// Gives null for an unknown source and for unreadable text.
struct RewardMapper : ObjectMapper<RewardDTO, std::shared_ptr<CustomRewardBase>> {
    std::shared_ptr<CustomRewardBase> Map(const RewardDTO& source) const override;
};

struct RewardDTOMapper : ObjectMapper<RewardDTO, RewardModel> {
    RewardModel Map(const RewardDTO& source) const override;
};

struct RewardDTOReverseMapper : ObjectMapper<RewardModel, RewardDTO> {
    RewardDTO Map(const RewardModel& source) const override;
};
