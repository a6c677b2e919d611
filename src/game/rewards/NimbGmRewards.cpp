#include "game/rewards/NimbGmRewards.h"

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "game/leaderboard/service/NimbJsonUtility.h"
#include "game/rewards/NimbRewardsController.h"
#include "sdk/gamemaster/ZorbGm.h"

static void from_json(const Json& json, RewardCollectionDTO& collection) {
    JsonRecord(json).Read("rewards", collection.rewards);
}

void NimbGmRewards::PushRewardData(const std::string& rewardsData) {
    if (const auto collection =
            JsonRecord::Parse<RewardCollectionDTO>(NimbJsonUtility::WrapAsObject("rewards", rewardsData))) {
        NimbRewardsController::AddRewards(*collection);
    } else {
        Log::Warning("The service sent rewards that can not be read");
    }
}

RewardSender NimbGmRewards::CurrentSender() {
    return {ZorbGm::ZorbGmBaseUrl(), ZorbGm::PlayerId()};
}
