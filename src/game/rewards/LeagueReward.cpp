/*
 * Identifies, checks, merges and serializes league rewards.
 */
#include "game/rewards/LeagueReward.h"

#include "engine/core/JsonRecord.h"

std::string LeagueReward::GetDescriptor() const {
    // Leaves out the coins, so that rewards for the same mode and rank can merge: 100 and 50
    // become one of 150.
    return WriteJson({{"Item1", _mode}, {"Item2", _rank}});
}

bool LeagueReward::Validate() const {
    return _mode >= LeaderboardMode::General && _mode <= LeaderboardMode::League && _soft > 0;
}

void LeagueReward::Merge(const CustomRewardBase& similarReward) {
    // Capped, since a sum past the float range would become infinity.
    _soft = std::min(_soft + dynamic_cast<const LeagueReward&>(similarReward)._soft, std::numeric_limits<float>::max());
}

std::string LeagueReward::ToJson() const {
    return WriteJson({{"mode", _mode}, {"rank", _rank}, {"soft", _soft}});
}

void from_json(const Json& json, LeagueReward& reward) {
    int mode = 0;
    int rank = 0;
    float soft = 0;
    const JsonRecord record(json);
    record.Read("mode", mode);
    record.Read("rank", rank);
    record.Read("soft", soft);
    // The cast accepts any number; Validate rejects a mode out of range.
    reward = {static_cast<LeaderboardMode>(mode), rank, soft};
}
