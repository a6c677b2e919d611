#include "game/rewards/NimbRewardsController.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/data/GameContentTypes.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/service/NimbTypeMapper.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/RewardPopupParams.h"
#include "sdk/navigation/Nav.h"

namespace {

/// The rewards that have had their popup queued in this run and are not claimed yet.
struct PendingRewards {
    std::set<std::string> ids;
};

ObservableList<RewardDTO>& Inbox() {
    return RewardData::Instance().UnclaimedRewards();
}

int IndexInInbox(const std::string& rewardId) {
    return Inbox().FindIndex([&](const RewardDTO& record) { return record.GetId() == rewardId; });
}

}  // namespace

void NimbRewardsController::AddRewards(const RewardCollectionDTO& collection) {
    // The service may offer a reward again after it has been paid: an id that has come once is never taken again.
    RewardData& data = RewardData::Instance();
    std::unordered_set<std::string> known(data.ReceivedIds().begin(), data.ReceivedIds().end());
    for (const RewardDTO& record : Inbox()) known.insert(record.GetId());

    bool added = false;
    for (const RewardDTO& record : collection.rewards) {
        if (!known.insert(record.GetId()).second) continue;
        if (Inbox().Count() >= kMostUnclaimed) {
            // Not noted as received, so that the service may offer it again once the player has claimed the rest.
            Log::Warning(fmt::format("The reward inbox is full and leaves {} and any that follow", record.GetId()));
            break;
        }
        Inbox().Add(record);
        data.AddReceivedId(record.GetId());
        added = true;
    }
    if (added) data.Save();
}

bool NimbRewardsController::HasRewards() {
    return Inbox().Count() > 0;
}

void NimbRewardsController::NotifyRewards() {
    if (HasRewards()) NotifyRewardsAsPack(ExtractAndMergeRewards());
}

std::vector<RewardModel> NimbRewardsController::ExtractAndMergeRewards() {
    std::vector<RewardModel> merged;
    // By descriptor, so that a long inbox costs no more than its length.
    std::unordered_map<std::string, std::size_t> indexOfDescriptor;
    for (const RewardDTO& record : Inbox()) {
        const auto reward = NimbTypeMapper::Map<RewardModel>(record);
        if (!reward.Validate()) continue;

        const auto [similar, isNew] =
            indexOfDescriptor.try_emplace(reward.CustomReward->GetDescriptor(), merged.size());
        if (isNew) {
            merged.push_back(reward);
        } else {
            merged[similar->second].CustomReward->Merge(*reward.CustomReward);
        }
    }
    return merged;
}

void NimbRewardsController::NotifyRewardsAsPack(const std::vector<RewardModel>& rewards) {
    Inbox().Clear();
    for (const RewardModel& reward : rewards) {
        const bool isNew = Slot<PendingRewards>().ids.insert(reward.GetId()).second;
        const bool needsPopup = isNew && reward.SourceType == RewardSourceType::kLeaderboard;
        if (needsPopup && !LeaderboardConfig::Instance().LeaderboardEnabled()) continue;

        Inbox().Add(NimbTypeMapper::Map<RewardDTO>(reward));
        if (needsPopup) TryOpenRewardPopup(reward);
    }
}

void NimbRewardsController::TryOpenRewardPopup(const RewardModel& reward) {
    const auto open = [reward] { Nav::Popup().Register(std::make_shared<LeagueRewardPopupParams>(reward)); };
    if (Nav::Panel().CompareActiveContentType(GameContentTypes::kLoadingPanel)) {
        Nav::Panel().Closing.SubscribeOnce(Owner::Run(), open);
    } else {
        open();
    }
}

void NimbRewardsController::ClaimReward(const std::string& rewardId) {
    if (const int index = IndexInInbox(rewardId); index >= 0) {
        Inbox().RemoveAt(index);
        Slot<PendingRewards>().ids.erase(rewardId);
    }
    RewardData::Instance().Save();
}

void NimbRewardsController::QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward) {
    Nav::Popup().Register(
        std::make_shared<NimbRewardPopupParams>(RewardModel{rewardSource, rewardSource, std::move(reward)}));
}
