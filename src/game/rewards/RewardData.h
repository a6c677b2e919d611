#pragma once

#include <deque>
#include <string>

#include "game/data/Singleton.h"
#include "game/rewards/RewardModel.h"
#include "game/stats/ListStat.h"

/// The inbox as it is stored, with the ids of the rewards that have come. It is no statistic of the player's: changes
/// reach the preferences only through Save.
class RewardData : public Singleton<RewardData> {
public:
    /// How many ids are remembered. The service repeats a reward only until it hears from the game, so the last few
    /// are enough; older ones that are still unclaimed are known by their record.
    static constexpr std::size_t kRememberedIds = 256;

    /// Keeps whatever records of the stored list can be read.
    RewardData();

    ObservableList<RewardDTO>& UnclaimedRewards() { return _unclaimedRewards.Get(); }
    /// The ids of the rewards that have come, oldest first, whether claimed or not.
    const std::deque<std::string>& ReceivedIds() const { return _receivedIds; }
    void AddReceivedId(std::string rewardId);
    /// Writes the records and the ids together, so that one commit holds both.
    void Save() const;

private:
    ListStat<RewardDTO> _unclaimedRewards;
    std::deque<std::string> _receivedIds;
};
