/*
 * Holds the coins, mode and rank of a league result behind the common reward interface, so that
 * the inbox can merge and store it and a popup can list it.
 */
#pragma once

#include "game/leaderboard/model/LeaderboardInfo.h"
#include "game/rewards/RewardModel.h"

/// The coins for a rank on a board that has ended.
class LeagueReward : public CustomRewardBase {
public:
    LeagueReward() = default;
    LeagueReward(LeaderboardMode mode, int rank, float softCurrency) : _mode(mode), _rank(rank), _soft(softCurrency) {}

    LeaderboardMode Mode() const { return _mode; }
    int Rank() const { return _rank; }
    float Coin() const { return _soft; }
    // Takes any value; Validate is what rejects zero and less.
    void SetCoin(float coin) { _soft = coin; }

    std::vector<std::pair<std::string, float>> Enumerate() const override {
        return {{RewardTypes::kSoftCurrency, _soft}};
    }
    std::string GetDescriptor() const override;
    bool Validate() const override;
    void Merge(const CustomRewardBase& similarReward) override;
    std::string ToJson() const override;

private:
    LeaderboardMode _mode = LeaderboardMode::General;
    int _rank = 0;
    // With no coins, a default reward fails Validate until it gets some.
    float _soft = 0;
};

void from_json(const Json& json, LeagueReward& reward);
