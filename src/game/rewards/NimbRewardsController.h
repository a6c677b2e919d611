#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/rewards/RewardModel.h"

/// What one reply offers.
struct RewardCollectionDTO {
    std::vector<RewardDTO> rewards;  ///< Those that could be read.
    std::size_t unreadable = 0;      ///< Any of them may be a reward that came before.
};

/// The reward inbox: keeps what the service has granted until the player claims it in a popup.
class NimbRewardsController {
public:
    /// Stores every record whose id has not come before from the same sender, whether it is unclaimed or claimed.
    /// The collection is all that one reply offers; while any of it is unreadable, no id is forgotten. Says whether it
    /// stored any.
    static bool AddRewards(const RewardCollectionDTO& collection);
    static bool HasRewards();

    /// Queues a popup for each reward that has had none in this run. The game calls it once a launch.
    static void NotifyRewards();
    /// The sound rewards of the inbox, those of equal descriptor added up into the first.
    static std::vector<RewardModel> ExtractAndMergeRewards();
    /// Makes these rewards the inbox's content, and queues their popups.
    static void NotifyRewardsAsPack(const std::vector<RewardModel>& rewards);
    /// Waits for the loading panel to go.
    static void TryOpenRewardPopup(const RewardModel& reward);

    /// Takes a reward out of the inbox; paying it is the popup's work.
    static void ClaimReward(const std::string& rewardId);
    /// Shows a reward that is not stored.
    static void QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward);
};
