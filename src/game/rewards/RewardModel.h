#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonFwd.h"

struct RewardSourceType {
    static constexpr int kLeaderboard = 1;
};

struct RewardTypes {
    static constexpr char kSoftCurrency[] = "SoftCurrency";
};

/// What a reward consists of. Each source of rewards has its own kind.
class CustomRewardBase {
public:
    virtual ~CustomRewardBase() = default;

    /// Pairs of reward type and amount.
    virtual std::vector<std::pair<std::string, float>> Enumerate() const = 0;
    /// Equal for rewards that may be merged.
    virtual std::string GetDescriptor() const = 0;
    virtual bool Validate() const = 0;
    virtual void Merge(const CustomRewardBase& similarReward) = 0;
    virtual std::string ToJson() const = 0;
};

/// A reward as the service sends it and the inbox stores it.
struct RewardDTO {
    /// "1:42".
    std::string GetId() const;
    /// As JSON.
    std::string ToString() const;

    int sourceType = 0;
    int sourceId = 0;    ///< Of a league reward, the board that ended.
    std::string reward;  ///< JSON text.
};

void to_json(Json& json, const RewardDTO& record);
void from_json(const Json& json, RewardDTO& record);

/// A decoded reward.
struct RewardModel {
    std::string GetId() const { return RewardDTO{SourceType, SourceId}.GetId(); }
    bool Validate() const { return CustomReward && CustomReward->Validate(); }

    int SourceType = 0;
    int SourceId = 0;
    std::shared_ptr<CustomRewardBase> CustomReward;  ///< Null when it could not be decoded.
};
