#include "local/service/OfferedRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/JsonRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "local/service/ServicePlayers.h"

namespace {

constexpr char kRewards[] = "rewards";
constexpr char kCarries[] = "rewardCarries";  ///< Carries by reward id.
/// Where an older service counted how many of the first rewards an initialise reply had carried.
constexpr char kOlderOfferedCount[] = "rewardsOffered";

/// The replies that have carried a reward.
struct Carries {
    int replies = 0;
    std::int64_t since = 0;  ///< When the first of them was sent, or the clock was last found set back to before it.
};

void to_json(Json& json, const Carries& carries) {
    json = {{"replies", carries.replies}, {"since", carries.since}};
}

void from_json(const Json& json, Carries& carries) {
    const JsonRecord record(json);
    record.Read("replies", carries.replies);
    record.Read("since", carries.since);
}

/// What the client tells rewards apart by.
std::string IdOf(const Json& reward) {
    return fmt::format("{}:{}", reward.at("sourceType").dump(), reward.at("sourceId").dump());
}

}  // namespace

void OfferedRewards::Grant(std::int64_t playerId, Json reward) {
    Json rewards = Granted(playerId);
    rewards.push_back(std::move(reward));
    _store.SetString(ServicePlayers::Key(playerId, kRewards), WriteJson(rewards));
}

Json OfferedRewards::Offer(std::int64_t playerId) {
    const std::int64_t now = _clock.UtcNow().UnixMilliseconds();
    const std::string carriesKey = ServicePlayers::Key(playerId, kCarries);
    std::map<std::string, Carries, std::less<>> earlier;
    if (const std::optional<Json> stored = ParseJson(_store.GetString(carriesKey)); stored && stored->is_object()) {
        for (const auto& item : stored->items()) earlier[item.key()] = JsonRecord::As<Carries>(item.value());
    }

    Json offered = Json::array();
    Json carried = Json::object();
    for (Json& reward : Granted(playerId)) {
        const std::string id = IdOf(reward);
        const auto found = earlier.find(id);
        Carries carries = found == earlier.end() ? Carries{.since = now} : found->second;
        // A clock set back would stretch the while by as much; it starts again from now instead, and never ends early.
        carries.since = std::min(carries.since, now);
        if (carries.replies >= kLeastCarryingReplies && now - carries.since >= kLeastOfferedWhile) continue;

        ++carries.replies;
        carried[id] = carries;
        offered.push_back(std::move(reward));
    }
    _store.SetString(ServicePlayers::Key(playerId, kRewards), WriteJson(offered));
    _store.SetString(carriesKey, WriteJson(carried));
    _store.Delete(ServicePlayers::Key(playerId, kOlderOfferedCount));
    return offered;
}

Json OfferedRewards::Granted(std::int64_t playerId) const {
    const std::optional<Json> rewards = ParseJson(_store.GetString(ServicePlayers::Key(playerId, kRewards)));
    return rewards && rewards->is_array() ? *rewards : Json::array();
}
