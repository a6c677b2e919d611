#pragma once

#include <string>

#include "game/rewards/RewardSender.h"

/// Where the service's replies enter the reward inbox.
///
/// The service can't know which of its replies arrived, so it offers each reward in its replies for a while. The inbox
/// remembers each id with its sender for as long as that sender's replies still offer it, and takes it once.
class NimbGmRewards {
public:
    /// Takes the text of the array of reward records that one reply offers in whole. Unreadable text changes nothing,
    /// and an unreadable record is skipped with a warning.
    static void PushRewardData(const std::string& rewardsData);
    /// The service of this run and the player that it knows the game as.
    static RewardSender CurrentSender();
};
