#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/data/Singleton.h"
#include "game/rewards/RewardModel.h"
#include "game/rewards/RewardSender.h"
#include "game/stats/ListStat.h"

/// The id of a reward that has come, and who sent it.
struct ReceivedReward {
    /// Whether it stands for a reward of this sender's.
    bool IsFrom(const RewardSender& from) const { return !sender || *sender == from; }

    std::string id;
    std::optional<RewardSender> sender;  ///< None for the ids of an older save, which stand for every sender.
};

/// The inbox as it is stored, with the ids of the rewards that have come. It is no statistic of the player's: changes
/// reach the preferences only through Save.
class RewardData : public Singleton<RewardData> {
public:
    /// Keeps whatever records of the stored list can be read.
    RewardData();

    ObservableList<RewardDTO>& UnclaimedRewards() { return _unclaimedRewards.Get(); }
    /// The ids of the rewards that have come, whether claimed or not, for as long as their sender offers them or the
    /// inbox holds them. That keeps the list short without a cap, which could let a reward in again while its sender
    /// still offers it.
    const std::vector<ReceivedReward>& ReceivedIds() const { return _receivedIds; }
    void AddReceivedId(std::string rewardId, RewardSender sender);
    /// Forgets the ids of this sender, or of an unknown one, that it no longer offers and the inbox no longer holds.
    /// Tells whether any went.
    bool ForgetUnoffered(const RewardSender& sender, const std::unordered_set<std::string>& offered);
    /// Writes the records and, where they have changed, the ids together, so that one commit holds both.
    void Save();

private:
    ListStat<RewardDTO> _unclaimedRewards;
    std::vector<ReceivedReward> _receivedIds;
    bool _idsChanged =
        false;  ///< Since they were read or written. A claim leaves them, and an inbox may hold thousands.
};
