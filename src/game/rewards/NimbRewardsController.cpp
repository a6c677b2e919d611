#include "game/rewards/NimbRewardsController.h"

#include <set>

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
    for (const RewardDTO& record : collection.rewards) {
        if (IndexInInbox(record.GetId()) >= 0) continue;
        Inbox().Add(record);
        RewardData::Instance().Save();
    }
}

bool NimbRewardsController::HasRewards() {
    return Inbox().Count() > 0;
}

void NimbRewardsController::NotifyRewards() {
    if (HasRewards()) NotifyRewardsAsPack(ExtractAndMergeRewards());
}

std::vector<RewardModel> NimbRewardsController::ExtractAndMergeRewards() {
    const auto descriptorOf = [](const RewardModel& reward) { return reward.CustomReward->GetDescriptor(); };
    std::vector<RewardModel> merged;
    for (const RewardDTO& record : Inbox()) {
        const auto reward = NimbTypeMapper::Map<RewardModel>(record);
        if (!reward.Validate()) continue;

        const auto similar = std::ranges::find(merged, descriptorOf(reward), descriptorOf);
        if (similar == merged.end()) {
            merged.push_back(reward);
        } else {
            similar->CustomReward->Merge(*reward.CustomReward);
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
