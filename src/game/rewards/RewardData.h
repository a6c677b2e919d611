#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/rewards/RewardModel.h"
#include "game/stats/ListStat.h"

/// Who offered a reward: the service at an address, to one of its players. Each service counts its boards, and so
/// its reward ids, on its own, and from the start again when its store is new.
struct RewardSender {
    std::string service;  ///< Its base address.
    std::int64_t playerId = 0;

    bool operator==(const RewardSender&) const = default;
};

/// The id of a reward that has come, and who sent it.
struct ReceivedReward {
    std::string id;
    std::optional<RewardSender> sender;  ///< None for the ids of an older save, which stand for every sender.
    std::uint64_t arrival = 0;           ///< Counts up through the run; 0 for those of earlier runs.
};

/// The inbox as it is stored, with the ids of the rewards that have come. It is no statistic of the player's: changes
/// reach the preferences only through Save.
class RewardData : public Singleton<RewardData> {
public:
    /// Keeps whatever records of the stored list can be read.
    RewardData();

    ObservableList<RewardDTO>& UnclaimedRewards() { return _unclaimedRewards.Get(); }
    /// The ids of the rewards that have come, whether claimed or not, until their sender is known to have heard. That
    /// keeps the list short without a cap, which could let a reward in again while its sender still offers it.
    const std::vector<ReceivedReward>& ReceivedIds() const { return _receivedIds; }
    void AddReceivedId(std::string rewardId, RewardSender sender);
    /// The arrival of the latest id; a request that leaves now was sent after every id up to it had come.
    std::uint64_t LastArrival() const { return _lastArrival; }
    /// Forgets the ids that came from this sender, or from an unknown one, up to this arrival. Tells whether any went.
    bool ForgetReceivedIds(const RewardSender& sender, std::uint64_t upToArrival);
    /// Writes the records and the ids together, so that one commit holds both.
    void Save() const;

private:
    ListStat<RewardDTO> _unclaimedRewards;
    std::vector<ReceivedReward> _receivedIds;
    std::uint64_t _lastArrival = 0;
};
