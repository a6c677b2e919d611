#include "game/rewards/RewardModel.h"

#include "engine/core/JsonRecord.h"

std::string RewardDTO::GetId() const {
    return fmt::format("{}:{}", sourceType, sourceId);
}

std::string RewardDTO::ToString() const {
    return WriteJson(*this);
}

void to_json(Json& json, const RewardDTO& record) {
    // Member by member: a braced list would copy each value twice, and an inbox may hold thousands of records.
    json = Json::object();
    json["sourceType"] = record.sourceType;
    json["sourceId"] = record.sourceId;
    json["reward"] = record.reward;
}

void from_json(const Json& json, RewardDTO& record) {
    // The two halves of the id are required: read as 0, a record without them would be a new reward.
    const JsonRecord members(json);
    record.sourceType = members.Require<int>("sourceType");
    record.sourceId = members.Require<int>("sourceId");
    members.Read("reward", record.reward);
}
