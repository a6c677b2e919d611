#include "game/rewards/RewardData.h"

#include "engine/core/JsonRecord.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr char kInboxKey[] = "reward_unclaimedRewards";
constexpr char kReceivedKey[] = "reward_receivedRewardIds";  ///< A JSON array of ids.

}  // namespace

RewardData::RewardData() {
    const Preferences& store = Preferences::Current();
    for (const std::string& id : JsonRecord::Parse<std::vector<std::string>>(store.GetString(kReceivedKey))
                                     .value_or(std::vector<std::string>())) {
        AddReceivedId(id);
    }
    const Json stored = ParseJson(store.GetString(kInboxKey)).value_or(Json());
    for (const Json& element : stored.contains("_list") ? stored["_list"] : stored) {
        if (const auto record = JsonRecord::Parse<RewardDTO>(WriteJson(element))) UnclaimedRewards().Add(*record);
    }
    // A save from before the ids were kept has only its records to go by.
    for (const RewardDTO& record : UnclaimedRewards()) {
        if (std::ranges::find(_receivedIds, record.GetId()) == _receivedIds.end()) AddReceivedId(record.GetId());
    }
}

void RewardData::AddReceivedId(std::string rewardId) {
    _receivedIds.push_back(std::move(rewardId));
    if (_receivedIds.size() > kRememberedIds) _receivedIds.pop_front();
}

void RewardData::Save() const {
    Preferences& store = Preferences::Current();
    _unclaimedRewards.Save(store, kInboxKey);
    store.SetString(kReceivedKey, WriteJson(Json(_receivedIds)));
}
