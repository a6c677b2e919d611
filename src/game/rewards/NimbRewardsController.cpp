#include "game/rewards/NimbRewardsController.h"

#include <unordered_map>
#include <unordered_set>

#include "game/data/GameContentTypes.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/service/NimbTypeMapper.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/RewardPopupParams.h"
#include "sdk/navigation/Nav.h"

namespace {

/// The ids of the rewards that have had their popup queued in this run and are not claimed yet.
struct PendingRewards {
    std::unordered_set<std::string> ids;
};

ObservableList<RewardDTO>& Inbox() {
    return RewardData::Instance().UnclaimedRewards();
}

int IndexInInbox(const std::string& rewardId) {
    return Inbox().FindIndex([&](const RewardDTO& record) { return record.GetId() == rewardId; });
}

}  // namespace

void NimbRewardsController::AddRewards(const RewardCollectionDTO& collection) {
    // A service offers a reward in its replies for a while, since it can't know which of them arrived, and one that
    // came from it before is the same reward again. Another service, or a fresh store of this one, counts its boards
    // anew, so an id is had only from the sender that sent it.
    RewardData& data = RewardData::Instance();
    const RewardSender sender = NimbGmRewards::CurrentSender();
    std::unordered_set<std::string> had;
    for (const ReceivedReward& received : data.ReceivedIds()) {
        if (received.IsFrom(sender)) had.insert(received.id);
    }

    bool changed = false;
    std::unordered_set<std::string> offered;
    for (const RewardDTO& record : collection.rewards) {
        offered.insert(record.GetId());
        if (!had.insert(record.GetId()).second) continue;
        Inbox().Add(record);
        data.AddReceivedId(record.GetId(), sender);
        changed = true;
    }
    // What the sender no longer offers, it will not offer again.
    changed = data.ForgetUnoffered(sender, offered) || changed;
    if (changed) data.Save();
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
    std::unordered_set<std::string>& pending = Slot<PendingRewards>().ids;
    Inbox().Clear();
    for (const RewardModel& reward : rewards) {
        Inbox().Add(NimbTypeMapper::Map<RewardDTO>(reward));
        if (pending.contains(reward.GetId())) continue;
        if (reward.SourceType == RewardSourceType::kLeaderboard) {
            if (LeaderboardConfig::Instance().LeaderboardEnabled()) {
                TryOpenRewardPopup(reward);
            } else {
                Inbox().RemoveAt(Inbox().Count() - 1);
            }
        }
        pending.insert(reward.GetId());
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
