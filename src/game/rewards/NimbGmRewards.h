#pragma once

#include <cstdint>
#include <string>

#include "game/rewards/RewardData.h"

/// Where the service's replies enter the reward inbox.
///
/// The service offers a reward again and again until it hears from the game on a leaderboard path, so the inbox
/// remembers the ids that have come, each with its sender, until a request that left after them has been answered.
class NimbGmRewards {
public:
    /// What had come by the time a request left, and who it went to.
    struct Checkpoint {
        RewardSender sender;
        std::uint64_t lastArrival = 0;
    };

    /// Takes the text of an array of reward records. Unreadable text adds nothing.
    static void PushRewardData(const std::string& rewardsData);
    /// The service of this run and the player that it knows the game as.
    static RewardSender CurrentSender();
    /// Taken as a leaderboard request leaves.
    static Checkpoint Mark();
    /// The service has understood a leaderboard request that left at this mark: it will not offer what had come by
    /// then again, so those ids need not be remembered any longer.
    static void ServiceHeard(const Checkpoint& sent);
};
