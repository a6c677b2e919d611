#include "game/rewards/RewardData.h"

#include "engine/core/JsonRecord.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr char kInboxKey[] = "reward_unclaimedRewards";

}  // namespace

RewardData::RewardData() {
    const Json stored = ParseJson(Preferences::Current().GetString(kInboxKey)).value_or(Json());
    for (const Json& element : stored.contains("_list") ? stored["_list"] : stored) {
        if (const auto record = JsonRecord::Parse<RewardDTO>(WriteJson(element))) UnclaimedRewards().Add(*record);
    }
}

void RewardData::Save() const {
    _unclaimedRewards.Save(Preferences::Current(), kInboxKey);
}
