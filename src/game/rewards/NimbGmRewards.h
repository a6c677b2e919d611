#pragma once

#include <string>

#include "game/rewards/RewardSender.h"

/// Where the service's replies enter the reward inbox.
///
/// The service can't know which of its replies arrived, so it offers each reward in its replies until a request names
/// a board that came with it. The inbox remembers each id with its sender for as long as that sender's replies still
/// offer it, and takes it once.
class NimbGmRewards {
public:
    /// Takes the text of the array of reward records that one reply offers in whole. Unreadable text changes nothing,
    /// and an unreadable record is skipped with a warning.
    static void PushRewardData(const std::string& rewardsData);
    /// Whether the save holds every reward that a reply has brought in this run. Until it does, no request may name a
    /// board, since that would let the service forget a reward that a kill could still take from the game. The save's
    /// other changes don't count: with no reward waiting to be kept, a save that can't be written holds nothing back.
    static bool AreKept();
    /// The service of this run and the player that it knows the game as.
    static RewardSender CurrentSender();
};
