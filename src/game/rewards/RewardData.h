#pragma once

#include "game/data/Singleton.h"
#include "game/rewards/RewardModel.h"
#include "game/stats/ListStat.h"

/// The inbox as it is stored. It is no statistic of the player's: changes reach the preferences only through Save.
class RewardData : public Singleton<RewardData> {
public:
    /// Keeps whatever records of the stored list can be read.
    RewardData();

    ObservableList<RewardDTO>& UnclaimedRewards() { return _unclaimedRewards.Get(); }
    void Save() const;

private:
    ListStat<RewardDTO> _unclaimedRewards;
};
